#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "bridge/message_boxes.h"
#include "core/job_end.h"
#include "core/job_table.h"
#include "core/settings.h"
#include "gui_test_support.h"
#include "net/web_grab.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "pages/progress_cell.h"
#include "platform/window.h"

namespace tw::ui {
namespace {

using test::BoxPerson;
using test::Settle;
using test::WaitUntil;

// Compared entry by entry with the combo box, so order and spelling both count. Video mode selects
// index 6, the last entry, by default.
const std::vector<std::string> kVideoList = {
    "240p (400*240,22KHz - if available)",
    "360p (640*360,44KHz - if available)",
    "480p HQ (854*480,44KHz - if available)",
    "720p HD (1280*720,44KHz - if available)",
    "1080p Full HD (1920*1080,44KHz - if available)",
    "3072p Super HD (4906*3072,44KHz - if available)",
    "Best Available",
};
// Music mode selects index 1 by default. This list is as long as the video one, so an index picked
// in one mode is also valid in the other and only an explicit reset changes it.
const std::vector<std::string> kAudioList = {
    "22KHz MP3 (64kbps - if available)",         "44KHz MP3 (128kbps - if available)",
    "44KHz AAC (96kbps - if available)",         "44KHz Vorbis/ogg (128kbps - if available)",
    "44KHz AAC (128kbps - if available)",        "44KHz AAC (192kbps - if available)",
    "44KHz Vorbis/ogg (192kpbs - if available)",
};

std::vector<std::string> Entries(const QComboBox* list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i).toStdString());
  return entries;
}

// The two pages as the main window joins them, shown, with the job table at rest.
// A job's end as its worker tells it, from any thread, just before its outcome box; its slot
// message comes after.
void TellEnd(IDownloadPage* window, int slot) {
  JobEnd end;
  end.outcome = JobOutcome::kDone;
  end.slot = slot;
  dynamic_cast<IJobEndListener&>(*window).JobEnded(end);
}

class PageFixture : public ::testing::Test {
 protected:
  // The count of active jobs must be zero first, since a job still running would write into the
  // same global slots the tests set by hand.
  void SetUp() override {
    ASSERT_EQ(g_nActiveJobs.load(), 0);
    m_single.SetJobList(&m_multiple);
    m_single.show();
    m_savedCurrent = g_nCurrentSlot.load();
  }
  // The job slots are global and outlive the pages. Their window pointers are cleared here, while
  // m_single still exists, so that no slot keeps a pointer to a destroyed page; events and cancel
  // flags go too, or the next test would start with them.
  void TearDown() override {
    g_nCurrentSlot.store(m_savedCurrent);
    for (int slot = 0; slot < MAX_JOBS; ++slot) {
      g_aJobSlots[slot].m_hNotifyWnd.store(nullptr);
      g_aJobSlots[slot].ClearEvents();
      g_aJobSlots[slot].m_bCancel.store(0);
    }
  }

  // Job `slot` is the newest and says `text`, as a worker's first status would.
  void ShowJobIn(int slot, const char* text) {
    g_nCurrentSlot.store(slot);
    g_aJobSlots[slot].m_nSlot.store(slot);
    g_aJobSlots[slot].m_hNotifyWnd.store(m_single.Window());
    g_aJobSlots[slot].QueueStatus(text);
  }

  std::string Status() {
    m_single.FlushStatus();
    return m_single.StatusLine()->text().toStdString();
  }
  std::string RowText(int row, int column) {
    m_multiple.FlushRowUpdates();
    return row < m_multiple.RowCount() ? m_multiple.CellText(row, column).toStdString() : "<none>";
  }
  int RowPercent(int row) {
    m_multiple.FlushRowUpdates();
    return m_multiple.CellPercent(row);
  }

  // The pages read the mode as they are built: music.
  bool m_musicMode = (g_appSettings.m_nType.store(0), true);
  // Has to stay below m_musicMode: members are built in declaration order, so the mode is already
  // 0 when this constructor reads it.
  CDownloaderPage m_single;
  MultipleDownPage m_multiple;
  // MAX_JOBS is one past the last slot and means no job. If the assertion in SetUp fails, TearDown
  // still runs and stores this value.
  int m_savedCurrent = MAX_JOBS;
};

