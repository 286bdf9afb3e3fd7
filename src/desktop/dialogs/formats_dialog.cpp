/*
 * Asks the downloader tool on a worker thread what an address offers, then shows a table of
 * formats or, for a list, its entries to tick. The constructor builds both parts hidden and starts
 * the worker; the answer is posted to the GUI thread, where Show chooses the part. OK is enabled
 * only while the choice is usable: Selection joins one or two format ids, and TickedAddresses
 * gathers the ticked entries. m_formats and m_entries keep the order of their tables, so a row
 * number is also an index. Cancelling or destroying the dialog raises the shared m_stop flag and
 * waits for the worker.
 */
#include "dialogs/formats_dialog.h"
#include "layout/accessible_names.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "bridge/gui_call.h"
#include "layout/dialog_units.h"
#include "platform/text.h"
#include "tools/run/options.h"

namespace tw::ui {
namespace {

QString Text(const char* text) { return QCoreApplication::translate("FormatsDialog", text); }

// Takes the fullest description the format allows: 1920 by 1080 gives "1920x1080", a height of 720
// alone gives "720p", and no height gives an empty cell.
QString Resolution(const ToolFormat& f) {
  if (f.audioOnly) return Text(QT_TRANSLATE_NOOP("FormatsDialog", "audio only"));
  if (f.width > 0 && f.height > 0) return QStringLiteral("%1x%2").arg(f.width).arg(f.height);
  if (f.height > 0) return QStringLiteral("%1p").arg(f.height);
  return QString();
}

// Prefers the file size: 52428800 bytes divided by 1048576 reads "50.0 MiB". Without one the bit
// rate stands in, marked with a tilde, so 128.4 reads "~128 kbit/s"; with neither the cell is
// empty.
QString Size(const ToolFormat& f) {
  if (f.filesize > 0) {
    //: A size in mebibytes, with the unit as your language writes it (French: Mio).
    return QCoreApplication::translate("FormatsDialog", "%1 MiB")
        .arg(static_cast<double>(f.filesize) / (1 << 20), 0, 'f', 1);
  }
  //: A bit rate, with the unit as your language writes it.
  if (f.tbr > 0)
    return QCoreApplication::translate("FormatsDialog", "~%1 kbit/s").arg(f.tbr, 0, 'f', 0);
  return QString();
}

// The tool writes "none" for a stream the format does not have; the cell is left empty then.
QString Codec(const std::string& codec) {
  return codec == "none" ? QString() : QString::fromStdString(codec);
}

// The comma is added only after an existing note: "HDR" becomes "HDR, video only", while an empty
// note becomes just "video only".
QString Note(const ToolFormat& f) {
  QString note = QString::fromStdString(f.note);
  if (f.videoOnly)
    note += (note.isEmpty() ? QString() : QStringLiteral(", ")) +
            Text(QT_TRANSLATE_NOOP("FormatsDialog", "video only"));
  return note;
}

// An entry's length as a clock reads it ("4:05", "1:02:03"); empty when the tool gave none.
QString Duration(double seconds) {
  if (seconds <= 0) return QString();
  // Adding a half before cutting rounds to the nearest second: 244.6 becomes 245, shown as "4:05".
  const long total = static_cast<long>(seconds + 0.5);
  const QLatin1Char zero('0');
  if (total < 3600) return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, zero);
  // From an hour on, minutes are padded too: 3723 seconds give 1, 02 and 03, so "1:02:03".
  return QStringLiteral("%1:%2:%3")
      .arg(total / 3600)
      .arg(total / 60 % 60, 2, 10, zero)
      .arg(total % 60, 2, 10, zero);
}

}  // namespace

