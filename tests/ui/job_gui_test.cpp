// Whole jobs from the page's Start button to "Ready.", against a watch page and a media stream
// on loopback, with a person at the boxes.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <set>
#include <string>

#include "core/job_table.h"
#include "core/registry.h"
#include "core/settings.h"
#include "gui_test_support.h"
#include "linux/notifications.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "pages/progress_cell.h"
#include "publisher/publisher.h"
#include "support/raw_server.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw::ui {
namespace {

using test::BoxPerson;
using test::WaitUntil;

constexpr const char* kTitle = "A Quiet Harbour at Dawn";
// 655360 bytes in all. The stop test lets 16384 of them through, a fortieth, so its download
// cannot be complete.
constexpr size_t kMediaBytes = 40 * 16384;

class JobPageFixture : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test's body, but TearDown still runs. The mode is stored before
  // the pages are made because the downloader page reads it while it is built.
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

  // The media is released first: a test that failed while holding it would leave its job waiting,
  // and the count would not reach zero. The wait keeps the pages and the site alive until the job
  // has ended.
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
    return 0 < m_multiple->RowCount() ? m_multiple->CellText(0, column).toStdString() : "<no row>";
  }
  int RowPercent() {
    m_multiple->FlushRowUpdates();
    return 0 < m_multiple->RowCount() ? m_multiple->CellPercent(0) : -1;
  }

  // Members are destroyed in reverse order, so both pages go before the site and the save folder
  // they use.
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
  // Only the start of the text is compared, as what follows may vary. Waiting for it makes the
  // stop land in the download and not in the analysis.
  ASSERT_TRUE(WaitUntil([&] { return Row(1).rfind("Downloading..", 0) == 0; }));
  m_single->StopButton()->click();
  // Released only after the stop; the other way round, the rest of the media could arrive and
  // leave no partial file.
  m_site.HoldMedia(false);

  ASSERT_TRUE(WaitUntil([&] { return !person.Seen().empty(); }));
  EXPECT_EQ(person.Seen()[0].text, "Download canceled by user.");
  EXPECT_FALSE(person.Seen()[0].yesNo);
  ASSERT_TRUE(WaitUntil([&] { return Status() == "Ready."; }));
  // Counted once the page is ready again, so a second box shown on the way there would be noticed.
  EXPECT_EQ(person.Seen().size(), 1u);
  EXPECT_EQ(Row(1), "Stopped.");
  // The partial file waits under its .part name for the next run.
  std::string saved = test::ReadFileBytes(m_save / (std::string(kTitle) + ".mp4.part"));
  // How much was written before the stop is not fixed, so only the bounds are checked: more than
  // nothing, less than 655360 bytes.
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
      return row < m_multiple->RowCount() &&
             m_multiple->CellText(row, 1).startsWith(QStringLiteral("Downloading.."));
    }));
    if (fromRow) {
      m_multiple->SelectRow(row);
      m_multiple->OnStopSelected();
    } else {
      m_single->StopButton()->click();
    }
    // Nothing is waited for: the words are there the moment Stop is pressed.
    EXPECT_EQ(m_single->StatusLine()->text().toStdString(), "Stopping…");
    EXPECT_EQ(m_multiple->CellText(row, 1).toStdString(), "Stopping…");
    m_site.HoldMedia(false);

    ASSERT_TRUE(WaitUntil([&] { return person.OpenCount() == 1; }));
    EXPECT_EQ(person.Seen()[0].text, "Download canceled by user.");
    m_multiple->FlushRowUpdates();
    EXPECT_EQ(m_multiple->CellText(row, 1).toStdString(), "Stopped.");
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