TEST_F(PageFixture, ModeChoosesListDefaultAndKeepVideo) {
  struct Row {
    const char* name;
    // A pointer to the getter, so the table can name a button and the loop fetches it from the
    // fixture's page.
    QRadioButton* (CDownloaderPage::*radio)() const;
    const std::vector<std::string>* entries;
    int selected;
    bool keepVisible;
    int type;
  };
  // The rows run in sequence on one page. It starts in music mode, so video comes first; clicking
  // the button that is already checked would change nothing.
  const Row rows[] = {
      {"video", &CDownloaderPage::VideoRadio, &kVideoList, 6, false, 1},
      {"back to music", &CDownloaderPage::MusicRadio, &kAudioList, 1, true, 0},
  };
  SCOPED_TRACE("at start, music mode");
  EXPECT_EQ(Entries(m_single.QualityList()), kAudioList);
  EXPECT_EQ(m_single.QualityList()->currentIndex(), 1);
  EXPECT_TRUE(m_single.KeepVideoCheck()->isVisible());
  EXPECT_TRUE(m_single.MusicRadio()->isChecked());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Index 3 exists in both lists and is the default of neither (6 and 1), so a selection that
    // merely survived the switch would be caught.
    m_single.QualityList()->setCurrentIndex(3);
    (m_single.*row.radio)()->click();
    EXPECT_EQ(Entries(m_single.QualityList()), *row.entries);
    EXPECT_EQ(m_single.QualityList()->currentIndex(), row.selected);
    EXPECT_EQ(m_single.KeepVideoCheck()->isVisible(), row.keepVisible);
    EXPECT_EQ(m_single.KeepVideoCheck()->isEnabled(), row.keepVisible);
    // What the tool keeps is Video mode's choice.
    EXPECT_EQ(m_single.ToolKeepsVideoCheck()->isEnabled(), !row.keepVisible);
    EXPECT_EQ(g_appSettings.m_nType.load(), row.type);
  }
}

TEST_F(PageFixture, IdleLookAndKeepVideoSetting) {
  EXPECT_EQ(Status(), "Ready.");
  EXPECT_FALSE(m_single.StopButton()->isEnabled());
  EXPECT_TRUE(m_single.StartButton()->isEnabled());
  EXPECT_EQ(m_single.ProgressBar()->value(), 0);
  EXPECT_EQ(m_single.SaveFolderEdit()->text().toStdString(), g_appSettings.GetSavedDir());
  // Gives the clicks a known start, whatever the stored setting was: the first click unticks the
  // box and stores 0, the second ticks it and stores 1.
  m_single.KeepVideoCheck()->setChecked(true);
  m_single.KeepVideoCheck()->click();
  EXPECT_EQ(g_appSettings.m_nDelVideoCheck.load(), 0);
  m_single.KeepVideoCheck()->click();
  EXPECT_EQ(g_appSettings.m_nDelVideoCheck.load(), 1);
}

TEST_F(PageFixture, ToolProgressShowsPercent) {
  PostJobProgress(m_single.Window(), 42);
  // Waits for any change rather than for the exact text, so a wrong text is printed by the
  // comparison below instead of ending as a timeout.
  ASSERT_TRUE(WaitUntil([&] { return Status() != "Ready."; }));
  EXPECT_EQ(Status(), "Please wait.. Downloading in progress: 42%");
  EXPECT_EQ(m_single.ProgressBar()->value(), 42);
}

TEST_F(PageFixture, OnlyTheCurrentJobsEndResetsThePage) {
  // Job 5 is the one shown and runs: its first text has reached the page.
  ShowJobIn(5, "Analyse the video page, please wait..");
  ASSERT_TRUE(WaitUntil([&] { return Status() == "Analyse the video page, please wait.."; }));
  m_single.StopButton()->setEnabled(true);
  m_single.EnableStartButton(false);  // job 5 runs the downloader tool
  m_single.OnJobProgress(42);

  TellEnd(m_single.Window(), 3);
  PostJobFinished(m_single.Window(), 3, JobOutcome::kDone);
  Settle();
  EXPECT_EQ(Status(), "Please wait.. Downloading in progress: 42%") << "an older job ended";
  EXPECT_TRUE(m_single.StopButton()->isEnabled());
  EXPECT_FALSE(m_single.StartButton()->isEnabled());

  m_single.EnableStartButton(true);  // as job 5 ends, it gives the start button back
  TellEnd(m_single.Window(), 5);
  PostJobFinished(m_single.Window(), 5, JobOutcome::kDone);
  ASSERT_TRUE(WaitUntil([&] { return Status() == "Ready."; }));
  EXPECT_EQ(m_single.ProgressBar()->value(), 0);
  EXPECT_FALSE(m_single.StopButton()->isEnabled());
  EXPECT_TRUE(m_single.StartButton()->isEnabled());
}

