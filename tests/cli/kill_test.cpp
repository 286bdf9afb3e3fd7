// tarnwick-cli ended in the middle of a download (stopped, killed outright, terminated) leaves
// nothing under the final name, only `<name>.part`; the next run of the same address continues
// it with a Range request when the server still has the same file, and starts it over when not.
// Two runs side by side with the same title never share a file.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "platform/process.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

off_t FileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

std::vector<std::string> CliArgs(const std::string& folder, const std::string& url) {
  return {TARNWICK_CLI_PATH,
          "--video",
          "--quality",
          std::to_string(test::kSiteQuality),
          "--save-to",
          folder,
          "--no",
          "--",
          url};
}

// No downloader tool on PATH: a job that fell back to one would fail instead of reaching out.
class NoToolOnPath {
 public:
  NoToolOnPath() : m_old(getenv("PATH") ? getenv("PATH") : "") {
    ::setenv("PATH", m_bin.path().c_str(), 1);
  }
  ~NoToolOnPath() { ::setenv("PATH", m_old.c_str(), 1); }

 private:
  test::TempDir m_bin;
  std::string m_old;
};

TEST(CliKill, AnEndedDownloadIsContinuedOrStartedOverByTheNextRun) {
  struct Row {
    const char* name;
    std::function<void(ChildProcess&)> end;
    std::function<void(test::WatchSite&)> change;  // on the server, between the runs
    size_t bytesAfter;
    bool continued;
    std::vector<std::string> againOptions;  // extra options of the second run
  };
  const size_t kBytes = 1 << 20;
  const Row rows[] = {
      {"stopped with Ctrl+C", [](ChildProcess& p) { p.Interrupt(); }, nullptr, kBytes, true, {}},
      {"killed with SIGKILL", [](ChildProcess& p) { p.Terminate(); }, nullptr, kBytes, true, {}},
      {"terminated with SIGTERM",
       [](ChildProcess& p) { ::kill(p.pid(), SIGTERM); },
       nullptr,
       kBytes,
       true,
       {}},
      {"killed, then the file changed its date",
       [](ChildProcess& p) { p.Terminate(); },
       [](test::WatchSite& s) { s.SetLastModified("Thu, 22 Oct 2015 07:28:00 GMT"); },
       kBytes,
       false,
       {}},
      {"killed, then the file changed its length",
       [](ChildProcess& p) { p.Terminate(); },
       [&](test::WatchSite& s) { s.SetMediaBytes(kBytes + 4096); },
       kBytes + 4096,
       false,
       {}},
      {"killed, then run with --no-continue",
       [](ChildProcess& p) { p.Terminate(); },
       nullptr,
       kBytes,
       false,
       {"--no-continue"}},
  };
  test::ScopedUserDirs user;
  test::SendPublisherNowhere();
  NoToolOnPath noTool;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::TempDir save;
    test::WatchSite site;
    site.SetMediaBytes(kBytes);
    site.SetPace(4096, 20ms);  // about five seconds for the whole body
    const std::string file = save / "Harbour at Dawn.mp4";
    const std::vector<std::string> argv = CliArgs(save.path(), site.WatchUrl());
    {
      ChildProcess cli;
      ASSERT_TRUE(cli.Start(argv, save.path(), false));
      // Ended once a good part is on disk.
      for (int i = 0; i < 6000 && FileSize(file + ".part") < 65536; ++i)
        std::this_thread::sleep_for(10ms);
      row.end(cli);
      EXPECT_NE(cli.Wait(), 0);
    }
    EXPECT_EQ(FileSize(file), -1);
    const std::string partial = test::ReadFileBytes(file + ".part");
    ASSERT_GE(partial.size(), 65536u);
    ASSERT_LT(partial.size(), kBytes);
    EXPECT_EQ(partial, test::WatchSite::MediaBody(kBytes).substr(0, partial.size()));

    if (row.change) row.change(site);
    site.SetPace(0, 0ms);
    std::vector<std::string> againArgv = argv;
    againArgv.insert(againArgv.begin() + 1, row.againOptions.begin(), row.againOptions.end());
    ChildProcess again;
    ASSERT_TRUE(again.Start(againArgv, save.path(), false));
    EXPECT_EQ(again.Wait(), 0);
    EXPECT_EQ(test::ReadFileBytes(file), test::WatchSite::MediaBody(row.bytesAfter));
    EXPECT_EQ(FileSize(file + ".part"), -1);
    // Each run: the header query, then the download.
    const std::vector<std::string> ranges = site.MediaRanges();
    ASSERT_EQ(ranges.size(), 4u);
    EXPECT_EQ(ranges[3], row.continued ? std::to_string(partial.size()) + "-" : "");
  }
}

TEST(CliKill, TwoRunsWithTheSameTitleWriteTwoWholeFiles) {
  test::ScopedUserDirs user;
  test::SendPublisherNowhere();
  NoToolOnPath noTool;
  test::TempDir save;
  test::WatchSite first, second;
  first.SetMediaBytes(300000);
  second.SetMediaBytes(500000);
  first.HoldMedia(true);
  second.HoldMedia(true);
  ChildProcess a, b;
  ASSERT_TRUE(a.Start(CliArgs(save.path(), first.WatchUrl()), save.path(), false));
  ASSERT_TRUE(b.Start(CliArgs(save.path(), second.WatchUrl()), save.path(), false));
  // Both are writing before either may finish.
  const std::string one = save / "Harbour at Dawn.mp4.part";
  const std::string two = save / "Harbour at Dawn (2).mp4.part";
  for (int i = 0; i < 3000 && (FileSize(one) < 0 || FileSize(two) < 0); ++i)
    std::this_thread::sleep_for(10ms);
  EXPECT_GE(FileSize(one), 0);
  EXPECT_GE(FileSize(two), 0);
  first.HoldMedia(false);
  second.HoldMedia(false);
  EXPECT_EQ(a.Wait(), 0);
  EXPECT_EQ(b.Wait(), 0);
  const std::set<std::string> files = {test::ReadFileBytes(save / "Harbour at Dawn.mp4"),
                                       test::ReadFileBytes(save / "Harbour at Dawn (2).mp4")};
  EXPECT_EQ(files, (std::set<std::string>{test::WatchSite::MediaBody(300000),
                                          test::WatchSite::MediaBody(500000)}));
}

}  // namespace
}  // namespace tw
