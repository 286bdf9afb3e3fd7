#pragma once
// The publisher's server and the keys that go with it, read from the settings store
// (HKEY_CURRENT_USER\Software\TarnwickSoft\Publisher) with built-in defaults.
#include <string>

namespace tw {
inline constexpr const char* kPublisherKey = "Software\\TarnwickSoft\\Publisher";
std::string PublisherServer();       // "UpdateServer": scheme and host, no trailing slash
std::string PublisherPublicKey();    // "PublisherKey": minisign public key (base64 line)
std::string ToolArchivePassword();   // "ToolArchivePassword"
}  // namespace tw
