// The boxes jobs open through their page: above the window without blocking it, each naming
// its job, questions side by side, closing boxes one at a time, and "Don't ask again".

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "bridge/job_boxes.h"
#include "bridge/message_boxes.h"
#include "core/job_end.h"
#include "core/job_table.h"
#include "core/job_texts.h"
#include "core/settings.h"
#include "gui_test_support.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "platform/window.h"
#include "publisher/publisher.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw::ui {
namespace {

using test::WaitUntil;

// Every box that opened, in order, left open for the test to answer.
class OpenBoxes {
 public:
  OpenBoxes() {
    SetBoxObserver([this](QMessageBox* box) { m_boxes.emplace_back(box); });
  }
  ~OpenBoxes() { SetBoxObserver({}); }
  size_t Count() const { return m_boxes.size(); }
  QMessageBox* At(size_t index) const { return m_boxes.at(index); }
  size_t Visible() const {
    size_t count = 0;
    for (const auto& box : m_boxes) count += box && box->isVisible() ? 1 : 0;
    return count;
  }

 private:
  std::vector<QPointer<QMessageBox>> m_boxes;
};

// A worker's ending as the download worker tells it: the end record, then on the same thread
// its closing box.
struct EndingWorker {
  std::atomic<int> answer{0};
  std::thread thread;
  void Run(IDownloadPage* page, JobOutcome outcome, const std::string& file, const char* text,
           uint32_t type) {
    thread = std::thread([this, page, outcome, file, text, type] {
      JobEnd end;
      end.outcome = outcome;
      end.file = file;
      end.text = text;
      dynamic_cast<IJobEndListener*>(page)->JobEnded(end);
      answer = page->MessageBox(text, "Tarnwick", type);
    });
  }
};

constexpr uint32_t kDoneType = MB_YESNO | MB_ICONINFORMATION;

class JobBoxFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_single.SetJobList(&m_multiple);
    m_single.show();
    g_appSettings.m_nAskAtEnd.store(1);
  }
  void TearDown() override { g_appSettings.m_nAskAtEnd.store(1); }
  static void Press(QMessageBox* box, QMessageBox::StandardButton which) {
    box->button(which)->click();
  }

  CDownloaderPage m_single;
  MultipleDownPage m_multiple;
};

// Two jobs' questions are up at once, at different places, each under its job's name, and
// answered newest first each releases its own worker. Neither is modal.
TEST_F(JobBoxFixture, QuestionsOfTwoJobsOpenApartAndAnswerInAnyOrder) {
  OpenBoxes boxes;
  IDownloadPage* page = m_single.Window();
  std::atomic<int> answers[2] = {0, 0};
  std::vector<std::thread> workers;
  const char* names[2] = {"First Clip.mp4", "Second Clip.mp4"};
  for (int i = 0; i < 2; ++i) {
    workers.emplace_back([&, i] {
      page->AddJobRow(names[i], 10 + i);
      answers[i] = page->MessageBox("Lower quality?", "Tarnwick", MB_YESNO | MB_ICONQUESTION);
    });
    ASSERT_TRUE(WaitUntil([&] { return boxes.Count() == static_cast<size_t>(i + 1); }));
  }
  QMessageBox* first = boxes.At(0);
  QMessageBox* second = boxes.At(1);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_NE(first->pos(), second->pos()) << "the boxes lie on the same spot";
  EXPECT_EQ(first->informativeText().toStdString(), names[0]);
  EXPECT_EQ(second->informativeText().toStdString(), names[1]);
  EXPECT_EQ(first->text(), QStringLiteral("Lower quality?"));
  for (QMessageBox* box : {first, second}) {
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes)) << "Return answers Yes";
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box blocks the window";

  Press(second, QMessageBox::No);
  ASSERT_TRUE(WaitUntil([&] { return answers[1].load() != 0; }));
  EXPECT_EQ(answers[1].load(), IDNO);
  EXPECT_EQ(answers[0].load(), 0) << "the other job's worker still waits for its own answer";
  Press(first, QMessageBox::Yes);
  ASSERT_TRUE(WaitUntil([&] { return answers[0].load() != 0; }));
  EXPECT_EQ(answers[0].load(), IDYES);
  for (std::thread& worker : workers) worker.join();
}

