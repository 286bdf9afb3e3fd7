// Whole jobs from the page's Start button to "Ready.", against a watch page and a media stream
// on loopback, with a person at the boxes.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/job_table.h"
#include "core/registry.h"
#include "core/settings.h"
#include "gui_test_support.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "pages/progress_cell.h"
#include "publisher/publisher.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw::ui {
namespace {

using test::BoxPerson;
using test::WaitUntil;

constexpr const char* kTitle = "A Quiet Harbour at Dawn";
constexpr size_t kMediaBytes = 40 * 16384;

class JobPageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
    // Tool fetches, should any job try one, fail at once instead of leaving the machine.
    ASSERT_TRUE(test::SendPublisherToClosedPort());

    m_site.SetTitle(kTitle);
    m_site.SetMediaBytes(kMediaBytes);

    g_appSettings.m_nType.store(1);
    m_single = std::make_unique<CDownloaderPage>();
    m_multiple = std::make_unique<MultipleDownPage>();
    m_single->SetJobList(m_multiple.get());
    m_single->show();
    m_single->AddressEdit()->setText(QString::fromStdString(m_site.WatchUrl()));
    m_single->SaveFolderEdit()->setText(QString::fromStdString(m_save.path()));
  }

  void TearDown() override {
    m_site.HoldMedia(false);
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
  test::WatchSite m_site;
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
  EXPECT_EQ(Row(1), "Done.") << "the row says how the job ended while its box waits";
  EXPECT_EQ(RowPercent(), 100);
  EXPECT_EQ(m_single->QualityList()->currentIndex(), test::kSiteQuality)
      << "the analysis found the site's one stream";
  EXPECT_EQ(test::ReadFileBytes(m_save / (std::string(kTitle) + ".mp4")),
            test::WatchSite::MediaBody(kMediaBytes));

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
  m_site.HoldMedia(true, 16384);  // the first block, then nothing until the stop
  m_single->StartButton()->click();
  ASSERT_TRUE(WaitUntil([&] { return Row(1).rfind("Downloading..", 0) == 0; }));
  m_single->StopButton()->click();
  m_site.HoldMedia(false);

  ASSERT_TRUE(WaitUntil([&] { return !person.Seen().empty(); }));
  EXPECT_EQ(person.Seen()[0].text, "Download canceled by user.");
  EXPECT_FALSE(person.Seen()[0].yesNo);
  ASSERT_TRUE(WaitUntil([&] { return Status() == "Ready."; }));
  EXPECT_EQ(person.Seen().size(), 1u);
  EXPECT_EQ(Row(1), "Stopped.");
  // The partial file waits under its .part name for the next run.
  std::string saved = test::ReadFileBytes(m_save / (std::string(kTitle) + ".mp4.part"));
  EXPECT_GT(saved.size(), 0u);
  EXPECT_LT(saved.size(), kMediaBytes);
}

// Stop is answered at once, from either Stop: the status line and the row say "Stopping…" while
// the job still reports its last step; the end record then says "Stopped." behind the box.
TEST_F(JobPageFixture, StopSaysStoppingAtOnceFromEitherStop) {
  for (const bool fromRow : {false, true}) {
    SCOPED_TRACE(fromRow ? "the row's Stop" : "the page's Stop");
    BoxPerson person;
    person.Hold(true);
    m_site.HoldMedia(true, 16384);  // the first block, then nothing until the stop
    const int row = fromRow ? 1 : 0;
    m_single->StartButton()->click();
    ASSERT_TRUE(WaitUntil([&] {
      m_multiple->FlushRowUpdates();
      QTableWidgetItem* item = m_multiple->JobList()->item(row, 1);
      return item != nullptr && item->text().startsWith(QStringLiteral("Downloading.."));
    }));
    if (fromRow) {
      m_multiple->JobList()->selectRow(row);
      m_multiple->OnStopSelected();
    } else {
      m_single->StopButton()->click();
    }
    // Nothing is waited for: the words are there the moment Stop is pressed.
    EXPECT_EQ(m_single->StatusLine()->text().toStdString(), "Stopping…");
    EXPECT_EQ(m_multiple->JobList()->item(row, 1)->text().toStdString(), "Stopping…");
    m_site.HoldMedia(false);

    ASSERT_TRUE(WaitUntil([&] { return person.OpenCount() == 1; }));
    EXPECT_EQ(person.Seen()[0].text, "Download canceled by user.");
    m_multiple->FlushRowUpdates();
    EXPECT_EQ(m_multiple->JobList()->item(row, 1)->text().toStdString(), "Stopped.");
    EXPECT_EQ(Status(), "Stopped.") << "the box waits; the page already says how it ended";
    person.AnswerOpen([](size_t, const test::SeenBox&) { return IDOK; });
    ASSERT_TRUE(WaitUntil([&] { return Status() == "Ready."; }));
    ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
  }
}

// A failure's box gives its reason beneath its own words, whole, as the row has it; the status
// line keeps the reason after the box is answered, until another job has something to say.
TEST_F(JobPageFixture, AFailuresBoxAndStatusLineGiveItsReason) {
  BoxPerson person;
  person.Hold(true);
  m_site.SetMediaStatus("404 Not Found");
  m_single->StartButton()->click();
  ASSERT_TRUE(WaitUntil([&] { return person.OpenCount() == 1; }));
  const std::string rowText = Row(1);
  ASSERT_EQ(rowText.rfind("Failed: ", 0), 0u) << rowText;
  const std::string boxText = person.Seen()[0].text;
  const size_t gap = boxText.find("\n\n");
  ASSERT_NE(gap, std::string::npos) << boxText;
  EXPECT_TRUE(std::set<std::string>({"Download failed.", "Downloading failed."})
                  .count(boxText.substr(0, gap)))
      << boxText;
  EXPECT_EQ(boxText.substr(gap + 2), rowText) << "the box's own words, then the row's, whole";
  EXPECT_EQ(person.Seen()[0].icon, QMessageBox::Information);
  EXPECT_EQ(Status(), rowText);

  person.AnswerOpen([](size_t, const test::SeenBox&) { return IDOK; });
  ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
  test::Settle();
  EXPECT_EQ(Status(), rowText) << "not \"Ready.\": the reason stays";
  EXPECT_EQ(m_single->StatusLine()->toolTip().toStdString(), rowText);
  EXPECT_FALSE(m_single->StopButton()->isEnabled());

  // The next job speaks over it.
  m_site.SetMediaStatus("200 OK");
  m_single->StartButton()->click();
  EXPECT_EQ(Status(), "Starting Analysis. Please wait..");
  EXPECT_TRUE(m_single->StatusLine()->toolTip().isEmpty());
  ASSERT_TRUE(WaitUntil([&] { return person.OpenCount() == 1; }));
  person.AnswerOpen([](size_t, const test::SeenBox&) { return IDNO; });
  ASSERT_TRUE(WaitUntil([&] { return Status() == "Ready."; }));
}

}  // namespace
}  // namespace tw::ui
