// The in-memory side of the registry store: lookups and edits on a hive.
#include "platform/registry_hive.h"

#include "platform/text.h"
#include "platform/utf16.h"

namespace tw {
namespace {

// The cast matters where char is signed: bytes of 0x80 and up, as in UTF-8 letters, would
// otherwise be negative and count as control characters.
bool HasControlChar(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

// True when `path` names a key strictly below `parent`.
bool IsBelow(std::string_view path, std::string_view parent) {
  if (parent.empty()) return !path.empty();
  // The size test comes first so that the index stays in range. The backslash test keeps siblings
  // apart: "Soft\A" is below "Soft", "Software" is not.
  return path.size() > parent.size() && path[parent.size()] == '\\' &&
         EqualsIgnoreCaseAscii(path.substr(0, parent.size()), parent);
}

}  // namespace

bool RegHive::KeyExists(std::string_view path) const {
  if (path.empty()) return true;
  for (const RegKey& key : keys)
    if (EqualsIgnoreCaseAscii(key.path, path) || IsBelow(key.path, path)) return true;
  return false;
}

const RegKey* RegHive::FindKey(std::string_view path) const {
  for (const RegKey& key : keys)
    if (EqualsIgnoreCaseAscii(key.path, path)) return &key;
  return nullptr;
}

RegKey* RegHive::FindKey(std::string_view path) {
  return const_cast<RegKey*>(static_cast<const RegHive*>(this)->FindKey(path));
}

// For "A\B\C" the loop looks up "A", "A\B" and "A\B\C" in turn and appends those without a
// section. An empty path passes once and gives the root its own section. The reference returned
// holds only until `keys` next grows.
RegKey& RegHive::CreateKey(std::string_view path) {
  // Every level gets its own section, as an export of a real registry would show them.
  size_t end = 0;
  while (true) {
    end = path.find('\\', end);
    std::string_view level = path.substr(0, end);
    if (FindKey(level) == nullptr) keys.push_back(RegKey{std::string(level), {}});
    if (end == std::string_view::npos) break;
    ++end;
  }
  // Looked up again because each push_back may have moved the keys.
  return *FindKey(path);
}

const RegValue* RegHive::FindValue(std::string_view path, std::string_view name) const {
  const RegKey* key = FindKey(path);
  if (key == nullptr) return nullptr;
  for (const RegValue& value : key->values)
    if (EqualsIgnoreCaseAscii(value.name, name)) return &value;
  return nullptr;
}

bool RegHive::SetValue(std::string_view path, std::string_view name, uint32_t type,
                       std::string data) {
  if (!KeyExists(path)) return false;
  RegKey* key = FindKey(path);
  // With only "A\B" listed, "A" gets its section here, at the end of `keys` and so after its
  // sub-key. The root gets its section the same way.
  if (key == nullptr) key = &CreateKey(path);  // exists only through a sub-key's section
  for (RegValue& value : key->values) {
    if (EqualsIgnoreCaseAscii(value.name, name)) {
      // Replaced in place: the value keeps its position and the spelling of its name, and a
      // repeated name never makes a second entry.
      value.type = type;
      value.data = std::move(data);
      return true;
    }
  }
  key->values.push_back(RegValue{std::string(name), type, std::move(data)});
  return true;
}

std::string RegTextBytes(std::string_view utf8) {
  std::string bytes = Utf8ToUtf16Le(utf8);
  bytes.append(2, '\0');
  return bytes;
}

std::string RegDwordBytes(uint32_t value) {
  std::string bytes(4, '\0');
  // Lowest byte first: 0x12345678 becomes 78 56 34 12.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

bool IsValidKeyPath(std::string_view path) {
  if (path.empty()) return true;
  if (HasControlChar(path)) return false;
  size_t start = 0;
  while (true) {
    size_t end = path.find('\\', start);
    // The first test catches a leading or doubled backslash, the second a trailing one: for "A\"
    // `start` reaches 2, the size.
    if (end == start || start == path.size()) return false;  // an empty level
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

bool IsValidValueName(std::string_view name) { return !HasControlChar(name); }

const char* RootKeyName(HKEY root) {
  switch (root) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS: return "HKEY_USERS";
  }
  return nullptr;
}

}  // namespace tw
