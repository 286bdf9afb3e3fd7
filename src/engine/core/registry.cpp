/*
 * Reads and writes single values under one current key, with the root and key path kept in the
 * object and the store loaded afresh for each access. Callers choose a root, then a key, then read
 * or write. Reads fall back to the caller's default, while writes go through UpdateRegistry.
 */
#include "core/registry.h"

#include "platform/utf16.h"

namespace tw {

CRegistry::CRegistry() : m_hRootKey(HKEY_CURRENT_USER), m_bLazyWrite(1) {}

CRegistry::~CRegistry() { m_hRootKey = HKEY_CURRENT_USER; }

int CRegistry::SetRootKey(HKEY root) {
  if (root != HKEY_CURRENT_USER && root != HKEY_LOCAL_MACHINE && root != HKEY_USERS) return 0;
  // The key path is kept and not checked against the new root, so call SetKey after this.
  m_hRootKey = root;
  return 1;
}

int CRegistry::SetKey(const std::string& path, int create) {
  if (path.empty()) {
    m_strKey.clear();
    return 1;
  }
  if (!IsValidKeyPath(path)) return 0;
  int ok;
  if (create) {
    ok = UpdateRegistry(m_hRootKey, [&](RegHive& hive) {
      // An existing key is left alone, so its values survive a call with create set.
      if (!hive.KeyExists(path)) hive.CreateKey(path);
      return true;
    });
  } else {
    RegHive hive;
    LoadRegistry(m_hRootKey, hive);
    ok = hive.KeyExists(path) ? 1 : 0;
  }
  if (ok) m_strKey = path;
  return ok;
}

const RegValue* CRegistry::Find(const RegHive& hive, const std::string& name) const {
  return hive.FindValue(m_strKey, name);
}

std::string CRegistry::ReadString(const std::string& name, const std::string& def) const {
  RegHive hive;
  LoadRegistry(m_hRootKey, hive);
  const RegValue* value = Find(hive, name);
  if (value == nullptr || (value->type != REG_SZ && value->type != REG_EXPAND_SZ)) return def;
  return Utf16LeToUtf8(value->data);
}

int32_t CRegistry::ReadInt(const std::string& name, int32_t def) const {
  RegHive hive;
  LoadRegistry(m_hRootKey, hive);
  const RegValue* value = Find(hive, name);
  // The type is not checked, which lets this read back the REG_BINARY values that WriteInt stores.
  if (value == nullptr || value->data.size() > 4) return def;
  uint32_t v = 0;
  // Runs from the last byte to the first: the bytes 01 02 give 0x0201, that is 513. Empty data
  // gives 0, not the default.
  for (size_t i = value->data.size(); i-- > 0;)
    v = (v << 8) | static_cast<unsigned char>(value->data[i]);
  return static_cast<int32_t>(v);
}

int CRegistry::ValueExists(const std::string& name) const {
  RegHive hive;
  LoadRegistry(m_hRootKey, hive);
  return Find(hive, name) != nullptr ? 1 : 0;
}

int CRegistry::Write(const std::string& name, uint32_t type, std::string data) {
  if (!IsValidValueName(name)) return 0;
  return UpdateRegistry(m_hRootKey, [&](RegHive& hive) {
    // The data is moved out here, so this function can store it only once per call.
    return hive.SetValue(m_strKey, name, type, std::move(data));
  });
}

int CRegistry::WriteString(const std::string& name, const std::string& text) {
  return Write(name, REG_SZ, RegTextBytes(text));
}

int CRegistry::WriteInt(const std::string& name, int32_t value) {
  std::string data = RegDwordBytes(static_cast<uint32_t>(value));
  return Write(name, REG_BINARY, std::move(data));
}

}  // namespace tw