// The shown job in slot 5 ends; before its slot message is handled, a waiting job takes the
// slot it gives back and begins to speak. The old job's slot message must not put the page at
// rest under the new one.
TEST_F(PageFixture, AJobTakingTheSlotJustGivenBackKeepsThePageWithIt) {
  IDownloadPage* window = m_single.Window();
  ShowJobIn(5, "Downloading..   Read 9 Bytes");
  ASSERT_TRUE(WaitUntil([&] { return Status() == "Downloading..   Read 9 Bytes"; }));
  m_single.StopButton()->setEnabled(true);

  TellEnd(window, 5);
  Settle();
  // The next job in the same slot, and only then the old job's slot message.
  g_aJobSlots[5].QueueStatus("Analyse the video page, please wait..");
  ASSERT_TRUE(WaitUntil([&] { return Status() == "Analyse the video page, please wait.."; }));
  PostJobFinished(window, 5, JobOutcome::kDone);
  Settle();
  EXPECT_EQ(Status(), "Analyse the video page, please wait..");
  EXPECT_TRUE(m_single.StopButton()->isEnabled()) << "the new job can still be stopped";
}

// Job 3 fell back to the downloader tool, which disabled the start button; job 5, started later,
// ended first. The page comes to rest with job 5, shows job 3's tool progress after that, and
// comes back to rest, with the start button free, when job 3 ends.
TEST_F(PageFixture, ToolJobEndingAfterTheShownOneFreesTheStartButton) {
  IDownloadPage* window = m_single.Window();
  ShowJobIn(5, "Downloading..   Read 9 Bytes");
  std::atomic<bool> done{false};
  std::thread jobs([&] {
    window->EnableStartButton(false);  // job 3's tool run
    PostJobProgress(window, 40);
    TellEnd(window, 5);
    PostJobFinished(window, 5, JobOutcome::kDone);
    PostJobProgress(window, 100);
    done = true;
  });
  bool ran = WaitUntil([&] { return done.load(); });
  jobs.join();
  ASSERT_TRUE(ran);
  ASSERT_TRUE(WaitUntil([&] { return Status() == "Please wait.. Downloading in progress: 100%"; }));
  EXPECT_FALSE(m_single.StartButton()->isEnabled()) << "job 3's tool still runs";
  EXPECT_TRUE(m_single.StopButton()->isEnabled()) << "Stop ends a tool run";

  std::thread ending([&] {
    window->EnableStartButton(true);
    TellEnd(window, 3);
    PostJobFinished(window, 3, JobOutcome::kDone);
  });
  bool rested = WaitUntil([&] { return Status() == "Ready."; });
  ending.join();
  ASSERT_TRUE(rested);
  EXPECT_TRUE(m_single.StartButton()->isEnabled());
  EXPECT_FALSE(m_single.StopButton()->isEnabled());
  EXPECT_EQ(m_single.ProgressBar()->value(), 0);
}

// Two jobs in their tool runs hold the button; it is free again once both have let go.
TEST_F(PageFixture, StartButtonIsFreeOnceEveryHolderLetsGo) {
  struct Step {
    bool enable;
    bool enabledAfter;
  };
  // The holders number 1, 2, 1, 0 after the first four steps. The fifth lets go when nobody holds
  // the button, which must leave it enabled.
  const Step steps[] = {{false, false}, {false, false}, {true, false}, {true, true}, {true, true}};
  int i = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(i++);
    m_single.EnableStartButton(step.enable);
    EXPECT_EQ(m_single.StartButton()->isEnabled(), step.enabledAfter);
  }
}

TEST_F(PageFixture, ThirtyJobsMakeAnotherStartWaitAndSaySo) {
  // The list takes the job; the status line says it waits, where a box would read as a refusal.
  BoxPerson person;
  g_nActiveJobs.store(MAX_JOBS);
  g_nCurrentSlot.store(7);
  m_single.StartButton()->click();
  const std::string queued = "Queued: all 30 downloads are running; this one starts when one ends.";
  EXPECT_EQ(m_single.StatusLine()->text().toStdString(), queued);
  EXPECT_EQ(m_multiple.RowCount(), 1);
  EXPECT_EQ(RowText(0, 1), "Queued") << "the job waits for a free slot";
  // The job the page follows goes on reporting; the word stays its moment all the same.
  m_single.SetQualitySelection(0);
  test::Settle();
  EXPECT_EQ(Status(), queued);
  // Taken out of line before the slots free, so it never starts.
  for (int64_t id : m_multiple.Queue().Ids()) m_multiple.Queue().Stop(id);
  g_nActiveJobs.store(0);
  test::Settle();
  EXPECT_TRUE(person.Seen().empty()) << "no box";
  EXPECT_FALSE(m_single.StopButton()->isEnabled());
  EXPECT_EQ(g_nCurrentSlot.load(), 7) << "no worker was started";
}

