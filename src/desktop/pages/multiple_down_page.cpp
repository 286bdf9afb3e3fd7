#include "pages/multiple_down_page.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

#include <algorithm>
#include <map>
#include <utility>

#include "core/job_sections.h"
#include "core/job_texts.h"
#include "core/settings.h"
#include "dialogs/follows_dialog.h"
#include "jobs/job_control.h"

#include "layout/control_id.h"
#include "layout/dialog_units.h"
#include "layout/mirror.h"
#include "linux/external_open.h"
#include "look/glyph_icons.h"
#include "pages/display_tick.h"
#include "pages/progress_cell.h"
#include "platform/text.h"

namespace tw::ui {
namespace {

// A kept column width beyond this is not the user's (a store edited by hand, a broken value).
constexpr int kMaxKeptColumnWidth = 4000;

constexpr const char* kQueuedText = QT_TRANSLATE_NOOP("MultipleDownPage", "Queued");
constexpr const char* kScheduledText =
    QT_TRANSLATE_NOOP("MultipleDownPage", "Queued (scheduled %1)");
constexpr const char* kStoppingText = QT_TRANSLATE_NOOP("MultipleDownPage", "Stopping…");

// What a row says of a job that does not run; `scheduledStart` is the minute of the day the
// schedule's window opens while it is closed, else -1.
QString StateText(const StoredJob& job, int scheduledStart) {
  switch (job.state) {
    case StoredJobState::kQueued:
      if (scheduledStart >= 0) {
        return QCoreApplication::translate("MultipleDownPage", kScheduledText)
            .arg(QString::fromStdString(ClockText(scheduledStart)));
      }
      return QCoreApplication::translate("MultipleDownPage", kQueuedText);
    case StoredJobState::kDone: return QString::fromStdString(JobEndText(JobOutcome::kDone, {}));
    case StoredJobState::kStopped:
      // Stopped by the start rather than by the user: it says why.
      if (job.reason == kInterruptedTwiceText)
        return QCoreApplication::translate("MultipleDownPage", "Stopped: %1")
            .arg(QString::fromStdString(Tx(job.reason)));
      return QString::fromStdString(JobEndText(JobOutcome::kStopped, {}));
    case StoredJobState::kFailed:
      return QString::fromStdString(JobEndText(JobOutcome::kFailed, job.reason));
    case StoredJobState::kRunning: break;
  }
  return QString();
}

// The name a row shows: the file's name once the job has one, else the address, its password
// masked (the list is on screen, and in screenshots; the stored address keeps it for resume).
// A row's name with the part of the video its job downloads after it: "Talk.mp4 [2:00–2:30]".
QString WithPart(const StoredJob& job, const QString& name) {
  const std::string part =
      SectionsLabel(SectionsFromStored(job.sections, job.chapters, job.exactCuts));
  return part.empty() ? name : name + QStringLiteral(" [%1]").arg(QString::fromStdString(part));
}

QString NameOf(const StoredJob& job) {
  if (!job.file.empty())
    return WithPart(job, QString::fromStdString(job.file.substr(job.file.find_last_of('/') + 1)));
  return WithPart(job, QString::fromStdString(MaskedAddress(job.address)));
}

QPushButton* MakeButton(QWidget* parent, int id, const char* text, const QRect& templateRect) {
  auto* button = new QPushButton(QCoreApplication::translate("MultipleDownPage", text), parent);
  SetControlId(button, id);
  button->setAutoDefault(false);
  // Sized to its text, as wide as the words need plus a margin on each side.
  int width = button->fontMetrics().horizontalAdvance(button->text()) +
              2 * button->fontMetrics().averageCharWidth() + 12;
  button->setGeometry(templateRect.x(), templateRect.y(), qMax(width, templateRect.width()),
                      templateRect.height());
  return button;
}

// Where a button of the row goes: its template place, or further right when the button before it
// grew with a longer translation, keeping the template's distance.
QRect After(const QWidget* before, const QRect& templateRect, int gap) {
  return templateRect.translated(
      std::max(0, before->geometry().right() + 1 + gap - templateRect.x()), 0);
}

}  // namespace

MultipleDownPage::MultipleDownPage(QWidget* parent) : QWidget(parent) {
  DialogUnits du(font());
  m_pStop = MakeButton(this, id::kStopButton, QT_TRANSLATE_NOOP("MultipleDownPage", "Stop"),
                       du.Rect(6, 5, 40, 12));
  m_pDelete = MakeButton(this, id::kDeleteButton, QT_TRANSLATE_NOOP("MultipleDownPage", "Delete"),
                         After(m_pStop, du.Rect(56, 5, 39, 13), du.X(56) - du.X(6) - du.X(40)));
  m_pOpen = MakeButton(this, id::kOpenButton, QT_TRANSLATE_NOOP("MultipleDownPage", "Open"),
                       After(m_pDelete, du.Rect(106, 5, 44, 13), du.X(106) - du.X(56) - du.X(39)));

  // The single page has a Stop of its own: a screen reader tells the two apart by their names.
  m_pStop->setAccessibleName(
      QCoreApplication::translate("MultipleDownPage", "Stop the selected download"));
  connect(m_pStop, &QPushButton::clicked, this, &MultipleDownPage::OnStopSelected);
  connect(m_pDelete, &QPushButton::clicked, this, &MultipleDownPage::OnDeleteSelected);
  connect(m_pOpen, &QPushButton::clicked, this, &MultipleDownPage::OnOpenFolder);
  m_pFollowed =
      MakeButton(this, id::kFollowedButton, QT_TRANSLATE_NOOP("MultipleDownPage", "Followed..."),
                 After(m_pOpen, du.Rect(156, 5, 50, 13), du.X(6)));
  connect(m_pFollowed, &QPushButton::clicked, this, &MultipleDownPage::OnShowFollows);

  // The filter sits right of the buttons, on their line.
  m_pFilter = new QLineEdit(this);
  m_pFilter->setPlaceholderText(QCoreApplication::translate("MultipleDownPage", "Filter"));
  // A cross that empties the field, there while it holds text: the line edit's own clear
  // button asks the desktop's icon theme for its picture, which costs every start its time.
  QAction* clearFilter = m_pFilter->addAction(CloseGlyph(), QLineEdit::TrailingPosition);
  clearFilter->setText(QCoreApplication::translate("MultipleDownPage", "Clear the filter"));
  m_pFilter->setAccessibleName(m_pFilter->placeholderText());
  clearFilter->setVisible(false);
  connect(clearFilter, &QAction::triggered, m_pFilter, &QLineEdit::clear);
  connect(m_pFilter, &QLineEdit::textChanged, clearFilter,
          [clearFilter](const QString& text) { clearFilter->setVisible(!text.isEmpty()); });
  const QRect openRect = m_pFollowed->geometry();
  m_pFilter->setGeometry(openRect.right() + 1 + du.X(10), openRect.y(), du.X(120),
                         openRect.height());
  // Longer button texts may push the filter past the template's width: the page asks for more.
  const int rowWidth = m_pFilter->geometry().right() + 1 + du.X(6);
  if (rowWidth > du.X(354)) setMinimumWidth(rowWidth);
  connect(m_pFilter, &QLineEdit::textChanged, this, &MultipleDownPage::SetFilter);

  connect(&m_queue, &JobQueue::ListRead, this, &MultipleDownPage::AddOpenedRows);
  connect(&m_queue, &JobQueue::JobAdded, this, &MultipleDownPage::AddListRow);
  connect(&m_queue, &JobQueue::JobChanged, this, &MultipleDownPage::ShowJobState);
  connect(&m_queue, &JobQueue::JobRemoved, this, &MultipleDownPage::RemoveListRow);
  // The waiting rows say when the schedule lets them start.
  connect(&m_queue, &JobQueue::ScheduleChanged, this, [this] {
    // Only held jobs wait: the history is not read for this.
    for (int64_t id : m_queue.HeldIds()) {
      if (const StoredJob* job = m_queue.Find(id); job && job->state == StoredJobState::kQueued)
        ShowJobState(id);
    }
  });

  m_flushTimer.setSingleShot(true);
  m_flushTimer.setInterval(kDisplayTickMs);
  connect(&m_flushTimer, &QTimer::timeout, this, &MultipleDownPage::FlushRowUpdates);
  // Arabic and Hebrew: the hand-placed controls mirror (after the code placed them).
  tw::ui::MirrorHandPlaced(this);
}

void MultipleDownPage::OnShowFollows() {
  // One dialog at a time, kept beside the window (not modal): the follows' checks go on under it.
  if (auto* open = findChild<FollowsDialog*>(); open != nullptr) {
    open->raise();
    open->activateWindow();
    return;
  }
  FollowActions actions;
  actions.list = [this] { return m_queue.Follows(); };
  actions.unfollow = [this](const std::string& address) { return m_queue.RemoveFollow(address); };
  actions.checkNow = [this] { m_queue.CheckFollowsNow(); };
  actions.checking = [this] { return m_queue.CheckingFollows(); };
  auto* dialog = new FollowsDialog(std::move(actions), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(&m_queue, &JobQueue::FollowsChanged, dialog, &FollowsDialog::Refresh);
  dialog->show();
}

QTableView* MultipleDownPage::List() {
  if (m_pJobList == nullptr) BuildJobList();
  return m_pJobList;
}

void MultipleDownPage::BuildJobList() {
  m_pJobList = new QTableView(this);
  m_pJobList->setModel(&m_order);
  SetControlId(m_pJobList, id::kJobList);
  m_pJobList->setAccessibleName(QCoreApplication::translate("MultipleDownPage", "Downloads"));
  // A column is at least as wide as its heading, with the room the sort mark takes.
  QHeaderView* header = m_pJobList->horizontalHeader();
  const int headerMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) +
                           header->style()->pixelMetric(QStyle::PM_HeaderMarkSize);
  for (int column = 0; column < kJobListColumns; ++column) {
    const int heading = header->fontMetrics().horizontalAdvance(HeaderText(column)) + headerMargin;
    m_pJobList->setColumnWidth(column, std::max(kColumnWidths[column], heading));
  }
  QHeaderView* numbers = m_pJobList->verticalHeader();
  numbers->setFixedWidth(30);
  numbers->setDefaultAlignment(Qt::AlignCenter);
  // Every row is one line high: the header never measures 100,000 rows.
  numbers->setSectionResizeMode(QHeaderView::Fixed);
  m_pJobList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_pJobList->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pJobList->setSelectionMode(QAbstractItemView::SingleSelection);
  header->setHighlightSections(false);
  m_pJobList->setAlternatingRowColors(true);
  m_pJobList->setWordWrap(false);
  // Tab leaves the list for the next control; the arrow keys move between its rows.
  m_pJobList->setTabKeyNavigation(false);
  m_pJobList->setItemDelegateForColumn(kProgressColumn, new ProgressCellDelegate(m_pJobList));
  // The Video column names the job, which is what a row is read for: it takes whatever width the
  // others leave, so no empty column trails the grid and a wider window shows more of each name
  // (a queued row's address too). Status and Progress keep the widths the user gave them, from
  // one run to the next.
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  const QStringList kept =
      QString::fromStdString(g_appSettings.m_strListColumns.Get()).split(u' ', Qt::SkipEmptyParts);
  if (kept.size() == 2) {
    for (int column = 1; column < 3; ++column) {
      bool ok = false;
      const int width = kept[column - 1].toInt(&ok);
      if (ok && width >= header->minimumSectionSize() && width <= kMaxKeptColumnWidth)
        m_pJobList->setColumnWidth(column, width);
    }
  }
  connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int) {
    if (column == 0) return;  // follows the others
    g_appSettings.m_strListColumns.Set(QStringLiteral("%1 %2")
                                           .arg(m_pJobList->columnWidth(1))
                                           .arg(m_pJobList->columnWidth(2))
                                           .toStdString());
  });

  // A header click sorts once by that column; rows added later join at the end. The last sort
  // is kept for the next run, whose list opens sorted the same way.
  header->setSectionsClickable(true);
  connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
    FlushRowUpdates();
    QHeaderView* header = m_pJobList->horizontalHeader();
    const Qt::SortOrder order = header->isSortIndicatorShown() &&
                                        header->sortIndicatorSection() == column &&
                                        header->sortIndicatorOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    SortRows(column, order);
    g_appSettings.m_strListSort.Set(
        QStringLiteral("%1 %2")
            .arg(column)
            .arg(order == Qt::AscendingOrder ? QStringLiteral("a") : QStringLiteral("d"))
            .toStdString());
  });
  const QStringList sort =
      QString::fromStdString(g_appSettings.m_strListSort.Get()).split(u' ', Qt::SkipEmptyParts);
  if (sort.size() == 2 && (sort[1] == QStringLiteral("a") || sort[1] == QStringLiteral("d"))) {
    bool ok = false;
    const int column = sort[0].toInt(&ok);
    if (ok && column >= 0 && column < kJobListColumns) {
      SortRows(column, sort[1] == QStringLiteral("a") ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
  }
  m_pJobList->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_pJobList, &QWidget::customContextMenuRequested, this, &MultipleDownPage::ShowRowMenu);
  // Shift+F10 and the Menu key open the menu of the current row, beside that row.
  m_pJobList->installEventFilter(this);

  // Tab reaches the list right after the filter, wherever the window's chain goes on from there.
  setTabOrder(m_pFilter, m_pJobList);
  LayoutJobList();
  if (isVisible()) m_pJobList->show();
}

