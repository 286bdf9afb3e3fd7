// --section and --chapter: what the command line accepts, and the parts a run leaves, through
// the real tool on an HLS presentation and through the program's own download of a direct link,
// cut by the real converter.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/cli_fixture.h"
#include "support/cli_runner.h"
#include "support/hls_site.h"
#include "support/job_media.h"
#include "support/loopback_server.h"
#include "support/output_checks.h"
#include "support/temp_dir.h"
#include "support/tool_links.h"

namespace tw {
namespace {

using test::CliResult;
using test::Has;

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class CliSectionsTest : public test::CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    ASSERT_TRUE(test::LinkRealTools(Bin(), {"yt-dlp", "ffmpeg", "ffprobe"}));
  }
};

// A usage error names the flag and what it takes, and nothing is downloaded.
TEST_F(CliSectionsTest, FlagsThatDoNotReadAreUsageErrors) {
  struct Row {
    std::vector<std::string> args;
    const char* said;
  };
  const Row rows[] = {
      {{"--section", "2:30-2:00"}, "--section must be two times"},
      {{"--section", "1:30"}, "--section must be two times"},
      {{"--section", "1:75-2:00"}, "--section must be two times"},
      {{"--section", "1:00-2:00", "--section", "x-y"}, "not \"x-y\""},
      {{"--section"}, "--section"},
      {{"--chapter", ""}, "--chapter needs a pattern"},
      {{"--chapter", "*1:00-2:00"}, "--chapter needs a pattern"},
  };
  for (const Row& r : rows) {
    std::vector<std::string> args = {"--no-settings", "--save-to", m_save.path()};
    args.insert(args.end(), r.args.begin(), r.args.end());
    if (r.args.size() > 1) args.push_back("http://127.0.0.1:9/v.mp4");
    SCOPED_TRACE(r.args.back());
    const CliResult run = Run(args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_TRUE(Has(run.err, r.said)) << run.err;
    EXPECT_TRUE(FolderNames(m_save.path()).empty());
  }
}

TEST_F(CliSectionsTest, TwoSpansThroughTheToolAndOneCutFromADirectLink) {
  test::HlsSite hls({240}, 12);
  ASSERT_TRUE(hls.Made());
  const CliResult tool =
      Run({"--no-settings", "--video", "--tool-follows-mode", "--section", "0:02-0:05", "--section",
           "8-10", "--save-to", m_save.path(), hls.MasterUrl()});
  ASSERT_EQ(tool.status, 0) << tool.err;
  EXPECT_EQ(FolderNames(m_save.path()),
            (std::vector<std::string>{"master (00h00m02s-00h00m05s).mp4",
                                      "master (00h00m08s-00h00m10s).mp4"}));
  const double first = test::DurationOf(m_save / "master (00h00m02s-00h00m05s).mp4");
  EXPECT_GE(first, 2.85);
  EXPECT_LE(first, 4.1);  // a keyframe every second

  test::TempDir media;
  ASSERT_FALSE(test::MakeLongClip(media, "clip.mp4", 12, 2).empty());
  test::LoopbackServer server;
  server.server().set_mount_point("/", media.path());
  server.Start();
  test::TempDir save;
  // The program's own download and cut: no tool to fall back on.
  std::filesystem::remove(Bin() + "/yt-dlp");
  const CliResult own = Run({"--no-settings", "--video", "--section", "3-6", "--exact-cuts",
                             "--save-to", save.path(), server.Url("/clip.mp4")});
  ASSERT_EQ(own.status, 0) << own.err;
  EXPECT_EQ(FolderNames(save.path()), std::vector<std::string>{"clip (00h00m03s-00h00m06s).mp4"});
  const double cut = test::VideoDurationOf(save / "clip (00h00m03s-00h00m06s).mp4");
  EXPECT_NEAR(cut, 3.0, 2.0 / test::kLongClipRate + 0.001);
}

}  // namespace
}  // namespace tw
