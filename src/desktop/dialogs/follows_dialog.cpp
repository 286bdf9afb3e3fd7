/*
 * Shows the followed lists in a table and passes its buttons on to the callbacks in m_actions.
 * Refresh is the one place that fills the rows: it replaces m_follows with a new copy of the list
 * and lays it out in the same order, so a table row is also an index into m_follows. The buttons
 * call their action and then Refresh, which shows what the store of follows now says. Each
 * callback may be empty and is tested before it is called.
 */
#include "dialogs/follows_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/settings.h"
#include "layout/dialog_units.h"
#include "platform/text.h"
#include "platform/translate.h"

namespace tw::ui {
namespace {

// Callers wrap the literal in QT_TRANSLATE_NOOP, which leaves it unchanged but lets Qt's tools
// find it; the lookup happens here, under the same context name.
QString Text(const char* text) { return QCoreApplication::translate("FollowsDialog", text); }

// `checked` counts seconds since the epoch and is shown in local time; zero or less reads as
// "Never".
QString CheckedText(int64_t checked) {
  if (checked <= 0) return Text(QT_TRANSLATE_NOOP("FollowsDialog", "Never"));
  return QDateTime::fromSecsSinceEpoch(checked).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString StatusText(const StoredFollow& follow) {
  // The reason is kept in English: the engine's own reasons are read in the reader's language,
  // the tool's come as the tool wrote them.
  if (!follow.status.empty()) return QString::fromStdString(Tx(follow.status));
  // Tested after the status text, so a follow with a reason shows it even if its check time is
  // still zero.
  if (follow.checked <= 0) return Text(QT_TRANSLATE_NOOP("FollowsDialog", "Not checked yet"));
  return Text(QT_TRANSLATE_NOOP("FollowsDialog", "OK"));
}

}  // namespace

FollowsDialog::FollowsDialog(FollowActions actions, QWidget* parent)
    : QDialog(parent), m_actions(std::move(actions)) {
  setWindowTitle(Text(QT_TRANSLATE_NOOP("FollowsDialog", "Followed")));
  DialogUnits du(font());
  resize(du.X(360), du.Y(180));

  m_pMessage = new QLabel(this);
  m_pMessage->setWordWrap(true);
  m_pTable = new QTableWidget(0, kColumns, this);
  m_pTable->setHorizontalHeaderLabels({Text(QT_TRANSLATE_NOOP("FollowsDialog", "Address")),
                                       Text(QT_TRANSLATE_NOOP("FollowsDialog", "Last check")),
                                       Text(QT_TRANSLATE_NOOP("FollowsDialog", "Entries seen")),
                                       Text(QT_TRANSLATE_NOOP("FollowsDialog", "Status"))});
  m_pTable->setAccessibleName(Text(QT_TRANSLATE_NOOP("FollowsDialog", "Followed lists")));
  m_pTable->verticalHeader()->hide();
  m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_pTable->setWordWrap(false);
  // The address takes the spare width. The last section's own stretching is turned off so that the
  // status column does not compete for it.
  m_pTable->horizontalHeader()->setSectionResizeMode(kAddress, QHeaderView::Stretch);
  m_pTable->horizontalHeader()->setStretchLastSection(false);

  m_pCheckNow = new QPushButton(Text(QT_TRANSLATE_NOOP("FollowsDialog", "Check now")), this);
  m_pUnfollow = new QPushButton(Text(QT_TRANSLATE_NOOP("FollowsDialog", "Unfollow")), this);
  // Push buttons in a dialog are auto-default, so without this Enter could start a check or drop a
  // follow.
  m_pCheckNow->setAutoDefault(false);
  m_pUnfollow->setAutoDefault(false);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  auto* row = new QHBoxLayout;
  row->addWidget(m_pCheckNow);
  row->addWidget(m_pUnfollow);
  row->addStretch(1);
  row->addWidget(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pMessage);
  layout->addWidget(m_pTable, 1);
  layout->addLayout(row);

  // Close carries the reject role, so the box reports it as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_pCheckNow, &QPushButton::clicked, this, [this] {
    if (m_actions.checkNow) m_actions.checkNow();
    // Shows the checking message at once if the check is already under way; its results need a
    // later Refresh.
    Refresh();
  });
  connect(m_pUnfollow, &QPushButton::clicked, this, &FollowsDialog::OnUnfollow);
  connect(m_pTable, &QTableWidget::itemSelectionChanged, this, &FollowsDialog::SelectionChanged);
  Refresh();
}

