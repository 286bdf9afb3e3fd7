#include "ui/multiple_down_page.h"

#include <QHeaderView>

#include "ui/control_id.h"
#include "ui/dialog_units.h"
#include "ui/display_tick.h"
#include "ui/downloader_page.h"
#include "ui/progress_cell.h"

namespace tw::ui {
namespace {

constexpr int kSlotRole = Qt::UserRole;
constexpr int kNoSlot = -1;  // a finished job's row

QPushButton* MakeButton(QWidget* parent, int id, const char* text, const QRect& templateRect) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  SetControlId(button, id);
  button->setAutoDefault(false);
  // Sized to its text, as wide as the words need plus a margin on each side.
  int width = button->fontMetrics().horizontalAdvance(button->text()) +
              2 * button->fontMetrics().averageCharWidth() + 12;
  button->setGeometry(templateRect.x(), templateRect.y(), qMax(width, templateRect.width()),
                      templateRect.height());
  return button;
}

}  // namespace

MultipleDownPage::MultipleDownPage(QWidget* parent) : QWidget(parent) {
  DialogUnits du(font());
  m_pStop = MakeButton(this, id::kStopButton, "Stop", du.Rect(6, 5, 40, 12));
  m_pDelete = MakeButton(this, id::kDeleteButton, "Delete", du.Rect(56, 5, 39, 13));
  m_pOpen = MakeButton(this, id::kOpenButton, "Open", du.Rect(106, 5, 44, 13));

  m_pJobList = new QTableWidget(0, 3, this);
  SetControlId(m_pJobList, id::kJobList);
  m_pJobList->setHorizontalHeaderLabels(
      {QStringLiteral("Video"), QStringLiteral("Speed"), QStringLiteral("Progress")});
  for (int column = 0; column < 3; ++column) {
    m_pJobList->setColumnWidth(column, kColumnWidths[column]);
  }
  m_pJobList->verticalHeader()->setFixedWidth(30);
  m_pJobList->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  m_pJobList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_pJobList->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pJobList->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pJobList->horizontalHeader()->setHighlightSections(false);
  m_pJobList->setAlternatingRowColors(true);
  m_pJobList->setWordWrap(false);
  // Tab leaves the list for the next control; the arrow keys move between its rows.
  m_pJobList->setTabKeyNavigation(false);
  m_pJobList->setItemDelegateForColumn(2, new ProgressCellDelegate(m_pJobList));
  // The Speed column holds the job's status, the longest text of a row: it takes whatever width
  // the others leave, so no empty column trails the grid and a wider window shows more of it.
  m_pJobList->horizontalHeader()->setStretchLastSection(false);
  m_pJobList->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  LayoutJobList();

  connect(m_pStop, &QPushButton::clicked, this, &MultipleDownPage::OnStopSelected);
  connect(m_pDelete, &QPushButton::clicked, this, &MultipleDownPage::OnDeleteSelected);
  connect(m_pOpen, &QPushButton::clicked, this, &MultipleDownPage::OnOpenFolder);

  m_flushTimer.setSingleShot(true);
  m_flushTimer.setInterval(kDisplayTickMs);
  connect(&m_flushTimer, &QTimer::timeout, this, &MultipleDownPage::FlushRowUpdates);
}

void MultipleDownPage::LayoutJobList() {
  int top = m_pStop->geometry().bottom() + 1 + 6;
  m_pJobList->setGeometry(0, top, width(), qMax(0, height() - top));
}

void MultipleDownPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutJobList();
}

void MultipleDownPage::AddJobRow(const std::string& name, int slot) {
  FlushRowUpdates();
  int row = m_pJobList->rowCount();
  m_pJobList->insertRow(row);
  auto* nameItem = new QTableWidgetItem(QString::fromStdString(name));
  nameItem->setData(kSlotRole, slot);
  auto* speedItem = new QTableWidgetItem(QString());
  auto* progressItem = new QTableWidgetItem();
  progressItem->setData(kProgressValueRole, 0);
  progressItem->setData(kProgressMaxRole, 100);
  for (QTableWidgetItem* item : {nameItem, speedItem, progressItem}) {
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  }
  m_pJobList->setItem(row, 0, nameItem);
  m_pJobList->setItem(row, 1, speedItem);
  m_pJobList->setItem(row, 2, progressItem);
}

