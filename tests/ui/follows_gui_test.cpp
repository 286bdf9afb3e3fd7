// Following a loopback RSS feed from the window with the real downloader tool: "Follow" in the
// Formats dialog of the feed adds a follow whose first check only marks, an entry the feed gains
// becomes exactly one queued row of the list (waiting for the schedule's window), a failing check
// says why on the follow's row in "Followed...", and the turns come every N hours on a clock the
// test sets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "core/settings.h"
#include "dialogs/follows_dialog.h"
#include "dialogs/formats_dialog.h"
#include "gui_test_support.h"
#include "layout/control_id.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "platform/process.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"

namespace tw::ui {
namespace {

using test::WaitUntil;

constexpr int64_t kJuneFirst = 1780272000;  // 2026-06-01, midnight UTC
constexpr int64_t kHour = 60 * 60;

class SetSeconds : public FollowClock {
 public:
  int64_t now = kJuneFirst;
  int64_t Now() const override { return now; }
};

class SetLocalTime : public ScheduleClock {
 public:
  LocalTime now{0, 12 * 60, 0};  // Monday noon: outside the fixture's 22:00-06:00 window
  LocalTime Now() const override { return now; }
};

struct FeedItem {
  std::string name;
  std::string date;  // RFC 822, as feeds write it
};

// A list with its file in a folder of the test's, a feed on loopback, the follows' clock and a
// schedule whose window is closed, so a job a follow adds stays a queued row.
class FollowsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(FindOnPath("yt-dlp").empty());
    AppSettings& s = g_appSettings;
    m_saved = {s.m_nSchedule.load(), s.m_nScheduleStart.load(), s.m_nScheduleEnd.load(),
               s.m_nScheduleDays.load(), s.m_nFollowCheckHours.load()};
    s.m_nSchedule.store(1);
    s.m_nScheduleStart.store(22 * 60);
    s.m_nScheduleEnd.store(6 * 60);
    s.m_nScheduleDays.store(kEveryDay);
    s.m_nFollowCheckHours.store(6);
    m_server.server().Get("/feed.xml", [this](const httplib::Request&, httplib::Response& res) {
      const std::lock_guard<std::mutex> hold(m_lock);
      if (m_broken) {
        res.status = 404;
        return;
      }
      std::string items;
      for (const FeedItem& item : m_items) {
        items += "<item><title>" + item.name + "</title><link>" + ItemUrl(item.name) +
                 "</link><guid>" + item.name + "</guid><pubDate>" + item.date + "</pubDate></item>";
      }
      res.set_content(
          "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Loopback"
          "</title><link>" +
              m_server.Base() + "/</link><description>clips</description>" + items +
              "</channel></rss>",
          "application/rss+xml");
    });
    // An entry is a clip the tool takes by its type alone, without reading it: the Formats
    // dialog looks into each entry of a list.
    m_server.server().Get(R"(/\w+\.mp4)", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(64, '\0'), "video/mp4");
    });
    m_server.Start();
    Queue().SetClock(m_schedule);
    Queue().SetFollowClock(m_clock);
    Queue().Open(m_dir / "jobs.sqlite", true);
  }
  void TearDown() override {
    AppSettings& s = g_appSettings;
    s.m_nSchedule.store(m_saved[0]);
    s.m_nScheduleStart.store(m_saved[1]);
    s.m_nScheduleEnd.store(m_saved[2]);
    s.m_nScheduleDays.store(m_saved[3]);
    s.m_nFollowCheckHours.store(m_saved[4]);
  }

  JobQueue& Queue() { return m_multiple.Queue(); }
  std::string FeedUrl() const { return m_server.Url("/feed.xml"); }
  std::string ItemUrl(const std::string& name) const { return m_server.Url("/" + name + ".mp4"); }
  void SetItems(std::vector<FeedItem> items, bool broken = false) {
    const std::lock_guard<std::mutex> hold(m_lock);
    m_items = std::move(items);
    m_broken = broken;
  }
  // The one follow, once no check runs.
  StoredFollow CheckedFollow() {
    EXPECT_TRUE(WaitUntil([&] { return !Queue().CheckingFollows(); }, 120));
    const std::vector<StoredFollow> follows = Queue().Follows();
    EXPECT_EQ(follows.size(), 1u);
    return follows.empty() ? StoredFollow() : follows[0];
  }
  std::vector<std::string> Addresses() {
    std::vector<std::string> addresses;
    for (int64_t id : Queue().Ids()) addresses.push_back(Queue().Find(id)->address);
    return addresses;
  }
  StoredFollow AddFeedFollow() {
    StoredFollow follow;
    follow.address = FeedUrl();
    follow.mode = 0;
    follow.quality = 2;
    follow.folder = m_save.path();
    EXPECT_EQ(Queue().AddFollow(follow), JobQueue::FollowAdded::kAdded);
    return CheckedFollow();
  }

  test::ScopedUserDirs m_user;
  test::TempDir m_dir;
  test::TempDir m_save;
  SetSeconds m_clock;
  SetLocalTime m_schedule;
  std::array<int32_t, 5> m_saved{};
  std::mutex m_lock;
  std::vector<FeedItem> m_items = {{"one", "Mon, 01 Jun 2026 10:00:00 +0000"},
                                   {"two", "Tue, 02 Jun 2026 10:00:00 +0000"}};
  bool m_broken = false;
  test::LoopbackServer m_server;
  MultipleDownPage m_multiple;  // last: its checks end before the feed goes
};