// An address with a password never shows it: not in the status lines a job goes through, its
// boxes, its row, nor the notification about its end, whether the job delivers, the server
// refuses or the tool fails with a line that quotes the address.
TEST_F(JobPageFixture, APasswordInTheAddressIsShownNowhere) {
  const std::string media(30000, 'm');
  test::RawServer server([&](test::RawConnection& c) {
    const std::string path = c.Path();
    auto reply = [&](const std::string& status, const std::string& type, const std::string& body) {
      c.Send("HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Type: " + type +
             "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    };
    if (path == "/clip.mp4") return reply("200 OK", "video/mp4", media);
    if (path == "/gone.mp4") return reply("404 Not Found", "text/html", "<html>gone</html>");
    reply("200 OK", "text/html", "<html>no stream here</html>");
  });
  const std::string secret = "s3cr3tpass";
  const std::string base =
      "http://viewer:" + secret + "@127.0.0.1:" + std::to_string(server.port());
  // A tool that fails saying the address it was given, password and all.
  test::TempDir bin;
  test::WriteFileBytes(bin / "yt-dlp",
                       "#!/bin/sh\n[ \"$1\" = --version ] && { echo 2023.03.04; "
                       "exit 0; }\necho 'ERROR: [generic] Unable to download "
                       "webpage: HTTP Error 403: Forbidden (" +
                           base + "/watch)' >&2\nexit 1\n");
  ::chmod((bin / "yt-dlp").c_str(), 0755);
  const std::string pathWas = getenv("PATH");
  ::setenv("PATH", (bin.path() + ":" + pathWas).c_str(), 1);

  struct Row {
    const char* name;
    std::string path;
    bool done;
  };
  const Row rows[] = {{"the file is delivered", "/clip.mp4", true},
                      {"the server refuses the file", "/gone.mp4", false},
                      {"the tool fails quoting the address", "/watch", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    BoxPerson person;
    person.Hold(true);
    std::vector<std::string> seen;  // every text a person could read, with where it was
    const auto statusSeen = QObject::connect(
        m_single.get(), &CDownloaderPage::StatusLineSet,
        [&](const QString& text) { seen.push_back("status line: " + text.toStdString()); });
    const auto endSeen =
        QObject::connect(m_single.get(), &CDownloaderPage::JobEnded, [&](const JobEnd& end) {
          const NotificationText note = NotificationFor(end);
          seen.push_back("notification: " + note.summary.toStdString() + " / " +
                         note.body.toStdString());
        });
    m_single->AddressEdit()->setText(QString::fromStdString(base + r.path));
    m_single->StartButton()->click();
    // The status line as it is painted, too, each time the wait looks.
    ASSERT_TRUE(WaitUntil([&] {
      seen.push_back("status shown: " + Status());
      return person.OpenCount() == 1;
    }));
    for (const test::SeenBox& box : person.Seen()) seen.push_back("box: " + box.text);
    m_multiple->FlushRowUpdates();
    for (int row = 0; row < m_multiple->RowCount(); ++row) {
      for (int column = 0; column < 3; ++column) {
        seen.push_back("row: " + m_multiple->CellText(row, column).toStdString() + " / " +
                       m_multiple->CellToolTip(row, column).toStdString());
      }
    }
    seen.push_back("status tip: " + m_single->StatusLine()->toolTip().toStdString());
    person.AnswerOpen([](size_t, const test::SeenBox& box) { return box.yesNo ? IDNO : IDOK; });
    ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
    QObject::disconnect(statusSeen);
    QObject::disconnect(endSeen);

    EXPECT_EQ(person.Seen()[0].yesNo, r.done) << person.Seen()[0].text;
    EXPECT_GT(seen.size(), 4u);
    for (const std::string& text : seen) EXPECT_EQ(text.find(secret), std::string::npos) << text;
    if (!r.done) {
      EXPECT_NE(std::find_if(seen.begin(), seen.end(),
                             [](const std::string& text) {
                               return text.find("viewer:***@") != std::string::npos ||
                                      text.find("404") != std::string::npos;
                             }),
                seen.end())
          << "the reason is shown, with the address masked where it names one";
    }
  }
  ::setenv("PATH", pathWas.c_str(), 1);
  server.Stop();
}

}  // namespace
}  // namespace tw::ui
