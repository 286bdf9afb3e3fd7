#pragma once
// What a test looks for in a program's output.

#include <string>

namespace tw::test {

// Whether `text` appears anywhere in `output`.
inline bool Has(const std::string& output, const std::string& text) {
  return output.find(text) != std::string::npos;
}

}  // namespace tw::test