TEST_F(FollowsFixture, FollowInTheFormatsDialogMarksFirstAndTheNextCheckQueuesTheNewEntry) {
  const int savedType = g_appSettings.m_nType.load();
  g_appSettings.m_nType.store(0);  // music
  CDownloaderPage page;
  g_appSettings.m_nType.store(savedType);
  page.SetJobList(&m_multiple);
  page.SaveFolderEdit()->setText(QString::fromStdString(m_save.path()));
  page.show();
  page.AddressEdit()->setText(QString::fromStdString(FeedUrl()));

  // The dialog is modal: the person at it follows the list once it shows the entries, then
  // closes it without taking any.
  bool followed = false;
  std::string message;
  QTimer atTheDialog;
  QObject::connect(&atTheDialog, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<FormatsDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->Busy() || followed) return;
    followed = true;
    if (dialog->IsList() && dialog->FollowButton()->isVisible()) {
      EXPECT_FALSE(dialog->FollowDateEdit()->isEnabled()) << "no date unless ticked";
      dialog->FollowButton()->click();
      EXPECT_FALSE(dialog->FollowButton()->isEnabled()) << "followed once";
    }
    message = dialog->Message()->text().toStdString();
    dialog->Buttons()->button(QDialogButtonBox::Cancel)->click();
  });
  atTheDialog.start(20);
  page.FormatsButton()->click();
  atTheDialog.stop();
  ASSERT_TRUE(followed);

  StoredFollow follow = CheckedFollow();
  EXPECT_EQ(follow.address, FeedUrl()) << "the dialog said: " << message;
  EXPECT_EQ(follow.mode, 0) << "the page's mode";
  EXPECT_EQ(follow.folder, m_save.path()) << "the page's folder";
  EXPECT_EQ(follow.since, 0);
  // Its first check ran at once, and only marked.
  EXPECT_EQ(follow.checked, m_clock.now);
  EXPECT_TRUE(follow.marked);
  EXPECT_EQ(follow.status, "");
  EXPECT_EQ(follow.seen, 2);
  EXPECT_EQ(Queue().Count(), 0u);

  SetItems({{"three", "Wed, 03 Jun 2026 10:00:00 +0000"},
            {"one", "Mon, 01 Jun 2026 10:00:00 +0000"},
            {"two", "Tue, 02 Jun 2026 10:00:00 +0000"}});
  m_clock.now += kHour;
  Queue().CheckFollowsNow();
  EXPECT_TRUE(Queue().CheckingFollows()) << "the tool runs off the GUI thread";
  follow = CheckedFollow();
  EXPECT_EQ(follow.seen, 3);
  ASSERT_EQ(Addresses(), (std::vector<std::string>{ItemUrl("three")}));
  const int64_t id = Queue().Ids()[0];
  const StoredJob* job = Queue().Find(id);
  EXPECT_EQ(job->state, StoredJobState::kQueued) << "the schedule's window is closed";
  EXPECT_EQ(job->mode, 0);
  EXPECT_EQ(job->folder, m_save.path());
  EXPECT_GE(m_multiple.RowOfJob(id), 0) << "a row of the Multiple tab";
  EXPECT_EQ(m_multiple.RowCount(), 1);

  // Nothing new: nothing more.
  Queue().CheckFollowsNow();
  CheckedFollow();
  EXPECT_EQ(Queue().Count(), 1u);
}

