// "Formats...": the dialog with the real downloader tool over a DASH presentation on loopback,
// a tool that never answers, and the page's place for the choice.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/settings.h"
#include "gui_test_support.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "support/dash_site.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "ui/downloader_page.h"
#include "ui/formats_dialog.h"

namespace tw::ui {
namespace {

using test::WaitUntil;

// Puts a folder first on PATH for one test, with the stand-ins written into it.
class PathFirst {
 public:
  PathFirst() : m_oldPath(getenv("PATH")) {
    ::setenv("PATH", (m_dir.path() + ":" + m_oldPath).c_str(), 1);
  }
  ~PathFirst() { ::setenv("PATH", m_oldPath.c_str(), 1); }
  void Add(const std::string& name, const std::string& script) {
    test::WriteFileBytes(m_dir / name, "#!/bin/sh\n" + script);
    ::chmod((m_dir / name).c_str(), 0755);
  }
  std::string operator/(const std::string& name) const { return m_dir / name; }

 private:
  test::TempDir m_dir;
  std::string m_oldPath;
};

int RowWith(const QTableWidget* table, int column, const QString& text) {
  for (int row = 0; row < table->rowCount(); ++row) {
    if (table->item(row, column) != nullptr && table->item(row, column)->text() == text) return row;
  }
  return -1;
}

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
  const int small = RowWith(table, 2, QStringLiteral("160x120"));
  const int large = RowWith(table, 2, QStringLiteral("320x240"));
  const int sound = RowWith(table, 2, QStringLiteral("audio only"));
  ASSERT_GE(small, 0);
  ASSERT_GE(large, 0);
  ASSERT_GE(sound, 0);
  QPushButton* ok = dialog.Buttons()->button(QDialogButtonBox::Ok);
  EXPECT_FALSE(ok->isEnabled()) << "nothing picked yet";

  const auto id = [&](int row) { return table->item(row, 0)->text().toStdString(); };
  struct Row {
    const char* name;
    std::vector<int> rows;
    std::string selection;
  };
  const Row rows[] = {
      {"one format", {large}, id(large)},
      {"picture and sound", {small, sound}, id(small) + "+" + id(sound)},
      {"sound picked first", {sound, small}, id(small) + "+" + id(sound)},
      {"two pictures are no pair", {small, large}, ""},
      {"nothing", {}, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Pick(table, r.rows);
    EXPECT_EQ(dialog.Selection(), r.selection);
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
  const pid_t tool = static_cast<pid_t>(std::atoi(test::ReadFileBytes(path / "pid").c_str()));
  ASSERT_GT(tool, 0);
  EXPECT_TRUE(dialog.Busy());
  EXPECT_EQ(::kill(tool, 0), 0) << "the tool is still thinking";

  dialog.Buttons()->button(QDialogButtonBox::Cancel)->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // Cancel returns once the tool has been ended and reaped.
  errno = 0;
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
  page.AddressEdit()->setText(QStringLiteral("https://video.example/watch?v=1"));
  EXPECT_TRUE(page.FormatsButton()->isVisible());

  page.SetChosenFormat("https://video.example/watch?v=1", "137+140");
  EXPECT_EQ(page.ChosenFormat(), "137+140");
  EXPECT_FALSE(page.QualityList()->isVisible());
  EXPECT_TRUE(page.FormatLabel()->isVisible());
  EXPECT_EQ(page.FormatLabel()->text().toStdString(), "Format: 137+140");

  page.ClearFormatButton()->click();
  EXPECT_EQ(page.ChosenFormat(), "");
  EXPECT_TRUE(page.QualityList()->isVisible());
  EXPECT_FALSE(page.FormatLabel()->isVisible());

  // Another address is another video: its formats are not the ones picked.
  page.SetChosenFormat("https://video.example/watch?v=1", "18");
  page.AddressEdit()->setText(QStringLiteral("https://video.example/watch?v=2"));
  EXPECT_EQ(page.ChosenFormat(), "");
  EXPECT_TRUE(page.QualityList()->isVisible());
}

}  // namespace
}  // namespace tw::ui
