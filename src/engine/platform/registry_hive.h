#pragma once
// The registry's contents in memory: root keys, typed values with their Windows byte images, and
// one root key's whole tree (a hive). Key paths are relative to the root, their levels joined by
// '\'; "" is the root key itself. Key and value names compare case-insensitively (ASCII
// letters), as on Windows.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The predefined root keys, with their Windows handle values.
enum HKEY : uint32_t {
  HKEY_CLASSES_ROOT = 0x80000000u,
  HKEY_CURRENT_USER = 0x80000001u,
  HKEY_LOCAL_MACHINE = 0x80000002u,
  HKEY_USERS = 0x80000003u,
};

// Value types with their Windows numbers. Other numbers are kept as opaque bytes.
inline constexpr uint32_t REG_NONE = 0;
inline constexpr uint32_t REG_SZ = 1;
inline constexpr uint32_t REG_EXPAND_SZ = 2;
inline constexpr uint32_t REG_BINARY = 3;
inline constexpr uint32_t REG_DWORD = 4;

struct RegValue {
  std::string name;  // "" is the key's default value ("@" in the file)
  uint32_t type = REG_NONE;
  // The bytes as the registry holds them: texts as UTF-16LE with their terminating zero,
  // REG_DWORD as 4 bytes little-endian.
  std::string data;
  bool operator==(const RegValue&) const = default;
};

struct RegKey {
  std::string path;
  std::vector<RegValue> values;
  bool operator==(const RegKey&) const = default;
};

// Everything below one root key, in file order.
struct RegHive {
  std::vector<RegKey> keys;

  // A key exists when it has a section of its own or a sub-key has one; the root always exists.
  bool KeyExists(std::string_view path) const;
  const RegKey* FindKey(std::string_view path) const;
  RegKey* FindKey(std::string_view path);
  // Adds sections for the key and every missing level above it; returns the key's section.
  RegKey& CreateKey(std::string_view path);
  const RegValue* FindValue(std::string_view path, std::string_view name) const;
  // Sets a value in an existing key (false when the key does not exist).
  bool SetValue(std::string_view path, std::string_view name, uint32_t type, std::string data);

  bool operator==(const RegHive&) const = default;
};

// Byte images of the common value kinds.
std::string RegTextBytes(std::string_view utf8);  // UTF-16LE plus the terminating zero
std::string RegDwordBytes(uint32_t value);        // 4 bytes little-endian

// A key path is usable when every level is non-empty and free of control characters; a value
// name when it is free of control characters. Anything else could not be written back.
bool IsValidKeyPath(std::string_view path);
bool IsValidValueName(std::string_view name);

// "HKEY_CURRENT_USER" and so on; nullptr for a handle that is not one of the four roots.
const char* RootKeyName(HKEY root);

}  // namespace tw