TEST_F(FollowsFixture, AFollowsDateTakesWhatWasPublishedSinceAndAFollowIsAddedOnce) {
  CDownloaderPage page;
  page.SetJobList(&m_multiple);
  page.AddressEdit()->setText(QString::fromStdString(FeedUrl()));
  bool done = false;
  std::string again;
  QTimer atTheDialog;
  QObject::connect(&atTheDialog, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<FormatsDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->Busy() || done) return;
    done = true;
    EXPECT_TRUE(dialog->IsList()) << dialog->Message()->text().toStdString();
    EXPECT_TRUE(dialog->FollowButton()->isVisible());
    dialog->FollowSinceBox()->setChecked(true);
    EXPECT_TRUE(dialog->FollowDateEdit()->isEnabled());
    dialog->FollowDateEdit()->setDate(QDate(2026, 6, 2));
    dialog->FollowButton()->click();
    dialog->Buttons()->button(QDialogButtonBox::Cancel)->click();
  });
  atTheDialog.start(20);
  page.FormatsButton()->click();
  ASSERT_TRUE(done);
  const StoredFollow follow = CheckedFollow();
  EXPECT_EQ(follow.since, kJuneFirst + 24 * kHour);
  EXPECT_EQ(Addresses(), (std::vector<std::string>{ItemUrl("two")}))
      << "published on the day, not the day before";

  StoredFollow same;
  same.address = FeedUrl();
  EXPECT_EQ(Queue().AddFollow(same), JobQueue::FollowAdded::kFollowedAlready);
  EXPECT_EQ(Queue().Follows().size(), 1u);
}

TEST_F(FollowsFixture, AFailingCheckSaysWhyOnItsRowAndTheNextOneTriesAgain) {
  AddFeedFollow();
  m_multiple.show();
  QPushButton* button = FindControl<QPushButton>(&m_multiple, id::kFollowedButton);
  ASSERT_NE(button, nullptr);
  button->click();
  auto* dialog = m_multiple.findChild<FollowsDialog*>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->Table()->rowCount(), 1);
  const int row = dialog->RowOf(FeedUrl());
  ASSERT_EQ(row, 0);
  EXPECT_EQ(dialog->Table()->item(row, FollowsDialog::kAddress)->text().toStdString(), FeedUrl());
  EXPECT_EQ(dialog->Table()->item(row, FollowsDialog::kSeen)->text().toStdString(), "2");
  EXPECT_EQ(dialog->Table()->item(row, FollowsDialog::kStatus)->text().toStdString(), "OK");
  EXPECT_FALSE(dialog->UnfollowButton()->isEnabled()) << "no row selected";

  SetItems({}, true);
  dialog->CheckNowButton()->click();
  EXPECT_FALSE(dialog->CheckNowButton()->isEnabled()) << "a check runs";
  ASSERT_TRUE(WaitUntil([&] { return dialog->CheckNowButton()->isEnabled(); }, 120))
      << "the dialog hears the check end";
  const std::string status =
      dialog->Table()->item(row, FollowsDialog::kStatus)->text().toStdString();
  EXPECT_NE(status.find("404"), std::string::npos) << status;
  EXPECT_EQ(dialog->Table()->item(row, FollowsDialog::kStatus)->toolTip().toStdString(), status);
  EXPECT_EQ(Queue().Count(), 0u);

  // The next check tries again, and the feed works again: its new entry comes, the row is clear.
  SetItems(
      {{"four", "Thu, 04 Jun 2026 10:00:00 +0000"}, {"one", "Mon, 01 Jun 2026 10:00:00 +0000"}});
  dialog->CheckNowButton()->click();
  ASSERT_TRUE(WaitUntil([&] { return dialog->CheckNowButton()->isEnabled(); }, 120));
  EXPECT_EQ(dialog->Table()->item(row, FollowsDialog::kStatus)->text().toStdString(), "OK");
  EXPECT_EQ(Addresses(), (std::vector<std::string>{ItemUrl("four")}));

  // A second click brings the same dialog forward; Unfollow forgets the follow, not its job.
  button->click();
  EXPECT_EQ(m_multiple.findChildren<FollowsDialog*>().size(), 1);
  dialog->Table()->selectRow(row);
  ASSERT_TRUE(dialog->UnfollowButton()->isEnabled());
  dialog->UnfollowButton()->click();
  EXPECT_EQ(dialog->Table()->rowCount(), 0);
  EXPECT_TRUE(Queue().Follows().empty());
  EXPECT_EQ(Queue().Count(), 1u);
  EXPECT_FALSE(dialog->CheckNowButton()->isEnabled()) << "nothing to check";
}

