// --list-formats and --format with the real downloader tool over a DASH presentation on
// loopback: what the tool offers is listed as it says, and the format asked for is the one
// downloaded.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/folders.h"
#include "platform/process.h"
#include "support/cli_fixture.h"
#include "support/cli_runner.h"
#include "support/dash_site.h"
#include "support/output_checks.h"
#include "support/temp_dir.h"
#include "support/tool_links.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw {
namespace {

using test::CliCall;
using test::CliResult;
using test::Has;
using test::Lines;
using Json = nlohmann::json;

class CliFormatsTest : public test::CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    ASSERT_TRUE(test::LinkRealTools(Bin(), {"yt-dlp", "ffmpeg", "ffprobe"}));
    ASSERT_TRUE(m_site.Made());
  }

  test::DashSite m_site;
};

TEST_F(CliFormatsTest, ListsWhatTheToolOffers) {
  const auto start = std::chrono::steady_clock::now();
  const CliResult text = Run({"--no-settings", "--list-formats", m_site.ManifestUrl()});
  const auto took = std::chrono::steady_clock::now() - start;
  // The time is printed for information and never judged, so a slow machine cannot fail the test.
  std::printf(
      "--list-formats on loopback took %lld ms\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  ASSERT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> lines = Lines(text.out);
  // Fatal, because the checks below index the three lines directly.
  ASSERT_EQ(lines.size(), 3u) << text.out;
  // One line a format, in the tool's order: the sound, then the pictures from the smallest.
  EXPECT_TRUE(Has(lines[0], " m4a ") && Has(lines[0], "audio only") && Has(lines[0], "mp4a.40.2"))
      << lines[0];
  EXPECT_TRUE(Has(lines[1], " mp4 ") && Has(lines[1], "160x120") && Has(lines[1], "video only"))
      << lines[1];
  EXPECT_TRUE(Has(lines[2], "320x240") && Has(lines[2], "avc1.")) << lines[2];

  const CliResult json = Run({"--no-settings", "--json", "--list-formats", m_site.ManifestUrl()});
  ASSERT_EQ(json.status, 0) << json.err;
  std::vector<Json> formats;
  for (const std::string& line : Lines(json.out)) {
    // With exceptions off a broken line gives a discarded value, which is no object, so the next
    // check fails and shows the line.
    Json object = Json::parse(line, nullptr, false);
    ASSERT_TRUE(object.is_object()) << line;
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    // Sorted so that the comparison rests on the set of keys and not on the order they come in.
    std::sort(keys.begin(), keys.end());
    // Exactly these: the size where the tool knows it, else the bit rate (a DASH list has none).
    EXPECT_EQ(keys, (std::vector<std::string>{"acodec", "ext", "fps", "height", "id", "note", "tbr",
                                              "vcodec", "width"}))
        << line;
    formats.push_back(std::move(object));
  }
  ASSERT_EQ(formats.size(), 3u);
  // A format without a picture says "none" as its video codec and null as its height, and one
  // without sound says "none" as its audio codec. The second test finds its formats by these
  // values.
  EXPECT_EQ(formats[0].at("vcodec"), "none");
  EXPECT_TRUE(formats[0].at("height").is_null());
  EXPECT_EQ(formats[1].at("height"), 120);
  EXPECT_EQ(formats[1].at("width"), 160);
  EXPECT_EQ(formats[1].at("acodec"), "none");
  EXPECT_EQ(formats[2].at("height"), 240);
  EXPECT_GT(formats[2].at("tbr").get<double>(), 0);
}

// Takes the ids from the listing instead of fixing them here, which also shows that a listed id is
// accepted by --format.
TEST_F(CliFormatsTest, DownloadsExactlyTheFormatAskedFor) {
  const CliResult listed = Run({"--no-settings", "--json", "--list-formats", m_site.ManifestUrl()});
  ASSERT_EQ(listed.status, 0) << listed.err;
  std::string small, sound;
  for (const std::string& line : Lines(listed.out)) {
    const Json format = Json::parse(line);
    // The sound has a null height, which compares unequal to 120, so it is passed over here and
    // caught by the next line.
    if (format.at("height") == 120) small = format.at("id");
    if (format.at("vcodec") == "none") sound = format.at("id");
  }
  // An empty id would turn the argument below into a broken selection such as "+0", and the
  // failure would point at the wrong place.
  ASSERT_FALSE(small.empty());
  ASSERT_FALSE(sound.empty());

  // Picture and sound are separate formats, so both ids are joined with a plus: with ids 1 and 0
  // the argument is "1+0".
  const CliResult run = Run({"--no-settings", "--video", "--format", small + "+" + sound,
                             "--save-to", m_save.path(), m_site.ManifestUrl()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const std::string file = m_save / "manifest.mp4";
  EXPECT_TRUE(Has(run.out, "Saved " + file + "\n")) << run.out;
  // 120 is the smaller picture, so a program that ignored --format and took the best one would
  // fail here.
  EXPECT_EQ(test::ProbedHeight(file), 120);

  // The tool's own selection syntax passes as it is: the best picture is the larger one.
  test::TempDir other;
  // Saved to a folder of its own, as the name manifest.mp4 is the same as in the first download.
  const CliResult best = Run({"--no-settings", "--video", "--format", "bv*+ba", "--save-to",
                              other.path(), m_site.ManifestUrl()});
  ASSERT_EQ(best.status, 0) << best.out << best.err;
  EXPECT_EQ(test::ProbedHeight(other / "manifest.mp4"), 240);
}

TEST_F(CliFormatsTest, FailuresEndLikeTheToolsOthers) {
  // An address the site does not serve: the command line is right and the work fails, hence status
  // 1, where the mistakes in the table below give 2.
  const CliResult missing =
      Run({"--no-settings", "--list-formats", m_site.ManifestUrl() + ".gone"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_TRUE(Has(missing.err, "tarnwick-cli: ")) << missing.err;
  EXPECT_TRUE(Has(missing.err, "404")) << missing.err;

  // A format of a single blank counts as empty, and --list-formats takes exactly one address, so
  // both two and none are refused.
  const std::pair<const char*, std::vector<std::string>> usage[] = {
      {"a second address", {"--list-formats", m_site.ManifestUrl(), "http://127.0.0.1:1/"}},
      {"an empty format", {"--format", " ", "http://127.0.0.1:1/"}},
      {"no address to list", {"--list-formats"}},
  };
  for (const auto& [name, args] : usage) {
    SCOPED_TRACE(name);
    const CliResult run = Run(args);
    EXPECT_EQ(run.status, 2) << run.err;
    // One line saying what is wrong, not the whole help text.
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  }
}

// Music with the video kept: the folder holds the MP3 and the video it was made of, nothing of
// the pieces the tool merged, and the end line names both.
TEST_F(CliFormatsTest, MusicWithTheVideoKeptNamesBothFilesAndLeavesNoPieces) {
  const CliResult run = Run({"--no-settings", "--json", "--music", "--keep-video", "--save-to",
                             m_save.path(), m_site.ManifestUrl()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  const Json end = Json::parse(lines.back());
  EXPECT_EQ(end.at("kind"), "end") << lines.back();
  EXPECT_EQ(end.at("paths"), (Json{m_save / "manifest.mp3", m_save / "manifest.mp4"}))
      << lines.back();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(m_save.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"manifest.mp3", "manifest.mp4"}));
}

// A format typed wrong is the user's: the end line's failure says so, and the reason points to
// the list of formats rather than to an update.
TEST_F(CliFormatsTest, AMistypedFormatEndsAsAFormatTheAddressLacks) {
  const CliResult run = Run({"--no-settings", "--json", "--video", "--format", "9999", "--save-to",
                             m_save.path(), m_site.ManifestUrl()});
  EXPECT_EQ(run.status, 1) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  const Json end = Json::parse(lines.back());
  EXPECT_EQ(end.at("failure"), "tool-format-unavailable") << lines.back();
  const std::string reason = end.at("reason");
  EXPECT_TRUE(Has(reason, "Requested format is not available")) << reason;
  EXPECT_TRUE(Has(reason, " - see --list-formats")) << reason;
  EXPECT_FALSE(Has(reason, "update yt-dlp")) << reason;
}

}  // namespace
}  // namespace tw
