#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "core/job_table.h"
#include "core/settings.h"
#include "gui_test_support.h"
#include "net/page_messages.h"
#include "net/web_grab.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "pages/progress_cell.h"

namespace tw::ui {
namespace {

class MultipleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_single.SetJobList(&m_multiple);
    // A job on slot 3 that has ended, another job on slot 5, then a new job on slot 3 again.
    m_multiple.AddJobRow("old on three.mp4", 3);
    // The update is still waiting when EndJobRow comes: the end has to take it in, so row 0
    // finishes with "Done." and a bar at 70, as a later test expects.
    m_multiple.UpdateJobRow("Downloading..   Read 7 Bytes", 70, 3);
    m_multiple.EndJobRow(3, "Done.");
    m_multiple.AddJobRow("five.mp4", 5);
    // Rows are now 0 for slot 3 (ended), 1 for slot 5 and 2 for slot 3 (running); the tests rely
    // on these positions.
    m_multiple.AddJobRow("new on three.mp4", 3);
    for (int slot = 0; slot < MAX_JOBS; ++slot) g_aJobSlots[slot].m_bCancel.store(0);
  }
  void TearDown() override {
    for (int slot = 0; slot < MAX_JOBS; ++slot) g_aJobSlots[slot].m_bCancel.store(0);
  }

  QTableView* List() { return m_multiple.JobList(); }
  std::string Cell(int row, int column) {
    m_multiple.FlushRowUpdates();
    return m_multiple.CellText(row, column).toStdString();
  }
  int Percent(int row) {
    m_multiple.FlushRowUpdates();
    return m_multiple.CellPercent(row);
  }
  void Select(int row) { m_multiple.SelectRow(row); }

  CDownloaderPage m_single;
  MultipleDownPage m_multiple;
};

TEST_F(MultipleFixture, ColumnsAndNewRows) {
  const char* headers[] = {"Video", "Status", "Progress"};
  const int widths[] = {-1, 239, 120};  // Video: what the others leave (see below)
  ASSERT_EQ(List()->model()->columnCount(), 3);
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(headers[column]);
    EXPECT_EQ(List()->model()->headerData(column, Qt::Horizontal).toString().toStdString(),
              headers[column]);
    if (widths[column] > 0) {
      EXPECT_EQ(List()->columnWidth(column), widths[column]);
    }
  }
  EXPECT_EQ(List()->verticalHeader()->width(), 30);
  EXPECT_EQ(List()->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(Cell(1, 0), "five.mp4");
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(Percent(1), 0);
  EXPECT_EQ(m_multiple.CellData(1, 2, kProgressMaxRole).toInt(), 100);
}

// A row named by its address, as a job is until it names its file, shows no password.
TEST_F(MultipleFixture, ARowNamedByItsAddressShowsNoPassword) {
  m_multiple.AddJobRow("http://user:s3cret@host.example/clip.mp4", 7);
  EXPECT_EQ(Cell(m_multiple.RowCount() - 1, 0), "http://user:***@host.example/clip.mp4");
}