// Closing boxes open one at a time: the one shown names its job and says how many wait; each
// answer goes to its own worker and brings the next.
TEST_F(JobBoxFixture, ClosingBoxesOpenOneAtATimeAndSayHowManyWait) {
  OpenBoxes boxes;
  IDownloadPage* page = m_single.Window();
  EndingWorker workers[3];
  const char* files[3] = {"/v/One.mp4", "/v/Two.mp4", "/v/Three.mp4"};
  workers[0].Run(page, JobOutcome::kDone, files[0], kJobSucceededQuestion, kDoneType);
  ASSERT_TRUE(WaitUntil([&] { return boxes.Count() == 1; }));
  workers[1].Run(page, JobOutcome::kStopped, files[1], "Download canceled by user.",
                 MB_OK | MB_ICONINFORMATION);
  ASSERT_TRUE(WaitUntil([&] { return WaitingClosingBoxes(&m_single) == 1; }));
  workers[2].Run(page, JobOutcome::kDone, files[2], kJobSucceededQuestion, kDoneType);
  ASSERT_TRUE(WaitUntil([&] { return WaitingClosingBoxes(&m_single) == 2; }));
  test::Settle();
  EXPECT_EQ(boxes.Count(), 1u) << "a second closing box opened beside the first";
  EXPECT_EQ(boxes.At(0)->informativeText().toStdString(), "One.mp4\n2 more waiting");
  EXPECT_EQ(boxes.At(0)->text().toStdString(), kJobSucceededQuestion);
  ASSERT_NE(boxes.At(0)->checkBox(), nullptr) << "the done question offers Don't ask again";

  Press(boxes.At(0), QMessageBox::Yes);
  ASSERT_TRUE(WaitUntil([&] { return workers[0].answer.load() != 0 && boxes.Count() == 2; }));
  EXPECT_EQ(workers[0].answer.load(), IDYES);
  EXPECT_EQ(boxes.At(1)->informativeText().toStdString(), "Two.mp4\n1 more waiting");
  EXPECT_EQ(boxes.At(1)->checkBox(), nullptr) << "only the done question can be turned off";
  EXPECT_EQ(workers[1].answer.load(), 0);
  Press(boxes.At(1), QMessageBox::Ok);
  ASSERT_TRUE(WaitUntil([&] { return workers[1].answer.load() != 0 && boxes.Count() == 3; }));
  EXPECT_EQ(workers[1].answer.load(), IDOK);
  EXPECT_EQ(boxes.At(2)->informativeText().toStdString(), "Three.mp4");
  Press(boxes.At(2), QMessageBox::No);
  ASSERT_TRUE(WaitUntil([&] { return workers[2].answer.load() != 0; }));
  EXPECT_EQ(workers[2].answer.load(), IDNO);
  for (EndingWorker& worker : workers) worker.thread.join();
}

// "Don't ask again" turns the setting off: the done questions still waiting are answered No
// without opening, the next job's opens no box, and a failure still says so.
TEST_F(JobBoxFixture, DontAskAgainEndsTheDoneQuestionsButNotTheFailures) {
  OpenBoxes boxes;
  IDownloadPage* page = m_single.Window();
  EndingWorker workers[3];
  workers[0].Run(page, JobOutcome::kDone, "/v/One.mp4", kJobSucceededQuestion, kDoneType);
  ASSERT_TRUE(WaitUntil([&] { return boxes.Count() == 1; }));
  workers[1].Run(page, JobOutcome::kDone, "/v/Two.mp4", kJobSucceededQuestion, kDoneType);
  ASSERT_TRUE(WaitUntil([&] { return WaitingClosingBoxes(&m_single) == 1; }));
  workers[2].Run(page, JobOutcome::kFailed, "/v/Three.mp4", "Download failed.",
                 MB_OK | MB_ICONINFORMATION);
  ASSERT_TRUE(WaitUntil([&] { return WaitingClosingBoxes(&m_single) == 2; }));
  boxes.At(0)->checkBox()->setChecked(true);
  Press(boxes.At(0), QMessageBox::No);
  // Each answer reaches its worker's own thread, so the two may land in either order.
  ASSERT_TRUE(WaitUntil([&] {
    return workers[0].answer.load() != 0 && workers[1].answer.load() != 0 && boxes.Count() == 2;
  }));
  EXPECT_EQ(g_appSettings.m_nAskAtEnd.load(), 0);
  EXPECT_EQ(workers[0].answer.load(), IDNO);
  EXPECT_EQ(workers[1].answer.load(), IDNO) << "the waiting done question was answered";
  EXPECT_TRUE(boxes.At(1)->text().startsWith(QStringLiteral("Download failed.")))
      << boxes.At(1)->text().toStdString();
  Press(boxes.At(1), QMessageBox::Ok);
  ASSERT_TRUE(WaitUntil([&] { return workers[2].answer.load() != 0; }));
  for (EndingWorker& worker : workers) worker.thread.join();

  EndingWorker next;
  next.Run(page, JobOutcome::kDone, "/v/Four.mp4", kJobSucceededQuestion, kDoneType);
  ASSERT_TRUE(WaitUntil([&] { return next.answer.load() != 0; }));
  next.thread.join();
  EXPECT_EQ(next.answer.load(), IDNO);
  test::Settle();
  EXPECT_EQ(boxes.Count(), 2u) << "the next job asked after all";
}

constexpr const char* kTitle = "A Quiet Harbour at Dawn";

