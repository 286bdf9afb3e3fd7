// A download killed outright (SIGKILL, a crash, a power cut) leaves its partial file under the
// final name; a later run of the same address must download it again rather than take that
// file for a finished one.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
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
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

TEST(CliKill, KilledDownloadIsFetchedAgainByTheNextRun) {
  test::ScopedUserDirs user;
  test::TempDir save, bin;
  test::SendPublisherNowhere();
  test::WatchSite site;
  const size_t kBytes = 1 << 20;
  site.SetMediaBytes(kBytes);
  site.SetPace(4096, 20ms);  // about five seconds for the whole body
  const std::string file = save / "Harbour at Dawn.mp4";
  const std::vector<std::string> argv = {
      TARNWICK_CLI_PATH, "--video", "--quality", std::to_string(test::kSiteQuality),
      "--save-to",       save.path(), "--no",    "--",
      site.WatchUrl()};
  // No downloader tool on PATH: a job that fell back to one would fail instead of reaching out.
  const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  ::setenv("PATH", bin.path().c_str(), 1);

  {
    ChildProcess cli;
    ASSERT_TRUE(cli.Start(argv, save.path(), false));
    // Killed once the download is well under way.
    for (int i = 0; i < 6000 && FileSize(file) < 65536; ++i) std::this_thread::sleep_for(10ms);
    cli.Terminate();
  }
  const std::string partial = test::ReadFileBytes(file);
  ASSERT_GE(partial.size(), 65536u);
  ASSERT_LT(partial.size(), kBytes);
  EXPECT_EQ(partial, test::WatchSite::MediaBody(kBytes).substr(0, partial.size()));

  site.SetPace(0, 0ms);
  ChildProcess again;
  ASSERT_TRUE(again.Start(argv, save.path(), false));
  EXPECT_EQ(again.Wait(), 0);
  ::setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(test::ReadFileBytes(file), test::WatchSite::MediaBody(kBytes));
}

}  // namespace
}  // namespace tw