// The Video column takes the width the other two leave, at any size, so no empty column
// trails Progress and a wide window shows whole names and addresses; what the Status cell cannot
// show is in the row's tooltip, whole.
TEST_F(MultipleFixture, VideoTakesTheFreeWidthAndTheRowsTooltipHoldsItWhole) {
  int videoBefore = 0;
  for (int width : {560, 900, 1400}) {
    SCOPED_TRACE(width);
    m_multiple.resize(width, 300);
    m_multiple.show();
    ASSERT_TRUE(test::WaitUntil([&] { return m_multiple.isVisible(); }));
    QCoreApplication::processEvents();
    QHeaderView* header = List()->horizontalHeader();
    EXPECT_EQ(List()->columnWidth(1), 239);
    EXPECT_EQ(List()->columnWidth(2), 120);
    EXPECT_EQ(List()->columnWidth(0), List()->viewport()->width() - 239 - 120);
    EXPECT_GE(List()->columnWidth(0), 162);
    EXPECT_GT(List()->columnWidth(0), videoBefore) << "a wider window, a wider Video column";
    videoBefore = List()->columnWidth(0);
    EXPECT_EQ(header->sectionViewportPosition(2) + header->sectionSize(2),
              List()->viewport()->width());
  }
  const std::string running =
      "Downloading..   Read 48.1 MBytes (2860.4 KB/s) and a good deal more text than fits";
  m_multiple.UpdateJobRow(running, 40, 5);
  m_multiple.FlushRowUpdates();
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(m_multiple.CellToolTip(1, column).toStdString(), running);
  }
  const std::string failed =
      "Failed: The server answered 404 instead of sending the file. Nothing was saved.";
  m_multiple.EndJobRow(5, failed);
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(m_multiple.CellToolTip(1, column).toStdString(), failed);
  }
  m_multiple.hide();
}

TEST_F(MultipleFixture, UpdatesReachTheRunningRowOfTheSlot) {
  struct Row {
    const char* name;
    const char* text;
    int percent;
    int slot;
    const char* newThree;  // text of the new row on slot 3
    int newPercent;
  };
  // The rows build on each other: the 42 set by the first is what the second and third must leave
  // alone, and the 77 sent to slot 9 must not show up.
  const Row rows[] = {
      {"progress into the slot's running row", "Downloading..   Read 42 Bytes", 42, 3,
       "Downloading..   Read 42 Bytes", 42},
      {"-1 changes only the text", "Download completed", -1, 3, "Download completed", 42},
      {"a slot without a row changes nothing", "lost", 77, 9, "Download completed", 42},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m_multiple.UpdateJobRow(row.text, row.percent, row.slot);
    EXPECT_EQ(Cell(2, 1), row.newThree);
    EXPECT_EQ(Percent(2), row.newPercent);
    EXPECT_EQ(Cell(0, 1), "Done.") << "the finished row of the same slot keeps its end";
    EXPECT_EQ(Percent(0), 70);
    EXPECT_EQ(Cell(1, 1), "");
  }
}

// A job's end gives its row its final state, whatever the row showed last, and unties it: the
// slot's next job gets its own row and nothing reaches the old one.
TEST_F(MultipleFixture, EachJobsEndGivesItsRowAFinalState) {
  struct Row {
    const char* name;
    JobOutcome outcome;
    const char* reason;
    const char* finalText;
  };
  const Row rows[] = {
      {"delivered", JobOutcome::kDone, "", "Done."},
      {"failed with the transfer's error", JobOutcome::kFailed,
       "The requested URL returned error: 404", "Failed: The requested URL returned error: 404"},
      {"failed without a reason", JobOutcome::kFailed, "", "Failed."},
      {"stopped", JobOutcome::kStopped, "", "Stopped."},
  };
  const int slot = 12;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int rowIndex = m_multiple.RowCount();
    m_multiple.AddJobRow(std::string(row.name) + ".mp4", slot);
    m_multiple.UpdateJobRow("Download completed, Converting audio.. Please wait.", 64, slot);
    JobEnd end;
    end.outcome = row.outcome;
    end.reason = row.reason;
    end.slot = slot;
    m_single.AnnounceJobEnd(end);
    EXPECT_EQ(Cell(rowIndex, 1), row.finalText) << "said as the job ends, before its box";
    m_single.OnJobFinished(slot, row.outcome);
    EXPECT_EQ(Cell(rowIndex, 1), row.finalText);
    EXPECT_EQ(Percent(rowIndex), 64) << "the bar stays where the job left it";

    m_multiple.UpdateJobRow("Analyse the video page, please wait..", -1, slot);
    EXPECT_EQ(Cell(rowIndex, 1), row.finalText) << "the slot's next job does not reach it";
  }
}

