// A follow's checks over a real list file, on a clock the test sets: the first check marks,
// later ones queue exactly the entries not seen before, a failing check keeps everything for
// the next, and a follow's date lets the first check take what was published since.

#include "jobs/follows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "store/job_store.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

constexpr int64_t kDay = 24 * 60 * 60;
constexpr int64_t kJuneFirst = 1780272000;  // 2026-06-01, midnight UTC

ToolListEntry Entry(const std::string& id, int64_t published = 0) {
  ToolListEntry entry;
  entry.id = id;
  entry.extractor = "Generic";
  entry.url = "http://127.0.0.1:9/" + id + ".mp4#__youtubedl_smuggle=%7B%7D";
  entry.published = published;
  return entry;
}

ToolFormatList List(const std::vector<ToolListEntry>& entries) {
  ToolFormatList list;
  list.isList = true;
  list.entries = entries;
  return list;
}

class FollowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<StoredJob> jobs;
    m_store.Open(m_dir / "jobs.sqlite", jobs, [](const std::string&) {});
    ASSERT_TRUE(m_store.OnDisk());
  }

  StoredFollow Follow(const std::string& address, int64_t since = 0) {
    StoredFollow follow;
    follow.address = address;
    follow.mode = 0;
    follow.quality = 2;
    follow.folder = "/music";
    follow.since = since;
    follow.added = kJuneFirst;
    EXPECT_TRUE(m_store.AddFollow(follow));
    return follow;
  }

  std::vector<StoredJob> Jobs() {
    std::vector<StoredJob> jobs;
    std::string error;
    EXPECT_TRUE(ReadJobStore(m_dir / "jobs.sqlite", jobs, error)) << error;
    return jobs;
  }

  test::TempDir m_dir;
  JobStore m_store;
};

TEST_F(FollowsTest, TheFirstCheckMarksAndEachLaterOneQueuesOnlyWhatIsNew) {
  StoredFollow follow = Follow("http://127.0.0.1:9/feed.xml");
  const struct {
    const char* name;
    ToolFormatList list;
    int added;
    int marked;
    std::vector<std::string> newJobs;
  } kSteps[] = {
      {"first check: marks both", List({Entry("a"), Entry("b")}), 0, 2, {}},
      {"nothing new", List({Entry("a"), Entry("b")}), 0, 0, {}},
      {"one more, at the top", List({Entry("c"), Entry("a"), Entry("b")}), 1, 0, {"c"}},
      {"an old one gone, two new",
       List({Entry("e"), Entry("d"), Entry("c"), Entry("a")}),
       2,
       0,
       {"e", "d"}},
      {"one seen before comes back", List({Entry("b"), Entry("e")}), 0, 0, {}},
  };
  size_t before = 0;
  int64_t now = kJuneFirst;
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    now += 6 * 60 * 60;
    const FollowCheck check = CheckFollow(m_store, follow, step.list, now);
    EXPECT_TRUE(check.failure.empty()) << check.failure;
    EXPECT_EQ(check.added, step.added);
    EXPECT_EQ(check.marked, step.marked);
    const std::vector<StoredJob> jobs = Jobs();
    ASSERT_EQ(jobs.size(), before + step.newJobs.size());
    for (size_t i = 0; i < step.newJobs.size(); ++i) {
      const StoredJob& job = jobs[before + i];
      // The address without the tool's own data, in the follow's mode, quality and folder.
      EXPECT_EQ(job.address, "http://127.0.0.1:9/" + step.newJobs[i] + ".mp4");
      EXPECT_EQ(job.state, StoredJobState::kQueued);
      EXPECT_EQ(job.mode, 0);
      EXPECT_EQ(job.quality, 2);
      EXPECT_EQ(job.folder, "/music");
      EXPECT_EQ(job.added, now);
    }
    before = jobs.size();
    const std::vector<StoredFollow> follows = m_store.Follows();
    ASSERT_EQ(follows.size(), 1u);
    EXPECT_EQ(follows[0].checked, now);
    EXPECT_TRUE(follows[0].marked);
  }
  EXPECT_EQ(m_store.Follows()[0].seen, 5);
}

