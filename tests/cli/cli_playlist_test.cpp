// A list address with the real downloader tool over a loopback page of three clips:
// --list-formats names its entries, --playlist-items downloads just the ones asked for.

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
#include "support/list_site.h"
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

// Runs the command-line program against a local page that lists three clips and judges it by exit
// status, output and saved files. SetUp links the real tools first, and each test then passes the
// address of its own site to Run. Two tests let the tool read the list, one to print its entries
// and one to download some of them; the last gives malformed item lists and expects a usage error.
class CliPlaylistTest : public test::CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    // A fatal failure here keeps the test body from running, so a tool that cannot be linked shows
    // up as a setup failure.
    ASSERT_TRUE(test::LinkRealTools(Bin(), {"yt-dlp", "ffmpeg", "ffprobe"}));
    ASSERT_TRUE(m_site.Made());
  }

  test::ListSite m_site;
};

TEST_F(CliPlaylistTest, ListFormatsNamesAListsEntries) {
  // The time is only printed, never checked, so a slow machine cannot fail the test.
  const auto start = std::chrono::steady_clock::now();
  const CliResult text = Run({"--no-settings", "--list-formats", m_site.PageUrl()});
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf(
      "--list-formats on a list on loopback took %lld ms\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  ASSERT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> lines = Lines(text.out);
  // Fatal, because the loop below indexes three lines.
  ASSERT_EQ(lines.size(), 3u) << text.out;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Entries count from 1 but i from 0: i = 0 expects "   1" in the first four columns and "Three
    // clips (1)" as title.
    const std::string number = std::to_string(i + 1);
    // Its number first, the length the page does not give, then its title.
    EXPECT_EQ(lines[i].substr(0, 4), "   " + number) << lines[i];
    EXPECT_TRUE(Has(lines[i], " - ")) << lines[i];
    EXPECT_TRUE(Has(lines[i], "Three clips (" + number + ")")) << lines[i];
  }

  const CliResult json = Run({"--no-settings", "--json", "--list-formats", m_site.PageUrl()});
  ASSERT_EQ(json.status, 0) << json.err;
  const std::vector<std::string> objects = Lines(json.out);
  ASSERT_EQ(objects.size(), 3u) << json.out;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // With exceptions off, a bad line parses to a discarded value, which the is_object check then
    // reports.
    const Json entry = Json::parse(objects[i], nullptr, false);
    ASSERT_TRUE(entry.is_object()) << objects[i];
    // Exactly the five fields read below, so a field added to the output must be added here too.
    EXPECT_EQ(entry.size(), 5u) << objects[i];
    EXPECT_EQ(entry.at("index"), i + 1);
    EXPECT_FALSE(entry.at("id").get<std::string>().empty());
    EXPECT_EQ(entry.at("title"), "Three clips (" + std::to_string(i + 1) + ")");
    // The key must be present with a null value; at() throws if it is missing.
    EXPECT_TRUE(entry.at("duration").is_null());
    EXPECT_EQ(entry.at("url"), m_site.ClipUrl(i + 1));
  }
}

TEST_F(CliPlaylistTest, PlaylistItemsDownloadsJustThoseEntries) {
  const CliResult run = Run({"--no-settings", "--video", "--tool-follows-mode", "--playlist-items",
                             "1, 3", "--save-to", m_save.path(), m_site.PageUrl()});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(Has(run.out, "Saved " + (m_save / "Three clips (1).mp4") + "\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "Saved " + (m_save / "Three clips (3).mp4") + "\n")) << run.out;
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(m_save.path()))
    names.push_back(file.path().filename().string());
  // Directory order is unspecified, so sort before comparing. The exact match also catches clip 2
  // or a leftover partial file.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Three clips (1).mp4", "Three clips (3).mp4"}));
}

TEST_F(CliPlaylistTest, ItemsOfAnyOtherShapeAreAUsageError) {
  // Among these, "1,,3" has a gap, 0 lies below the first entry, "3-1" runs backwards, and "1-"
  // and "-2" each lack one end.
  for (const char* items : {"", "1,,3", "0", "3-1", "a", "1-", "-2", "1:3"}) {
    SCOPED_TRACE(items);
    const CliResult run = Run({"--playlist-items", items, m_site.PageUrl()});
    // Status 2 means a usage error, as opposed to 1 for a failed job.
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(Has(run.err, "--playlist-items")) << run.err;
  }
}

}  // namespace
}  // namespace tw