TEST_F(MultipleFixture, UpdatesCollectedBeforeARowExistsDoNotReachIt) {
  // This update is not flushed before the row is added, so it would land in the new row if it were
  // kept for the slot.
  m_multiple.UpdateJobRow("Analyse the video page, please wait..", -1, 11);
  m_multiple.AddJobRow("eleven.mp4", 11);
  EXPECT_EQ(Cell(3, 1), "");
  m_multiple.UpdateJobRow("Downloading..   Read 1 Bytes", 1, 11);
  EXPECT_EQ(Cell(3, 1), "Downloading..   Read 1 Bytes");
}

TEST_F(MultipleFixture, StopAndDeleteActOnTheSelectedRow) {
  m_multiple.OnDeleteSelected();
  EXPECT_EQ(m_multiple.RowCount(), 3) << "nothing selected: nothing happens";

  Select(1);
  m_multiple.OnStopSelected();
  EXPECT_EQ(g_aJobSlots[5].m_bCancel.load(), 1);
  EXPECT_EQ(m_multiple.RowCount(), 3) << "Stop keeps the row";

  // The finished row of slot 3: its job is over, and the job now running in slot 3 is another.
  Select(0);
  m_multiple.OnStopSelected();
  m_multiple.OnDeleteSelected();
  EXPECT_EQ(g_aJobSlots[3].m_bCancel.load(), 0);
  ASSERT_EQ(m_multiple.RowCount(), 2);
  EXPECT_EQ(Cell(0, 0), "five.mp4");
  EXPECT_TRUE(List()->selectionModel()->selectedRows().isEmpty()) << "nothing selected itself";
  m_multiple.OnDeleteSelected();
  EXPECT_EQ(m_multiple.RowCount(), 2) << "so a second Delete does nothing";

  Select(1);
  m_multiple.OnDeleteSelected();
  EXPECT_EQ(g_aJobSlots[3].m_bCancel.load(), 1) << "the running job of slot 3";
  ASSERT_EQ(m_multiple.RowCount(), 1);
  m_multiple.UpdateJobRow("again", 10, 3);
  EXPECT_EQ(Cell(0, 1), "Stopping…") << "its later events find no row (five's was stopped)";
}

// Status and Progress keep the widths the user dragged them to, into the next run's list; a kept
// value that cannot be the user's leaves the first widths.
TEST(MultipleColumns, TheWidthsTheUserGaveAreKeptForTheNextList) {
  {
    MultipleDownPage page;
    page.resize(900, 300);
    QHeaderView* header = page.JobList()->horizontalHeader();
    header->resizeSection(1, 310);  // what a drag of the header's edge does
    header->resizeSection(2, 95);
    EXPECT_EQ(g_appSettings.m_strListColumns.Get(), "310 95");
  }
  struct Case {
    const char* kept;
    int status;
    int progress;
  };
  const Case cases[] = {
      {"310 95", 310, 95}, {"", 239, 120},          {"310", 239, 120},       {"a b", 239, 120},
      {"0 95", 239, 95},   {"310 99999", 310, 120}, {"310 95 40", 239, 120}, {" 200  80 ", 200, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    g_appSettings.m_strListColumns.Set(c.kept);
    MultipleDownPage page;
    page.resize(900, 300);
    page.show();
    ASSERT_TRUE(test::WaitUntil([&] { return page.isVisible(); }));
    QCoreApplication::processEvents();
    QTableView* list = page.JobList();
    EXPECT_EQ(list->columnWidth(1), c.status);
    EXPECT_EQ(list->columnWidth(2), c.progress);
    EXPECT_EQ(list->columnWidth(0), list->viewport()->width() - c.status - c.progress)
        << "Video takes what is left";
  }
  g_appSettings.m_strListColumns.Set("");
}

// What the keyboard opened: the menu's place and which of its entries could be chosen.
struct SeenMenu {
  bool opened = false;
  QPoint place;
  std::vector<std::string> enabled;
};

// Sends `event` to the list and records the row menu it opens, closing it again.
SeenMenu MenuFrom(MultipleDownPage& page, QEvent& event) {
  SeenMenu seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QMenu* menu = page.OpenRowMenu();
    if (menu == nullptr || !menu->isVisible()) return;
    seen.opened = true;
    seen.place = menu->pos();
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator() && action->isEnabled())
        seen.enabled.push_back(action->text().toStdString());
    }
    menu->close();
  });
  poll.start();
  QCoreApplication::sendEvent(page.JobList(), &event);
  return seen;
}

