#pragma once
// The accessor all of the program's own registry traffic goes through. Every call opens the
// store, does its one access and lets go again; nothing is held between calls. Results are
// 1 for success and 0 for failure, and nothing here ever shows an error.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstdint>
#include <string>

#include "platform/registry_store.h"

namespace tw {

class CRegistry {
 public:
  CRegistry();
  ~CRegistry();

  // Accepts HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and HKEY_USERS; anything else (also
  // HKEY_CLASSES_ROOT) returns 0 and changes nothing.
  int SetRootKey(HKEY root);
  // Makes `path` the key that reads and writes address. With `create` the key (and every level
  // above it) is created when missing, otherwise it must exist. An empty path clears the key
  // and returns 1. On failure the current key stays as it was.
  int SetKey(const std::string& path, int create);

  // REG_SZ or REG_EXPAND_SZ, taken literally (no environment expansion); `def` otherwise.
  std::string ReadString(const std::string& name, const std::string& def) const;
  // At most 4 bytes of a value of any type, little-endian, missing high bytes zero; `def` when
  // the value is missing or longer than 4 bytes.
  int32_t ReadInt(const std::string& name, int32_t def) const;
  // 1 when the value exists in the current key.
  int ValueExists(const std::string& name) const;
  // REG_SZ, including its terminating zero. The key must exist.
  int WriteString(const std::string& name, const std::string& text);
  // REG_BINARY, 4 bytes little-endian. The key must exist.
  int WriteInt(const std::string& name, int32_t value);

  HKEY m_hRootKey;
  // Our store makes every write durable before it returns, so a cleared flag adds nothing;
  // it is kept for callers that set it.
  int32_t m_bLazyWrite;
  std::string m_strKey;

 private:
  const RegValue* Find(const RegHive& hive, const std::string& name) const;
  int Write(const std::string& name, uint32_t type, std::string data);
};

}  // namespace tw
