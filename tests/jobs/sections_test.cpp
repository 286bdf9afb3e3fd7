// Parts of a video the page's own analysis downloads whole: cut by the real converter after the
// download, each part a file of its own, whole or absent.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "jobs/cut.h"
#include "jobs/download_worker.h"
#include "jobs/job_fixture.h"

namespace tw {
namespace {

using test::DurationOf;
using test::ReadFileBytes;

constexpr int kKeyframeSeconds = 2;

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SectionJobTest : public test::JobFixture {
 protected:
  static void SetUpTestSuite() {
    s_clips = new test::TempDir;
    const std::string path = test::MakeLongClip(*s_clips, "talk.mp4", 12, kKeyframeSeconds);
    ASSERT_FALSE(path.empty());
    s_clip = ReadFileBytes(path);
  }
  static void TearDownTestSuite() { delete s_clips; }

  static test::TempDir* s_clips;
  static std::string s_clip;
};
test::TempDir* SectionJobTest::s_clips = nullptr;
std::string SectionJobTest::s_clip;

// Stream copy starts each part at the keyframe at or before its start, so a part is at most one
// keyframe interval longer than asked (never shorter); exact cuts put each end within a frame of
// its time (the frame showing at the start is kept, and so is the one at the end). A music job
// converts the span straight from the whole video, within a sound frame or two.
TEST_F(SectionJobTest, EachSpanBecomesAFileOfItsOwnAndTheWholeGoes) {
  struct Row {
    const char* name;
    int mode;  // 1 video, 0 music
    bool exact;
    std::vector<TimeSpan> spans;
    std::vector<std::string> files;  // what the folder holds afterwards, sorted
    double slack;                    // how much longer than asked a part may be
  };
  const double frame = 1.0 / test::kLongClipRate;
  const Row rows[] = {
      {"one span, stream copy (starts off a keyframe)",
       1,
       false,
       {{3, 6}},
       {"Talk (00h00m03s-00h00m06s).mp4"},
       kKeyframeSeconds + frame},
      {"two spans, exact cuts",
       1,
       true,
       {{3.5, 5}, {7, 10.5}},
       {"Talk (00h00m03s-00h00m05s).mp4", "Talk (00h00m07s-00h00m10s).mp4"},
       2 * frame},
      {"music: the span's sound only",
       0,
       false,
       {{2.5, 4.5}},
       {"Talk (00h00m02s-00h00m04s).mp3"},
       0.06},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::TempDir save;
    test::FakePage page;
    g_appSettings.SetSavedDir(save.path());
    g_appSettings.m_nType.store(r.mode);
    g_appSettings.m_nDelVideoCheck.store(0);
    ServePage(22, "Talk");
    ServeMedia(s_clip, "video/mp4");
    JobParams params = Params(r.mode == 1 ? 6 : 1, &page);
    params.m_sections.spans = r.spans;
    params.m_sections.exactCuts = r.exact;
    DownloadWorker(params);

    ASSERT_EQ(page.Ends().size(), 1u);
    EXPECT_EQ(page.Ends()[0].outcome, JobOutcome::kDone) << page.Ends()[0].reason;
    EXPECT_EQ(FolderNames(save.path()), r.files);
    ASSERT_EQ(page.Ends()[0].paths.size(), r.files.size());
    EXPECT_EQ(page.Ends()[0].file, save / r.files[0]);
    for (size_t i = 0; i < r.files.size(); ++i) {
      SCOPED_TRACE(r.files[i]);
      EXPECT_EQ(page.Ends()[0].paths[i], save / r.files[i]);
      const double asked = r.spans[i].to - r.spans[i].from;
      // The picture's own length where there is one: the sound track of an encoded part may run
      // a sound frame or two past it.
      const double length =
          r.mode == 1 ? test::VideoDurationOf(save / r.files[i]) : DurationOf(save / r.files[i]);
      EXPECT_GE(length, asked - frame);
      EXPECT_LE(length, asked + r.slack);
    }
  }
  g_appSettings.m_nType.store(1);
}

// A part that cannot be made (its span lies past the video's end, so the converter writes
// nothing) fails the job with the whole video kept, and leaves no half-made part; the parts
// made before it stay.
TEST_F(SectionJobTest, APartThatCannotBeMadeKeepsTheWholeAndLeavesNoPiece) {
  test::FakePage page;
  ServePage(22, "Talk");
  ServeMedia(s_clip, "video/mp4");
  JobParams params = Params(6, &page);
  params.m_sections.spans = {{1, 3}, {40, 45}};
  DownloadWorker(params);
  ASSERT_EQ(page.Ends().size(), 1u);
  EXPECT_EQ(page.Ends()[0].outcome, JobOutcome::kFailed);
  EXPECT_EQ(page.Ends()[0].reason, "Cutting the part failed. The downloaded video was kept.");
  EXPECT_EQ(FolderNames(m_save.path()),
            (std::vector<std::string>{"Talk (00h00m01s-00h00m03s).mp4", "Talk.mp4"}));
  EXPECT_TRUE(ReadFileBytes(m_save / "Talk.mp4") == s_clip) << "the whole video was changed";
}

TEST(CutArguments, CopyByDefaultEncodeForExactCutsAndTheContainerNamed) {
  const std::vector<std::string> copy =
      CutArguments("/x/ffmpeg", "/v/a b.mp4", {90, 150.5}, false, "mp4", "/v/p.mp4.part");
  EXPECT_EQ(copy, (std::vector<std::string>{"/x/ffmpeg",
                                            "-nostdin",
                                            "-xerror",
                                            "-nostats",
                                            "-progress",
                                            "pipe:1",
                                            "-protocol_whitelist",
                                            "file",
                                            "-f",
                                            "mp4",
                                            "-ss",
                                            "90.000",
                                            "-to",
                                            "150.500",
                                            "-i",
                                            "/v/a b.mp4",
                                            "-y",
                                            "-map",
                                            "0:v?",
                                            "-map",
                                            "0:a?",
                                            "-c",
                                            "copy",
                                            "-avoid_negative_ts",
                                            "make_zero",
                                            "-f",
                                            "mp4",
                                            "/v/p.mp4.part"}));
  const std::vector<std::string> exact =
      CutArguments("/x/ffmpeg", "/v/a.webm", {1, 2}, true, "webm", "/v/p.webm.part");
  EXPECT_NE(std::find(exact.begin(), exact.end(), "libx264"), exact.end());
  EXPECT_EQ(std::find(exact.begin(), exact.end(), "copy"), exact.end());
  struct Row {
    const char* path;
    const char* container;
  };
  for (const Row& r : {Row{"/v/a.mp4", "mp4"}, Row{"/v/a.webm", "webm"}, Row{"/v/a.flv", "flv"},
                       Row{"/v/a.mkv", "matroska"}, Row{"/v.d/a", "matroska"}}) {
    SCOPED_TRACE(r.path);
    EXPECT_STREQ(CutContainerFor(r.path), r.container);
  }
}

}  // namespace
}  // namespace tw
