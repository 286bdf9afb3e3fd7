// The Multiple tab's download list: jobs beyond "Downloads at once" wait and start in order, a
// hand-over beyond every slot says so once, the list comes back from its file, and the rows'
// actions act on the list and never on the user's files.

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>
#include <QHeaderView>

#include <array>
#include <filesystem>
#include <functional>

#include "core/job_table.h"
#include "core/settings.h"
#include "gui_test_support.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "pages/progress_cell.h"
#include "publisher/publisher.h"
#include "support/job_list.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw::ui {
namespace {

using test::BoxPerson;
using test::WaitUntil;

class QueueFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
    ASSERT_TRUE(test::SendPublisherToClosedPort());
    m_savedLimit = g_appSettings.m_nDownloadsAtOnce.load();
    m_savedContinue = g_appSettings.m_nContinueAtStart.load();
    g_appSettings.m_nType.store(1);
    m_single.SetJobList(&m_multiple);
    m_single.SaveFolderEdit()->setText(QString::fromStdString(m_save.path()));
    // Every text a row is given, as it is given.
    QObject::connect(&m_multiple.Queue(), &JobQueue::JobChanged, [this](qint64 id) {
      if (const StoredJob* job = m_multiple.Queue().Find(id)) {
        m_states.push_back(job->state);
        m_mostRunning = std::max(m_mostRunning, m_multiple.Queue().RunningCount());
      }
    });
  }
  void TearDown() override {
    EXPECT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
    g_appSettings.m_nDownloadsAtOnce.store(m_savedLimit);
    g_appSettings.m_nContinueAtStart.store(m_savedContinue);
  }

  std::string RowText(int row) {
    m_multiple.FlushRowUpdates();
    return row < m_multiple.RowCount() ? m_multiple.CellText(row, 1).toStdString() : "<none>";
  }
  std::string RowName(int row) {
    return row < m_multiple.RowCount() ? m_multiple.CellText(row, 0).toStdString() : "<none>";
  }
  size_t Count(StoredJobState state) {
    size_t n = 0;
    for (int64_t id : m_multiple.Queue().Ids()) n += m_multiple.Queue().Find(id)->state == state;
    return n;
  }

  test::TempDir m_save;
  CDownloaderPage m_single;
  MultipleDownPage m_multiple;
  std::vector<StoredJobState> m_states;
  int m_mostRunning = 0;
  int m_savedLimit = 30;
  int m_savedContinue = 1;
};

TEST_F(QueueFixture, PastThirtyJobsWithTwoAtOnceNeverMoreThanTwoRun) {
  BoxPerson person;  // every job's closing question is answered No at once
  test::WatchSite site;
  site.SetMediaBytes(48 * 1024);
  site.SetPace(8 * 1024, std::chrono::milliseconds(2));
  g_appSettings.m_nDownloadsAtOnce.store(2);

  constexpr int kJobs = 34;
  std::vector<std::string> addresses;
  for (int i = 0; i < kJobs; ++i) addresses.push_back(site.WatchUrl() + "&n=" + std::to_string(i));
  m_single.StartAddresses(addresses);
  ASSERT_EQ(m_multiple.RowCount(), kJobs);
  EXPECT_EQ(RowText(2), "Queued");
  EXPECT_EQ(RowName(2), addresses[2]) << "a waiting job shows its address";

  // Done, and each closing box answered (the job has let go of its slot).
  auto allOver = [&] {
    for (int slot = 0; slot < MAX_JOBS; ++slot) {
      if (m_multiple.Queue().JobInSlot(slot) != 0) return false;
    }
    return Count(StoredJobState::kDone) == kJobs;
  };
  ASSERT_TRUE(WaitUntil(allOver, 240))
      << Count(StoredJobState::kDone) << " done, " << Count(StoredJobState::kFailed) << " failed";
  EXPECT_EQ(m_multiple.Queue().MostRunning(), 2);
  EXPECT_EQ(m_mostRunning, 2);
  EXPECT_LE(site.MostMediaAtOnce(), 2);
  EXPECT_FALSE(person.SawText("Reach the Max avaliable threads."))
      << "waiting for the user's own limit is no reason for the box";
  for (int row = 0; row < kJobs; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(RowText(row), "Done.");
  }
  // In order: the first job to start was the first handed over.
  const StoredJob* first = m_multiple.Queue().Find(m_multiple.JobOfRow(0));
  const StoredJob* last = m_multiple.Queue().Find(m_multiple.JobOfRow(kJobs - 1));
  EXPECT_LE(first->started, last->started);
}

// A job's end reaches the list's file once: the row that says how it ended is written once,
// whether the job delivered, failed or was stopped, before and after its closing box.
TEST_F(QueueFixture, AJobsEndIsWrittenToTheListOnce) {
  struct Row {
    const char* name;
    const char* mediaStatus;  // the site's answer for the stream
    StoredJobState ended;
  };
  const Row rows[] = {
      {"delivered", "", StoredJobState::kDone},
      {"failed", "404 Not Found", StoredJobState::kFailed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    BoxPerson person;  // the closing box is answered at once
    test::WatchSite site;
    site.SetMediaBytes(4096);
    if (*row.mediaStatus != '\0') site.SetMediaStatus(row.mediaStatus);
    test::TempDir data;
    const std::string path = data / "jobs.sqlite";
    std::vector<StoredJob> none;
    test::WriteJobList(path, none);
    // Every write of a job's state, counted by the file itself.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE writes (id INTEGER, state TEXT);"
                           "CREATE TRIGGER count_writes AFTER UPDATE ON jobs BEGIN "
                           "INSERT INTO writes VALUES (NEW.id, NEW.state); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    CDownloaderPage single;
    MultipleDownPage multiple;
    single.SetJobList(&multiple);
    single.SaveFolderEdit()->setText(QString::fromStdString(m_save.path()));
    multiple.Queue().Open(path, true);
    single.StartAddresses({site.WatchUrl()});
    ASSERT_EQ(multiple.RowCount(), 1);
    const int64_t id = multiple.JobOfRow(0);
    ASSERT_TRUE(WaitUntil([&] {
      const StoredJob* job = multiple.Queue().Find(id);
      return job != nullptr && job->state == row.ended && multiple.Queue().SlotOf(id) < 0;
    }));
    ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));

    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT count(*) FROM writes WHERE state = ?", -1, &count, nullptr),
        SQLITE_OK);
    sqlite3_bind_text(count, 1, StoredJobStateName(row.ended), -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 1);
    sqlite3_finalize(count);
    sqlite3_close(db);
  }
}

