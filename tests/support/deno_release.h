#pragma once
// deno's release folder on loopback: the real deno (the npm registry's @deno/linux-x64-glibc,
// which scripts/setup installs) zipped as deno-x86_64-unknown-linux-gnu.zip under
// /v<version>/, as deno's own releases lay it out.

#include <atomic>
#include <string>

#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace tw::test {

// The npm package's deno program: $TARNWICK_TEST_DENO, else where scripts/setup puts it; empty
// when it is not there.
std::string NpmDeno();

class DenoRelease {
 public:
  // How the archive differs from the real one.
  enum class Tamper { kNone, kProgramByte, kArchiveByte };
  // Zips `deno` (stored, uncompressed) after the tamper asked for and serves it for `version`.
  DenoRelease(const std::string& deno, const std::string& version, Tamper tamper);
  std::string Base() const { return m_server.Base(); }  // the release address
  int Requests() const { return m_requests.load(); }

 private:
  TempDir m_dir;
  std::string m_zip;
  std::string m_body;  // the zip as served
  LoopbackServer m_server;
  std::atomic<int> m_requests{0};
};

}  // namespace tw::test
