// "Formats...": the dialog with the real downloader tool over a DASH presentation on loopback,
// a tool that never answers, and the page's place for the choice; for a list (a loopback page of
// three clips) the entries to tick, and the ticked ones as jobs of their own.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/job_table.h"
#include "core/settings.h"
#include "dialogs/formats_dialog.h"
#include "gui_test_support.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "support/dash_site.h"
#include "support/list_site.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"

namespace tw::ui {
namespace {

using test::WaitUntil;

// Puts a folder first on PATH for one test, with the stand-ins written into it.
class PathFirst {
 public:
  PathFirst() : m_oldPath(getenv("PATH")) {
    ::setenv("PATH", (m_dir.path() + ":" + m_oldPath).c_str(), 1);
  }
  // The body runs before the members are destroyed, so PATH stops naming the folder while m_dir
  // still exists.
  ~PathFirst() { ::setenv("PATH", m_oldPath.c_str(), 1); }
  void Add(const std::string& name, const std::string& script) {
    // The interpreter line is added here, so callers pass the script's body alone. The mode set
    // next matters: a PATH search does not run a file without the execute bit.
    test::WriteFileBytes(m_dir / name, "#!/bin/sh\n" + script);
    ::chmod((m_dir / name).c_str(), 0755);
  }
  std::string operator/(const std::string& name) const { return m_dir / name; }