TEST_F(QueueFixture, AHandOverBeyondEverySlotSaysSoOnceAndWaits) {
  // Said on the status line, once per hand-over, and no box: the list has taken the jobs.
  BoxPerson person;
  const QString queued =
      QStringLiteral("Queued: all 30 downloads are running; this one starts when one ends.");
  int said = 0;
  QObject::connect(&m_single, &CDownloaderPage::StatusLineSet, &m_single,
                   [&](const QString& text) { said += text == queued ? 1 : 0; });
  const int32_t savedCurrent = g_nCurrentSlot.load();
  g_nActiveJobs.store(MAX_JOBS);  // every slot held elsewhere
  std::vector<std::string> addresses;
  for (int i = 0; i < 5; ++i)
    addresses.push_back("http://127.0.0.1:9/watch?v=" + std::to_string(i));
  m_single.StartAddresses(addresses);
  test::Settle();
  EXPECT_EQ(said, 1);
  EXPECT_EQ(m_single.StatusLine()->text(), queued);
  for (int row = 0; row < 5; ++row) EXPECT_EQ(RowText(row), "Queued");

  // A paste of two links, one a line, is two jobs and another hand-over: said once more.
  m_single.AddressEdit()->setText(
      QStringLiteral("http://127.0.0.1:9/watch?v=p1\n  http://127.0.0.1:9/watch?v=p2\n"));
  m_single.StartButton()->click();
  ASSERT_TRUE(WaitUntil([&] { return said == 2; }));
  ASSERT_EQ(m_multiple.RowCount(), 7);
  EXPECT_EQ(RowName(5), "http://127.0.0.1:9/watch?v=p1");
  EXPECT_EQ(RowName(6), "http://127.0.0.1:9/watch?v=p2");

  // None of them may start once the slots free: they are stopped first.
  for (int64_t id : m_multiple.Queue().Ids()) m_multiple.Queue().Stop(id);
  g_nActiveJobs.store(0);
  test::Settle();
  for (int row = 0; row < 7; ++row) EXPECT_EQ(RowText(row), "Stopped.");
  EXPECT_TRUE(person.Seen().empty()) << "no box";
  EXPECT_EQ(said, 2);
  EXPECT_EQ(g_nCurrentSlot.load(), savedCurrent) << "no worker was started";
}

