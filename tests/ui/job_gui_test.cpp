// Whole jobs from the page's Start button to "Ready.", against a watch page and a media stream
// on loopback, with a person at the boxes.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "core/job_table.h"
#include "core/registry.h"
#include "core/settings.h"
#include "gui_test_support.h"
#include "publisher/publisher.h"
#include "support/job_media.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "ui/downloader_page.h"
#include "ui/multiple_down_page.h"
#include "ui/progress_cell.h"

namespace tw::ui {
namespace {

using test::BoxPerson;
using test::WaitUntil;

constexpr const char* kTitle = "A Quiet Harbour at Dawn";
constexpr size_t kBlock = 16384;

class JobPageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
    // Tool fetches, should any job try one, fail at once instead of leaving the machine.
    ASSERT_TRUE(test::SendPublisherToClosedPort());

    m_media.assign(40 * kBlock, 'v');
    m_server.server().Get("/watch", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(test::WatchPage(m_server.Url("/media"), 22, kTitle),
                      "text/html; charset=utf-8");
    });
    m_server.server().Get("/media", [this](const httplib::Request& req, httplib::Response& res) {
      if (req.method == "HEAD") {
        res.set_content(m_media, "video/mp4");
        return;
      }
      res.set_content_provider(m_media.size(), "video/mp4",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 // After the first block the stream waits for the test.
                                 for (int i = 0; offset > 0 && m_hold && i < 30000; ++i) {
                                   std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                 }
                                 size_t n = std::min(kBlock, m_media.size() - offset);
                                 return sink.write(m_media.data() + offset, n);
                               });
    });
    m_server.Start();

    g_appSettings.m_nType.store(1);
    m_single = std::make_unique<CDownloaderPage>();
    m_multiple = std::make_unique<MultipleDownPage>();
    m_single->SetJobList(m_multiple.get());
    m_single->show();
    m_single->AddressEdit()->setText(QString::fromStdString(m_server.Url("/watch")));
    m_single->SaveFolderEdit()->setText(QString::fromStdString(m_save.path()));
  }

  void TearDown() override {
    m_hold = false;
    EXPECT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
  }

  std::string Status() {
    m_single->FlushStatus();
    return m_single->StatusLine()->text().toStdString();
  }
  std::string Row(int column) {
    m_multiple->FlushRowUpdates();
    QTableWidgetItem* item = m_multiple->JobList()->item(0, column);
    return item != nullptr ? item->text().toStdString() : "<no row>";
  }
  int RowPercent() {
    m_multiple->FlushRowUpdates();
    QTableWidgetItem* item = m_multiple->JobList()->item(0, 2);
    return item != nullptr ? item->data(kProgressValueRole).toInt() : -1;
  }

  test::TempDir m_save;
  std::string m_media;
  std::atomic<bool> m_hold{false};
  // Last, so it stops serving before the body it serves goes away.
  test::LoopbackServer m_server;
  std::unique_ptr<CDownloaderPage> m_single;
  std::unique_ptr<MultipleDownPage> m_multiple;
};

TEST_F(JobPageFixture, StartRunsTheJobToReadyAndItsRowFollows) {
  BoxPerson person;
  person.Hold(true);
  m_single->QualityList()->setCurrentIndex(6);  // "Best Available"
  m_single->StartButton()->click();
  EXPECT_EQ(Status(), "Starting Analysis. Please wait..");
  EXPECT_TRUE(m_single->StopButton()->isEnabled());

  // The job's last question waits for an answer; the page and the row show how it ended.
  ASSERT_TRUE(WaitUntil([&] { return person.OpenCount() == 1; }));
  EXPECT_EQ(person.Seen()[0].text, "Job completed successfully. Open the directory?");
  EXPECT_EQ(person.Seen()[0].caption, "Tarnwick");
  EXPECT_TRUE(person.Seen()[0].yesNo);
  EXPECT_EQ(Status(), "Download completed, Converting audio.. Please wait.");
  EXPECT_EQ(m_single->ProgressBar()->value(), 100);
  EXPECT_EQ(Row(0), std::string(kTitle) + ".mp4");
  EXPECT_EQ(Row(1), "Download completed, Converting audio.. Please wait.");
  EXPECT_EQ(RowPercent(), 100);
  EXPECT_EQ(m_single->QualityList()->currentIndex(), 3) << "the analysis found the 720p stream";
  EXPECT_EQ(test::ReadFileBytes(m_save / (std::string(kTitle) + ".mp4")), m_media);

  person.AnswerOpen([](size_t, const test::SeenBox&) { return IDNO; });
  ASSERT_TRUE(WaitUntil([&] { return Status() == "Ready."; }));
  EXPECT_EQ(m_single->ProgressBar()->value(), 0);
  EXPECT_FALSE(m_single->StopButton()->isEnabled());
  EXPECT_TRUE(m_single->StartButton()->isEnabled());
  EXPECT_EQ(m_single->QualityList()->currentIndex(), 6) << "the start's choice is back";
  EXPECT_EQ(Row(1), "Done.") << "the row keeps the job's final state";
  EXPECT_EQ(RowPercent(), 100);
}

TEST_F(JobPageFixture, StopEndsTheDownloadAndKeepsThePartialFile) {
  BoxPerson person;
  m_hold = true;
  m_single->StartButton()->click();
  ASSERT_TRUE(WaitUntil([&] { return Row(1).rfind("Downloading..", 0) == 0; }));
  m_single->StopButton()->click();
  m_hold = false;

  ASSERT_TRUE(WaitUntil([&] { return !person.Seen().empty(); }));
  EXPECT_EQ(person.Seen()[0].text, "Download canceled by user.");
  EXPECT_FALSE(person.Seen()[0].yesNo);
  ASSERT_TRUE(WaitUntil([&] { return Status() == "Ready."; }));
  EXPECT_EQ(person.Seen().size(), 1u);
  EXPECT_EQ(Row(1), "Stopped.");
  // The partial file waits under its .part name for the next run.
  std::string saved = test::ReadFileBytes(m_save / (std::string(kTitle) + ".mp4.part"));
  EXPECT_GT(saved.size(), 0u);
  EXPECT_LT(saved.size(), m_media.size());
}

}  // namespace
}  // namespace tw::ui
