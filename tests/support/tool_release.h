#pragma once
// A stand-in release of the downloader tool for the update tests: a tiny python zipapp that
// prints its version, records how it was called and prints progress lines; the sums file and
// its OpenPGP signature made with a key generated for the test (gpg in batch mode, in a
// GNUPGHOME of its own); and a loopback server that hands the three files out, or fails them.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "support/raw_server.h"
#include "support/temp_dir.h"

namespace tw::test {

// An OpenPGP signing key that lives as long as the object. A key must not outlive the test run:
// after the last test, any key home still there, or still served by a gpg-agent, fails the run.
class TestSigningKey {
 public:
  TestSigningKey();   // generates the key (fails the test when gpg cannot)
  ~TestSigningKey();  // stops the key's gpg-agent
  TestSigningKey(const TestSigningKey&) = delete;
  TestSigningKey& operator=(const TestSigningKey&) = delete;

  const std::string& ArmoredPublicKey() const { return m_public; }
  // A detached binary signature of `bytes`.
  std::string Sign(const std::string& bytes) const;
  // The armored public key written to a file in the key's folder; its path.
  std::string PublicKeyFile() const;

 private:
  TempDir m_home;
  std::string m_public;
};

// What the stand-in tool does besides --version: "ok" records its argv (one "[arg]" each, to
// argv.txt in its working folder) and prints progress lines; "fail-version" exits 1 on
// --version.
std::string StandInZipapp(const std::string& version, bool failVersion = false);

// A release folder served on loopback: /rel/yt-dlp, /rel/SHA2-256SUMS, /rel/SHA2-256SUMS.sig.
class ReleaseServer {
 public:
  enum class Fault { kNone, kNotFound, kDropped };
  ReleaseServer();
  // A good release of `tool` signed by `key`.
  void Publish(const std::string& tool, const TestSigningKey& key);
  void SetFile(const std::string& name, const std::string& bytes, Fault fault = Fault::kNone);
  std::string Url() const { return m_server.Url("/rel"); }
  int Requests() const { return m_server.Connections(); }

 private:
  struct File {
    std::string bytes;
    Fault fault = Fault::kNone;
  };
  std::mutex m_lock;
  std::map<std::string, File> m_files;
  RawServer m_server;
};

// The sums line format of the release: "HASH  NAME\n".
std::string SumsLine(const std::string& bytes, const std::string& name);

}  // namespace tw::test