// A list file from an earlier run, each state once: what each row says and what goes on.
TEST_F(QueueFixture, TheListComesBackFromItsFile) {
  struct Row {
    const char* name;
    StoredJobState stored;
    bool continueAtStart;
    StoredJobState after;
    const char* text;
  };
  const Row rows[] = {
      {"done", StoredJobState::kDone, true, StoredJobState::kDone, "Done."},
      {"failed", StoredJobState::kFailed, true, StoredJobState::kFailed,
       "Failed: The requested URL returned error: 404"},
      {"stopped", StoredJobState::kStopped, true, StoredJobState::kStopped, "Stopped."},
      {"running, not continued", StoredJobState::kRunning, false, StoredJobState::kStopped,
       "Stopped."},
      {"waiting, not continued", StoredJobState::kQueued, false, StoredJobState::kStopped,
       "Stopped."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::TempDir data;
    const std::string path = data / "jobs.sqlite";
    StoredJob old;
    old.address = "http://127.0.0.1:9/watch?v=old";
    old.folder = m_save.path();
    old.file = m_save / "Old Harbour.mp4";
    old.state = row.stored;
    old.reason = "The requested URL returned error: 404";
    test::WriteJobList(path, old);
    CDownloaderPage single;
    MultipleDownPage multiple;
    single.SetJobList(&multiple);
    multiple.Queue().Open(path, row.continueAtStart);
    ASSERT_EQ(multiple.RowCount(), 1);
    const StoredJob* job = multiple.Queue().Find(multiple.JobOfRow(0));
    EXPECT_EQ(job->state, row.after);
    multiple.FlushRowUpdates();
    EXPECT_EQ(multiple.CellText(0, 1).toStdString(), row.text);
    EXPECT_EQ(multiple.CellText(0, 0).toStdString(), "Old Harbour.mp4");
    EXPECT_EQ(multiple.Queue().RunningCount(), 0);
    std::vector<StoredJob> stored;
    std::string error;
    ASSERT_TRUE(ReadJobStore(path, stored, error));
    EXPECT_EQ(stored[0].state, row.after) << "the file says the same";
  }
}

// The list's last sort is kept: the next run's list opens sorted the same way, with the rows'
// numbers still their order of arrival; a kept value that cannot be a sort leaves the order
// of arrival.
TEST_F(QueueFixture, TheListOpensInItsLastSort) {
  test::TempDir data;
  const std::string path = data / "jobs.sqlite";
  std::vector<StoredJob> jobs;
  for (const char* name : {"Cat 147.mp4", "apple.mp4", "Cat 1063.mp4"}) {
    StoredJob job;
    job.address = "http://127.0.0.1:9/watch";
    job.folder = m_save.path();
    job.file = m_save / name;
    job.state = StoredJobState::kDone;
    jobs.push_back(job);
  }
  test::WriteJobList(path, jobs);
  auto names = [](MultipleDownPage& multiple, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < multiple.RowCount(); ++row) {
      texts.push_back(column < 0 ? multiple.RowNumber(row).toStdString()
                                 : multiple.CellText(row, column).toStdString());
    }
    return texts;
  };
  g_appSettings.m_strListSort.Set("");
  {
    CDownloaderPage single;
    MultipleDownPage multiple;
    single.SetJobList(&multiple);
    multiple.Queue().Open(path, false);
    QHeaderView* header = multiple.JobList()->horizontalHeader();
    emit header->sectionClicked(0);
    emit header->sectionClicked(0);  // the second click turns the order round
    EXPECT_EQ(g_appSettings.m_strListSort.Get(), "0 d");
  }
  struct Case {
    const char* kept;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"0 d", {"Cat 1063.mp4", "Cat 147.mp4", "apple.mp4"}},
      {"0 a", {"apple.mp4", "Cat 147.mp4", "Cat 1063.mp4"}},
      {"", {"Cat 147.mp4", "apple.mp4", "Cat 1063.mp4"}},
      {"7 a", {"Cat 147.mp4", "apple.mp4", "Cat 1063.mp4"}},
      {"0 x", {"Cat 147.mp4", "apple.mp4", "Cat 1063.mp4"}},
      {"0", {"Cat 147.mp4", "apple.mp4", "Cat 1063.mp4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    g_appSettings.m_strListSort.Set(c.kept);
    CDownloaderPage single;
    MultipleDownPage multiple;
    single.SetJobList(&multiple);
    multiple.Queue().Open(path, false);
    multiple.FlushRowUpdates();
    EXPECT_EQ(names(multiple, 0), c.order);
    if (std::string(c.kept) == "0 d") {
      EXPECT_EQ(names(multiple, -1), (std::vector<std::string>{"3", "1", "2"}))
          << "the rows keep the numbers of their arrival";
      EXPECT_TRUE(multiple.JobList()->horizontalHeader()->isSortIndicatorShown());
    }
  }
  g_appSettings.m_strListSort.Set("");
}

// A list longer than the rows read at once comes in steps after Open returns (a large file
// after its damage check on a thread): every row arrives once, in the list's order of arrival,
// shown in the kept sort, and a caller that needs every job meanwhile gets all of them.
TEST_F(QueueFixture, ALongListArrivesInStepsWholeAndInItsKeptSort) {
  constexpr int kRows = 5000;
  struct Case {
    const char* what;
    size_t addressLength;  // long addresses make a file past the size checked at once
    bool askForEveryId;    // asks the queue for every id while the steps still come
  };
  const Case cases[] = {
      {"a list checked at once", 40, false},
      {"a large file checked on a thread", 1200, false},
      {"every id asked for midway", 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir data;
    const std::string path = data / "jobs.sqlite";
    std::vector<StoredJob> jobs;
    for (int i = 0; i < kRows; ++i) {
      StoredJob job;
      std::string address = "http://127.0.0.1:9/watch?v=" + std::to_string(i) + "&pad=";
      address.resize(c.addressLength, 'x');
      job.address = address;
      job.folder = m_save.path();
      // Numbers out of order, so the sort has work; every 7th a case of its own.
      const int number = static_cast<int>((static_cast<int64_t>(i) * 7919) % kRows);
      job.file = m_save / ((i % 7 == 0 ? "clip " : "Clip ") + std::to_string(number) + ".mp4");
      job.state = i % 10 == 0 ? StoredJobState::kFailed : StoredJobState::kDone;
      job.reason = i % 10 == 0 ? "The requested URL returned error: 404" : "";
      // A few left waiting by the last run: this start stops them (continue is off).
      if (i % 997 == 0) job.state = StoredJobState::kQueued;
      jobs.push_back(job);
    }
    test::WriteJobList(path, jobs);
    g_appSettings.m_strListSort.Set("0 a");
    CDownloaderPage single;
    MultipleDownPage multiple;
    single.SetJobList(&multiple);
    multiple.Queue().Open(path, /*continueUnfinished=*/false);
    EXPECT_LT(multiple.RowCount(), kRows) << "the rest comes after Open";
    EXPECT_TRUE(multiple.Queue().Reading());
    if (c.addressLength > 1000) {
      EXPECT_EQ(multiple.RowCount(), 0) << "no row before the check";
    }
    if (c.askForEveryId) {
      EXPECT_EQ(multiple.Queue().Ids().size(), static_cast<size_t>(kRows));
      EXPECT_EQ(multiple.RowCount(), kRows) << "reading every job gives every row";
    }
    ASSERT_TRUE(WaitUntil([&] { return multiple.RowCount() == kRows; }));
    EXPECT_FALSE(multiple.Queue().Reading());
    multiple.FlushRowUpdates();

    // Each job once, its number that of its arrival.
    std::vector<int64_t> seen;
    for (int row = 0; row < kRows; ++row) {
      const int64_t id = multiple.JobOfRow(row);
      seen.push_back(id);
      const int arrival = multiple.RowNumber(row).toInt() - 1;
      ASSERT_GE(arrival, 0);
      ASSERT_EQ(id, jobs[static_cast<size_t>(arrival)].id) << "row " << row;
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen.front(), jobs.front().id);
    EXPECT_EQ(seen.back(), jobs.back().id);

    // The kept sort: by name as a person reads it (case aside, numbers by value; the same
    // words in another case by arrival).
    std::vector<size_t> expected(kRows);
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = i;
    auto number = [&](size_t i) {
      const std::string name = jobs[i].file.substr(jobs[i].file.rfind('/') + 1);
      return std::stoi(name.substr(5));
    };
    std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) {
      if (number(a) != number(b)) return number(a) < number(b);
      // "Clip" before "clip": the same key, then by code unit.
      return (a % 7 != 0) && (b % 7 == 0);
    });
    for (int row = 0; row < kRows; ++row) {
      ASSERT_EQ(multiple.JobOfRow(row), jobs[expected[static_cast<size_t>(row)]].id)
          << "row " << row << " shows " << multiple.CellText(row, 0).toStdString();
    }
    EXPECT_TRUE(multiple.JobList()->horizontalHeader()->isSortIndicatorShown());

    // What the rows say comes from the file; a job left waiting says it was stopped.
    const int waiting = multiple.RowOfJob(jobs[997].id);
    ASSERT_GE(waiting, 0);
    EXPECT_EQ(multiple.Queue().Find(jobs[997].id)->state, StoredJobState::kStopped);
    EXPECT_EQ(multiple.CellText(waiting, 1).toStdString(), "Stopped.");
    const int failed = multiple.RowOfJob(jobs[10].id);
    EXPECT_EQ(multiple.CellPercent(failed), 0);
    EXPECT_EQ(multiple.CellPercent(multiple.RowOfJob(jobs[11].id)), 100);
    const StoredJob* back = multiple.Queue().Find(jobs[4321].id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->file, jobs[4321].file) << "a history job is read back whole";
    EXPECT_EQ(back->address, jobs[4321].address);

    // Removing a history row forgets it in the file; a filter shows only the rows it holds.
    multiple.SelectRow(multiple.RowOfJob(jobs[2500].id));
    multiple.OnRemoveSelected();
    EXPECT_EQ(multiple.RowCount(), kRows - 1);
    EXPECT_EQ(multiple.Queue().Find(jobs[2500].id), nullptr);
    multiple.SetFilter(QStringLiteral("CLIP 4999."));
    int shown = 0;
    for (int row = 0; row < multiple.RowCount(); ++row) shown += !multiple.IsRowHidden(row);
    EXPECT_EQ(shown, 1);
    multiple.SetFilter(QString());
  }
  g_appSettings.m_strListSort.Set("");
}

