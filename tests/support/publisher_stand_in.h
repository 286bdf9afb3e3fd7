#pragma once
// A stand-in for the publisher's server on loopback: files with (or without, or with broken)
// detached minisign signatures, raw replies, 404 for anything else, and a count of requests per
// path. Also points the publisher settings of the current (test) user at it.

#include <map>
#include <mutex>
#include <string>

#include "support/loopback_server.h"
#include "support/minisign_signer.h"

namespace tw::test {

enum class Signed { kGood, kBad, kNone };

class PublisherStandIn {
 public:
  PublisherStandIn();
  ~PublisherStandIn();

  // Serves `bytes` at `path` and, unless kNone, a signature at `path` + ".minisig" (kBad: the
  // signature of other bytes).
  void Serve(const std::string& path, const std::string& bytes, Signed how = Signed::kGood);
  void Remove(const std::string& path);  // the file and its signature
  int Hits(const std::string& path) const;

  // Writes "UpdateServer", "PublisherKey" and "ToolArchivePassword" for the current user.
  void WriteSettings(const std::string& archivePassword) const;

  std::string Url(const std::string& path) const { return m_server.Url(path); }
  const MinisignSigner& signer() const { return m_signer; }

 private:
  MinisignSigner m_signer;
  LoopbackServer m_server;
  mutable std::mutex m_lock;
  std::map<std::string, std::string> m_files;
  std::map<std::string, int> m_hits;
};

}  // namespace tw::test