void MultipleDownPage::UpdateJobRow(const std::string& text, int percent, int slot) {
  // Not a job slot (a tool fetch after the last job got none): no row is tied to it.
  if (slot < 0 || slot >= MAX_JOBS) return;
  PendingRow& pending = m_pending[static_cast<size_t>(slot)];
  pending.text = text;
  pending.textDirty = true;
  if (percent != -1) {
    pending.percent = percent;
    pending.percentDirty = true;
  }
  m_bAnyPending = true;
  if (!m_flushTimer.isActive()) m_flushTimer.start();
}

void MultipleDownPage::FlushRowUpdates() {
  if (!m_bAnyPending) return;
  m_bAnyPending = false;
  m_flushTimer.stop();
  for (int slot = 0; slot < MAX_JOBS; ++slot) {
    PendingRow& pending = m_pending[static_cast<size_t>(slot)];
    if (!pending.textDirty) continue;
    ApplyRowUpdate(slot, pending.text, pending.percent, pending.percentDirty);
    pending.textDirty = false;
    pending.percentDirty = false;
  }
}

void MultipleDownPage::ApplyRowUpdate(int slot, const std::string& text, int percent,
                                      bool setPercent) {
  int row = RunningRowOf(slot);
  if (row < 0) return;
  SetRowStatus(row, QString::fromStdString(text));
  if (setPercent) {
    if (QTableWidgetItem* progress = m_pJobList->item(row, 2)) {
      progress->setData(kProgressValueRole, percent);
    }
  }
}

void MultipleDownPage::EndJobRow(int slot, const std::string& finalText) {
  // What the job said last lands in its row before the row leaves the slot.
  FlushRowUpdates();
  int row = RunningRowOf(slot);
  if (row < 0) return;
  SetRowStatus(row, QString::fromStdString(finalText));
  m_pJobList->item(row, 0)->setData(kSlotRole, kNoSlot);
}

void MultipleDownPage::SetRowStatus(int row, const QString& text) {
  if (QTableWidgetItem* speed = m_pJobList->item(row, 1)) speed->setText(text);
  // A cell may cut the status short; the row's tooltip, wherever the pointer rests on it, has
  // all of it.
  for (int column = 0; column < m_pJobList->columnCount(); ++column) {
    if (QTableWidgetItem* item = m_pJobList->item(row, column)) item->setToolTip(text);
  }
}

int MultipleDownPage::RunningRowOf(int slot) const {
  if (slot < 0 || slot >= MAX_JOBS) return -1;
  // A slot runs one job at a time, so it has one running row at most; finished rows are
  // tied to no slot.
  for (int row = 0; row < m_pJobList->rowCount(); ++row) {
    if (SlotOfRow(row) == slot) return row;
  }
  return -1;
}

int MultipleDownPage::SlotOfRow(int row) const {
  QTableWidgetItem* item = m_pJobList->item(row, 0);
  return item != nullptr ? item->data(kSlotRole).toInt() : kNoSlot;
}

int MultipleDownPage::SelectedRow() const {
  QModelIndexList rows = m_pJobList->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void MultipleDownPage::OnStopSelected() {
  int row = SelectedRow();
  if (row < 0) return;
  CancelJob(SlotOfRow(row));
}

void MultipleDownPage::OnDeleteSelected() {
  int row = SelectedRow();
  if (row < 0) return;
  OnStopSelected();
  FlushRowUpdates();
  m_pJobList->removeRow(row);
  // The next row does not become the one that the next Stop or Delete acts on by itself.
  m_pJobList->selectionModel()->clear();
}

void MultipleDownPage::OnOpenFolder() {
  if (m_pSinglePage != nullptr) m_pSinglePage->OnOpenFolder();
}

void MultipleDownPage::OnSetActive() { g_nLastDownloadPage.store(1); }

}  // namespace tw::ui