// A second window on a list another window owns (same data folder, a single-instance socket of
// its own) starts none of the owner's jobs again: it shows none of its rows, says why once, and
// leaves the file as the owner wrote it.
TEST_F(QueueFixture, ASecondWindowOnAnOwnedListStartsNoneOfItsJobs) {
  test::TempDir data;
  const std::string path = data / "jobs.sqlite";
  JobStore owner;
  std::vector<StoredJob> none;
  owner.Open(path, none, nullptr);
  for (StoredJobState state : {StoredJobState::kRunning, StoredJobState::kQueued}) {
    StoredJob job;
    job.address = "http://127.0.0.1:9/watch?v=owned";
    job.folder = m_save.path();
    job.state = state;
    owner.Add(job);
  }
  CDownloaderPage single;
  MultipleDownPage multiple;
  single.SetJobList(&multiple);
  std::vector<std::string> faults;
  QObject::connect(&multiple.Queue(), &JobQueue::StoreFault,
                   [&](const QString& text) { faults.push_back(text.toStdString()); });
  multiple.Queue().Open(path, true);
  EXPECT_EQ(multiple.RowCount(), 0);
  EXPECT_EQ(multiple.Queue().RunningCount(), 0);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0],
            "The download list is in use by another Tarnwick window; this window keeps its list "
            "in memory only.");
  std::vector<StoredJob> stored;
  std::string error;
  ASSERT_TRUE(ReadJobStore(path, stored, error)) << error;
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].state, StoredJobState::kRunning);
  EXPECT_EQ(stored[1].state, StoredJobState::kQueued);
}

// A job that may be what brings the window down is not started again and again: one that was
// running when each of two starts in a row ended (a crash) comes back stopped, saying why; a run
// in which it ended (or was stopped) begins the count again, and Retry gives it two more.
TEST_F(QueueFixture, AJobTwoCrashedRunsInARowRanComesBackStopped) {
  test::TempDir data;
  const std::string path = data / "jobs.sqlite";
  int64_t id = 0;
  {
    StoredJob job;
    job.address = "http://127.0.0.1:9/watch?v=crashing";
    job.folder = m_save.path();
    job.state = StoredJobState::kRunning;  // as a run that died under it left it
    id = test::WriteJobList(path, job);
  }
  // One start of the window: the queue opens the list and whatever it starts is left running
  // when the queue goes, as a crash leaves it. `act` runs before the crash.
  struct Start {
    const char* name;
    StoredJobState after;  // how the job comes back
    bool started;          // the start ran it again
    const char* text;      // its row's text when it does not run
    std::function<void(JobQueue&)> act = nullptr;
  };
  const char* stoppedText =
      "Stopped: Tarnwick ended twice in a row while this job ran, so it was not started again. "
      "Retry starts it.";
  auto endsAndIsRetried = [&](JobQueue& queue) {
    queue.OnSlotTaken(id, 5);
    JobEnd end;
    end.outcome = JobOutcome::kFailed;
    end.reason = "The requested URL returned error: 404";
    end.jobId = id;
    end.slot = 5;
    queue.OnJobEnded(end);
    queue.OnSlotReleased(5);
    EXPECT_TRUE(queue.Retry(id));  // and runs, until the crash
  };
  auto isRetried = [&](JobQueue& queue) { EXPECT_TRUE(queue.Retry(id)); };
  const Start starts[] = {
      {"the first start after a crash", StoredJobState::kRunning, true, ""},
      {"the second crash in a row", StoredJobState::kStopped, false, stoppedText},
      {"the start after it: still stopped, Retry runs it", StoredJobState::kStopped, false,
       stoppedText, isRetried},
      {"a crash after the Retry", StoredJobState::kRunning, true, "", endsAndIsRetried},
      {"a crash after a run in which it ended", StoredJobState::kRunning, true, ""},
      {"and a second one in a row", StoredJobState::kStopped, false, stoppedText},
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.name);
    int starts = 0;
    MultipleDownPage multiple;
    multiple.Queue().SetStarter([&](const StoredJob&) {
      ++starts;
      return true;  // and never ends: the run dies under it
    });
    multiple.Queue().Open(path, /*continueUnfinished=*/true);
    const StoredJob* job = multiple.Queue().Find(id);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->state, start.after);
    EXPECT_EQ(starts, start.started ? 1 : 0);
    if (!start.started) {
      multiple.FlushRowUpdates();
      EXPECT_EQ(multiple.CellText(0, 1).toStdString(), start.text);
    }
    if (start.act) start.act(multiple.Queue());
  }
}

