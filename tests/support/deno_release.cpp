#include "support/deno_release.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/process.h"
#include "support/output_checks.h"

namespace tw::test {

std::string NpmDeno() {
  const char* given = std::getenv("TARNWICK_TEST_DENO");
  const std::string path = given != nullptr && *given != '\0' ? given : TARNWICK_TEST_DENO;
  return ::access(path.c_str(), X_OK) == 0 ? path : std::string();
}

namespace {

void FlipByteAt(const std::string& path, std::streamoff at) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekg(at);
  char byte = 0;
  file.get(byte);
  file.seekp(at);
  file.put(static_cast<char>(byte ^ 0x5a));
}

}  // namespace

DenoRelease::DenoRelease(const std::string& deno, const std::string& version, Tamper tamper) {
  const std::string program = m_dir / "deno";
  std::filesystem::copy_file(deno, program);
  const auto size = static_cast<std::streamoff>(std::filesystem::file_size(program));
  if (tamper == Tamper::kProgramByte) FlipByteAt(program, size / 2);
  m_zip = m_dir / "release.zip";
  // Stored, not deflated: zipping 100 MB each case would cost the suite seconds for nothing.
  const int status = RunAndWait(
      {FindOnPath("7zz"), "a", "-tzip", "-mx0", "-bd", "-bso0", m_zip, "deno"}, m_dir.path());
  EXPECT_EQ(status, 0) << "7zz could not zip deno";
  if (tamper == Tamper::kArchiveByte) FlipByteAt(m_zip, size / 2);
  // Read once, in one piece: the server then only hands out slices of it, so the headers leave
  // at once and no request waits on a copy of 100 MB, however loaded the machine.
  std::ifstream in(m_zip, std::ios::binary);
  m_body.resize(static_cast<size_t>(std::filesystem::file_size(m_zip)));
  in.read(m_body.data(), static_cast<std::streamsize>(m_body.size()));
  EXPECT_TRUE(in.good()) << "cannot read " << m_zip;
  const std::string route = "/v" + version + "/deno-x86_64-unknown-linux-gnu.zip";
  m_server.server().Get(route, [this](const httplib::Request&, httplib::Response& res) {
    ++m_requests;
    res.set_content_provider(m_body.size(), "application/zip",
                             [this](size_t offset, size_t length, httplib::DataSink& sink) {
                               constexpr size_t kSlice = 1024 * 1024;
                               return sink.write(m_body.data() + offset, std::min(length, kSlice));
                             });
  });
  m_server.Start();
}

}  // namespace tw::test
