#pragma once
// What every update test stands on: its own user folders with the publisher's server pointing at
// a loopback stand-in and a throw-away signing key, a program folder, ownerless boxes answered
// from a script, the process end caught by a hook, and a stand-in for the desktop's opener that
// writes down every address it is given.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/registry.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/window.h"
#include "program_update/process_end.h"
#include "publisher/publisher.h"
#include "support/fake_page.h"
#include "support/loopback_server.h"
#include "support/minisign_signer.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"

namespace tw::test {

// Boxes without owner, recorded and answered in order (then IDNO / IDOK).
class OwnerlessBoxes {
 public:
  static OwnerlessBoxes& Get() {
    static OwnerlessBoxes& boxes = *new OwnerlessBoxes;
    return boxes;
  }
  static int Answer(const std::string& text, const std::string& caption, uint32_t type) {
    return Get().Record({text, caption, type});
  }
  void Reset(std::vector<int> answers = {}) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_boxes.clear();
    m_answers.assign(answers.begin(), answers.end());
  }
  std::vector<ShownBox> Boxes() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_boxes;
  }
  bool WaitForBoxes(size_t count) const {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::seconds(60),
                              [&] { return m_boxes.size() >= count; });
  }

 private:
  int Record(const ShownBox& box) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_boxes.push_back(box);
    m_changed.notify_all();
    if (m_answers.empty()) return (box.type & 0xF) == MB_YESNO ? IDNO : IDOK;
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }

  mutable std::mutex m_lock;
  mutable std::condition_variable m_changed;
  std::vector<ShownBox> m_boxes;
  std::deque<int> m_answers;
};

// The exit codes the code under test asked for, in order.
inline std::vector<int>& ProcessEnds() {
  static std::vector<int>& ends = *new std::vector<int>;
  return ends;
}

inline bool WaitForFile(const std::string& path) {
  for (int i = 0; i < 6000 && !FileExists(path); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return FileExists(path);
}

inline void WriteProgram(const std::string& path, const std::string& text) {
  WriteFileBytes(path, text);
  ::chmod(path.c_str(), 0755);
}

class UpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_strAppDir = m_appDir.path();
    CRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_EQ(reg.SetKey(kPublisherKey, 1), 1);
    ASSERT_EQ(reg.WriteString("PublisherKey", m_signer.PublicKeyBase64()), 1);
    PointPublisherAt("http://127.0.0.1:9");  // tests that need a server start one

    // The desktop's opener is a script on PATH that notes each address on its own line.
    WriteProgram(m_bin / "xdg-open",
                 "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + m_bin / "opened" + "'\n");
    const char* path = std::getenv("PATH");
    m_savedPath = path ? path : "";
    ::setenv("PATH", (m_bin.path() + ":" + m_savedPath).c_str(), 1);

    OwnerlessBoxes::Get().Reset();
    SetOwnerlessBoxHandler(&OwnerlessBoxes::Answer);
    ProcessEnds().clear();
    SetProcessEndHook([](int code) { ProcessEnds().push_back(code); });
  }

  void TearDown() override {
    SetProcessEndHook(nullptr);
    SetOwnerlessBoxHandler(nullptr);
    ::setenv("PATH", m_savedPath.c_str(), 1);
    g_strAppDir.clear();
  }

  void PointPublisherAt(const std::string& base) {
    CRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    reg.SetKey(kPublisherKey, 1);
    reg.WriteString("UpdateServer", base);
  }

  void Sign(const std::string& path) {
    WriteFileBytes(path + ".minisig", m_signer.Sign(ReadFileBytes(path)));
  }

  // Every address handed to the opener since the last call. Opening is detached, so first wait
  // until no opener we started is still at work: one that has ended has written its line.
  std::vector<std::string> OpenedAddresses() {
    for (int i = 0; i < 6000 && OpenerRunning(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(OpenerRunning());
    std::vector<std::string> lines;
    std::string text = ReadFileBytes(m_bin / "opened");
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
      lines.push_back(text.substr(start, end - start));
    ::unlink((m_bin / "opened").c_str());
    return lines;
  }

  // A child of ours named xdg-open that has not yet ended. ShellOpen returns only once the child
  // runs the opener, so an open that was asked for is either seen here or already written down.
  static bool OpenerRunning() {
    const std::string parent = std::to_string(::getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      const std::string pid = entry.path().filename().string();
      if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
      std::string stat = ReadFileBytes("/proc/" + pid + "/stat");
      size_t close = stat.rfind(')');
      if (close == std::string::npos || stat.compare(0, close + 1, pid + " (xdg-open)") != 0)
        continue;
      std::istringstream rest(stat.substr(close + 1));
      std::string state, ppid;
      rest >> state >> ppid;
      if (ppid == parent && state != "Z") return true;
    }
    return false;
  }

  ScopedUserDirs m_userDirs;
  TempDir m_appDir;
  TempDir m_bin;
  MinisignSigner m_signer;
  std::string m_savedPath;
};

}  // namespace tw::test
