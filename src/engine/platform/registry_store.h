#pragma once
// The registry on Linux: one text file per root key in the `.reg` format, kept in
// ConfigFolder() as e.g. HKEY_CURRENT_USER.reg. Values keep their Windows types and byte images,
// so code written against the registry's rules (types checked on read, sizes limited) behaves
// the same here.
//
// Reads take the file whole without locking: it is only ever replaced by a rename, so a reader
// sees the old content or the new, never a mix. Writes are read-modify-write under an advisory
// lock on a separate lock file, so two running copies never lose each other's values. A file
// that cannot be parsed (or only in part) is read as far as it goes and is never rewritten by
// a read; the next write that changes something keeps every section that could be parsed.
//
// Key paths are relative to the root, their levels joined by '\'; "" is the root key itself.
// Key and value names compare case-insensitively (ASCII letters), as on Windows.

#include <cstddef>
#include <cstdint>
#include <functional>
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

// The file text for a hive under the root named `root_name` ("HKEY_CURRENT_USER").
std::string FormatRegFile(const RegHive& hive, std::string_view root_name);
// Parses a file text into `out` (cleared first). Returns true when every line was understood;
// false when anything was skipped, while `out` still holds every value that could be read.
bool ParseRegFile(std::string_view text, std::string_view root_name, RegHive& out);

// "HKEY_CURRENT_USER" and so on; nullptr for a handle that is not one of the four roots.
const char* RootKeyName(HKEY root);
// ConfigFolder()/<root name>.reg; empty for an unknown root.
std::string RegistryFilePath(HKEY root);

// kDamaged: parts of the file could not be parsed (`out` holds the rest); kUnreadable: the file
// exists but reading it failed (`out` is empty, and updates are refused rather than replace it).
enum class RegLoad { kMissing, kClean, kDamaged, kUnreadable };
// A registry file above this size is not ours to read: it is refused as kUnreadable, so the
// defaults serve and the file is left as it is.
inline constexpr size_t kMaxRegistryFileBytes = size_t{4} << 20;

// Reads the root's file into `out` (empty when missing). Never writes anything. The file must be
// a regular file of at most kMaxRegistryFileBytes; its bytes are read again only when it has been
// replaced or changed since the last read.
RegLoad LoadRegistry(HKEY root, RegHive& out);
// How many times a registry file's bytes have been read in this process.
uint64_t RegistryFileReads();
// Read-modify-write of the root's file under its lock. `edit` changes the hive and returns
// false to give up; the file is written (to a temporary file, synced, renamed over the old one)
// only when the hive actually changed. Returns 1 when the edit succeeded and anything it changed
// is on disk, else 0.
int UpdateRegistry(HKEY root, const std::function<bool(RegHive&)>& edit);

}  // namespace tw
