/*
 * Plays an update server from memory: the server's threads answer GET requests from m_files and
 * count them in m_hits, while the test changes or reads those maps through Serve(), Remove() and
 * Hits(). One mutex guards both maps. WriteSettings() stores this server's address and the
 * signer's public key, the pair that belongs to what Serve() signs.
 */
#include "support/publisher_stand_in.h"

#include "core/registry.h"
#include "publisher/publisher.h"

namespace tw::test {

PublisherStandIn::PublisherStandIn() {
  m_server.server().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Counted before the lookup, so requests that end in 404 show in Hits() too.
    ++m_hits[request.path];
    auto found = m_files.find(request.path);
    if (found == m_files.end()) {
      response.status = 404;
      response.set_content("not here", "text/plain");
      return;
    }
    response.set_content(found->second, "application/octet-stream");
  });
  // The tool grabbers live on from test to test with their connections; one request per
  // connection keeps a stopping server from waiting on them.
  m_server.server().set_keep_alive_max_count(1);
  m_server.Start();
}

// The explicit stop matters: the maps and the mutex are declared after m_server and are destroyed
// before it, while a handler could still be using them.
PublisherStandIn::~PublisherStandIn() { m_server.Stop(); }

void PublisherStandIn::Serve(const std::string& path, const std::string& bytes, Signed how) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_files[path] = bytes;
  // Drops the signature of an earlier Serve() on this path; with kNone it then answers 404.
  m_files.erase(path + ".minisig");
  if (how == Signed::kGood) m_files[path + ".minisig"] = m_signer.Sign(bytes);
  if (how == Signed::kBad) m_files[path + ".minisig"] = m_signer.Sign(bytes + "tampered");
}

void PublisherStandIn::Remove(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_files.erase(path);
  m_files.erase(path + ".minisig");
}

int PublisherStandIn::Hits(const std::string& path) const {
  std::lock_guard<std::mutex> lock(m_lock);
  auto found = m_hits.find(path);
  return found == m_hits.end() ? 0 : found->second;
}

void PublisherStandIn::WriteSettings(const std::string& archivePassword) const {
  CRegistry registry;
  registry.SetKey(kPublisherKey, 1);
  registry.WriteString("UpdateServer", m_server.Base());
  registry.WriteString("PublisherKey", m_signer.PublicKeyBase64());
  registry.WriteString("ToolArchivePassword", archivePassword);
}

}  // namespace tw::test