FormatsDialog::FormatsDialog(const std::string& address, QWidget* parent)
    : QDialog(parent), m_strAddress(address) {
  setWindowTitle(Text(QT_TRANSLATE_NOOP("FormatsDialog", "Formats")));
  DialogUnits du(font());
  resize(du.X(400), du.Y(220));

  m_pMessage = new QLabel(
      Text(QT_TRANSLATE_NOOP("FormatsDialog", "Asking the downloader tool for the formats...")),
      this);
  m_pMessage->setWordWrap(true);
  m_pBusy = new QProgressBar(this);
  m_pBusy->setRange(0, 0);  // no steps to count: the bar only says the tool is at work
  m_pBusy->setTextVisible(false);
  m_pBusy->setAccessibleName(Text(QT_TRANSLATE_NOOP("FormatsDialog", "Asking the tool")));
  m_pTable = new QTableWidget(0, 8, this);
  m_pTable->setHorizontalHeaderLabels({Text(QT_TRANSLATE_NOOP("FormatsDialog", "ID")),
                                       Text(QT_TRANSLATE_NOOP("FormatsDialog", "Container")),
                                       Text(QT_TRANSLATE_NOOP("FormatsDialog", "Resolution")),
                                       Text(QT_TRANSLATE_NOOP("FormatsDialog", "FPS")),
                                       Text(QT_TRANSLATE_NOOP("FormatsDialog", "Video codec")),
                                       Text(QT_TRANSLATE_NOOP("FormatsDialog", "Audio codec")),
                                       Text(QT_TRANSLATE_NOOP("FormatsDialog", "Size")),
                                       Text(QT_TRANSLATE_NOOP("FormatsDialog", "Note"))});
  m_pTable->verticalHeader()->hide();
  m_pTable->setAccessibleName(Text(QT_TRANSLATE_NOOP("FormatsDialog", "Formats")));
  m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Ctrl+click adds the second row of a picture-and-sound pair.
  m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_pTable->horizontalHeader()->setStretchLastSection(true);
  m_pTable->hide();

  // A list's entries: the title carries the box to tick.
  m_pListPart = new QWidget(this);
  m_pEntries = new QTableWidget(0, 2, m_pListPart);
  m_pEntries->setHorizontalHeaderLabels({Text(QT_TRANSLATE_NOOP("FormatsDialog", "Title")),
                                         Text(QT_TRANSLATE_NOOP("FormatsDialog", "Duration"))});
  m_pEntries->setSelectionMode(QAbstractItemView::NoSelection);
  m_pEntries->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_pEntries->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  m_pAll = new QPushButton(Text(QT_TRANSLATE_NOOP("FormatsDialog", "All")), m_pListPart);
  m_pNone = new QPushButton(Text(QT_TRANSLATE_NOOP("FormatsDialog", "None")), m_pListPart);
  auto* rangeLabel = new QLabel(Text(QT_TRANSLATE_NOOP("FormatsDialog", "Entries:")), m_pListPart);
  m_pRange = new QLineEdit(m_pListPart);
  m_pRange->setPlaceholderText(QStringLiteral("2-5"));
  NameByLabel(rangeLabel, m_pRange);
  // Has to follow NameByLabel, since it reuses the name that the range box has by then.
  m_pEntries->setAccessibleName(m_pRange->accessibleName());
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(m_pAll);
  listButtons->addWidget(m_pNone);
  listButtons->addStretch(1);
  listButtons->addWidget(rangeLabel);
  listButtons->addWidget(m_pRange);
  auto* listLayout = new QVBoxLayout(m_pListPart);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->addWidget(m_pEntries, 1);
  listLayout->addLayout(listButtons);

  // Following the list: its new entries join the download list by themselves from now on.
  m_pFollowPart = new QWidget(m_pListPart);
  m_pFollow = new QPushButton(Text(QT_TRANSLATE_NOOP("FormatsDialog", "Follow")), m_pFollowPart);
  m_pFollow->setAutoDefault(false);
  m_pFollow->setToolTip(Text(QT_TRANSLATE_NOOP(
      "FormatsDialog", "Check this list every few hours and add each new entry to the list")));
  m_pFollowSince = new QCheckBox(
      Text(QT_TRANSLATE_NOOP("FormatsDialog", "Also download entries published since")),
      m_pFollowPart);
  m_pFollowDate = new QDateEdit(QDate::currentDate(), m_pFollowPart);
  m_pFollowDate->setCalendarPopup(true);
  m_pFollowDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  // Matches the unticked box beside it; the toggled connection below keeps the two in step.
  m_pFollowDate->setEnabled(false);
  m_pFollowDate->setAccessibleName(
      Text(QT_TRANSLATE_NOOP("FormatsDialog", "Download entries published since")));
  auto* followLine = new QHBoxLayout(m_pFollowPart);
  followLine->setContentsMargins(0, 0, 0, 0);
  followLine->addWidget(m_pFollow);
  followLine->addWidget(m_pFollowSince);
  followLine->addWidget(m_pFollowDate);
  followLine->addStretch(1);
  listLayout->addWidget(m_pFollowPart);
  // Hidden on its own as well as with the list part, because ShowEntries decides separately
  // whether following is offered.
  m_pFollowPart->hide();
  m_pListPart->hide();

  m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Nothing can be chosen before the answer; SelectionChanged or TicksChanged enables it later.
  m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pMessage);
  layout->addWidget(m_pBusy);
  // The table and the list part have the same stretch, but at most one of them is shown, so that
  // one gets all the free height.
  layout->addWidget(m_pTable, 1);
  layout->addWidget(m_pListPart, 1);
  layout->addWidget(m_pButtons);

  connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Goes to this class's reject, which stops the tool before the dialog closes.
  connect(m_pButtons, &QDialogButtonBox::rejected, this, &FormatsDialog::reject);
  connect(m_pTable, &QTableWidget::itemSelectionChanged, this, &FormatsDialog::SelectionChanged);
  // This signal comes for every change to an item, including changes made by code, which is why
  // the bulk updates below block it.
  connect(m_pEntries, &QTableWidget::itemChanged, this, &FormatsDialog::TicksChanged);
  connect(m_pAll, &QPushButton::clicked, this, [this] { TickAll(true); });
  connect(m_pNone, &QPushButton::clicked, this, [this] { TickAll(false); });
  // textEdited reports typing only, so setting the text from code would not change the ticks.
  connect(m_pRange, &QLineEdit::textEdited, this, &FormatsDialog::TickRange);
  connect(m_pFollow, &QPushButton::clicked, this, &FormatsDialog::OnFollow);
  connect(m_pFollowSince, &QCheckBox::toggled, m_pFollowDate, &QWidget::setEnabled);
  // A double click acts as OK, but only where OK would be enabled too.
  connect(m_pTable, &QTableWidget::cellDoubleClicked, this, [this] {
    if (!Selection().empty()) accept();
  });

  // The answer comes back through the GUI thread's queue; a dialog closed by then takes none.
  QPointer<FormatsDialog> self(this);
  // The worker gets its own share of the flag, so it reads the flag without going through the
  // dialog.
  std::shared_ptr<std::atomic<bool>> stop = m_stop;
  m_worker = std::thread([self, stop, address] {
    ToolFormatList list = ListToolFormats(address, [stop] { return stop->load(); });
    // A stopped run means the dialog is on its way out, so no answer is posted.
    if (list.stopped) return;
    PostToGui([self, list = std::move(list)] {
      if (self) self->Show(list);
    });
  });
}

