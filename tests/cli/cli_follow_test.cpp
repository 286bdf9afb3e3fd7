// Following a loopback RSS feed with the real downloader tool: the first check marks what is
// there, an entry the feed gains between checks becomes exactly one queued job of the list, a
// feed that fails says why on its follow and is tried again at the next check.

#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/cli_fixture.h"
#include "support/cli_runner.h"
#include "support/loopback_server.h"
#include "support/output_checks.h"
#include "support/tool_links.h"

namespace tw {
namespace {

using test::CliResult;
using test::Lines;
using Json = nlohmann::json;

// Serves an RSS feed from a loopback server and runs the command line against it, checking what
// each run reports and what the next one still knows. The handler builds the XML afresh for each
// request from the fixture's items and broken flag, so a test changes the feed by calling SetItems
// between two runs. CheckOnce performs one check and returns its JSON line, while History reads
// back the jobs that check left queued. The last test needs no feed and goes through command-line
// uses in a fixed order.
struct FeedItem {
  std::string name;
  std::string date;  // RFC 822, as feeds write it
};

class CliFollowTest : public test::CliFixture {
 protected:
  // The base fixture is set up first because Bin() is used right after it, and the handler is
  // registered before the server starts. A failed ASSERT here makes gtest skip the test body.
  void SetUp() override {
    CliFixture::SetUp();
    ASSERT_TRUE(test::LinkRealTools(Bin(), {"yt-dlp"}));
    m_server.server().Get("/feed.xml", [this](const httplib::Request&, httplib::Response& res) {
      // Requests are handled off the test's thread, so the lock is held while the whole answer is
      // built: a reply never mixes the items of one SetItems call with the flag of another.
      const std::lock_guard<std::mutex> hold(m_lock);
      if (m_broken) {
        res.status = 404;
        return;
      }
      std::string items;
      for (const FeedItem& item : m_items) {
        // The name serves as title, guid and link path, so "one" links to /one.mp4. It goes into
        // the XML unescaped, so names must stay free of markup characters.
        items += "<item><title>" + item.name + "</title><link>" + ItemUrl(item.name) +
                 "</link><guid>" + item.name + "</guid><pubDate>" + item.date + "</pubDate></item>";
      }
      res.set_content(
          "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Loopback"
          "</title><link>" +
              m_server.Base() +
              "/</link><description>clips"
              "</description>" +
              items + "</channel></rss>",
          "application/rss+xml");
    });
    m_server.Start();
  }

  std::string FeedUrl() const { return m_server.Url("/feed.xml"); }
  std::string ItemUrl(const std::string& name) const { return m_server.Url("/" + name + ".mp4"); }
  // Leaving out `broken` also mends a feed that an earlier call broke.
  void SetItems(std::vector<FeedItem> items, bool broken = false) {
    const std::lock_guard<std::mutex> hold(m_lock);
    m_items = std::move(items);
    m_broken = broken;
  }
  // The rows of the list's file, as --history gives them.
  std::vector<Json> History() {
    const CliResult run = Run({"--history", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<Json> rows;
    for (const std::string& line : Lines(run.out)) rows.push_back(Json::parse(line));
    return rows;
  }
  Json CheckOnce(int expectedStatus) {
    const CliResult run = Run({"--no-settings", "--check-follows", "--json"});
    EXPECT_EQ(run.status, expectedStatus) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // One follow gives one line. ASSERT cannot be used in a function that returns a value, hence
    // the guard for empty output below.
    EXPECT_EQ(lines.size(), 1u) << run.out;
    return lines.empty() ? Json() : Json::parse(lines[0], nullptr, false);
  }

  std::mutex m_lock;
  std::vector<FeedItem> m_items;
  bool m_broken = false;
  // Declared last and so destroyed first, while the lock and items its handler reads still exist.
  test::LoopbackServer m_server;
};

TEST_F(CliFollowTest, AFeedThatGainsOneEntryGetsExactlyThatEntryAtTheNextCheck) {
  SetItems(
      {{"one", "Mon, 01 Jun 2026 10:00:00 +0000"}, {"two", "Tue, 02 Jun 2026 10:00:00 +0000"}});
  // Mode, quality and folder are given only here; the later checks don't repeat them, so the
  // queued row must take them from the stored follow.
  const CliResult follow = Run({"--no-settings", "--music", "--quality", "2", "--save-to",
                                m_save.path(), "--follow", FeedUrl()});
  ASSERT_EQ(follow.status, 0) << follow.err;

  Json check = CheckOnce(0);
  EXPECT_EQ(check["added"], 0);
  EXPECT_EQ(check["marked"], 2);
  EXPECT_TRUE(History().empty());

  SetItems({{"three", "Wed, 03 Jun 2026 10:00:00 +0000"},
            {"one", "Mon, 01 Jun 2026 10:00:00 +0000"},
            {"two", "Tue, 02 Jun 2026 10:00:00 +0000"}});
  check = CheckOnce(0);
  EXPECT_EQ(check["added"], 1);
  std::vector<Json> rows = History();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["url"], ItemUrl("three"));
  EXPECT_EQ(rows[0]["state"], "queued");
  EXPECT_EQ(rows[0]["mode"], "music");
  EXPECT_EQ(rows[0]["quality"], 2);
  EXPECT_EQ(rows[0]["folder"], m_save.path());

  // The feed is unchanged, so a second look at "three" must not queue it again.
  check = CheckOnce(0);
  EXPECT_EQ(check["added"], 0);
  EXPECT_EQ(History().size(), 1u);

  // A feed that fails says why on its follow, and the next check tries again.
  SetItems({}, true);
  check = CheckOnce(1);
  EXPECT_NE(check["failure"].get<std::string>().find("404"), std::string::npos) << check.dump();
  CliResult list = Run({"--no-settings", "--follows", "--json"});
  ASSERT_EQ(list.status, 0) << list.err;
  Json row = Json::parse(Lines(list.out).at(0));
  EXPECT_EQ(row["url"], FeedUrl());
  EXPECT_NE(row["status"].get<std::string>().find("404"), std::string::npos) << row.dump();
  // One, two and three: the failed check forgets nothing already seen.
  EXPECT_EQ(row["seen"], 3);
  // Two entries have dropped out and "three" is known, so only "four" counts as added, and its row
  // comes after the first.
  SetItems(
      {{"four", "Thu, 04 Jun 2026 10:00:00 +0000"}, {"three", "Wed, 03 Jun 2026 10:00:00 +0000"}});
  check = CheckOnce(0);
  EXPECT_EQ(check["added"], 1);
  rows = History();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]["url"], ItemUrl("four"));
  list = Run({"--no-settings", "--follows", "--json"});
  // A check that succeeds clears the failure text.
  EXPECT_EQ(Json::parse(Lines(list.out).at(0))["status"], "");