// A folder kept as typed ("Clips") would land under whatever folder the window happens to be
// started in: a restored row, a job handed to the list and the Video Recorder's field each come
// out with the folder below home, in the list's file as well, whatever the working folder is.
TEST_F(QueueFixture, ARelativeFolderIsKeptAbsoluteBelowHome) {
  test::ScopedUserDirs user;
  const std::string home = user.dir().path();
  test::TempDir elsewhere;
  const std::string oldCwd = std::filesystem::current_path().string();
  ASSERT_EQ(::chdir(elsewhere.path().c_str()), 0);
  test::TempDir data;
  const std::string path = data / "jobs.sqlite";
  int64_t restoredId = 0;
  {
    StoredJob job;
    job.address = "http://127.0.0.1:9/watch?v=old";
    job.folder = "Clips/old";
    job.state = StoredJobState::kDone;
    restoredId = test::WriteJobList(path, job);
  }
  CDownloaderPage single;
  MultipleDownPage multiple;
  single.SetJobList(&multiple);
  multiple.Queue().SetStarter([](const StoredJob&) { return true; });
  multiple.Queue().Open(path, false);
  StoredJob handed;
  handed.address = "http://127.0.0.1:9/watch?v=new";
  handed.folder = "~/Clips/new";
  multiple.Queue().Submit({handed});
  single.SaveFolderEdit()->setText(QStringLiteral("Typed"));
  single.StartAddresses({"http://127.0.0.1:9/watch?v=typed"});
  ASSERT_EQ(::chdir(oldCwd.c_str()), 0);

  EXPECT_EQ(single.SaveFolderEdit()->text().toStdString(), home + "/Typed")
      << "the field says which";
  EXPECT_EQ(g_appSettings.GetSavedDir(), home + "/Typed");
  std::vector<StoredJob> stored;
  std::string error;
  ASSERT_TRUE(ReadJobStore(path, stored, error)) << error;
  ASSERT_EQ(stored.size(), 3u);
  const std::string want[] = {home + "/Clips/old", home + "/Clips/new", home + "/Typed"};
  for (size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE(stored[i].address);
    EXPECT_EQ(stored[i].folder, want[i]);
    const StoredJob* inList = multiple.Queue().Find(stored[i].id);
    ASSERT_NE(inList, nullptr);
    EXPECT_EQ(inList->folder, want[i]);
  }
  EXPECT_EQ(stored[0].id, restoredId);
  g_appSettings.SetSavedDir(m_save.path());
}

// Closing the window with jobs running (Yes to the question) is no Stop and no crash: the running
// job goes on at the next start like any job a run left unfinished, a waiting job is not started
// in the moment the window takes to close, and however often the window is closed so, the job
// is never taken for one that brings the window down.
TEST_F(QueueFixture, AJobRunningWhenTheWindowIsClosedGoesOnAtTheNextStart) {
  test::TempDir data;
  const std::string path = data / "jobs.sqlite";
  g_appSettings.m_nDownloadsAtOnce.store(1);
  int64_t running = 0;
  int64_t waiting = 0;
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE(start);
    CDownloaderPage single;
    MultipleDownPage multiple;
    single.SetJobList(&multiple);
    single.SetCloseGraceMs(0);
    std::vector<int64_t> started;
    multiple.Queue().SetStarter([&](const StoredJob& job) {
      started.push_back(job.id);
      return true;
    });
    multiple.Queue().Open(path, /*continueUnfinished=*/true);
    if (start == 1) {
      StoredJob a;
      a.address = "http://127.0.0.1:9/watch?v=running";
      a.folder = m_save.path();
      StoredJob b = a;
      b.address = "http://127.0.0.1:9/watch?v=waiting";
      multiple.Queue().Submit({a, b});
      ASSERT_EQ(multiple.Queue().Count(), 2u);
      running = multiple.Queue().JobAt(0).id;
      waiting = multiple.Queue().JobAt(1).id;
    }
    ASSERT_EQ(started, std::vector<int64_t>{running});
    EXPECT_EQ(multiple.Queue().Find(running)->state, StoredJobState::kRunning);
    multiple.Queue().OnSlotTaken(running, 4);

    BoxPerson person;
    person.Script({IDYES});
    g_nActiveJobs.store(1);
    bool closed = false;
    single.OnClose([&] { closed = true; });
    EXPECT_TRUE(WaitUntil([&] { return closed; }));
    EXPECT_EQ(g_aJobSlots[4].m_bCancel.load(), 1) << "the job was told to stop";
    // The job notices and ends as stopped jobs do; the window is gone by the time it is told.
    JobEnd end;
    end.outcome = JobOutcome::kStopped;
    end.reason = "Download canceled by user.";
    end.jobId = running;
    end.slot = 4;
    end.bytes = 1000;
    multiple.Queue().OnJobEnded(end);
    multiple.Queue().OnSlotReleased(4);
    g_nActiveJobs.store(0);
    for (int slot = 0; slot < MAX_JOBS; ++slot) g_aJobSlots[slot].m_bCancel.store(0);
    EXPECT_EQ(started.size(), 1u) << "nothing starts while the window closes";

    std::vector<StoredJob> stored;
    std::string error;
    ASSERT_TRUE(ReadJobStore(path, stored, error)) << error;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].state, StoredJobState::kQueued);
    EXPECT_EQ(stored[0].reason, "");
    EXPECT_EQ(stored[0].interrupted, 0) << "a close is no run that died under the job";
    EXPECT_EQ(stored[1].id, waiting);
    EXPECT_EQ(stored[1].state, StoredJobState::kQueued);
  }
}