TEST_F(FollowsFixture, TheTurnsComeAtTheStartAndEveryNHoursOnTheFollowClock) {
  StoredFollow follow;
  follow.address = FeedUrl();
  follow.folder = m_save.path();
  ASSERT_EQ(Queue().AddFollow(follow), JobQueue::FollowAdded::kAdded);
  CheckedFollow();
  EXPECT_EQ(Queue().NextFollowTurn(), 0) << "no turns before they are started";

  m_clock.now += kHour;
  const int64_t start = m_clock.now;
  Queue().StartFollowTurns();
  EXPECT_TRUE(Queue().CheckingFollows()) << "a turn at the start";
  EXPECT_EQ(CheckedFollow().checked, start);
  EXPECT_EQ(Queue().NextFollowTurn(), start + 6 * kHour);

  SetItems(
      {{"three", "Wed, 03 Jun 2026 10:00:00 +0000"}, {"one", "Mon, 01 Jun 2026 10:00:00 +0000"}});
  struct Step {
    const char* name;
    int64_t at;
    bool turn;
    int64_t nextTurn;
    size_t jobs;
  };
  // The hours are read at every look: fewer of them make a turn due sooner.
  const Step steps[] = {
      {"a second before the turn", start + 6 * kHour - 1, false, start + 6 * kHour, 0},
      {"the turn", start + 6 * kHour, true, start + 12 * kHour, 1},
      {"an hour later", start + 7 * kHour, false, start + 12 * kHour, 1},
      {"six hours after the last turn", start + 12 * kHour + 30, true, start + 18 * kHour + 30, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    m_clock.now = step.at;
    Queue().LookAtFollows();
    EXPECT_EQ(Queue().CheckingFollows(), step.turn);
    const StoredFollow checked = CheckedFollow();
    if (step.turn) {
      EXPECT_EQ(checked.checked, step.at);
    }
    EXPECT_EQ(Queue().NextFollowTurn(), step.nextTurn);
    EXPECT_EQ(Queue().Count(), step.jobs);
  }
  g_appSettings.m_nFollowCheckHours.store(1);
  EXPECT_EQ(Queue().NextFollowTurn(), start + 13 * kHour + 30) << "the setting holds at once";
  m_clock.now = start + 13 * kHour + 30;
  Queue().LookAtFollows();
  EXPECT_TRUE(Queue().CheckingFollows());
  EXPECT_EQ(CheckedFollow().checked, m_clock.now);
}

}  // namespace
}  // namespace tw::ui
