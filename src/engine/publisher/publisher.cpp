#include "publisher/publisher.h"

#include "core/registry.h"

namespace tw {
namespace {

// Nobody's server: until the setting names the real one, nothing fetched can be mistaken for a
// file of ours.
constexpr const char* kDefaultServer = "http://updates.tarnwick.invalid";
// The publisher's release key. The secret half never lives in this repository.
constexpr const char* kDefaultPublicKey = "RWQN5MpWyxVof/RxcMOFzgNnx7kgHGV1j8KpXdt3uQIH4IEc8UfFtKLS";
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

std::string PublisherPublicKey() { return ReadPublisherValue("PublisherKey", kDefaultPublicKey); }

std::string ToolArchivePassword() {
  return ReadPublisherValue("ToolArchivePassword", kDefaultArchivePassword);
}

}  // namespace tw
