// The downloader tool's console output, cut into chunks at every zero byte as pipe reads would
// cut it: every percent read is a whole number from 0 to 100.
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "tools/run/output.h"

using tw::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  tw::ToolOutputSeen seen;
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find('\0', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view chunk = all.substr(start, end - start);
    tw::ScanToolOutput(chunk, seen, [](int32_t percent) {
      Check(percent >= 0 && percent <= 100, "percent out of range");
    });
    for (size_t at = chunk.find('%'); at != std::string_view::npos; at = chunk.find('%', at + 1)) {
      int32_t percent = tw::PercentBefore(chunk, at);
      Check(percent >= 0 && percent <= 100, "percent before a sign out of range");
    }
    start = end + 1;
  }
  return 0;
}