void MultipleDownPage::showEvent(QShowEvent* event) {
  List();
  QWidget::showEvent(event);
}

void MultipleDownPage::LayoutJobList() {
  if (m_pJobList == nullptr) return;
  int top = m_pStop->geometry().bottom() + 1 + 6;
  m_pJobList->setGeometry(0, top, width(), qMax(0, height() - top));
}

void MultipleDownPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutJobList();
}

void MultipleDownPage::AppendRow(const QString& name, int slot, int64_t id) {
  List();
  JobListModel::Row row;
  row.name = name;
  row.slot = slot;
  row.id = id;
  std::vector<JobListModel::Row> rows;
  rows.push_back(std::move(row));
  m_rows.Append(std::move(rows));
}

void MultipleDownPage::SortRows(int column, Qt::SortOrder order) {
  QHeaderView* header = List()->horizontalHeader();
  header->setSortIndicatorShown(true);
  header->setSortIndicator(column, order);
  m_order.sort(column, order);
  m_bSorted = true;
}

QString MultipleDownPage::HeaderText(int column) const {
  return m_rows.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString MultipleDownPage::RowNumber(int row) const {
  return row >= 0 && row < RowCount() ? QString::number(m_order.SourceAt(row) + 1) : QString();
}

QVariant MultipleDownPage::CellData(int row, int column, int role) const {
  if (row < 0 || row >= RowCount()) return {};
  return m_rows.data(m_rows.index(m_order.SourceAt(row), column), role);
}

QString MultipleDownPage::CellText(int row, int column) const {
  return CellData(row, column, Qt::DisplayRole).toString();
}

QString MultipleDownPage::CellToolTip(int row, int column) const {
  return CellData(row, column, Qt::ToolTipRole).toString();
}

int MultipleDownPage::CellPercent(int row) const {
  return CellData(row, kProgressColumn, kProgressValueRole).toInt();
}

bool MultipleDownPage::IsRowHidden(int row) const {
  return row >= 0 && row < RowCount() && m_order.ShownRowOf(m_order.SourceAt(row)) < 0;
}

QModelIndex MultipleDownPage::IndexOf(int row, int column) const {
  if (row < 0 || row >= RowCount()) return {};
  const int shown = m_order.ShownRowOf(m_order.SourceAt(row));
  return shown < 0 ? QModelIndex() : m_order.index(shown, column);
}

void MultipleDownPage::SelectRow(int row) {
  const QModelIndex index = IndexOf(row, 0);
  if (index.isValid()) List()->selectRow(index.row());
}

void MultipleDownPage::SetCurrentRow(int row, bool select) {
  const QModelIndex index = IndexOf(row, 0);
  if (!index.isValid()) return;
  List()->selectionModel()->setCurrentIndex(
      index, select ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                    : QItemSelectionModel::NoUpdate);
}

int MultipleDownPage::CurrentRow() const {
  if (m_pJobList == nullptr) return -1;
  return RowOfShown(m_pJobList->currentIndex().row());
}

int MultipleDownPage::RowOfShown(int shown) const {
  if (shown < 0 || shown >= m_order.rowCount()) return -1;
  return m_order.PlaceOf(m_order.mapToSource(m_order.index(shown, 0)).row());
}

int MultipleDownPage::RowOfSource(int source) const {
  return source < 0 ? -1 : m_order.PlaceOf(source);
}

void MultipleDownPage::AddJobRow(const std::string& jobName, int slot) {
  FlushRowUpdates();
  // Until the job has named its file the name is its address.
  const std::string name = MaskedAddress(jobName);
  // A job of the list has its row already: it takes the name the job chose.
  if (const int64_t id = m_queue.JobInSlot(slot); id != 0) {
    m_queue.OnNamed(slot, name);
    if (const int source = m_rows.RowOfJob(id); source >= 0) {
      const StoredJob* job = m_queue.Find(id);
      const QString shown = QString::fromStdString(name);
      m_rows.SetName(source, job != nullptr ? WithPart(*job, shown) : shown);
      m_rows.SetSlot(source, slot);
      return;
    }
  }
  // A new row for the slot: a job of its own, whatever was asked of the slot's last one.
  ClearStopping(slot);
  AppendRow(QString::fromStdString(name), slot, 0);
}

void MultipleDownPage::AddListRow(qint64 id) {
  const StoredJob* job = m_queue.Find(id);
  if (job == nullptr) return;
  FlushRowUpdates();
  FinishOpening();  // a new job comes after the whole history
  AppendRow(NameOf(*job), kNoSlot, id);
  ShowJobStateAt(m_rows.Count() - 1, *job, m_queue.SlotOf(id));
}

void MultipleDownPage::AddOpenedRows(const std::vector<StoredJob>& jobs, bool complete) {
  // The list comes in steps from the queue (a long one after the window is up), each one
  // change of the row count: the view's header pays for each change by the rows it has.
  if (!jobs.empty()) {
    FlushRowUpdates();
    List();
    std::vector<JobListModel::Row> rows;
    rows.reserve(jobs.size());
    const int scheduledStart = m_queue.ScheduledStart();
    // A history says the same few things many times: each said once.
    std::map<std::pair<StoredJobState, std::string>, QString> said;
    for (const StoredJob& job : jobs) {
      JobListModel::Row row;
      row.id = job.id;
      row.name = NameOf(job);
      auto [it, fresh] = said.try_emplace({job.state, job.reason});
      if (fresh) it->second = StateText(job, scheduledStart);
      row.status = it->second;
      row.percent = job.state == StoredJobState::kDone ? 100 : 0;
      rows.push_back(std::move(row));
    }
    m_rows.Append(std::move(rows));
  }
  if (complete) OpenedAll();
}

void MultipleDownPage::FinishOpening() { m_queue.ReadRest(); }

void MultipleDownPage::OpenedAll() {
  m_rows.Compact();
  m_order.Compact();
  // The history opens in the order the list was last sorted in.
  if (m_bSorted) {
    const QHeaderView* header = List()->horizontalHeader();
    SortRows(header->sortIndicatorSection(), header->sortIndicatorOrder());
  }
}

void MultipleDownPage::ShowJobState(qint64 id) {
  const StoredJob* job = m_queue.Find(id);
  const int source = m_rows.RowOfJob(id);
  if (job == nullptr || source < 0) return;
  ShowJobStateAt(source, *job, m_queue.SlotOf(id));
}

void MultipleDownPage::ShowJobStateAt(int source, const StoredJob& job, int slot) {
  if (job.state == StoredJobState::kRunning) {
    // Its events write the row from now on; until it has a slot the row is empty.
    m_rows.SetSlot(source, slot);
    if (slot == kNoSlot) m_rows.SetStatus(source, QString());
    return;
  }
  m_rows.SetSlot(source, kNoSlot);
  m_rows.SetStatus(source, StateText(job, m_queue.ScheduledStart()));
  if (job.state == StoredJobState::kDone) {
    m_rows.SetPercent(source, 100);
  } else if (job.state == StoredJobState::kQueued) {
    m_rows.SetPercent(source, 0);
  }
}

void MultipleDownPage::RemoveListRow(qint64 id) {
  FlushRowUpdates();
  if (const int source = m_rows.RowOfJob(id); source >= 0) {
    ClearStopping(m_rows.Slot(source));
    m_rows.Remove(source);
  }
}

int MultipleDownPage::RowCount() const { return m_rows.Count(); }

int MultipleDownPage::RowOfJob(int64_t id) const { return RowOfSource(m_rows.RowOfJob(id)); }

int64_t MultipleDownPage::JobOfRow(int row) const {
  return row >= 0 && row < RowCount() ? m_rows.Id(m_order.SourceAt(row)) : 0;
}

void MultipleDownPage::JobEnded(const JobEnd& end) {
  if (end.slot >= 0 && end.slot < MAX_JOBS) {
    NameToolFiles(end.slot, end.paths);
    EndJobRow(end.slot, JobEndText(end.outcome, end.reason));
  }
  m_queue.OnJobEnded(end);
}

void MultipleDownPage::SetFilter(const QString& text) { m_order.SetFilter(text.trimmed()); }

bool MultipleDownPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_pJobList) return QWidget::eventFilter(watched, event);
  bool fromKeyboard = false;
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    fromKeyboard = (key->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
                   (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
  } else if (event->type() == QEvent::ContextMenu) {
    // Some display servers follow the Menu key with a menu request at the pointer: the menu
    // belongs with the row the keyboard is on all the same.
    fromKeyboard = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
  }
  if (!fromKeyboard) return QWidget::eventFilter(watched, event);
  event->accept();
  ShowKeyboardRowMenu();
  return true;
}

