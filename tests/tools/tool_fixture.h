#pragma once
// What the provisioning and downloader-run tests share: a test user (settings, data folder), a
// program folder, a save folder, the publisher's stand-in with this user's settings pointing at
// it, and archives made with 7zz.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "core/job_table.h"
#include "core/settings.h"
#include "core/tool_flags.h"
#include "net/web_grab.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "support/fake_page.h"
#include "support/publisher_stand_in.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "tools/provision/provision.h"

namespace tw::test {

inline constexpr const char* kArchivePassword = "test-secret-9";

// Writes a file and sets its mode.
inline void WriteFileMode(const std::string& path, const std::string& bytes, mode_t mode) {
  WriteFileBytes(path, bytes);
  ::chmod(path.c_str(), mode);
}

// A local date and time to the minute, as the tool-update reply gives it.
inline std::time_t LocalMinute(int year, int month, int day, int hour, int minute) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_isdst = -1;
  return std::mktime(&when);
}

inline bool IsExecutable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// A 7z archive holding executable scripts, optionally under a password; its bytes.
inline std::string MakeArchive(const std::map<std::string, std::string>& scripts,
                               const std::string& password = std::string()) {
  TempDir work;
  std::vector<std::string> argv = {"7zz", "a", "-t7z", "-y"};
  if (!password.empty()) argv.push_back("-p" + password);
  argv.push_back("out.7z");
  for (const auto& [name, content] : scripts) {
    WriteFileMode(work / name, content, 0755);
    argv.push_back(name);
  }
  EXPECT_EQ(RunAndWait(argv, work.path()), 0);
  return ReadFileBytes(work / "out.7z");
}

// An extractor for the server to hand out: it keeps a log of its arguments beside itself and
// lets 7zz do the work, which reads the same "e [-p] -y" command line.
inline std::string ExtractorScript() {
  return "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"${0%/*}/extractor.log\"\nexec 7zz \"$@\"\n";
}

inline std::vector<std::string> GrabberTexts(CWebGrab& grabber) {
  std::vector<std::string> texts;
  GrabEvent event;
  while (grabber.TakeEvent(event)) texts.push_back(event.text);
  return texts;
}

class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_strAppDir = app.path();
    g_strLocalAppData = LocalAppDataFolder();
    server.WriteSettings(kArchivePassword);
    ::mkdir(saveDir.c_str(), 0755);
    g_appSettings.SetSavedDir(saveDir);
    g_appSettings.m_nDelVideoCheck.store(0);
    g_bToolCancel.store(0);
    g_bToolReady.store(0);
    params.m_hPageWnd = &page;
    params.m_strUrl = "https://video.example/watch?v=1";
    for (int i = 0; i <= static_cast<int>(ToolGrabber::kEnsureConverter); ++i)
      ToolGrabberFor(static_cast<ToolGrabber>(i)).ClearEvents();
  }

  // The program folder as an earlier run left it: extractor, converter and probe in place.
  void PlaceProgramFolderTools() {
    WriteFileMode(app / "unrar", ExtractorScript(), 0755);
    ::mkdir((app / "ffmpeg").c_str(), 0755);
    WriteFileMode(app / "ffmpeg/ffmpeg", "#!/bin/sh\nexit 0\n", 0755);
    WriteFileMode(app / "ffmpeg/ffprobe", "#!/bin/sh\nexit 0\n", 0755);
  }

  // Serves a tool archive holding `toolScript` as the downloader tool, dropping any cached one.
  void ServeTool(const std::string& toolScript, Signed how = Signed::kGood) {
    ::unlink((app / "vozeze.dat").c_str());
    ::unlink((app / "vozeze.dat.minisig").c_str());
    server.Serve("/download/updates/vozeze.dat",
                 MakeArchive({{"youtube-dl", toolScript}}, kArchivePassword), how);
  }

  std::string ToolFolderParent() const { return g_strLocalAppData + "/ZedovaRer"; }

  ScopedUserDirs user;
  TempDir app;
  std::string saveDir = app / "save";
  PublisherStandIn server;
  FakePage page;
  JobParams params;
};

}  // namespace tw::test
