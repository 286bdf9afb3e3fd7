#include "support/tool_release.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/process.h"
#include "tools/self_update/release_check.h"

namespace tw::test {
namespace {

int Gpg(const std::string& home, std::vector<std::string> args) {
  std::vector<std::string> argv = {
      "gpg",   "--homedir",       home,       "--batch",      "--quiet",
      "--yes", "--pinentry-mode", "loopback", "--passphrase", ""};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunAndWait(argv, home);
}

// True while a gpg-agent serves `home` (one that has ended but is not yet reaped counts as gone).
bool AgentRunsFor(const std::string& home) {
  const std::string wanted = std::string("--homedir") + '\0' + home + '\0';
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string cmdline = ReadFileBytes("/proc/" + pid + "/cmdline");
    if (cmdline.rfind("gpg-agent", 0) != 0 || cmdline.find(wanted) == std::string::npos) continue;
    const std::string stat = ReadFileBytes("/proc/" + pid + "/stat");
    const size_t close = stat.rfind(')');
    if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z') continue;
    return true;
  }
  return false;
}

// Every key home this process made. After the last test each must be gone with its agent: an
// agent outlives the test run otherwise, one per key, for as long as the machine runs.
std::vector<std::string>& KeyHomes() {
  static std::vector<std::string>& homes = *new std::vector<std::string>;
  return homes;
}

class KeyHomesGoneCheck : public ::testing::Environment {
 public:
  void TearDown() override {
    for (const std::string& home : KeyHomes()) {
      SCOPED_TRACE(home);
      // The agent is asked to stop and does so on its own time: give it a while.
      bool running = AgentRunsFor(home);
      for (int i = 0; i < 1000 && running; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        running = AgentRunsFor(home);
      }
      EXPECT_FALSE(running) << "a key's gpg-agent was left running";
      EXPECT_FALSE(std::filesystem::exists(home)) << "a key's folder was left behind";
    }
  }
};

}  // namespace

TestSigningKey::TestSigningKey() {
  static const bool checked = [] {
    ::testing::AddGlobalTestEnvironment(new KeyHomesGoneCheck);
    return true;
  }();
  (void)checked;
  KeyHomes().push_back(m_home.path());
  ::chmod(m_home.path().c_str(), 0700);
  // Ed25519 is made at once, where a fresh RSA key would cost seconds of entropy.
  EXPECT_EQ(Gpg(m_home.path(), {"--quick-generate-key", "Tarnwick Test <test@127.0.0.1>", "ed25519",
                                "sign", "never"}),
            0);
  EXPECT_EQ(Gpg(m_home.path(), {"--armor", "--output", m_home / "public.asc", "--export"}), 0);
  m_public = ReadFileBytes(m_home / "public.asc");
  EXPECT_NE(m_public.find("BEGIN PGP PUBLIC KEY BLOCK"), std::string::npos);
}

TestSigningKey::~TestSigningKey() {
  // Whatever the test made of the key, its agent goes (the folder goes with m_home). The agent
  // ends on its own time and removes its sockets as it goes: the folder is removed only once it
  // is gone, or the removal can meet a file the agent is still taking away.
  RunAndWait({"gpgconf", "--homedir", m_home.path(), "--kill", "gpg-agent"}, m_home.path());
  for (int i = 0; i < 1000 && AgentRunsFor(m_home.path()); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string TestSigningKey::Sign(const std::string& bytes) const {
  WriteFileBytes(m_home / "to-sign", bytes);
  EXPECT_EQ(
      Gpg(m_home.path(), {"--detach-sign", "--output", m_home / "to-sign.sig", m_home / "to-sign"}),
      0);
  return ReadFileBytes(m_home / "to-sign.sig");
}

std::string TestSigningKey::PublicKeyFile() const { return m_home / "public.asc"; }

std::string StandInZipapp(const std::string& version, bool failVersion) {
  TempDir work;
  ::mkdir((work / "app").c_str(), 0755);
  std::string main =
      "import sys, os\n"
      "if '--version' in sys.argv[1:]:\n";
  main += failVersion ? "    sys.exit(1)\n" : "    print('" + version + "')\n    sys.exit(0)\n";
  main +=
      "with open('argv.txt', 'w') as out:\n"
      "    out.write(''.join('[' + a + ']' for a in sys.argv[1:]))\n"
      "for p in ('  0.0', ' 50.0', '100.0'):\n"
      "    print('[download] ' + p + '% of 1.00MiB', flush=True)\n";
  WriteFileBytes(work / "app/__main__.py", main);
  EXPECT_EQ(
      RunAndWait({"python3", "-m", "zipapp", "app", "-o", "yt-dlp", "-p", "/usr/bin/env python3"},
                 work.path()),
      0);
  return ReadFileBytes(work / "yt-dlp");
}

std::string SumsLine(const std::string& bytes, const std::string& name) {
  TempDir work;
  WriteFileBytes(work / "f", bytes);
  return FileSha256(work / "f") + "  " + name + "\n";
}

ReleaseServer::ReleaseServer()
    : m_server([this](RawConnection& connection) {
        const std::string path = connection.Path();
        File file;
        bool found = false;
        {
          std::lock_guard<std::mutex> hold(m_lock);
          if (path.rfind("/rel/", 0) == 0) {
            auto it = m_files.find(path.substr(5));
            if (it != m_files.end()) {
              file = it->second;
              found = true;
            }
          }
        }
        if (!found || file.fault == Fault::kNotFound) {
          connection.Send(
              "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
          return;
        }
        std::string head =
            "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
            std::to_string(file.bytes.size()) + "\r\nConnection: close\r\n\r\n";
        if (file.fault == Fault::kDropped) {
          connection.Send(head + file.bytes.substr(0, file.bytes.size() / 2));
          connection.Reset();
          return;
        }
        connection.Send(head + file.bytes);
      }) {}

void ReleaseServer::SetFile(const std::string& name, const std::string& bytes, Fault fault) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_files[name] = File{bytes, fault};
}

void ReleaseServer::Publish(const std::string& tool, const TestSigningKey& key) {
  const std::string sums =
      SumsLine("other", "yt-dlp.exe") + SumsLine(tool, "yt-dlp") + SumsLine("x", "yt-dlp_linux");
  SetFile("yt-dlp", tool);
  SetFile("SHA2-256SUMS", sums);
  SetFile("SHA2-256SUMS.sig", key.Sign(sums));
}

}  // namespace tw::test