void MultipleDownPage::ShowKeyboardRowMenu() {
  QTableView* list = List();
  int row = CurrentRow();
  if (row < 0 || IsRowHidden(row)) row = SelectedRow();
  if (row >= 0 && IsRowHidden(row)) row = -1;  // the filter hides it: the menu is for none
  QPoint pos(0, 0);
  if (row >= 0) {
    const QModelIndex index = IndexOf(row, 0);
    list->scrollTo(index);
    const QRect cell = list->visualRect(index);
    pos = QPoint(cell.left() + cell.height() / 2, cell.center().y());
  }
  ShowRowMenuAt(row, pos);
}

void MultipleDownPage::ShowRowMenu(const QPoint& pos) {
  ShowRowMenuAt(RowOfShown(List()->rowAt(pos.y())), pos);
}

void MultipleDownPage::ShowRowMenuAt(int row, const QPoint& pos) {
  if (row >= 0) SelectRow(row);
  const StoredJob* job = row >= 0 ? m_queue.Find(JobOfRow(row)) : nullptr;
  const bool ended = job != nullptr && (job->state == StoredJobState::kFailed ||
                                        job->state == StoredJobState::kStopped);
  const bool waitsOrRuns = job != nullptr && (job->state == StoredJobState::kQueued ||
                                              job->state == StoredJobState::kRunning);
  QMenu menu(this);
  menu.addAction(QCoreApplication::translate("MultipleDownPage", "Retry"), this,
                 &MultipleDownPage::OnRetrySelected)
      ->setEnabled(ended);
  menu.addAction(QCoreApplication::translate("MultipleDownPage", "Stop"), this,
                 &MultipleDownPage::OnStopSelected)
      ->setEnabled(waitsOrRuns || (row >= 0 && SlotOfRow(row) != kNoSlot));
  menu.addAction(QCoreApplication::translate("MultipleDownPage", "Remove from list"), this,
                 &MultipleDownPage::OnRemoveSelected)
      ->setEnabled(row >= 0);
  menu.addAction(QCoreApplication::translate("MultipleDownPage", "Clear finished"), this,
                 &MultipleDownPage::OnClearFinished);
  menu.addSeparator();
  menu.addAction(QCoreApplication::translate("MultipleDownPage", "Open file"), this,
                 &MultipleDownPage::OnOpenSelectedFile)
      ->setEnabled(job != nullptr && job->state == StoredJobState::kDone && !job->file.empty());
  menu.addAction(QCoreApplication::translate("MultipleDownPage", "Open folder"), this,
                 &MultipleDownPage::OnOpenSelectedFolder)
      ->setEnabled(job != nullptr && !job->folder.empty());
  m_pRowMenu = &menu;
  menu.exec(List()->viewport()->mapToGlobal(pos));
  m_pRowMenu = nullptr;
}