TEST_F(MultipleFixture, ShiftF10AndTheMenuKeyOpenTheCurrentRowsMenuBesideIt) {
  m_multiple.resize(700, 300);
  m_multiple.show();
  test::Settle();
  List()->setFocus();
  // The second row (five.mp4, running), its Video cell's place on the screen.
  m_multiple.SetCurrentRow(1, true);
  const QRect cell = List()->visualRect(m_multiple.IndexOf(1, 0));
  const QRect cellOnScreen(List()->viewport()->mapToGlobal(cell.topLeft()), cell.size());

  struct Case {
    const char* name;
    std::function<std::unique_ptr<QEvent>()> make;
    bool opens;
  };
  const Case cases[] = {
      {"Shift+F10",
       [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier); },
       true},
      {"Menu key",
       [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier); },
       true},
      {"a keyboard menu request at the pointer, far from the row",
       [] {
         return std::make_unique<QContextMenuEvent>(QContextMenuEvent::Keyboard, QPoint(5, 250),
                                                    QPoint(5, 250));
       },
       true},
      {"F10 alone",
       [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier); },
       false},
      {"Ctrl+F10",
       [] {
         return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_F10, Qt::ControlModifier);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List()->clearSelection();
    m_multiple.SetCurrentRow(1, false);
    std::unique_ptr<QEvent> event = c.make();
    const SeenMenu seen = MenuFrom(m_multiple, *event);
    EXPECT_EQ(seen.opened, c.opens);
    if (!seen.opened) continue;
    EXPECT_TRUE(cellOnScreen.contains(seen.place))
        << "at " << seen.place.x() << "," << seen.place.y();
    // The running job's row: it can be stopped and removed, not retried.
    EXPECT_EQ(seen.enabled,
              (std::vector<std::string>{"Stop", "Remove from list", "Clear finished"}));
    EXPECT_EQ(m_multiple.CurrentRow(), 1);
    ASSERT_EQ(List()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(List()->selectionModel()->selectedRows().first().row(), 1)
        << "the menu's entries act on the row it was opened for";
  }

  // No current row: the menu has only what needs none.
  List()->setCurrentIndex(QModelIndex());
  List()->clearSelection();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
  const SeenMenu seen = MenuFrom(m_multiple, key);
  EXPECT_TRUE(seen.opened);
  EXPECT_EQ(seen.enabled, (std::vector<std::string>{"Clear finished"}));
}

TEST_F(MultipleFixture, OpenShowsTheSinglePagesFolder) {
  m_single.SaveFolderEdit()->setText(QStringLiteral("/tmp/typed but not saved"));
  // The folder is read from the field as it stands, so text not yet saved counts. The opener only
  // records it, so the path need not exist.
  size_t before = test::OpenedTargets().size();
  m_multiple.OnOpenFolder();
  ASSERT_EQ(test::OpenedTargets().size(), before + 1);
  EXPECT_EQ(test::OpenedTargets().back(), "/tmp/typed but not saved");
}

