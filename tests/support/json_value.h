#pragma once
// A strict reader of one JSON text, enough to check the CLI's --json lines: anything that is not
// valid JSON (RFC 8259) fails, so a test can tell a well-formed line from one that only looks
// right.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tw::test {

struct JsonValue {
  enum class Type { kNull, kBool, kNumber, kString, kArray, kObject };
  Type type = Type::kNull;
  bool boolean = false;
  double number = 0;
  std::string text;  // kString, decoded to UTF-8
  std::vector<JsonValue> items;
  std::map<std::string, JsonValue> fields;

  bool Has(const std::string& name) const { return fields.count(name) != 0; }
  const JsonValue& operator[](const std::string& name) const;
};

// Parses `text` whole (white space around it allowed); false with `error` set otherwise.
bool ParseJson(const std::string& text, JsonValue& value, std::string& error);

}  // namespace tw::test