TEST_F(PageFixture, EventsGoToThePageOnlyForTheCurrentJobAndAlwaysToTheRow) {
  // Two jobs' slots post into the page as their grabbers do; slot 2 is the job the page shows.
  CWebGrab& shown = g_aJobSlots[2];
  CWebGrab& other = g_aJobSlots[4];
  shown.m_nSlot.store(2);
  other.m_nSlot.store(4);
  // 420 of 1000 bytes gives the 42 percent expected below. The other job's length is 0, so no
  // share can be worked out and its row stays at 0.
  shown.m_dwContentLength.store(1000);
  other.m_dwContentLength.store(0);
  g_nCurrentSlot.store(2);
  // Rows are numbered in the order added: slot 2 gets row 0 and slot 4 gets row 1.
  m_multiple.AddJobRow("shown.mp4", 2);
  m_multiple.AddJobRow("other.mp4", 4);
  shown.m_hNotifyWnd.store(m_single.Window());
  other.m_hNotifyWnd.store(m_single.Window());

  struct Row {
    const char* name;
    CWebGrab* grab;
    int kind;  // 0 status, 1 progress
    const char* text;
    uint32_t bytes;
    const char* status;
    int bar;
    int row;
    int rowPercent;
  };
  // Each case starts from what the one before left on the page. The third still expects the text
  // and the 42 of the second, because the other job must not touch them.
  const Row rows[] = {
      {"status of the shown job", &shown, 0, "Analyse the video page, please wait..", 0,
       "Analyse the video page, please wait..", 0, 0, 0},
      {"progress of the shown job", &shown, 1, "Downloading..   Read 420 Bytes", 420,
       "Downloading..   Read 420 Bytes", 42, 0, 42},
      {"the other job only reaches its row", &other, 1, "Downloading..   Read 9 Bytes", 9,
       "Downloading..   Read 420 Bytes", 42, 1, 0},
      {"a status keeps the bar and the row's percent", &shown, 0, "Download completed", 0,
       "Download completed", 42, 0, 42},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.kind == 0) {
      row.grab->QueueStatus(row.text);
    } else {
      row.grab->QueueProgress(row.text, row.bytes);
    }
    // Waits on the row because every case changes it, while the page's status stays as it was in
    // the third.
    ASSERT_TRUE(WaitUntil([&] { return RowText(row.row, 1) == row.text; }));
    EXPECT_EQ(Status(), row.status);
    EXPECT_EQ(m_single.ProgressBar()->value(), row.bar);
    EXPECT_EQ(RowPercent(row.row), row.rowPercent);
  }
}

TEST_F(PageFixture, EachMessageTakesOneEventAndAnEmptyQueueIsIgnored) {
  CWebGrab& grab = g_aJobSlots[1];
  grab.m_nSlot.store(1);
  g_nCurrentSlot.store(1);
  // Without a window, queueing only stores the event, so the test decides how many messages are
  // posted.
  grab.m_hNotifyWnd.store(nullptr);
  grab.QueueStatus("first");
  grab.QueueStatus("second");
  // Only one message for two events: the second stays queued.
  PostGrabEvent(m_single.Window(), &grab);
  ASSERT_TRUE(WaitUntil([&] { return Status() == "first"; }));
  GrabEvent left;
  // Takes the second event out by hand, so the message posted next finds an empty queue and the
  // status stays at "first".
  ASSERT_TRUE(grab.TakeEvent(left));
  EXPECT_EQ(left.text, "second");
  PostGrabEvent(m_single.Window(), &grab);
  Settle();
  EXPECT_EQ(Status(), "first");
}