TEST_F(FollowsTest, AFailingCheckSaysWhyAndTheNextOneStillOnlyMarksWhenNoneRanYet) {
  StoredFollow follow = Follow("http://127.0.0.1:9/gone.xml");
  ToolFormatList failed;
  failed.failure = "HTTP Error 404: Not Found";
  FollowCheck check = CheckFollow(m_store, follow, failed, kJuneFirst);
  EXPECT_EQ(check.failure, "HTTP Error 404: Not Found");
  std::vector<StoredFollow> follows = m_store.Follows();
  ASSERT_EQ(follows.size(), 1u);
  EXPECT_EQ(follows[0].status, "HTTP Error 404: Not Found");
  EXPECT_FALSE(follows[0].marked);
  EXPECT_EQ(follows[0].checked, kJuneFirst);

  // A single video where a list was followed is a failure too.
  ToolFormatList single;
  check = CheckFollow(m_store, follow, single, kJuneFirst + 1);
  EXPECT_FALSE(check.failure.empty());

  // The next turn works: it is still the first check, so it marks only, and the status clears.
  check = CheckFollow(m_store, follow, List({Entry("a")}), kJuneFirst + 2);
  EXPECT_EQ(check.marked, 1);
  EXPECT_EQ(check.added, 0);
  follows = m_store.Follows();
  EXPECT_EQ(follows[0].status, "");
  EXPECT_TRUE(follows[0].marked);
  EXPECT_TRUE(Jobs().empty());
}

TEST_F(FollowsTest, AFollowsDateLetsTheFirstCheckTakeWhatWasPublishedSince) {
  StoredFollow follow = Follow("http://127.0.0.1:9/dated.xml", kJuneFirst);
  const FollowCheck check =
      CheckFollow(m_store, follow,
                  List({Entry("after", kJuneFirst + kDay), Entry("that-day", kJuneFirst),
                        Entry("before", kJuneFirst - 1), Entry("undated")}),
                  kJuneFirst + 2 * kDay);
  EXPECT_EQ(check.added, 2);
  EXPECT_EQ(check.marked, 2);
  const std::vector<StoredJob> jobs = Jobs();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[0].address, "http://127.0.0.1:9/after.mp4");
  EXPECT_EQ(jobs[1].address, "http://127.0.0.1:9/that-day.mp4");
}

TEST_F(FollowsTest, EachFollowHasItsOwnSeenEntriesAndUnfollowForgetsThem) {
  StoredFollow one = Follow("http://127.0.0.1:9/one.xml");
  StoredFollow two = Follow("http://127.0.0.1:9/two.xml");
  StoredFollow again;
  again.address = one.address;
  EXPECT_FALSE(m_store.AddFollow(again));  // followed already
  CheckFollow(m_store, one, List({Entry("a")}), kJuneFirst);
  CheckFollow(m_store, two, List({}), kJuneFirst);
  // The same entry under another follow is new there.
  EXPECT_EQ(CheckFollow(m_store, two, List({Entry("a")}), kJuneFirst + 1).added, 1);
  // An entry is its extractor's and id's: another extractor's "a" is another entry.
  ToolListEntry other = Entry("a");
  other.extractor = "Youtube";
  EXPECT_EQ(CheckFollow(m_store, one, List({Entry("a"), other}), kJuneFirst + 2).added, 1);

  EXPECT_TRUE(m_store.RemoveFollow(one.address));
  EXPECT_FALSE(m_store.RemoveFollow(one.address));
  ASSERT_EQ(m_store.Follows().size(), 1u);
  StoredFollow back = Follow(one.address);
  EXPECT_EQ(m_store.Follows().back().seen, 0);
  // Followed anew, it starts over: the first check marks.
  EXPECT_EQ(CheckFollow(m_store, back, List({Entry("a"), Entry("z")}), kJuneFirst + 3).marked, 2);
}

TEST(FollowDate, ReadsTheTwoSpellingsAndNothingElse) {
  const struct {
    const char* text;
    bool ok;
    int64_t seconds;
  } kRows[] = {
      {"2026-06-01", true, kJuneFirst}, {"20260601", true, kJuneFirst}, {"2026-6-1", false, 0},
      {"2026-13-01", false, 0},         {"yesterday", false, 0},        {"", false, 0},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.text);
    int64_t seconds = 0;
    EXPECT_EQ(ParseFollowDate(row.text, seconds), row.ok);
    if (row.ok) {
      EXPECT_EQ(seconds, row.seconds);
    }
  }
}

}  // namespace
}  // namespace tw
