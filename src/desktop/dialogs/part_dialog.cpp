/*
 * Lets the user edit which part of a video a job takes and hands it back as a JobSections. Typed
 * times go through AddTypedSpan() into m_spans, which the span list mirrors row for row. Ticked
 * chapters are turned by ChapterPattern() into the text of the pattern field, and that text, not
 * the ticks, is what accept() reads. m_result is filled in accept() after its checks have passed,
 * so a cancelled dialog leaves it as it was constructed.
 */
#include "dialogs/part_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cctype>

#include "layout/accessible_names.h"
#include "layout/dialog_units.h"

namespace tw::ui {
namespace {

// The context must stay "PartDialog", the same as in the QT_TRANSLATE_NOOP marks around the
// literals: the marks put a text into the catalogue, this looks it up at run time.
QString Text(const char* text) { return QCoreApplication::translate("PartDialog", text); }

// For display only, with an en dash between the times; no code here reads a row's text back, the
// times themselves stay in m_spans and m_chapters.
QString SpanText(const TimeSpan& span) {
  return QString::fromStdString(ClockText(span.from) + "\u2013" + ClockText(span.to));
}

}  // namespace

// The group makes ^ and $ hold for each title: without it "^Intro|Outro$" would also match "Intro
// scene". The titles "Intro" and "Part 1.5" give "^(?:Intro|Part 1\.5)$". No titles would give
// "^(?:)$", which matches just an empty title, so ChaptersTicked() does not call it then.
std::string ChapterPattern(const std::vector<std::string>& titles) {
  std::string pattern = "^(?:";
  for (size_t i = 0; i < titles.size(); ++i) {
    if (i > 0) pattern += '|';
    for (char c : titles[i]) {
      // Everything but letters, digits, blanks and bytes of other scripts is escaped: the
      // tool's patterns read a backslash before any other character as that character.
      const unsigned char u = static_cast<unsigned char>(c);
      // Bytes from 0x80 up belong to UTF-8 sequences, which a backslash in the middle would break.
      // The unsigned value matters too: std::isalnum is undefined for a negative char.
      if (!(std::isalnum(u) || c == ' ' || u >= 0x80)) pattern += '\\';
      pattern += c;
    }
  }
  return pattern + ")$";
}

PartDialog::PartDialog(const JobSections& current, const std::vector<ToolChapter>& chapters,
                       QWidget* parent)
    : QDialog(parent), m_spans(current.spans), m_chapters(chapters) {
  setWindowTitle(Text(QT_TRANSLATE_NOOP("PartDialog", "Part of the video")));
  DialogUnits du(font());
  resize(du.X(260), du.Y(240));

  auto* fromLabel = new QLabel(Text(QT_TRANSLATE_NOOP("PartDialog", "&From:")), this);
  m_pFrom = new QLineEdit(this);
  m_pFrom->setPlaceholderText(QStringLiteral("2:00"));
  NameByLabel(fromLabel, m_pFrom);
  auto* toLabel = new QLabel(Text(QT_TRANSLATE_NOOP("PartDialog", "&To:")), this);
  m_pTo = new QLineEdit(this);
  m_pTo->setPlaceholderText(QStringLiteral("2:30"));
  NameByLabel(toLabel, m_pTo);
  m_pAdd = new QPushButton(Text(QT_TRANSLATE_NOOP("PartDialog", "&Add")), this);
  // With autoDefault on, Enter in a time field could press this button instead of OK; accept()
  // adds a typed span itself.
  m_pAdd->setAutoDefault(false);
  auto* typed = new QHBoxLayout;
  typed->addWidget(fromLabel);
  typed->addWidget(m_pFrom, 1);
  typed->addWidget(toLabel);
  typed->addWidget(m_pTo, 1);
  typed->addWidget(m_pAdd);

  auto* spansLabel = new QLabel(Text(QT_TRANSLATE_NOOP("PartDialog", "&Spans:")), this);
  m_pSpans = new QListWidget(this);
  NameByLabel(spansLabel, m_pSpans);
  // Row i of the list is m_spans[i]; adding, removing and resetting all change both together.
  for (const TimeSpan& span : m_spans) m_pSpans->addItem(SpanText(span));
  m_pRemove = new QPushButton(Text(QT_TRANSLATE_NOOP("PartDialog", "&Remove")), this);
  m_pRemove->setAutoDefault(false);

  auto* chaptersLabel = new QLabel(
      Text(chapters.empty() ? QT_TRANSLATE_NOOP("PartDialog",
                                                "C&hapters (Formats... reads them from the "
                                                "address):")
                            : QT_TRANSLATE_NOOP("PartDialog", "C&hapters:")),
      this);
  chaptersLabel->setWordWrap(true);
  m_pChapters = new QListWidget(this);
  NameByLabel(chaptersLabel, m_pChapters);
  // Set after NameByLabel() so that the short word stands even when the label carries the hint
  // about Formats.
  m_pChapters->setAccessibleName(Text(QT_TRANSLATE_NOOP("PartDialog", "Chapters")));
  // Row i is m_chapters[i], which ChaptersTicked() relies on. The items get their check state
  // before itemChanged is connected below; otherwise filling the list would already overwrite the
  // pattern.
  for (const ToolChapter& chapter : chapters) {
    auto* item =
        new QListWidgetItem(QStringLiteral("%1 (%2)").arg(QString::fromStdString(chapter.title),
                                                          SpanText({chapter.start, chapter.end})),
                            m_pChapters);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  m_pChapters->setEnabled(!chapters.empty());
  auto* patternLabel =
      new QLabel(Text(QT_TRANSLATE_NOOP("PartDialog", "Chapter &titles matching:")), this);
  // A pattern chosen before comes back as text; the chapter boxes start unticked whatever it
  // matches.
  m_pPattern = new QLineEdit(QString::fromStdString(current.chapters), this);
  m_pPattern->setPlaceholderText(QStringLiteral("^Intro$"));
  NameByLabel(patternLabel, m_pPattern);

  m_pExact = new QCheckBox(
      Text(QT_TRANSLATE_NOOP("PartDialog", "&Exact cuts (re-encodes, slower)")), this);
  m_pExact->setChecked(current.exactCuts);
  m_pExact->setToolTip(
      Text(QT_TRANSLATE_NOOP("PartDialog",
                             "Without it a part starts at the keyframe before its start, which "
                             "takes no time; with it the part is encoded again")));
  m_pProblem = new QLabel(this);
  m_pProblem->setWordWrap(true);
  m_pProblem->hide();

  m_pButtons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset, this);
  m_pButtons->button(QDialogButtonBox::Reset)
      ->setText(Text(QT_TRANSLATE_NOOP("PartDialog", "&Whole video")));

  auto* spanButtons = new QVBoxLayout;
  spanButtons->addWidget(m_pRemove);
  spanButtons->addStretch(1);
  auto* spanRow = new QHBoxLayout;
  spanRow->addWidget(m_pSpans, 1);
  spanRow->addLayout(spanButtons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(typed);
  layout->addWidget(spansLabel);
  layout->addLayout(spanRow, 1);
  layout->addWidget(chaptersLabel);
  layout->addWidget(m_pChapters, 1);
  auto* patternRow = new QHBoxLayout;
  patternRow->addWidget(patternLabel);
  patternRow->addWidget(m_pPattern, 1);
  layout->addLayout(patternRow);
  layout->addWidget(m_pExact);
  layout->addWidget(m_pProblem);
  layout->addWidget(m_pButtons);

  connect(m_pAdd, &QPushButton::clicked, this, [this] { AddTypedSpan(); });
  connect(m_pRemove, &QPushButton::clicked, this, [this] {
    const int row = m_pSpans->currentRow();
    // currentRow() is -1 while no row is chosen.
    if (row < 0 || row >= static_cast<int>(m_spans.size())) return;
    m_spans.erase(m_spans.begin() + row);
    // takeItem() gives the item up to the caller, so it has to be deleted here.
    delete m_pSpans->takeItem(row);
  });
  connect(m_pChapters, &QListWidget::itemChanged, this, [this] { ChaptersTicked(); });
  connect(m_pButtons, &QDialogButtonBox::accepted, this, &PartDialog::accept);
  connect(m_pButtons, &QDialogButtonBox::rejected, this, &PartDialog::reject);
  // The button box reports Reset neither as accepted nor as rejected, so it needs its own
  // connection. It clears the fields and leaves the dialog open; the result changes with OK.
  connect(m_pButtons->button(QDialogButtonBox::Reset), &QPushButton::clicked, this, [this] {
    m_spans.clear();
    m_pSpans->clear();
    m_pFrom->clear();
    m_pTo->clear();
    m_pPattern->clear();
    m_pExact->setChecked(false);
    // Each untick would otherwise emit itemChanged and rebuild the pattern from the ticks still
    // left.
    const QSignalBlocker quiet(m_pChapters);
    for (int i = 0; i < m_pChapters->count(); ++i)
      m_pChapters->item(i)->setCheckState(Qt::Unchecked);
  });
}

bool PartDialog::AddTypedSpan() {
  const std::string from = m_pFrom->text().trimmed().toStdString();
  const std::string to = m_pTo->text().trimmed().toStdString();
  if (from.empty() && to.empty()) return true;
  TimeSpan span;
  // With one field empty the text is "1:30-" or "-1:30", and ParseTimeSpan() decides whether that
  // counts.
  if (!ParseTimeSpan(from + "-" + to, span)) {
    m_pProblem->setText(Text(QT_TRANSLATE_NOOP(
        "PartDialog", "From and To take times such as 1:30 or 1:02:03, From before To.")));
    m_pProblem->show();
    m_pFrom->setFocus();
    return false;
  }
  m_pProblem->hide();
  m_spans.push_back(span);
  m_pSpans->addItem(SpanText(span));
  m_pFrom->clear();
  m_pTo->clear();
  return true;
}

// Rebuilds the pattern from all ticks, so a change of any box replaces what was typed in the
// field, and unticking the last one empties it.
void PartDialog::ChaptersTicked() {
  std::vector<std::string> titles;
  for (int i = 0; i < m_pChapters->count(); ++i) {
    if (m_pChapters->item(i)->checkState() == Qt::Checked)
      titles.push_back(m_chapters[static_cast<size_t>(i)].title);
  }
  m_pPattern->setText(titles.empty() ? QString() : QString::fromStdString(ChapterPattern(titles)));
}

// The span is added before the pattern is checked. If the pattern is then refused, the time fields
// are already empty, so a second OK does not add the span twice.
void PartDialog::accept() {
  // A span typed but not added yet is meant too.
  if (!AddTypedSpan()) return;
  const std::string pattern = m_pPattern->text().toStdString();
  // The tool reads a leading '*' as a span of times.
  if (!pattern.empty() && pattern[0] == '*') {
    m_pProblem->setText(
        Text(QT_TRANSLATE_NOOP("PartDialog", "A chapter pattern cannot start with *.")));
    m_pProblem->show();
    m_pPattern->setFocus();
    return;
  }
  m_result.spans = m_spans;
  m_result.chapters = pattern;
  // Exact cuts are dropped when there is neither a span nor a pattern, since the whole video has
  // nothing to cut.
  m_result.exactCuts = m_pExact->isChecked() && !(m_spans.empty() && pattern.empty());
  QDialog::accept();
}

}  // namespace tw::ui
