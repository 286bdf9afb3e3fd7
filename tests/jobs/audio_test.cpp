#include "jobs/audio.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "jobs/job_fixture.h"

namespace tw {
namespace {

using test::ReadFileBytes;

TEST(AudioFormat, EachQualityIndexHasItsExtensionAndOptions) {
  struct Case {
    int32_t quality;
    const char* extension;
    bool reencode;
    const char* container;
  };
  const Case cases[] = {
      {-1, ".aac", false, "adts"}, {0, ".mp3", false, "mp3"}, {1, ".mp3", true, "mp3"},
      {2, ".aac", false, "adts"},  {3, ".ogg", false, "ogg"}, {4, ".aac", false, "adts"},
      {5, ".aac", false, "adts"},  {6, ".ogg", false, "ogg"}, {7, ".aac", false, "adts"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    EXPECT_STREQ(AudioFormatFor(c.quality).extension, c.extension);
    const std::vector<std::string> codec =
        c.reencode ? std::vector<std::string>{"libmp3lame", "-ab", "128k"}
                   : std::vector<std::string>{"copy"};
    std::vector<std::string> expected = {"/x/ffmpeg",
                                         "-nostdin",
                                         "-xerror",
                                         "-nostats",
                                         "-progress",
                                         "pipe:1",
                                         "-protocol_whitelist",
                                         "file",
                                         "-f",
                                         "mp4",
                                         "-i",
                                         "/v/a b.mp4",
                                         "-y",
                                         "-vn",
                                         "-acodec"};
    expected.insert(expected.end(), codec.begin(), codec.end());
    expected.insert(expected.end(), {"-f", c.container, "/v/a b.mp3.part"});
    EXPECT_EQ(ConverterArguments("/x/ffmpeg", "/v/a b.mp4", c.quality, "/v/a b.mp3.part"),
              expected);
  }
}

// The downloaded file is read as the container its name says, never as whatever it looks like.
TEST(AudioFormat, TheInputIsReadAsTheContainerItsExtensionNames) {
  struct Case {
    const char* path;
    const char* format;  // null: none named
  };
  const Case cases[] = {{"/v/a.mp4", "mp4"},         {"/v/a.flv", "flv"},
                        {"/v/a.mkv", "matroska"},    {"/v/a.webm", "matroska"},
                        {"/v/a.m3u8", nullptr},      {"/v.d/a", nullptr},
                        {"/v/a b.mp4.part", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const char* format = ConverterInputFormatFor(c.path);
    EXPECT_STREQ(format, c.format);
    const std::vector<std::string> argv = ConverterArguments("/x/ffmpeg", c.path, 0, "/o.part");
    const auto input = std::find(argv.begin(), argv.end(), "-i");
    ASSERT_NE(input, argv.end());
    const std::vector<std::string> before(argv.begin(), input);
    const auto whitelist = std::find(before.begin(), before.end(), "-protocol_whitelist");
    ASSERT_NE(whitelist, before.end());
    EXPECT_EQ(*(whitelist + 1), "file");
    const auto named = std::find(before.begin(), before.end(), "-f");
    if (c.format == nullptr) {
      EXPECT_EQ(named, before.end());
    } else {
      ASSERT_NE(named, before.end());
      EXPECT_EQ(*(named + 1), c.format);
    }
  }
}

// Music jobs from download to audio file with the real converter.
class MusicJobTest : public test::JobFixture {
 protected:
  static void SetUpTestSuite() {
    s_clips = new test::TempDir;
    s_aacMp4 = test::MakeClip(*s_clips, "aac.mp4", "mpeg4", "aac");
    s_mp3Flv = test::MakeClip(*s_clips, "mp3.flv", "flv", "libmp3lame");
    s_vorbisMkv = test::MakeClip(*s_clips, "vorbis.mkv", "mpeg4", "libvorbis");
    ASSERT_FALSE(s_aacMp4.empty() || s_mp3Flv.empty() || s_vorbisMkv.empty());
  }
  static void TearDownTestSuite() { delete s_clips; }

  static test::TempDir* s_clips;
  static std::string s_aacMp4, s_mp3Flv, s_vorbisMkv;
};
test::TempDir* MusicJobTest::s_clips = nullptr;
std::string MusicJobTest::s_aacMp4, MusicJobTest::s_mp3Flv, MusicJobTest::s_vorbisMkv;

TEST_F(MusicJobTest, ExtractsTheSoundTrackAndKeepsTheVideoOnlyWhenAsked) {
  struct Case {
    const char* name;
    int quality;
    int itag;
    const std::string* media;
    const char* contentType;
    const char* videoExtension;
    int keepVideo;
    const char* audioExtension;
    const char* codec;  // empty: the conversion fails
  };
  const Case cases[] = {
      {"index 0 copies an mp3 track", 0, 5, &s_mp3Flv, "video/x-flv", ".flv", 0, ".mp3", "mp3"},
      {"index 1 encodes mp3", 1, 22, &s_aacMp4, "video/mp4", ".mp4", 0, ".mp3", "mp3"},
      {"index 2 copies aac, video kept", 2, 18, &s_aacMp4, "video/mp4", ".mp4", 1, ".aac", "aac"},
      {"index 3 copies vorbis", 3, 43, &s_vorbisMkv, "video/webm", ".mkv", 0, ".ogg", "vorbis"},
      {"an aac track cannot be copied into mp3", 0, 5, &s_aacMp4, "video/mp4", ".mp4", 0, ".mp3",
       ""},
  };
  g_appSettings.m_nType.store(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir save;
    test::FakePage page;
    std::vector<std::string> slotTexts;
    page.OnBox([&](const test::ShownBox&) {
      CWebGrab& slot = g_aJobSlots[g_nCurrentSlot.load()];
      for (GrabEvent e; slot.TakeEvent(e);) slotTexts.push_back(e.text);
    });
    g_appSettings.SetSavedDir(save.path());
    g_appSettings.m_nDelVideoCheck.store(c.keepVideo);
    ServePage(c.itag, "Song");
    ServeMedia(*c.media, c.contentType);
    DownloadWorker(Params(c.quality, &page));

    const std::string video = save / (std::string("Song") + c.videoExtension);
    const std::string audio = save / (std::string("Song") + c.audioExtension);
    const bool converted = c.codec[0] != '\0';
    const auto boxes = page.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, converted ? "Job completed successfully. Open the directory?"
                                       : "Audio conversion failed. The downloaded video was kept.");
    // The file named at the end is the one the job leaves for the user.
    ASSERT_EQ(page.Ends().size(), 1u);
    EXPECT_EQ(page.Ends()[0].file, converted ? audio : video);
    EXPECT_EQ(test::AudioCodecOf(audio), c.codec);
    EXPECT_EQ(FileExists(audio), converted);
    EXPECT_EQ(FileExists(video), c.keepVideo == 1 || !converted);
    if (FileExists(video)) {
      EXPECT_EQ(ReadFileBytes(video), *c.media);
    }
    EXPECT_EQ(std::count(slotTexts.begin(), slotTexts.end(), "Converting..."), 1);
  }
}

// "--save-to out" on a command line: a folder relative to where the program was started. The
// converter runs inside the job's folder, so the folder is made absolute as the job starts.
TEST_F(MusicJobTest, RelativeSaveFolderIsTakenFromTheWorkingFolder) {
  struct Case {
    const char* name;
    bool fromSettings;  // the CLI sets the settings' folder; the page hands the job its own
  };
  const Case cases[] = {{"folder from the settings", true}, {"folder handed to the job", false}};
  g_appSettings.m_nType.store(0);
  g_appSettings.m_nDelVideoCheck.store(0);
  const std::string oldCwd = std::filesystem::current_path().string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir start;
    ASSERT_EQ(::chdir(start.path().c_str()), 0);
    test::FakePage page;
    ServePage(22, "Song");
    ServeMedia(s_aacMp4, "video/mp4");
    JobParams params = Params(1, &page);
    if (c.fromSettings) {
      g_appSettings.SetSavedDir("rel/out");
    } else {
      g_appSettings.SetSavedDir(m_save.path());
      params.m_strSavedDir = "rel/out";
    }
    DownloadWorker(params);
    ASSERT_EQ(::chdir(oldCwd.c_str()), 0);

    ASSERT_EQ(page.Boxes().size(), 1u);
    EXPECT_EQ(page.Boxes()[0].text, "Job completed successfully. Open the directory?");
    EXPECT_EQ(test::AudioCodecOf(start / "rel/out/Song.mp3"), "mp3");
    EXPECT_FALSE(FileExists(start / "rel/out/Song.mp4"));
  }
}

// A conversion that fails never costs the user an audio file that was there before: the
// converter writes beside it, and only its own temporary file is removed.
TEST_F(MusicJobTest, AFailedConversionLeavesAnAudioFileAlreadyThereByteForByte) {
  struct Case {
    const char* name;
    const std::string* media;
    bool diskFills;  // the converter can write no more than 512 bytes, as on a full disk
  };
  const std::string garbage(200000, '\x5a');
  // A playlist served as the video, naming a file of the user's: read as one, it would make the
  // converter open that file and turn it into the "downloaded" audio.
  test::TempDir local;
  const std::string segment = test::MakeClip(local, "segment.ts", "mpeg2video", "libmp3lame");
  ASSERT_FALSE(segment.empty());
  const std::string playlist =
      "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
      "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1.0,\n" +
      (local / "segment.ts") + "\n#EXT-X-ENDLIST\n";
  const Case cases[] = {
      {"a track that cannot be copied into mp3", &s_aacMp4, false},
      {"media that cannot be decoded", &garbage, false},
      {"the disk fills while the converter writes", &s_mp3Flv, true},
      {"a playlist naming a local file", &playlist, false},
  };
  const std::string realConverter = FindOnPath("ffmpeg");
  ASSERT_FALSE(realConverter.empty());
  g_appSettings.m_nType.store(0);
  g_appSettings.m_nDelVideoCheck.store(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::PathStandIns standIns;
    // The real converter under a file size limit, the limit's signal ignored: a write past it
    // fails with EFBIG, as one on a full disk fails with ENOSPC.
    if (c.diskFills)
      standIns.Add("ffmpeg", "trap '' XFSZ\nulimit -f 1\nexec '" + realConverter + "' \"$@\"\n");
    test::TempDir save;
    g_appSettings.SetSavedDir(save.path());
    const std::string audio = save / "Plain Clip.mp3";
    const std::string older = "an older mp3 the user keeps " + std::string(c.name);
    test::WriteFileBytes(audio, older);
    test::FakePage page;
    ServePage(5, "Plain Clip");
    ServeMedia(*c.media, "video/mp4");
    DownloadWorker(Params(0, &page));
    const auto boxes = page.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Audio conversion failed. The downloaded video was kept.");
    EXPECT_EQ(ReadFileBytes(audio), older);
    EXPECT_FALSE(FileExists(audio + ".part"));
    EXPECT_EQ(ReadFileBytes(save / "Plain Clip.mp4"), *c.media);
  }
}

}  // namespace
}  // namespace tw
