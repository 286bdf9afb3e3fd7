#pragma once
// The "Multiple" tab: one row per job with its name, its latest text and its progress. Rows are
// keyed by the job's slot only, so a finished job's row stays, and a slot that runs again finds
// the first row of that slot from the top.
//
// The rows live in a model (job_list_model.h), one small record a job, shown through the order
// that sorts and filters them; a long history goes in after the window is up, in steps.
//
// Row updates arrive for every event of every job, far more often than a screen can show them.
// They are collected per slot and written into the grid once per display tick; anything that
// changes which rows exist first writes what is collected, so each update lands in exactly the
// row it would have reached had it been written at once.
//
// The rows show the window's download list (job_queue.h): a job gets its row when it is handed
// over ("Queued" while it waits), keeps it while it runs and after, and the list's history comes
// back at start. Its context menu retries, stops, removes, clears finished rows and opens a row's
// file or folder; the box above the list filters it, and a column header sorts by that column.

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/job_params.h"
#include "list/job_queue.h"
#include "net/page_messages.h"
#include "pages/job_list_model.h"

namespace tw::ui {

class MultipleDownPage : public QWidget {
  Q_OBJECT

 public:
  explicit MultipleDownPage(QWidget* parent = nullptr);

  // What "Open Folder" does: the single page opens its save folder (this page has none).
  void SetOpenFolder(std::function<void()> openFolder) { m_openFolder = std::move(openFolder); }

  // The job in `slot` named its file: a row of the list takes `name` in "Video"; a job that is
  // not in the list gets a new row (`name`, an empty "Status", 0% progress).
  void AddJobRow(const std::string& name, int slot);
  // The job's latest text, and its percent unless it is -1, into the running row of `slot`.
  void UpdateJobRow(const std::string& text, int percent, int slot);
  // The job in `slot` ended: its row (if it has one) shows `finalText` and leaves the slot.
  void EndJobRow(int slot, const std::string& finalText);
  // A job ended (its end record, before its outcome box): its row says so and names the files
  // the tool wrote, and the list learns how it ended.
  void JobEnded(const JobEnd& end);
  // The worker of the job in `slot` let go of it (after the job's outcome box).
  void SlotReleased(int slot) {
    if (slot >= 0 && slot < MAX_JOBS) m_percent[static_cast<size_t>(slot)] = 0;
    m_queue.OnSlotReleased(slot);
  }
  // The percent the job in `slot` reported last (0 before it reported any).
  int SlotPercent(int slot) const {
    return slot >= 0 && slot < MAX_JOBS ? m_percent[static_cast<size_t>(slot)] : 0;
  }
  // The downloader tool named the files the job in `slot` wrote: the job's row (added now if it
  // has none, as a tool job has none while it runs) shows the first file's name, and how many
  // more there are.
  void NameToolFiles(int slot, const std::vector<std::string>& paths);
  // Writes the collected row updates into the grid now.
  void FlushRowUpdates();

  JobQueue& Queue() { return m_queue; }
  // Hands jobs to the list; returns how many of them wait for a free place.
  int Submit(std::vector<StoredJob> jobs) { return m_queue.Submit(std::move(jobs)); }

  // The row actions (also in the rows' context menu); each acts on the selected row.
  void OnRetrySelected();
  void OnRemoveSelected();
  void OnClearFinished();
  void OnOpenSelectedFile();
  void OnOpenSelectedFolder();
  // Shows only rows whose name or text holds `text` (any case).
  void SetFilter(const QString& text);
  // A row is a place in the list's order (sorted, if it was), the rows the filter hides
  // included.
  // The row of the job with `id`, -1 when it has none.
  int RowOfJob(int64_t id) const;
  // The job the row shows, 0 for a row that is not in the list.
  int64_t JobOfRow(int row) const;
  int RowCount() const;
  // What a row's cells hold: the text, the whole status (every cell's tooltip), the percent of
  // its bar, any role; its number (the order of arrival); whether the filter hides it.
  QString CellText(int row, int column) const;
  QString CellToolTip(int row, int column) const;
  int CellPercent(int row) const;
  QVariant CellData(int row, int column, int role) const;
  QString RowNumber(int row) const;
  bool IsRowHidden(int row) const;
  QString HeaderText(int column) const;
  // The view's index of a row's cell, invalid while the filter hides it.
  QModelIndex IndexOf(int row, int column) const;
  void SelectRow(int row);
  // Makes the row current, selecting it too when `select`.
  void SetCurrentRow(int row, bool select);
  int CurrentRow() const;  // -1 when none is
  QLineEdit* FilterBox() const { return m_pFilter; }