  ASSERT_EQ(Run({"--no-settings", "--unfollow", FeedUrl()}).status, 0);
  EXPECT_TRUE(Run({"--no-settings", "--follows"}).out.empty());
  EXPECT_EQ(Run({"--no-settings", "--unfollow", FeedUrl()}).status, 1);
}

TEST_F(CliFollowTest, FollowFromQueuesWhatWasPublishedSinceAtTheFirstCheck) {
  SetItems(
      {{"old", "Mon, 01 Jun 2026 10:00:00 +0000"}, {"new", "Tue, 01 Dec 2026 10:00:00 +0000"}});
  ASSERT_EQ(Run({"--no-settings", "--save-to", m_save.path(), "--follow", FeedUrl(),
                 "--follow-from", "2026-11-01"})
                .status,
            0);
  // The date splits the feed: June lies before 2026-11-01 and is only marked, December lies after
  // it and is queued.
  const Json check = CheckOnce(0);
  EXPECT_EQ(check["added"], 1);
  EXPECT_EQ(check["marked"], 1);
  const std::vector<Json> rows = History();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["url"], ItemUrl("new"));
  EXPECT_EQ(rows[0]["mode"], "video");
}

TEST_F(CliFollowTest, WrongUsesAreRefusedAndAFollowIsAddedOnce) {
  // Order matters, since the rows share one list of follows: the fifth is refused only because the
  // fourth was stored. Status 2 marks a malformed command line, 1 a well-formed request that
  // cannot be met.
  const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
  } kRows[] = {
      {"a date without a follow", {"--follow-from", "2026-11-01"}, 2},
      {"a date that is none", {"--follow", "http://127.0.0.1:9/f.xml", "--follow-from", "soon"}, 2},
      {"an address beside --check-follows", {"--check-follows", "http://127.0.0.1:9/v"}, 2},
      {"the first follow", {"--follow", "http://127.0.0.1:9/f.xml"}, 0},
      {"the same again", {"--follow", "http://127.0.0.1:9/f.xml"}, 1},
      {"unfollow what is not followed", {"--unfollow", "http://127.0.0.1:9/other.xml"}, 1},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> args = {"--no-settings"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const CliResult run = Run(args);
    EXPECT_EQ(run.status, row.status) << run.err;
    if (row.status != 0) {
      EXPECT_NE(run.err.find("tarnwick-cli: "), std::string::npos) << run.err;
    }
  }
  // Of the six rows only the fourth may leave a follow behind.
  EXPECT_EQ(Lines(Run({"--no-settings", "--follows"}).out).size(), 1u);
}

}  // namespace
}  // namespace tw