TEST_F(QueueFixture, RowActionsChangeTheListAndNeverTheFiles) {
  test::TempDir data;
  const std::string path = data / "jobs.sqlite";
  const std::string doneFile = m_save / "Done Harbour.mp4";
  test::WriteFileBytes(doneFile, "video");
  {
    const std::pair<StoredJobState, std::string> made[] = {
        {StoredJobState::kDone, doneFile},
        {StoredJobState::kFailed, m_save / "Failed Harbour.mp4"},
        {StoredJobState::kDone, m_save / "Another.mp4"},
    };
    std::vector<StoredJob> jobs;
    for (const auto& [state, file] : made) {
      StoredJob job;
      job.address = "http://127.0.0.1:9/watch";
      job.folder = m_save.path();
      job.file = file;
      job.state = state;
      jobs.push_back(job);
    }
    test::WriteJobList(path, jobs);
  }
  m_multiple.Queue().Open(path, true);
  QTableView* list = m_multiple.JobList();
  ASSERT_EQ(m_multiple.RowCount(), 3);

  // Open file and Open folder hand the row's own paths to the desktop.
  test::OpenedTargets().clear();
  m_multiple.SelectRow(0);
  m_multiple.OnOpenSelectedFile();
  m_multiple.OnOpenSelectedFolder();
  EXPECT_EQ(test::OpenedTargets(), (std::vector<std::string>{doneFile, m_save.path()}));

  // The filter hides what does not match, in the name or the text.
  m_multiple.FilterBox()->setText(QStringLiteral("failed harb"));
  EXPECT_TRUE(m_multiple.IsRowHidden(0));
  EXPECT_FALSE(m_multiple.IsRowHidden(1));
  m_multiple.FilterBox()->setText(QStringLiteral("done."));
  EXPECT_FALSE(m_multiple.IsRowHidden(0));
  EXPECT_TRUE(m_multiple.IsRowHidden(1));
  m_multiple.FilterBox()->clear();

  // Sorting by name puts "Another" first; the rows keep their jobs.
  list->horizontalHeader()->sectionClicked(0);
  EXPECT_EQ(RowName(0), "Another.mp4");
  EXPECT_EQ(m_multiple.Queue().Find(m_multiple.JobOfRow(0))->file, m_save / "Another.mp4");

  // Remove from list and Clear finished forget jobs; the files stay.
  m_multiple.SelectRow(m_multiple.RowOfJob(m_multiple.Queue().Ids()[0]));
  m_multiple.OnRemoveSelected();
  EXPECT_EQ(m_multiple.RowCount(), 2);
  m_multiple.OnClearFinished();
  ASSERT_EQ(m_multiple.RowCount(), 1);
  EXPECT_EQ(RowText(0), "Failed.");
  EXPECT_TRUE(std::filesystem::exists(doneFile));
  std::vector<StoredJob> stored;
  std::string error;
  ASSERT_TRUE(ReadJobStore(path, stored, error));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].state, StoredJobState::kFailed);

  // Retry puts the failed job back in line (held: every slot is taken elsewhere), Stop takes it
  // out again.
  g_nActiveJobs.store(MAX_JOBS);
  m_multiple.SelectRow(0);
  m_multiple.OnRetrySelected();
  EXPECT_EQ(RowText(0), "Queued");
  m_multiple.OnStopSelected();
  g_nActiveJobs.store(0);
  test::Settle();
  EXPECT_EQ(RowText(0), "Stopped.");
  ASSERT_TRUE(ReadJobStore(path, stored, error));
  EXPECT_EQ(stored[0].state, StoredJobState::kStopped);
}

}  // namespace
}  // namespace tw::ui

