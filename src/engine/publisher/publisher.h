#pragma once
// The publisher's server and the keys that go with it, read from the settings store
// (HKEY_CURRENT_USER\Software\TarnwickSoft\Publisher) with built-in defaults.
#include <string>

namespace tw {
inline constexpr const char* kPublisherKey = "Software\\TarnwickSoft\\Publisher";
std::string PublisherServer();  // "UpdateServer": scheme and host, no trailing slash
// True while the server is a name under .invalid (the built-in placeholder is one): such a name
// never resolves, so there is nothing to fetch from it and nothing to ask it.
bool PublisherServerIsPlaceholder();
std::string PublisherPublicKey();   // "PublisherKey": minisign public key (base64 line)
std::string ToolArchivePassword();  // "ToolArchivePassword"
}  // namespace tw