// Real jobs against a site on loopback: while a finished job's box is open, a new download
// starts from the window, the row's Stop ends it and Delete removes it; its closing box waits
// its turn.
TEST_F(JobBoxFixture, TheWindowStartsStopsAndDeletesJobsWhileABoxIsOpen) {
  ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
  ASSERT_TRUE(test::SendPublisherToClosedPort());
  test::TempDir save;
  test::WatchSite site;
  site.SetTitle(kTitle);
  site.SetMediaBytes(4 * 16384);
  g_appSettings.m_nType.store(1);
  m_single.AddressEdit()->setText(QString::fromStdString(site.WatchUrl()));
  m_single.SaveFolderEdit()->setText(QString::fromStdString(save.path()));
  OpenBoxes boxes;

  m_single.StartButton()->click();
  ASSERT_TRUE(WaitUntil([&] { return boxes.Visible() == 1; }));
  QMessageBox* done = boxes.At(0);
  EXPECT_EQ(done->informativeText().toStdString(), std::string(kTitle) + ".mp4");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  site.HoldMedia(true, 16384);
  ASSERT_TRUE(m_single.StartButton()->isEnabled());
  m_single.StartButton()->click();
  auto rowText = [&](int row) {
    m_multiple.FlushRowUpdates();
    return row < m_multiple.RowCount() ? m_multiple.CellText(row, 1).toStdString() : std::string();
  };
  ASSERT_TRUE(WaitUntil([&] { return rowText(1).rfind("Downloading..", 0) == 0; }));
  m_multiple.SelectRow(1);
  m_multiple.OnStopSelected();
  site.HoldMedia(false);
  ASSERT_TRUE(WaitUntil([&] { return rowText(1) == "Stopped."; }));
  ASSERT_TRUE(WaitUntil([&] { return WaitingClosingBoxes(&m_single) == 1; }));
  EXPECT_EQ(boxes.Count(), 1u);
  // Delete too: the stopped row leaves the list while its box still waits behind the open one.
  m_multiple.SelectRow(1);
  m_multiple.OnDeleteSelected();
  m_multiple.FlushRowUpdates();
  EXPECT_EQ(m_multiple.RowCount(), 1);

  Press(done, QMessageBox::No);
  ASSERT_TRUE(WaitUntil([&] { return boxes.Count() == 2; }));
  EXPECT_EQ(boxes.At(1)->text().toStdString(), "Download canceled by user.");
  Press(boxes.At(1), QMessageBox::Ok);
  ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
  test::Settle();
  m_multiple.FlushRowUpdates();
  EXPECT_EQ(m_multiple.RowCount(), 1) << "the deleted row came back when its job let go";
}

// Ten queued jobs, two at a time, end with one closing box on screen at a time, each naming its
// job; with Don't ask again ticked on the first, the other nine open none.
TEST_F(JobBoxFixture, TenQueuedJobsEndWithOneBoxAtATime) {
  ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
  ASSERT_TRUE(test::SendPublisherToClosedPort());
  test::TempDir save;
  test::WatchSite site;
  site.SetTitle(kTitle);
  site.SetMediaBytes(16384);
  g_appSettings.m_nType.store(1);
  const int atOnce = g_appSettings.m_nDownloadsAtOnce.load();
  g_appSettings.m_nDownloadsAtOnce.store(2);
  m_single.SaveFolderEdit()->setText(QString::fromStdString(save.path()));
  for (const bool dontAsk : {false, true}) {
    SCOPED_TRACE(dontAsk ? "Don't ask again" : "answering each");
    g_appSettings.m_nAskAtEnd.store(1);
    OpenBoxes boxes;
    std::vector<std::string> addresses(10, site.WatchUrl());
    m_single.StartAddresses(addresses);
    for (size_t answered = 0; answered < (dontAsk ? 1u : 10u); ++answered) {
      ASSERT_TRUE(WaitUntil([&] { return boxes.Count() > answered; }));
      EXPECT_EQ(boxes.Visible(), 1u) << "more than one box on screen";
      QMessageBox* box = boxes.At(answered);
      EXPECT_TRUE(box->informativeText().startsWith(QString::fromUtf8(kTitle)))
          << box->informativeText().toStdString();
      if (dontAsk) box->checkBox()->setChecked(true);
      Press(box, QMessageBox::No);
    }
    // A box beyond those is a fault; it is answered so that the jobs end and the test says so.
    const size_t expected = dontAsk ? 1u : 10u;
    ASSERT_TRUE(WaitUntil([&] {
      for (size_t i = expected; i < boxes.Count(); ++i) {
        if (QMessageBox* extra = boxes.At(i); extra != nullptr && extra->isVisible()) {
          extra->done(0);
        }
      }
      return g_nActiveJobs.load() == 0;
    }));
    test::Settle();
    EXPECT_EQ(boxes.Count(), expected);
  }
  g_appSettings.m_nDownloadsAtOnce.store(atOnce);
}

}  // namespace
}  // namespace tw::ui
