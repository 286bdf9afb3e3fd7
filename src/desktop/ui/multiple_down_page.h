#pragma once
// The "Multiple" tab: one row per job with its name, its latest text and its progress. Rows are
// keyed by the job's slot only, so a finished job's row stays, and a slot that runs again finds
// the first row of that slot from the top.
//
// Row updates arrive for every event of every job, far more often than a screen can show them.
// They are collected per slot and written into the grid once per display tick; anything that
// changes which rows exist first writes what is collected, so each update lands in exactly the
// row it would have reached had it been written at once.

#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "core/job_table.h"

namespace tw::ui {

class CDownloaderPage;

class MultipleDownPage : public QWidget {
  Q_OBJECT

 public:
  explicit MultipleDownPage(QWidget* parent = nullptr);

  void SetSinglePage(CDownloaderPage* page) { m_pSinglePage = page; }

  // Appends the job's row: `name` in "Video", an empty "Speed", 0% progress.
  void AddJobRow(const std::string& name, int slot);
  // The job's latest text, and its percent unless it is -1, into the running row of `slot`.
  void UpdateJobRow(const std::string& text, int percent, int slot);
  // The job in `slot` ended: its row (if it has one) shows `finalText` and leaves the slot.
  void EndJobRow(int slot, const std::string& finalText);
  // Writes the collected row updates into the grid now.
  void FlushRowUpdates();

  void OnStopSelected();
  void OnDeleteSelected();
  void OnOpenFolder();
  void OnSetActive();

  QTableWidget* JobList() const { return m_pJobList; }
  // The controls in the order Tab visits them: the buttons above the list, then the list.
  std::vector<QWidget*> TabOrder() const { return {m_pStop, m_pDelete, m_pOpen, m_pJobList}; }

  // The grid's columns and their first widths in pixels; Speed then takes the width left.
  static constexpr int kColumnWidths[3] = {162, 239, 120};

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct PendingRow {
    std::string text;
    int percent = -1;
    bool textDirty = false;
    bool percentDirty = false;
  };

  int SelectedRow() const;
  int SlotOfRow(int row) const;  // -1 for a finished job's row
  int RunningRowOf(int slot) const;
  // The status text into the row's Speed cell and, whole, into the row's tooltip.
  void SetRowStatus(int row, const QString& text);
  void ApplyRowUpdate(int slot, const std::string& text, int percent, bool setPercent);
  void LayoutJobList();

  QTableWidget* m_pJobList = nullptr;
  QPushButton* m_pStop = nullptr;
  QPushButton* m_pDelete = nullptr;
  QPushButton* m_pOpen = nullptr;
  CDownloaderPage* m_pSinglePage = nullptr;
  std::array<PendingRow, MAX_JOBS> m_pending;
  bool m_bAnyPending = false;
  QTimer m_flushTimer;
};

}  // namespace tw::ui