// Messages wait in the window's own queue and reach the page in batches; each still takes one
// event, in the order posted, and what a worker posted before a box reaches the page before
// the box opens.
TEST_F(PageFixture, PostedMessagesArriveInOrderAndBeforeTheWorkersNextBox) {
  CWebGrab& grab = g_aJobSlots[1];
  grab.m_nSlot.store(1);
  g_nCurrentSlot.store(1);
  grab.m_hNotifyWnd.store(nullptr);
  IDownloadPage* window = m_single.Window();
  constexpr int kMessages = 5000;
  std::string statusWhenTheBoxOpened;
  // Runs as the box opens and records the status at that moment. The click waits for a zero timer,
  // so the box is already running when its button is pressed.
  SetBoxObserver([&](QMessageBox* box) {
    statusWhenTheBoxOpened = Status();
    QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
  });
  std::atomic<bool> answered{false};
  std::thread worker([&] {
    for (int i = 1; i <= kMessages; ++i) {
      grab.QueueStatus(std::to_string(i));
      PostGrabEvent(window, &grab);
    }
    window->MessageBox("after the messages", "Tarnwick", MB_OK);
    answered = true;
  });
  // The box is pressed by a timer of this thread, so the events run until the worker has its
  // answer; only then may this thread block on the join.
  bool finished = WaitUntil([&] { return answered.load(); });
  worker.join();
  ASSERT_TRUE(finished);
  SetBoxObserver({});
  // The last number shows that all messages came before the box. Together with the empty queue
  // below, it shows that each one took its own event.
  EXPECT_EQ(statusWhenTheBoxOpened, std::to_string(kMessages));
  GrabEvent left;
  EXPECT_FALSE(grab.TakeEvent(left)) << "an event was left: " << left.text;
}

TEST_F(PageFixture, WorkersReachTheControlsThroughTheWindow) {
  m_single.VideoRadio()->click();
  IDownloadPage* window = m_single.Window();
  std::atomic<bool> done{false};
  int before = -2, outOfRange = -2;
  std::thread worker([&] {
    before = window->GetQualitySelection();
    window->SetQualitySelection(9);
    outOfRange = window->GetQualitySelection();
    window->SetQualitySelection(3);
    window->EnableStartButton(false);
    window->AddJobRow("A Quiet Harbour at Dawn.mp4", 6);
    done = true;
  });
  bool finished = WaitUntil([&] { return done.load(); });
  worker.join();
  ASSERT_TRUE(finished);
  EXPECT_EQ(before, 6);
  EXPECT_EQ(outOfRange, -1);
  EXPECT_EQ(m_single.QualityList()->currentIndex(), 3);
  EXPECT_FALSE(m_single.StartButton()->isEnabled());
  ASSERT_EQ(m_multiple.RowCount(), 1);
  EXPECT_EQ(RowText(0, 0), "A Quiet Harbour at Dawn.mp4");
}

TEST_F(PageFixture, ThirtyWorkersBoxesOpenSideBySide) {
  BoxPerson person;
  // Keeps the boxes unanswered, so they pile up until all are open together.
  person.Hold(true);
  IDownloadPage* window = m_single.Window();
  // Starts at zero, which is neither IDYES nor IDNO, so 0 means not answered yet.
  std::array<std::atomic<int>, MAX_JOBS> answers{};
  std::vector<std::thread> workers;
  for (int i = 0; i < MAX_JOBS; ++i) {
    workers.emplace_back([&, i] {
      answers[i] = window->MessageBox("Job " + std::to_string(i) + " completed successfully.",
                                      "Tarnwick", MB_YESNO | MB_ICONINFORMATION);
    });
  }
  // All thirty are up at once: none waits for another to be answered.
  bool allOpen = WaitUntil([&] { return person.OpenCount() == MAX_JOBS; });
  // Copied before the answers are given, for the caption and icon checks at the end.
  auto seen = person.Seen();
  // Boxes may open in any order, so the answer goes by the number in the text. "Job 12 completed"
  // from its fifth character on parses as 12, which is even and gets IDYES; thread 12 must then
  // receive exactly that.
  person.AnswerOpen([](size_t, const test::SeenBox& box) {
    return std::stoi(box.text.substr(4)) % 2 == 0 ? IDYES : IDNO;
  });
  bool answered = WaitUntil([&] {
    for (const auto& a : answers) {
      if (a.load() == 0) return false;
    }
    return true;
  });
  for (std::thread& t : workers) t.join();
  ASSERT_TRUE(allOpen);
  ASSERT_TRUE(answered);
  for (int i = 0; i < MAX_JOBS; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(answers[i].load(), i % 2 == 0 ? IDYES : IDNO);
  }
  EXPECT_EQ(seen[0].caption, "Tarnwick");
  EXPECT_EQ(seen[0].icon, QMessageBox::Information);
}

TEST_F(PageFixture, StopCancelsOnlyTheCurrentJob) {
  g_nCurrentSlot.store(8);
  m_single.OnStopDownload();
  EXPECT_EQ(g_aJobSlots[8].m_bCancel.load(), 1);
  EXPECT_EQ(g_aJobSlots[7].m_bCancel.load(), 0);
  // As an index this would lie just past the table, so the page has to recognise it before it
  // touches a slot.
  g_nCurrentSlot.store(MAX_JOBS);
  m_single.OnStopDownload();  // no job: nothing to cancel, nothing breaks
}

}  // namespace
}  // namespace tw::ui
