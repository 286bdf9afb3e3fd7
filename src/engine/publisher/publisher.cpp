#include "publisher/publisher.h"

#include <cctype>
#include <string_view>

#include "core/registry.h"

namespace tw {
namespace {

// Nobody's server: until the setting names the real one, nothing fetched can be mistaken for a
// file of ours.
constexpr const char* kDefaultServer = "http://updates.tarnwick.invalid";
// The publisher's release key. The secret half never lives in this repository.
constexpr const char* kDefaultPublicKey =
    "RWQN5MpWyxVof/RxcMOFzgNnx7kgHGV1j8KpXdt3uQIH4IEc8UfFtKLS";
constexpr const char* kDefaultArchivePassword = "857lkjmnb";

std::string ReadPublisherValue(const char* name, const char* fallback) {
  CRegistry registry;
  if (!registry.SetKey(kPublisherKey, 0)) return fallback;
  return registry.ReadString(name, fallback);
}

}  // namespace

std::string PublisherServer() {
  std::string server = ReadPublisherValue("UpdateServer", kDefaultServer);
  while (!server.empty() && server.back() == '/') server.pop_back();
  return server;
}

bool PublisherServerIsPlaceholder() {
  std::string host = PublisherServer();
  const size_t scheme = host.find("://");
  if (scheme != std::string::npos) host.erase(0, scheme + 3);
  host = host.substr(0, host.find_first_of("/?#"));
  const size_t userInfo = host.rfind('@');
  if (userInfo != std::string::npos) host.erase(0, userInfo + 1);
  if (!host.empty() && host[0] != '[') host = host.substr(0, host.find(':'));  // the port
  while (!host.empty() && host.back() == '.') host.pop_back();                 // the root's dot
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  constexpr std::string_view kReserved = ".invalid";
  return host == kReserved.substr(1) ||
         (host.size() > kReserved.size() &&
          host.compare(host.size() - kReserved.size(), kReserved.size(), kReserved) == 0);
}

std::string PublisherPublicKey() { return ReadPublisherValue("PublisherKey", kDefaultPublicKey); }

std::string ToolArchivePassword() {
  return ReadPublisherValue("ToolArchivePassword", kDefaultArchivePassword);
}

}  // namespace tw