// The worker must be joined before m_worker is destroyed: destroying a joinable std::thread ends
// the program.
FormatsDialog::~FormatsDialog() { StopTool(); }

void FormatsDialog::StopTool() {
  // Set before the join; otherwise the join would last until the tool had finished by itself.
  m_stop->store(true);
  // The run looks at the flag several times a second and kills the tool's group when it sees it.
  if (m_worker.joinable()) m_worker.join();
}

// Blocks the GUI thread for the moment the worker needs to end. The destructor calls StopTool
// again, which then finds nothing to join.
void FormatsDialog::reject() {
  StopTool();
  QDialog::reject();
}

bool FormatsDialog::Busy() const { return m_bBusy; }

// Runs on the GUI thread with the tool's answer. A failure is handled first and leaves both parts
// hidden, then a list, then plain formats. Each way out emits Answered, and does so last, so that
// listeners find the dialog already filled.
void FormatsDialog::Show(const ToolFormatList& list) {
  m_bBusy = false;
  m_pBusy->hide();
  m_formats = list.formats;
  m_chapters = list.chapters;
  if (!list.failure.empty()) {
    m_pMessage->setText(QString::fromStdString(list.failure));
    emit Answered();
    return;
  }
  if (list.isList) {
    ShowEntries(list);
    emit Answered();
    return;
  }
  m_pMessage->setText(Text(QT_TRANSLATE_NOOP(
      "FormatsDialog", "Pick one format, or one video-only and one audio-only format to merge.")));
  // The rows follow m_formats one for one; Picked relies on this to turn a selected row back into
  // a format, so the table must not be sorted on its own.
  m_pTable->setRowCount(static_cast<int>(m_formats.size()));
  for (int row = 0; row < static_cast<int>(m_formats.size()); ++row) {
    const ToolFormat& f = m_formats[static_cast<size_t>(row)];
    const QString cells[] = {QString::fromStdString(f.id),
                             QString::fromStdString(f.ext),
                             Resolution(f),
                             f.fps > 0 ? QString::number(f.fps) : QString(),
                             Codec(f.vcodec),
                             Codec(f.acodec),
                             Size(f),
                             Note(f)};
    for (int column = 0; column < 8; ++column)
      m_pTable->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
  m_pTable->resizeColumnsToContents();
  m_pTable->show();
  // The tool lists the best last: that is where the eye should land.
  if (!m_formats.empty()) m_pTable->scrollToBottom();
  emit Answered();
}

// A format as a person picks it: its picture's height ("480p"), "audio" for sound alone; empty
// when the tool told neither.
QString Reads(const ToolFormat& f) {
  // Sound alone is tested first, so such a format reads "audio" whatever height it carries.
  if (f.audioOnly) return Text(QT_TRANSLATE_NOOP("FormatsDialog", "audio"));
  if (f.height > 0) return QStringLiteral("%1p").arg(f.height);
  return QString();
}

// Returns pointers into m_formats, good only until that vector changes, so callers use them at
// once. A pair comes back with the picture first, whatever order the selection model reports.
std::vector<const ToolFormat*> FormatsDialog::Picked() const {
  std::vector<const ToolFormat*> picked;
  for (const QModelIndex& index : m_pTable->selectionModel()->selectedRows()) {
    if (index.row() >= 0 && index.row() < static_cast<int>(m_formats.size()))
      picked.push_back(&m_formats[static_cast<size_t>(index.row())]);
  }
  // Turns a sound-then-picture pair around, because Selection accepts and joins them only in the
  // other order.
  if (picked.size() == 2 && picked[1]->videoOnly && picked[0]->audioOnly)
    std::swap(picked[0], picked[1]);
  return picked;
}

// Gives the format id to hand to the tool, or an empty string when the selection is not usable: no
// rows, three or more, or two that are not one video-only and one audio-only. Ids 137 and 140,
// picture and sound, give "137+140". An empty result is what keeps OK disabled.
std::string FormatsDialog::Selection() const {
  const std::vector<const ToolFormat*> picked = Picked();
  if (picked.size() == 1) return picked[0]->id;
  if (picked.size() != 2) return {};
  if (picked[0]->videoOnly && picked[1]->audioOnly) return picked[0]->id + "+" + picked[1]->id;
  return {};
}

// Puts the readable form before the ids: a 480-line picture 135 with sound 140 gives "480p + audio
// (135+140)".
QString FormatsDialog::SelectionText() const {
  const std::string selection = Selection();
  if (selection.empty()) return {};
  const QString ids = QString::fromStdString(selection);
  QStringList parts;
  for (const ToolFormat* format : Picked()) parts.append(Reads(*format));
  // One part without a readable name would leave a gap in the text, so the ids stand alone.
  if (parts.contains(QString())) return ids;
  return QStringLiteral("%1 (%2)").arg(parts.join(QStringLiteral(" + ")), ids);
}

void FormatsDialog::SelectionChanged() {
  m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(!Selection().empty());
}

void FormatsDialog::ShowEntries(const ToolFormatList& list) {
  // Must be set before the TicksChanged call at the end, which otherwise returns without touching
  // OK.
  m_bList = true;
  m_entries = list.entries;
  m_pMessage->setText(Text(
      QT_TRANSLATE_NOOP("FormatsDialog",
                        "This address is a list. Tick the entries to download: each one becomes a "
                        "job of its own.")));
  // Each setItem would otherwise fire itemChanged and make TicksChanged scan a table that is only
  // partly filled.
  const QSignalBlocker quiet(m_pEntries);
  m_pEntries->setRowCount(static_cast<int>(m_entries.size()));
  QStringList numbers;
  for (int row = 0; row < static_cast<int>(m_entries.size()); ++row) {
    const ToolListEntry& entry = m_entries[static_cast<size_t>(row)];
    // The row header shows the entry's own index, not its row, because that is the number
    // TickRange compares with.
    numbers.push_back(QString::number(entry.index));
    // An entry without a title is shown by its masked address. The full one stays in m_entries for
    // TickedAddresses.
    auto* title = new QTableWidgetItem(
        QString::fromStdString(entry.title.empty() ? MaskedAddress(entry.url) : entry.title));
    title->setToolTip(QString::fromStdString(MaskedAddress(entry.url)));
    // An entry the tool could not name has no address of its own to hand over.
    title->setFlags(entry.url.empty() ? Qt::ItemIsUserCheckable
                                      : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    title->setCheckState(Qt::Unchecked);
    m_pEntries->setItem(row, 0, title);
    m_pEntries->setItem(row, 1, new QTableWidgetItem(Duration(entry.duration)));
  }
  m_pEntries->setVerticalHeaderLabels(numbers);
  m_pEntries->resizeColumnToContents(1);
  // The follow controls appear only if a follower is set by the time the answer is shown.
  m_pFollowPart->setVisible(static_cast<bool>(m_follower));
  m_pListPart->show();
  // The signals were blocked while filling, so OK is brought up to date by hand.
  TicksChanged();
}

// Passes the list's address and a start time to m_follower. An unticked box gives 0, meaning no
// start date; a ticked one with 2024-03-01 gives 1709251200, midnight UTC, so the result does not
// depend on the machine's time zone.
void FormatsDialog::OnFollow() {
  if (!m_follower) return;
  // A date is the day's start in UTC, as the tool's dates of entries are read.
  const int64_t since =
      m_pFollowSince->isChecked()
          ? static_cast<int64_t>(m_pFollowDate->date().startOfDay(Qt::UTC).toSecsSinceEpoch())
          : 0;
  const QString why = m_follower(m_strAddress, since);
  // An empty answer means the follow was taken. Any other text is the reason it was not, and the
  // controls stay enabled for another try.
  if (!why.isEmpty()) {
    m_pMessage->setText(why);
    return;
  }
  // The dialog follows its list once; after that these controls have no more to do.
  m_pFollow->setEnabled(false);
  m_pFollowSince->setEnabled(false);
  m_pFollowDate->setEnabled(false);
  m_pMessage->setText(Text(QT_TRANSLATE_NOOP(
      "FormatsDialog",
      "Followed: each new entry of this list becomes a job of the list. \"Followed...\" in the "
      "Multiple tab shows the follows.")));
}

// Ticks or clears all entries that have an address. Signals are blocked for the loop, so OK is
// worked out once at the end and not once per row.
void FormatsDialog::TickAll(bool ticked) {
  {
    const QSignalBlocker quiet(m_pEntries);
    for (int row = 0; row < m_pEntries->rowCount(); ++row) {
      QTableWidgetItem* item = m_pEntries->item(row, 0);
      // Rows without an address were disabled in ShowEntries and keep their unticked state.
      if (item->flags() & Qt::ItemIsEnabled)
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
  }
  TicksChanged();
}

// Runs at each edit of the range box. Text that does not parse, such as a half-typed range, leaves
// the ticks as they are. Text that does parse replaces them all: "2-5" ticks entries 2, 3, 4 and 5
// and clears the others, including those ticked by hand.
void FormatsDialog::TickRange(const QString& text) {
  std::vector<PlaylistItemRange> ranges;
  if (!ParsePlaylistItems(text.toStdString(), ranges)) return;
  {
    const QSignalBlocker quiet(m_pEntries);
    for (int row = 0; row < m_pEntries->rowCount(); ++row) {
      QTableWidgetItem* item = m_pEntries->item(row, 0);
      if (!(item->flags() & Qt::ItemIsEnabled)) continue;
      // Ranges name entries by the index in the row header, so the row number must not be used
      // here.
      const int index = m_entries[static_cast<size_t>(row)].index;
      const bool named = std::any_of(ranges.begin(), ranges.end(), [index](const auto& range) {
        // Both ends belong to the range; an entry counts if at least one range holds it.
        return range.first <= index && index <= range.last;
      });
      item->setCheckState(named ? Qt::Checked : Qt::Unchecked);
    }
  }
  TicksChanged();
}

void FormatsDialog::TicksChanged() {
  // While formats are shown, OK belongs to SelectionChanged, and an empty entries table must not
  // disable it.
  if (!m_bList) return;
  m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(!TickedAddresses().empty());
}

// Returns the full addresses of the ticked entries in list order, whatever order they were ticked
// in. The loop stops at the shorter of table and m_entries, so a row without an entry is never
// looked up.
std::vector<std::string> FormatsDialog::TickedAddresses() const {
  std::vector<std::string> addresses;
  for (int row = 0; row < m_pEntries->rowCount() && row < static_cast<int>(m_entries.size());
       ++row) {
    const QTableWidgetItem* item = m_pEntries->item(row, 0);
    const std::string& url = m_entries[static_cast<size_t>(row)].url;
    // The address is tested as well as the tick, so an empty one can never become a job.
    if (item != nullptr && item->checkState() == Qt::Checked && !url.empty())
      addresses.push_back(url);
  }
  return addresses;
}

}  // namespace tw::ui