// A stopped row says "Stopping…" at once and keeps saying it while the job reports its last
// steps; its end gives it the final word, and the slot's next job is shown as usual.
TEST_F(MultipleFixture, StopSaysStoppingUntilTheJobsEnd) {
  m_multiple.UpdateJobRow("Downloading..   Read 5 Bytes", 40, 5);
  Select(1);
  m_multiple.OnStopSelected();
  EXPECT_EQ(m_multiple.CellText(1, 1).toStdString(), "Stopping…") << "without a flush";
  m_multiple.UpdateJobRow("Downloading..   Read 6 Bytes", 50, 5);
  EXPECT_EQ(Cell(1, 1), "Stopping…");
  EXPECT_EQ(Percent(1), 40);
  m_multiple.EndJobRow(5, "Stopped.");
  EXPECT_EQ(Cell(1, 1), "Stopped.");
  m_multiple.AddJobRow("next on five.mp4", 5);
  m_multiple.UpdateJobRow("Downloading..   Read 1 Bytes", 10, 5);
  EXPECT_EQ(Cell(3, 1), "Downloading..   Read 1 Bytes");
  // A finished row's Stop has no job to stop and says nothing.
  Select(0);
  m_multiple.OnStopSelected();
  EXPECT_EQ(Cell(0, 1), "Done.");
}

// Sorting reads as a person does: numbers by value and letters in any case; the rows keep the
// numbers they came in with, and a row added afterwards is the last to arrive.
TEST_F(MultipleFixture, SortingIsNaturalAndRowsKeepTheirNumbers) {
  const char* names[] = {"Cat 1063.mp4", "cat 147.mp4", "Apple.mp4", "banana 2.mp4",
                         "Banana 10.mp4"};
  for (int i = 0; i < 5; ++i) {
    m_multiple.AddJobRow(names[i], 10 + i);
    m_multiple.UpdateJobRow("x", 10 * i, 10 + i);
  }
  m_multiple.FlushRowUpdates();
  auto column = [&](int c) {
    std::vector<std::string> texts;
    for (int row = 0; row < m_multiple.RowCount(); ++row) {
      texts.push_back(c < 0 ? m_multiple.RowNumber(row).toStdString()
                            : m_multiple.CellText(row, c).toStdString());
    }
    return texts;
  };
  QHeaderView* header = List()->horizontalHeader();
  emit header->sectionClicked(0);
  EXPECT_EQ(column(0), (std::vector<std::string>{"Apple.mp4", "banana 2.mp4", "Banana 10.mp4",
                                                 "cat 147.mp4", "Cat 1063.mp4", "five.mp4",
                                                 "new on three.mp4", "old on three.mp4"}));
  EXPECT_EQ(column(-1), (std::vector<std::string>{"6", "7", "8", "5", "4", "2", "3", "1"}));
  emit header->sectionClicked(0);
  EXPECT_EQ(column(0).front(), "old on three.mp4") << "a second click turns the order round";

  // By percent, not by the text of the number.
  emit header->sectionClicked(2);
  std::vector<int> percents;
  for (int row = 0; row < m_multiple.RowCount(); ++row) percents.push_back(Percent(row));
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));

  m_multiple.AddJobRow("late.mp4", 20);
  EXPECT_EQ(m_multiple.RowNumber(m_multiple.RowCount() - 1).toStdString(), "9");
  // Deleting a row closes the gap in the numbers; the order stays that of arrival.
  const int first = [&] {
    for (int row = 0; row < m_multiple.RowCount(); ++row) {
      if (m_multiple.CellText(row, 0) == QStringLiteral("old on three.mp4")) return row;
    }
    return -1;
  }();
  ASSERT_GE(first, 0);
  Select(first);
  m_multiple.OnDeleteSelected();
  const std::vector<std::string> numbers = column(-1);
  EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()),
            (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  for (int row = 0; row < m_multiple.RowCount(); ++row) {
    if (m_multiple.CellText(row, 0) == QStringLiteral("five.mp4")) {
      EXPECT_EQ(m_multiple.RowNumber(row).toStdString(), "1");
    }
  }
}

}  // namespace
}  // namespace tw::ui