void FollowsDialog::Refresh() {
  // The selection is remembered by address, and before m_follows is replaced, because row numbers
  // shift. If row 2 is selected and row 0 is forgotten, the same follow is found again at row 1.
  const std::string selected = [this] {
    const int row = m_pTable->currentRow();
    return row >= 0 && row < static_cast<int>(m_follows.size())
               ? m_follows[static_cast<size_t>(row)].address
               : std::string();
  }();
  m_follows = m_actions.list ? m_actions.list() : std::vector<StoredFollow>();
  m_pTable->setRowCount(static_cast<int>(m_follows.size()));
  for (int row = 0; row < static_cast<int>(m_follows.size()); ++row) {
    const StoredFollow& follow = m_follows[static_cast<size_t>(row)];
    // Only the cell gets the masked form. m_follows keeps the full address, which RowOf compares
    // and OnUnfollow hands over.
    const QString address = QString::fromStdString(MaskedAddress(follow.address));
    const QString status = StatusText(follow);
    const QString cells[kColumns] = {address, CheckedText(follow.checked),
                                     QString::number(follow.seen), status};
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      // A long address or reason is read whole in the cell's tooltip.
      if (column == kAddress || column == kStatus) item->setToolTip(cells[column]);
      if (column == kSeen) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      m_pTable->setItem(row, column, item);
    }
  }
  m_pTable->resizeColumnToContents(kChecked);
  m_pTable->resizeColumnToContents(kSeen);
  // A follow that is gone gives -1, as does having had no selection, and then no row is selected
  // here.
  if (const int row = RowOf(selected); row >= 0) m_pTable->selectRow(row);
  const bool checking = m_actions.checking && m_actions.checking();
  if (checking) {
    m_pMessage->setText(Text(QT_TRANSLATE_NOOP("FollowsDialog", "Checking the followed lists...")));
  } else if (m_follows.empty()) {
    m_pMessage->setText(Text(QT_TRANSLATE_NOOP(
        "FollowsDialog",
        "Nothing is followed yet. \"Follow\" in the Formats dialog of a list follows it.")));
  } else {
    // Shows the setting held to its range: 0 reads as 1 and 500 as 168.
    const int hours = std::clamp(g_appSettings.m_nFollowCheckHours.load(), 1, 168);
    m_pMessage->setText(Text(QT_TRANSLATE_NOOP("FollowsDialog",
                                               "Each list is checked at the start and every few "
                                               "hours; its new entries join the download list. "
                                               "Hours between checks: %1"))
                            .arg(hours));
  }
  m_pCheckNow->setEnabled(!checking && !m_follows.empty());
  // Called directly because the selection signal does not come when the refresh leaves the
  // selection as it was.
  SelectionChanged();
}

int FollowsDialog::RowOf(const std::string& address) const {
  // An empty address stands for "nothing selected" in Refresh and must not match a row.
  if (address.empty()) return -1;
  for (size_t row = 0; row < m_follows.size(); ++row) {
    if (m_follows[row].address == address) return static_cast<int>(row);
  }
  return -1;
}

void FollowsDialog::SelectionChanged() {
  m_pUnfollow->setEnabled(!m_pTable->selectionModel()->selectedRows().isEmpty());
}

void FollowsDialog::OnUnfollow() {
  const QModelIndexList rows = m_pTable->selectionModel()->selectedRows();
  if (rows.isEmpty()) return;
  const int row = rows.first().row();
  // Guards the index into m_follows, which is what ties the row to an address.
  if (row < 0 || row >= static_cast<int>(m_follows.size())) return;
  // The result is not looked at: the Refresh below reads the list again, so the row goes only if
  // the follow is really gone.
  if (m_actions.unfollow) m_actions.unfollow(m_follows[static_cast<size_t>(row)].address);
  Refresh();
}

}  // namespace tw::ui