 private:
  test::TempDir m_dir;
  std::string m_oldPath;
};

// Compares the whole cell text and skips cells without an item. The first match wins; -1 means no
// such row, so callers check the result before using it as an index.
int RowWith(const QTableWidget* table, int column, const QString& text) {
  for (int row = 0; row < table->rowCount(); ++row) {
    if (table->item(row, column) != nullptr && table->item(row, column)->text() == text) return row;
  }
  return -1;
}

// Goes through the selection model because its Select flag adds to what is already selected, so
// several rows can be picked in a chosen order. Clearing first keeps one case's rows out of the
// next, and an empty list leaves nothing selected.
void Pick(QTableWidget* table, const std::vector<int>& rows) {
  table->clearSelection();
  for (int row : rows) {
    table->selectionModel()->select(table->model()->index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

TEST(FormatsDialog, ListsTheToolsFormatsAndTakesOneOrAPair) {
  test::ScopedUserDirs user;
  test::DashSite site;
  ASSERT_TRUE(site.Made());
  // This test runs the real tool, so without it on PATH it stops here instead of failing later in
  // the wait.
  ASSERT_FALSE(FindOnPath("yt-dlp").empty());

  const auto start = std::chrono::steady_clock::now();
  FormatsDialog dialog(site.ManifestUrl());
  dialog.show();
  EXPECT_TRUE(dialog.BusyBar()->isVisible()) << "the bar says the tool is at work";
  ASSERT_TRUE(WaitUntil([&] { return !dialog.Busy(); }));
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf(
      "Formats... to the list on loopback took %lld ms\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));

  QTableWidget* table = dialog.Table();
  ASSERT_EQ(table->rowCount(), 3) << dialog.Message()->text().toStdString();
  EXPECT_FALSE(dialog.BusyBar()->isVisible());
  // Rows are found by their resolution text, so the test does not depend on the order in which the
  // formats are listed.
  const int small = RowWith(table, 2, QStringLiteral("160x120"));
  const int large = RowWith(table, 2, QStringLiteral("320x240"));
  const int sound = RowWith(table, 2, QStringLiteral("audio only"));
  ASSERT_GE(small, 0);
  ASSERT_GE(large, 0);
  ASSERT_GE(sound, 0);
  QPushButton* ok = dialog.Buttons()->button(QDialogButtonBox::Ok);
  EXPECT_FALSE(ok->isEnabled()) << "nothing picked yet";

  // Column 0 holds the tool's own name for a format. The expected strings are built from it, so no
  // format name is fixed in the test.
  const auto id = [&](int row) { return table->item(row, 0)->text().toStdString(); };
  struct Row {
    const char* name;
    std::vector<int> rows;
    std::string selection;
    std::string reads;  // as the page's label shows it
  };
  // A pair reads picture first whichever was picked first: small then sound and sound then small
  // both give id(small)+id(sound). Two pictures give an empty selection, the same as picking
  // nothing.
  const Row rows[] = {
      {"one format", {large}, id(large), "240p (" + id(large) + ")"},
      {"picture and sound",
       {small, sound},
       id(small) + "+" + id(sound),
       "120p + audio (" + id(small) + "+" + id(sound) + ")"},
      {"sound picked first",
       {sound, small},
       id(small) + "+" + id(sound),
       "120p + audio (" + id(small) + "+" + id(sound) + ")"},
      {"sound alone", {sound}, id(sound), "audio (" + id(sound) + ")"},
      {"two pictures are no pair", {small, large}, "", ""},
      {"nothing", {}, "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Pick(table, r.rows);
    EXPECT_EQ(dialog.Selection(), r.selection);
    EXPECT_EQ(dialog.SelectionText().toStdString(), r.reads);
    // OK follows the selection: with two pictures picked, rows are highlighted but the selection
    // is empty, so the button must stay disabled.
    EXPECT_EQ(ok->isEnabled(), !r.selection.empty());
  }
}

TEST(FormatsDialog, CancelEndsAToolThatNeverAnswers) {
  test::ScopedUserDirs user;
  PathFirst path;
  // It answers the version question at once, then writes its process id and waits for ever.
  path.Add("yt-dlp",
           "[ \"$1\" = --version ] && { echo 2023.03.04; exit 0; }\n"
           "echo $$ > '" +
               (path / "pid") + "'\nexec sleep 600\n");

  FormatsDialog dialog("https://video.example/watch?v=1");
  dialog.show();
  ASSERT_TRUE(WaitUntil([&] { return FileExists(path / "pid"); }));
  // The script ends in exec, so sleep takes over the shell's process id and the number in the file
  // names the process that has to be ended.
  const pid_t tool = static_cast<pid_t>(std::atoi(test::ReadFileBytes(path / "pid").c_str()));
  // atoi gives 0 for text that is no number, and kill with 0 addresses the test's own process
  // group, so the id must be positive before it is used.
  ASSERT_GT(tool, 0);
  EXPECT_TRUE(dialog.Busy());
  // Signal 0 delivers nothing; it just reports whether the process exists.
  EXPECT_EQ(::kill(tool, 0), 0) << "the tool is still thinking";

  dialog.Buttons()->button(QDialogButtonBox::Cancel)->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // Cancel returns once the tool has been ended and reaped.
  errno = 0;
  // A process that was killed but not yet reaped still accepts signal 0. Getting -1 with ESRCH
  // therefore shows that it was reaped as well as ended.
  EXPECT_EQ(::kill(tool, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

TEST(FormatsDialog, TheChosenFormatTakesTheQualityListsPlaceUntilCleared) {
  // The page reads the mode as it is built; the setting is put back for the tests after this.
  const int savedType = g_appSettings.m_nType.load();
  g_appSettings.m_nType.store(1);
  CDownloaderPage page;
  g_appSettings.m_nType.store(savedType);
  page.show();
  // The choice belongs to an address, so the box must hold the same one that SetChosenFormat is
  // given below.
  page.AddressEdit()->setText(QStringLiteral("https://video.example/watch?v=1"));
  EXPECT_TRUE(page.FormatsButton()->isVisible());

  page.SetChosenFormat("https://video.example/watch?v=1", "137+140");
  EXPECT_EQ(page.ChosenFormat(), "137+140");
  EXPECT_FALSE(page.QualityList()->isVisible());
  EXPECT_TRUE(page.FormatLabel()->isVisible());
  EXPECT_EQ(page.FormatLabel()->text().toStdString(), "Format: 137+140")
      << "the tool's names alone where the formats are not known";
  page.SetChosenFormat("https://video.example/watch?v=1", "137+140",
                       QStringLiteral("480p + audio (137+140)"));
  EXPECT_EQ(page.ChosenFormat(), "137+140") << "the tool still gets its names";
  EXPECT_EQ(page.FormatLabel()->text().toStdString(), "Format: 480p + audio (137+140)");

  page.ClearFormatButton()->click();
  EXPECT_EQ(page.ChosenFormat(), "");
  EXPECT_TRUE(page.QualityList()->isVisible());
  EXPECT_FALSE(page.FormatLabel()->isVisible());

  // Another address is another video: its formats are not the ones picked.
  page.SetChosenFormat("https://video.example/watch?v=1", "18");
  // The choice was set again just before because the clear button had dropped the earlier one;
  // here the changed address alone has to drop it.
  page.AddressEdit()->setText(QStringLiteral("https://video.example/watch?v=2"));
  EXPECT_EQ(page.ChosenFormat(), "");
  EXPECT_TRUE(page.QualityList()->isVisible());
}

// Returns zero-based rows in ascending order, so results compare directly with a written list. A
// partly checked box does not count.
std::vector<int> Ticked(const QTableWidget* entries) {
  std::vector<int> rows;
  for (int row = 0; row < entries->rowCount(); ++row) {
    if (entries->item(row, 0)->checkState() == Qt::Checked) rows.push_back(row);
  }
  return rows;
}

TEST(FormatsDialog, AListOffersItsEntriesToTick) {
  test::ScopedUserDirs user;
  test::ListSite site;
  ASSERT_TRUE(site.Made());
  ASSERT_FALSE(FindOnPath("yt-dlp").empty());

  const auto start = std::chrono::steady_clock::now();
  FormatsDialog dialog(site.PageUrl());
  dialog.show();
  ASSERT_TRUE(WaitUntil([&] { return !dialog.Busy(); }));
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf(
      "Formats... to a list's entries on loopback took %lld ms\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));

  ASSERT_TRUE(dialog.IsList()) << dialog.Message()->text().toStdString();
  EXPECT_FALSE(dialog.Table()->isVisible()) << "a list has entries, not formats";
  EXPECT_FALSE(dialog.FollowButton()->isVisible()) << "no follower given, no Follow";
  QTableWidget* entries = dialog.Entries();
  ASSERT_TRUE(entries->isVisible());
  ASSERT_EQ(entries->rowCount(), 3);
  // Rows count from 0 and entries from 1: row 0 must read "Three clips (1)" under the header "1".
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const std::string number = std::to_string(row + 1);
    EXPECT_EQ(entries->item(row, 0)->text().toStdString(), "Three clips (" + number + ")");
    EXPECT_EQ(entries->verticalHeaderItem(row)->text().toStdString(), number);
  }
  QPushButton* ok = dialog.Buttons()->button(QDialogButtonBox::Ok);
  EXPECT_TRUE(Ticked(entries).empty()) << "nothing ticked before the user says so";
  EXPECT_FALSE(ok->isEnabled());

  struct Row {
    const char* name;
    std::function<void()> act;
    std::vector<int> ticked;
  };
  // The order matters, as each case starts from the ticks the last one left. "1-" keeps {1, 2}
  // from "2-3"; "3,7" ticks row 2 and ignores 7; the tick by hand then adds row 0, giving {0, 2}.
  // The textEdited signal is emitted directly because setText would not raise it.
  const Row rows[] = {
      {"All", [&] { dialog.AllButton()->click(); }, {0, 1, 2}},
      {"None", [&] { dialog.NoneButton()->click(); }, {}},
      {"a range", [&] { dialog.RangeEdit()->textEdited(QStringLiteral("2-3")); }, {1, 2}},
      {"a range being typed changes nothing",
       [&] { dialog.RangeEdit()->textEdited(QStringLiteral("1-")); },
       {1, 2}},
      {"numbers past the list",
       [&] { dialog.RangeEdit()->textEdited(QStringLiteral("3,7")); },
       {2}},
      {"a box ticked by hand", [&] { entries->item(0, 0)->setCheckState(Qt::Checked); }, {0, 2}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.act();
    EXPECT_EQ(Ticked(entries), r.ticked);
    EXPECT_EQ(ok->isEnabled(), !r.ticked.empty());
  }
  // Rows 0 and 2 are still ticked from the last case, which makes clips 1 and 3.
  EXPECT_EQ(dialog.TickedAddresses(), (std::vector<std::string>{site.ClipUrl(1), site.ClipUrl(3)}));
  EXPECT_EQ(dialog.Selection(), "");
}

TEST(FormatsDialog, TwoTickedEntriesOfThreeBecomeTwoJobs) {
  // The job count is shared by the whole process, so a job left from an earlier test could take
  // the one slot this test counts on.
  ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
  test::ScopedUserDirs user;
  test::ListSite site;
  ASSERT_TRUE(site.Made());
  test::TempDir save;
  test::BoxPerson person;  // a job's closing question is answered at once
  // One at a time: the second entry waits for the first. The setting is put back however the
  // test ends.
  struct LimitBack {
    // Read when limitBack is constructed, so the object must stand before the store of 1 below.
    int saved = g_appSettings.m_nDownloadsAtOnce.load();
    ~LimitBack() { g_appSettings.m_nDownloadsAtOnce.store(saved); }
  } limitBack;
  g_appSettings.m_nDownloadsAtOnce.store(1);
  CDownloaderPage page;
  MultipleDownPage multiple;
  // Ties the page to the list in which the ticked entries must appear as jobs.
  page.SetJobList(&multiple);
  page.SaveFolderEdit()->setText(QString::fromStdString(save.path()));
  page.show();
  page.AddressEdit()->setText(QString::fromStdString(site.PageUrl()));

  // The dialog is modal: the person at it ticks the first and the last entry once it has them.
  bool answered = false;
  QTimer atTheDialog;
  // The click on Formats does not return while the dialog is open, so the answers come from this
  // timer, which fires inside the dialog's own event loop. Ticks before the dialog is up or while
  // it is busy do nothing, and the flag keeps a later tick from answering twice.
  QObject::connect(&atTheDialog, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<FormatsDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->Busy() || answered) return;
    answered = true;
    // Without this check a shorter list would have no item at row 2 to tick.
    if (dialog->Entries()->rowCount() == 3) {
      dialog->Entries()->item(0, 0)->setCheckState(Qt::Checked);
      dialog->Entries()->item(2, 0)->setCheckState(Qt::Checked);
    }
    dialog->Buttons()->button(QDialogButtonBox::Ok)->click();
  });
  atTheDialog.start(20);
  page.FormatsButton()->click();
  atTheDialog.stop();
  ASSERT_TRUE(answered);

  ASSERT_EQ(multiple.RowCount(), 2);
  std::vector<std::string> addresses;
  // Ids are walked in the queue's order, so the comparison also checks that the jobs keep the
  // order of the list.
  for (int64_t id : multiple.Queue().Ids()) addresses.push_back(multiple.Queue().Find(id)->address);
  EXPECT_EQ(addresses, (std::vector<std::string>{site.ClipUrl(1), site.ClipUrl(3)}));
  const StoredJob* second = multiple.Queue().Find(multiple.JobOfRow(1));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->state, StoredJobState::kQueued) << "beyond the one free slot it waits";
  EXPECT_EQ(page.ChosenFormat(), "") << "entries are no format";

  // Both run to their end before the page and the site go.
  ASSERT_TRUE(WaitUntil(
      [&] {
        // A failed job counts as ended too, so a failure ends the wait early and the loop below
        // can show its reason. The active count must also reach 0, because a job's final state
        // alone does not show that its worker has let go.
        for (int64_t id : multiple.Queue().Ids()) {
          const StoredJobState state = multiple.Queue().Find(id)->state;
          if (state != StoredJobState::kDone && state != StoredJobState::kFailed) return false;
        }
        return g_nActiveJobs.load() == 0;
      },
      120));
  for (int64_t id : multiple.Queue().Ids()) {
    const StoredJob* job = multiple.Queue().Find(id);
    SCOPED_TRACE(job->address);
    EXPECT_EQ(job->state, StoredJobState::kDone) << job->reason;
  }
}

}  // namespace
}  // namespace tw::ui