 signals:
  // The row's Stop asked the job in `slot` to stop (the single page says so when it shows it).
  void JobStopping(int slot);

 public:
  void OnStopSelected();
  // Stop was asked of the job in `slot`: its row says "Stopping…" and its own reports no longer
  // reach the row until its end says how it ended.
  void MarkStopping(int slot);
  // A new job took `slot`: nothing asked of the one before holds for it.
  void ClearStopping(int slot);
  void OnDeleteSelected();
  void OnOpenFolder();
  void OnSetActive();
  // "Followed...": the follows' dialog, beside the window.
  void OnShowFollows();

  // The grid, made now if it was not yet (it is made when the page is first shown or a row is
  // first needed, not with the window: the window's first picture does not show it).
  QTableView* JobList() { return List(); }
  // The row menu while it is open, else nullptr.
  QMenu* OpenRowMenu() const { return m_pRowMenu; }
  // The controls in the order Tab visits them: the buttons and the filter above the list, then
  // the list once it exists (it puts itself after the filter when it is made).
  std::vector<QWidget*> TabOrder() const {
    std::vector<QWidget*> order = {m_pStop, m_pDelete, m_pOpen, m_pFollowed, m_pFilter};
    if (m_pJobList != nullptr) order.push_back(m_pJobList);
    return order;
  }

  // The grid's columns and their first widths in pixels; Video then takes the width left.
  static constexpr int kColumnWidths[3] = {162, 239, 120};

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct PendingRow {
    std::string text;
    int percent = -1;
    bool textDirty = false;
    bool percentDirty = false;
  };

  QTableView* List();
  void BuildJobList();
  int SelectedRow() const;
  void AddListRow(qint64 id);
  void AddOpenedRows(const std::vector<StoredJob>& jobs, bool complete);
  // The rest of the list at once, and what follows its last row.
  void FinishOpening();
  void OpenedAll();
  void ShowJobState(qint64 id);
  void ShowJobStateAt(int source, const StoredJob& job, int slot);
  void RemoveListRow(qint64 id);
  // The row menu at `pos` in the list's viewport, for the row there.
  void ShowRowMenu(const QPoint& pos);
  // The row menu of the current row (of none when no row is current), beside that row.
  void ShowKeyboardRowMenu();
  void ShowRowMenuAt(int row, const QPoint& pos);
  void AppendRow(const QString& name, int slot, int64_t id);
  int SlotOfRow(int row) const;  // -1 for a finished job's row
  // The row (a place in the order) of a row the view shows, and of a row of the model.
  int RowOfShown(int shown) const;
  int RowOfSource(int source) const;
  void ApplyRowUpdate(int slot, const std::string& text, int percent, bool setPercent);
  void LayoutJobList();
  // Sorts the rows once by `column` and shows it in the header.
  void SortRows(int column, Qt::SortOrder order);

  JobListModel m_rows;
  JobListOrder m_order{&m_rows};
  QTableView* m_pJobList = nullptr;
  QPushButton* m_pStop = nullptr;
  QPushButton* m_pDelete = nullptr;
  QPushButton* m_pOpen = nullptr;
  QPushButton* m_pFollowed = nullptr;
  QLineEdit* m_pFilter = nullptr;
  QMenu* m_pRowMenu = nullptr;  // the row menu while it is open
  JobQueue m_queue;
  std::function<void()> m_openFolder;
  std::array<PendingRow, MAX_JOBS> m_pending;
  std::array<bool, MAX_JOBS> m_stopping{};  // Stop was asked of the slot's running job
  std::array<int, MAX_JOBS> m_percent{};
  bool m_bAnyPending = false;
  bool m_bSorted = false;  // a header click has sorted the rows
  QTimer m_flushTimer;
};

}  // namespace tw::ui