namespace tw::ui {
namespace {

// Pause all stops what runs and holds what waits, also a job handed over meanwhile; Resume all
// starts the line again with the stopped jobs back in it.
TEST_F(QueueFixture, PauseAllStopsAndHoldsAndResumeAllGoesOn) {
  BoxPerson person;
  test::WatchSite site;
  site.SetMediaBytes(64 * 1024);
  site.HoldMedia(true, 16 * 1024);
  g_appSettings.m_nDownloadsAtOnce.store(2);
  std::vector<std::string> addresses;
  for (int i = 0; i < 3; ++i) addresses.push_back(site.WatchUrl() + "&n=" + std::to_string(i));
  m_single.StartAddresses(addresses);
  JobQueue& queue = m_multiple.Queue();
  auto receiving = [&](int row) { return RowText(row).find("Read ") != std::string::npos; };
  ASSERT_TRUE(WaitUntil([&] { return receiving(0) && receiving(1); }, 60));

  std::vector<bool> told;
  int startedWhilePaused = 0;
  QObject::connect(&queue, &JobQueue::PausedChanged, [&](bool paused) { told.push_back(paused); });
  QObject::connect(&queue, &JobQueue::JobChanged, [&](qint64 id) {
    startedWhilePaused += queue.Paused() && queue.Find(id)->state == StoredJobState::kRunning;
  });
  queue.PauseAll();
  EXPECT_TRUE(queue.Paused());
  site.HoldMedia(false);
  auto slotsFree = [&] {
    for (int slot = 0; slot < MAX_JOBS; ++slot) {
      if (queue.JobInSlot(slot) != 0) return false;
    }
    return true;
  };
  ASSERT_TRUE(WaitUntil([&] { return Count(StoredJobState::kStopped) == 2 && slotsFree(); }, 60));
  m_single.StartAddresses({site.WatchUrl() + "&n=late"});
  test::Settle();
  EXPECT_EQ(Count(StoredJobState::kQueued), 2u) << "the waiting job and the late one are held";
  EXPECT_EQ(queue.RunningCount(), 0);
  EXPECT_EQ(startedWhilePaused, 0);
  EXPECT_EQ(RowText(3), "Queued");

  queue.ResumeAll();
  ASSERT_TRUE(WaitUntil([&] { return Count(StoredJobState::kDone) == 4 && slotsFree(); }, 120))
      << Count(StoredJobState::kDone) << " done";
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_LE(queue.MostRunning(), 2);
  EXPECT_EQ(startedWhilePaused, 0);
}

}  // namespace
}  // namespace tw::ui

namespace tw::ui {
namespace {

// A clock the test sets by hand; the queue reads it on the GUI thread only.
class SetClock : public ScheduleClock {
 public:
  LocalTime now;
  LocalTime Now() const override { return now; }
};

constexpr int kMonday = 0, kTuesday = 1;

// The list under a schedule from 22:00 to 06:00 every day, on a clock the test moves. Where the
// queue's timer would look at the clock when the window opens or closes, the test calls
// StartWaiting itself.
class ScheduleFixture : public QueueFixture {
 protected:
  void SetUp() override {
    QueueFixture::SetUp();
    AppSettings& s = g_appSettings;
    m_saved = {s.m_nSchedule.load(), s.m_nScheduleStart.load(), s.m_nScheduleEnd.load(),
               s.m_nScheduleDays.load(), s.m_nScheduleStopAtEnd.load()};
    s.m_nSchedule.store(1);
    s.m_nScheduleStart.store(22 * 60);
    s.m_nScheduleEnd.store(6 * 60);
    s.m_nScheduleDays.store(kEveryDay);
    s.m_nScheduleStopAtEnd.store(0);
    m_clock.now = LocalTime{kMonday, 21 * 60, 0};
    m_multiple.Queue().SetClock(m_clock);
  }
  void TearDown() override {
    QueueFixture::TearDown();
    AppSettings& s = g_appSettings;
    s.m_nSchedule.store(m_saved[0]);
    s.m_nScheduleStart.store(m_saved[1]);
    s.m_nScheduleEnd.store(m_saved[2]);
    s.m_nScheduleDays.store(m_saved[3]);
    s.m_nScheduleStopAtEnd.store(m_saved[4]);
    ApplyTransferSettings();
  }
  void MoveClock(int weekday, int hour, int minute) {
    m_clock.now = LocalTime{weekday, hour * 60 + minute, 0};
    m_multiple.Queue().StartWaiting();
  }
  bool SlotsFree() {
    for (int slot = 0; slot < MAX_JOBS; ++slot) {
      if (m_multiple.Queue().JobInSlot(slot) != 0) return false;
    }
    return true;
  }