void MultipleDownPage::OnRetrySelected() {
  int row = SelectedRow();
  if (row >= 0) m_queue.Retry(JobOfRow(row));
}

void MultipleDownPage::OnRemoveSelected() {
  int row = SelectedRow();
  if (row < 0) return;
  const int64_t id = JobOfRow(row);
  if (id != 0) {
    m_queue.Remove(id);
  } else {
    OnDeleteSelected();
  }
  List()->selectionModel()->clear();
}

void MultipleDownPage::OnClearFinished() {
  FinishOpening();
  m_queue.ClearFinished();
}

void MultipleDownPage::OnOpenSelectedFile() {
  int row = SelectedRow();
  const StoredJob* job = row >= 0 ? m_queue.Find(JobOfRow(row)) : nullptr;
  if (job != nullptr && !job->file.empty()) OpenExternal(job->file);
}

void MultipleDownPage::OnOpenSelectedFolder() {
  int row = SelectedRow();
  const StoredJob* job = row >= 0 ? m_queue.Find(JobOfRow(row)) : nullptr;
  if (job != nullptr && !job->folder.empty()) OpenExternal(job->folder);
}

void MultipleDownPage::UpdateJobRow(const std::string& text, int percent, int slot) {
  // Not a job slot (a tool fetch after the last job got none): no row is tied to it.
  if (slot < 0 || slot >= MAX_JOBS) return;
  PendingRow& pending = m_pending[static_cast<size_t>(slot)];
  pending.text = text;
  pending.textDirty = true;
  if (percent != -1) {
    m_percent[static_cast<size_t>(slot)] = percent;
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
  const int source = m_rows.RowOfSlot(slot);
  if (source < 0 || m_stopping[static_cast<size_t>(slot)]) return;
  m_rows.SetStatus(source, QString::fromStdString(text));
  if (setPercent) m_rows.SetPercent(source, percent);
}

void MultipleDownPage::EndJobRow(int slot, const std::string& finalText) {
  // What the job said last lands in its row before the row leaves the slot.
  FlushRowUpdates();
  const int source = m_rows.RowOfSlot(slot);
  if (source < 0) return;
  m_stopping[static_cast<size_t>(slot)] = false;
  m_rows.SetStatus(source, QString::fromStdString(finalText));
  m_rows.SetSlot(source, kNoSlot);
}

void MultipleDownPage::NameToolFiles(int slot, const std::vector<std::string>& paths) {
  if (paths.empty() || slot < 0 || slot >= MAX_JOBS) return;
  const std::string& first = paths.front();
  std::string name = first.substr(first.find_last_of('/') + 1);
  if (paths.size() > 1) {
    const int more = static_cast<int>(paths.size() - 1);
    name +=
        QCoreApplication::translate("MultipleDownPage", " (+%n more)", nullptr, more).toStdString();
  }
  const int source = m_rows.RowOfSlot(slot);
  if (source < 0) {
    AddJobRow(name, slot);
  } else {
    const StoredJob* job = m_queue.Find(m_queue.JobInSlot(slot));
    const QString shown = QString::fromStdString(name);
    m_rows.SetName(source, job != nullptr ? WithPart(*job, shown) : shown);
  }
}

int MultipleDownPage::SlotOfRow(int row) const {
  return row >= 0 && row < RowCount() ? m_rows.Slot(m_order.SourceAt(row)) : kNoSlot;
}

int MultipleDownPage::SelectedRow() const {
  if (m_pJobList == nullptr) return -1;
  QModelIndexList rows = m_pJobList->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : RowOfShown(rows.first().row());
}

void MultipleDownPage::OnStopSelected() {
  int row = SelectedRow();
  if (row < 0) return;
  const int slot = SlotOfRow(row);
  const int64_t id = JobOfRow(row);
  const StoredJob* job = id != 0 ? m_queue.Find(id) : nullptr;
  const bool launchedWithoutSlot =
      slot == kNoSlot && job != nullptr && job->state == StoredJobState::kRunning;
  if (id != 0) {
    m_queue.Stop(id);
  } else {
    StopJob(slot);
  }
  if (slot != kNoSlot) {
    MarkStopping(slot);
    emit JobStopping(slot);
  } else if (launchedWithoutSlot) {
    m_rows.SetStatus(m_order.SourceAt(row),
                     QCoreApplication::translate("MultipleDownPage", kStoppingText));
  }
}

void MultipleDownPage::ClearStopping(int slot) {
  if (slot >= 0 && slot < MAX_JOBS) m_stopping[static_cast<size_t>(slot)] = false;
}

void MultipleDownPage::MarkStopping(int slot) {
  if (slot < 0 || slot >= MAX_JOBS) return;
  FlushRowUpdates();
  const int source = m_rows.RowOfSlot(slot);
  if (source < 0) return;  // it ended already: its row says how
  m_stopping[static_cast<size_t>(slot)] = true;
  m_rows.SetStatus(source, QCoreApplication::translate("MultipleDownPage", kStoppingText));
}

void MultipleDownPage::OnDeleteSelected() {
  int row = SelectedRow();
  if (row < 0) return;
  FlushRowUpdates();
  if (const int64_t id = JobOfRow(row); id != 0) {
    // The list forgets it (a running job is stopped first); its files stay.
    m_queue.Remove(id);
  } else {
    OnStopSelected();
    ClearStopping(SlotOfRow(row));
    m_rows.Remove(m_order.SourceAt(row));
  }
  // The next row does not become the one that the next Stop or Delete acts on by itself.
  List()->selectionModel()->clear();
}

void MultipleDownPage::OnOpenFolder() {
  if (m_openFolder) m_openFolder();
}

void MultipleDownPage::OnSetActive() { NoteDownloadPageShown(1); }

}  // namespace tw::ui