  SetClock m_clock;
  std::array<int32_t, 5> m_saved{};
};

// Outside the window jobs wait and say until when; a paused list stays paused when the window
// opens, and Resume all inside it starts them.
TEST_F(ScheduleFixture, OutsideTheWindowJobsWaitAndAPausedListStaysPausedInIt) {
  BoxPerson person;
  test::WatchSite site;
  site.SetMediaBytes(8 * 1024);
  JobQueue& queue = m_multiple.Queue();
  EXPECT_EQ(queue.ScheduledStart(), 22 * 60);
  m_single.StartAddresses({site.WatchUrl() + "&n=1", site.WatchUrl() + "&n=2"});
  test::Settle();
  EXPECT_EQ(queue.RunningCount(), 0);
  EXPECT_EQ(site.PagesAsked(), 0);
  EXPECT_EQ(RowText(0), "Queued (scheduled 22:00)");
  EXPECT_EQ(RowText(1), "Queued (scheduled 22:00)");

  queue.PauseAll();
  MoveClock(kMonday, 22, 0);
  test::Settle();
  EXPECT_EQ(queue.RunningCount(), 0) << "the pause holds inside the window";
  EXPECT_EQ(site.PagesAsked(), 0);
  EXPECT_EQ(queue.ScheduledStart(), -1);
  EXPECT_EQ(RowText(0), "Queued") << "the row no longer names a time";

  queue.ResumeAll();
  ASSERT_TRUE(WaitUntil([&] { return Count(StoredJobState::kDone) == 2 && SlotsFree(); }, 60));

  // Resumed outside the window, a job handed over waits for the next one.
  MoveClock(kTuesday, 6, 0);
  queue.PauseAll();
  queue.ResumeAll();
  m_single.StartAddresses({site.WatchUrl() + "&n=3"});
  test::Settle();
  EXPECT_EQ(Count(StoredJobState::kQueued), 1u);
  EXPECT_EQ(RowText(2), "Queued (scheduled 22:00)");
}

// A job still running when the window closes finishes (the default), or, as the setting asks,
// stops there, waits as queued, and goes on from its .part in the next window.
TEST_F(ScheduleFixture, AtTheWindowsEndARunningJobFinishesOrGoesOnInTheNextWindow) {
  struct Row {
    const char* name;
    int32_t stopAtEnd;
  };
  for (const Row row : {Row{"finishes", 0}, Row{"stops, goes on later", 1}}) {
    SCOPED_TRACE(row.name);
    g_appSettings.m_nScheduleStopAtEnd.store(row.stopAtEnd);
    BoxPerson person;
    test::WatchSite site;
    // Held past what the part file's buffer holds, so some of it is on disk by then.
    site.SetMediaBytes(1 << 20);
    site.HoldMedia(true, 512 * 1024);
    test::TempDir save;
    CDownloaderPage single;
    MultipleDownPage multiple;
    single.SetJobList(&multiple);
    single.SaveFolderEdit()->setText(QString::fromStdString(save.path()));
    JobQueue& queue = multiple.Queue();
    m_clock.now = LocalTime{kMonday, 23 * 60, 0};
    queue.SetClock(m_clock);
    single.StartAddresses({site.WatchUrl() + "&n=" + row.name});
    const int64_t id = multiple.JobOfRow(0);
    auto state = [&] { return queue.Find(id)->state; };
    auto text = [&] {
      multiple.FlushRowUpdates();
      return multiple.CellText(0, 1).toStdString();
    };
    // The download has begun: its .part holds some of what came.
    auto partBytes = [&] {
      std::error_code error;
      uintmax_t bytes = 0;
      for (const auto& entry : std::filesystem::directory_iterator(save.path(), error)) {
        if (entry.path().extension() == ".part") bytes = entry.file_size(error);
      }
      return bytes;
    };
    ASSERT_TRUE(WaitUntil([&] { return partBytes() >= 256 * 1024; }, 60));

    m_clock.now = LocalTime{kTuesday, 6 * 60, 0};
    queue.StartWaiting();
    if (row.stopAtEnd == 0) {
      test::Settle();
      EXPECT_EQ(state(), StoredJobState::kRunning);
      site.HoldMedia(false);
      ASSERT_TRUE(WaitUntil([&] { return state() == StoredJobState::kDone; }, 60));
      for (const std::string& range : site.MediaRanges()) EXPECT_EQ(range, "") << "one go";
      ASSERT_TRUE(WaitUntil([&] { return queue.SlotOf(id) < 0; }, 60));
      continue;
    }
    ASSERT_TRUE(WaitUntil([&] { return queue.SlotOf(id) < 0; }, 60));
    ASSERT_TRUE(WaitUntil([&] { return g_nActiveJobs.load() == 0; }));
    test::Settle();
    EXPECT_EQ(state(), StoredJobState::kQueued);
    EXPECT_GT(partBytes(), 0u) << "what came is kept";
    EXPECT_EQ(text(), "Queued (scheduled 22:00)");
    EXPECT_EQ(queue.RunningCount(), 0);
    site.HoldMedia(false);

    m_clock.now = LocalTime{kTuesday, 22 * 60, 0};
    queue.StartWaiting();
    ASSERT_TRUE(WaitUntil([&] { return state() == StoredJobState::kDone; }, 60));
    const std::vector<std::string> ranges = site.MediaRanges();
    ASSERT_FALSE(ranges.empty());
    EXPECT_NE(ranges.back(), "") << "the next window continues the .part";
    ASSERT_TRUE(WaitUntil([&] { return queue.SlotOf(id) < 0; }, 60));
  }
}

// The schedule survives a restart: a job the last run left waiting comes back waiting for the
// window, and starts once the clock is inside it.
TEST_F(ScheduleFixture, AJobLeftWaitingComesBackWaitingForTheWindow) {
  BoxPerson person;
  test::WatchSite site;
  site.SetMediaBytes(4096);
  test::TempDir data;
  const std::string path = data / "jobs.sqlite";
  StoredJob old;
  old.address = site.WatchUrl();
  old.folder = m_save.path();
  old.state = StoredJobState::kQueued;
  old.quality = 6;
  test::WriteJobList(path, old);
  CDownloaderPage single;
  MultipleDownPage multiple;
  single.SetJobList(&multiple);
  multiple.Queue().SetClock(m_clock);
  multiple.Queue().Open(path, true);
  test::Settle();
  const int64_t id = multiple.JobOfRow(0);
  EXPECT_EQ(multiple.Queue().Find(id)->state, StoredJobState::kQueued);
  multiple.FlushRowUpdates();
  EXPECT_EQ(multiple.CellText(0, 1).toStdString(), "Queued (scheduled 22:00)");
  EXPECT_EQ(site.PagesAsked(), 0);

  m_clock.now = LocalTime{kMonday, 22 * 60, 0};
  multiple.Queue().StartWaiting();
  ASSERT_TRUE(
      WaitUntil([&] { return multiple.Queue().Find(id)->state == StoredJobState::kDone; }, 60));
  EXPECT_TRUE(WaitUntil([&] { return multiple.Queue().SlotOf(id) < 0; }));
}

}  // namespace
}  // namespace tw::ui
