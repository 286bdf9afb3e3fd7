/*
 * Shows the values of g_appSettings as a form and writes them back on OK. The constructor copies
 * each setting into its widget; accept() calls Store(), which first lets CheckFields() test the
 * text fields and writes nothing while one is refused, then stores the values, applies the
 * transfer settings and saves. A field that CheckFields() tests must have been wrapped by
 * WithProblemLine(), which registers the label its problem is shown in. Cancel stores nothing, but
 * "Install deno..." sets the deno address at once.
 */
#include "dialogs/settings_dialog.h"

#include <QAbstractItemView>
#include <QColor>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/job_params.h"
#include "core/settings.h"
#include "dialogs/check_dialog.h"
#include "language/translations.h"
#include "layout/accessible_names.h"
#include "tools/run/options.h"

namespace tw::ui {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
// Blanks around the text are dropped, so a field holding just blanks counts as empty.
std::string ToUtf8(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

// `text` is the untranslated literal, marked with QT_TRANSLATE_NOOP by the caller and translated
// here. Any value but 0 ticks the box; Store() writes back 1 or 0.
QCheckBox* MakeCheck(const char* text, int32_t value, QWidget* parent) {
  auto* box = new QCheckBox(QCoreApplication::translate("SettingsDialog", text), parent);
  box->setChecked(value != 0);
  return box;
}

// A line edit with a "Browse..." button that picks an existing file. The dialog has several such
// buttons: `browseName` tells them apart for a screen reader.
QWidget* WithBrowse(QLineEdit* edit, const QString& title, const QString& browseName,
                    QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // Adding the edit to the layout makes the row its parent, whatever parent it was created with.
  layout->addWidget(edit, 1);
  auto* browse = new QPushButton(QCoreApplication::translate("SettingsDialog", "Browse..."), row);
  // Keeps Enter in a text field for OK instead of opening a file picker.
  browse->setAutoDefault(false);
  browse->setAccessibleName(browseName);
  layout->addWidget(browse);
  QObject::connect(browse, &QPushButton::clicked, edit, [edit, title, parent] {
    QString file = QFileDialog::getOpenFileName(parent, title, edit->text());
    // A cancelled picker returns an empty name, which must not wipe the path already there.
    if (!file.isEmpty()) edit->setText(file);
  });
  return row;
}

// The schemes a proxy may name; without one, host:port is an HTTP proxy.
constexpr const char* kProxySchemes[] = {"http", "https", "socks4", "socks4a", "socks5", "socks5h"};

// Empty when `text` is a proxy libcurl and the tool take: [scheme://][user@]host:port.
QString ProxyProblem(const QString& text) {
  // No proxy of its own is a valid choice: the field's hint gives it the meaning of the system's
  // proxy.
  if (text.isEmpty()) return QString();
  const QString wanted =
      QCoreApplication::translate("SettingsDialog",
                                  "Not a proxy: write host:port or scheme://host:port (http, "
                                  "https, socks4, socks4a, socks5 or socks5h).");
  QString rest = text;
  const qsizetype schemeEnd = rest.indexOf(QStringLiteral("://"));
  if (schemeEnd >= 0) {
    const QString scheme = rest.left(schemeEnd).toLower();
    bool known = false;
    for (const char* name : kProxySchemes) known = known || scheme == QLatin1String(name);
    if (!known) return wanted;
    rest = rest.mid(schemeEnd + 3);
  }
  if (rest.endsWith(QLatin1Char('/'))) rest.chop(1);
  // The last @ counts, so a password may hold one itself. Without any, lastIndexOf() gives -1 and
  // mid(0) keeps the whole text.
  rest = rest.mid(rest.lastIndexOf(QLatin1Char('@')) + 1);  // user:password@ goes to libcurl as is
  // The last colon, so that a bracketed IPv6 host such as "[::1]:8080" keeps its own colons and
  // gives port 8080.
  const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
  // -1 means there is no port, 0 that there is no host before it.
  if (colon <= 0) return wanted;
  const QString host = rest.left(colon);
  bool portOk = false;
  const int port = rest.mid(colon + 1).toInt(&portOk);
  if (!portOk || port < 1 || port > 65535) return wanted;
  // Stops an address with a path from passing as a host, as in "box/path:80", where the port alone
  // would look right.
  for (const QChar c : host) {
    if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#'))
      return wanted;
  }
  return QString();
}

// An empty path passes as "none chosen". A folder is refused like a missing file, since isFile()
// is false for both.
QString FileProblem(const QString& path) {
  if (path.isEmpty() || QFileInfo(path).isFile()) return QString();
  return QCoreApplication::translate("SettingsDialog", "No such file.");
}

// Empty passes because Store() puts the built-in address in its place. A bare host name without a
// scheme is refused, and so is a scheme with no host after it.
QString ReleaseProblem(const QString& text) {
  if (text.isEmpty()) return QString();  // the default
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
      !url.host().isEmpty()) {
    return QString();
  }
  return QCoreApplication::translate("SettingsDialog", "Not an http or https address.");
}

// Wide enough for `text` whole (a hint or a value that must be read from its start).
void FitText(QLineEdit* edit, const QString& text) {
  // Adds up what the edit draws around its text, and one average character to spare: a text of 200
  // pixels with a frame of 2, no margins and characters of 8 needs 200 + 4 + 4 + 8 = 216.
  const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
  const QMargins margins = edit->textMargins();
  // QLineEdit keeps 2 pixels free on each side of its text, inside the frame.
  const int needed = edit->fontMetrics().horizontalAdvance(text) + 2 * frame + 4 + margins.left() +
                     margins.right() + edit->fontMetrics().averageCharWidth();
  // Only ever widens the field, so fitting a second, shorter text does not undo the first.
  edit->setMinimumWidth(std::max(edit->minimumWidth(), needed));
}

// A speed limit field in KiB/s, 0 shown as "No limit".
QSpinBox* MakeSpeedLimit(int32_t kib, QWidget* parent) {
  auto* limit = new QSpinBox(parent);
  // The top is 10485760 KiB/s, which is 10 GiB/s. The special text below is shown at the range's
  // minimum, so the minimum has to stay 0 for "No limit" to mean 0.
  limit->setRange(0, 10 * 1024 * 1024);
  //: After a speed limit's number: kibibytes a second, as your language writes them.
  limit->setSuffix(QCoreApplication::translate("SettingsDialog", " KiB/s"));
  limit->setSpecialValueText(QCoreApplication::translate("SettingsDialog", "No limit"));
  // A negative stored value counts as no limit.
  limit->setValue(kib > 0 ? kib : 0);
  return limit;
}

}  // namespace

// Returns a box holding `field` with an initially hidden label under it; the caller puts the box
// into its form in place of the field. `edit` is the line edit whose text is checked: the same
// widget as `field` for a plain field, but one inside it where the field is a row with a button or
// a list beside the edit.
QWidget* SettingsDialog::WithProblemLine(QWidget* field, QLineEdit* edit) {
  // The parent is read before addWidget() below moves the field into the box.
  auto* box = new QWidget(field->parentWidget());
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(field);
  auto* problem = new QLabel(box);
  problem->setWordWrap(true);
  // The skin's red for warnings, which it keeps readable on the window in every tint.
  problem->setForegroundRole(QPalette::BrightText);
  problem->hide();
  column->addWidget(problem);
  // CheckFields() finds the label again through this pair, with the edit as its key.
  m_problems.push_back({edit, problem});
  return box;
}

// Null for an edit that never went through WithProblemLine(); CheckFields() uses the result
// without testing it, so each edit it lists has to be registered.
QLabel* SettingsDialog::ProblemOf(const QLineEdit* edit) const {
  for (const FieldProblem& entry : m_problems) {
    if (entry.edit == edit) return entry.label;
  }
  return nullptr;
}

// Builds the group for the download window and keeps its widgets in members, from which Store()
// reads them back.
QWidget* SettingsDialog::MakeScheduleBox() {
  const AppSettings& s = g_appSettings;
  auto* group = new QGroupBox(QCoreApplication::translate("SettingsDialog", "Schedule"), this);
  auto* form = new QFormLayout(group);
  // The stored minute of the day is wrapped into one day before it becomes a time. The second
  // addition is for negative values, whose remainder is negative in C++: with 1440 minutes a day,
  // -30 becomes 1410, shown as 23:30, and 1500 becomes 60, shown as 01:00.
  const auto clockEdit = [group](int32_t minute, const char* name) {
    auto* edit = new QTimeEdit(
        QTime(0, 0).addSecs(((minute % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay) * 60),
        group);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    // The two time fields share a row without labels of their own, so each is told its name here.
    edit->setAccessibleName(QCoreApplication::translate("SettingsDialog", name));
    return edit;
  };
  m_pSchedule =
      MakeCheck(QT_TRANSLATE_NOOP("SettingsDialog", "Start queued downloads only between"),
                s.m_nSchedule.load(), group);
  m_pScheduleStart =
      clockEdit(s.m_nScheduleStart.load(), QT_TRANSLATE_NOOP("SettingsDialog", "Window opens"));
  m_pScheduleEnd =
      clockEdit(s.m_nScheduleEnd.load(), QT_TRANSLATE_NOOP("SettingsDialog", "Window closes"));
  auto* times = new QWidget(group);
  auto* timesLine = new QHBoxLayout(times);
  timesLine->setContentsMargins(0, 0, 0, 0);
  timesLine->addWidget(m_pSchedule);
  timesLine->addWidget(m_pScheduleStart);
  timesLine->addWidget(new QLabel(QCoreApplication::translate("SettingsDialog", "and"), times));
  timesLine->addWidget(m_pScheduleEnd);
  timesLine->addStretch(1);
  form->addRow(times);
  auto* days = new QWidget(group);
  auto* daysLine = new QHBoxLayout(days);
  daysLine->setContentsMargins(0, 0, 0, 0);
  for (int day = 0; day < 7; ++day) {
    const QLocale locale;
    // QLocale counts days from 1 for Monday to 7 for Sunday, the setting's bits from 0: bit 0 is
    // Monday, and a stored 31 ticks Monday to Friday. The short name is shown, the long one is
    // read out.
    auto* box = new QCheckBox(locale.dayName(day + 1, QLocale::ShortFormat), days);
    box->setAccessibleName(locale.dayName(day + 1, QLocale::LongFormat));
    // Ticked before the handler below is connected: the handler walks all seven boxes, and during
    // this loop the later ones do not exist yet.
    box->setChecked((s.m_nScheduleDays.load() & (1 << day)) != 0);
    // A window on no day would never open: the last day stays ticked.
    connect(box, &QCheckBox::toggled, box, [this, box](bool on) {
      // The box already reads as unticked when this runs, so it does not count itself. Ticking it
      // again calls this handler once more with `on` true, which returns here.
      if (on) return;
      bool any = false;
      for (QCheckBox* other : m_scheduleDays) any = any || other->isChecked();
      if (!any) box->setChecked(true);
    });
    m_scheduleDays[day] = box;
    daysLine->addWidget(box);
  }
  daysLine->addStretch(1);
  form->addRow(QCoreApplication::translate("SettingsDialog", "On these days:"), days);
  m_pScheduleLimit = MakeSpeedLimit(s.m_nScheduleSpeedLimit.load(), group);
  form->addRow(QCoreApplication::translate("SettingsDialog", "Speed limit in the window:"),
               m_pScheduleLimit);
  m_pScheduleAtEnd = new QComboBox(group);
  m_pScheduleAtEnd->addItem(
      QCoreApplication::translate("SettingsDialog", "running downloads finish"));
  m_pScheduleAtEnd->addItem(QCoreApplication::translate(
      "SettingsDialog", "running downloads stop and go on in the next window"));
  // The entries' order carries the meaning: index 1 is the stored 1, stop and go on later; any
  // other value selects the first. Store() maps it back the same way.
  m_pScheduleAtEnd->setCurrentIndex(s.m_nScheduleStopAtEnd.load() == 1 ? 1 : 0);
  form->addRow(QCoreApplication::translate("SettingsDialog", "At the window's end:"),
               m_pScheduleAtEnd);
  return group;
}

// Reads the settings once, while building the form. A value changed elsewhere while the dialog is
// open does not show here, and OK writes the form's value over it.
SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("SettingsDialog", "Settings"));
  AppSettings& s = g_appSettings;
  // Two columns, the downloader tool's settings on the right, so that the dialog fits a small
  // screen with OK and Cancel in sight.
  auto* dialogLayout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  auto* outer = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(outer);
  columns->addLayout(right);
  dialogLayout->addLayout(columns);

  m_pResume = MakeCheck(QT_TRANSLATE_NOOP("SettingsDialog", "Continue partial downloads"),
                        s.m_nResume.load(), this);
  m_pNotify = MakeCheck(QT_TRANSLATE_NOOP("SettingsDialog", "Notify me when a job ends"),
                        s.m_nNotify.load(), this);
  outer->addWidget(m_pResume);
  outer->addWidget(m_pNotify);
  m_pAskAtEnd = MakeCheck(QT_TRANSLATE_NOOP("SettingsDialog", "Ask at the end of each job"),
                          s.m_nAskAtEnd.load(), this);
  outer->addWidget(m_pAskAtEnd);
  // The window's language, each offered in its own name; it holds from the next start on.
  auto* languageRow = new QFormLayout;
  m_pLanguage = new QComboBox(this);
  // The item's data is the code that gets stored; the empty one stands for the system's language.
  // The shown names are for the reader and are not stored.
  m_pLanguage->addItem(QCoreApplication::translate("SettingsDialog", "System default"), QString());
  for (const QString& code : ShippedLanguages()) m_pLanguage->addItem(LanguageName(code), code);
  const int chosen = m_pLanguage->findData(FromUtf8(s.m_strLanguage.Get()));
  // findData() gives -1 for a code that is not among the shipped languages; the list then shows
  // the system default, and OK stores that.
  m_pLanguage->setCurrentIndex(chosen > 0 ? chosen : 0);
  auto* languageNote = new QLabel(
      QCoreApplication::translate("SettingsDialog", "Takes effect at the next start."), this);
  auto* languageField = new QWidget(this);
  auto* languageLine = new QHBoxLayout(languageField);
  languageLine->setContentsMargins(0, 0, 0, 0);
  languageLine->addWidget(m_pLanguage);
  languageLine->addWidget(languageNote, 1);
  languageRow->addRow(QCoreApplication::translate("SettingsDialog", "Language:"), languageField);
  outer->addLayout(languageRow);
  m_pContinueAtStart =
      MakeCheck(QT_TRANSLATE_NOOP("SettingsDialog", "Continue unfinished downloads at start"),
                s.m_nContinueAtStart.load(), this);
  outer->addWidget(m_pContinueAtStart);
  auto* atOnceRow = new QFormLayout;
  m_pAtOnce = new QSpinBox(this);
  m_pAtOnce->setRange(1, MAX_JOBS);
  // A stored number outside the field's range is brought to its nearest end, so a 0 shows as 1.
  m_pAtOnce->setValue(std::clamp(s.m_nDownloadsAtOnce.load(), 1, MAX_JOBS));
  atOnceRow->addRow(QCoreApplication::translate("SettingsDialog", "Downloads at once:"), m_pAtOnce);
  m_pFollowHours = new QSpinBox(this);
  // From hourly up to once a week, 168 being 7 times 24 hours.
  m_pFollowHours->setRange(1, 168);
  m_pFollowHours->setValue(std::clamp(s.m_nFollowCheckHours.load(), 1, 168));
  atOnceRow->addRow(
      QCoreApplication::translate("SettingsDialog", "Check followed lists every N hours:"),
      m_pFollowHours);
  outer->addLayout(atOnceRow);
  m_pKeepInTray = MakeCheck(
      QT_TRANSLATE_NOOP("SettingsDialog", "Keep running in the tray when the window is closed"),
      s.m_nKeepInTray.load(), this);
  m_pClipboardLinks =
      MakeCheck(QT_TRANSLATE_NOOP("SettingsDialog", "Add copied video links to the list"),
                s.m_nClipboardLinks.load(), this);
  outer->addWidget(m_pKeepInTray);
  outer->addWidget(m_pClipboardLinks);
  outer->addWidget(MakeScheduleBox());

  auto* transfers =
      new QGroupBox(QCoreApplication::translate("SettingsDialog", "Connection"), this);
  auto* transferForm = new QFormLayout(transfers);
  m_pProxy = new QLineEdit(FromUtf8(s.m_strProxy.Get()), transfers);
  m_pProxy->setPlaceholderText(QCoreApplication::translate(
      "SettingsDialog", "host:port or scheme://host:port (empty: the system's)"));
  // A line edit does not size itself to its placeholder, so without this the hint could be cut
  // off.
  FitText(m_pProxy, m_pProxy->placeholderText());
  // The edit is both the field laid out and the one checked, as nothing sits beside it.
  transferForm->addRow(QCoreApplication::translate("SettingsDialog", "Proxy:"),
                       WithProblemLine(m_pProxy, m_pProxy));
  m_pSpeedLimit = MakeSpeedLimit(s.m_nSpeedLimit.load(), transfers);
  transferForm->addRow(QCoreApplication::translate("SettingsDialog", "Speed limit:"),
                       m_pSpeedLimit);
  // More than one only where the server sends ranges and the file is large enough to split.
  m_pConnections = new QSpinBox(transfers);
  m_pConnections->setRange(1, kMaxConnections);
  // The value is clamped to the range set above, so a stored 0 shows as a single connection.
  m_pConnections->setValue(std::clamp<int32_t>(s.m_nConnections.load(), 1, kMaxConnections));
  m_pConnections->setAccessibleName(
      QCoreApplication::translate("SettingsDialog", "Connections per download"));
  transferForm->addRow(QCoreApplication::translate("SettingsDialog", "Connections per download:"),
                       m_pConnections);
  // "Give up when slower than [N KB/s] for [S s]": a stalled or dripping server ends the job,
  // whose partial file stays for a later run.
  auto* lowSpeedRow = new QHBoxLayout;
  m_pLowSpeed = new QSpinBox(transfers);
  m_pLowSpeed->setRange(0, 10 * 1024 * 1024);
  m_pLowSpeed->setSuffix(QStringLiteral(" KB/s"));
  m_pLowSpeed->setSpecialValueText(QCoreApplication::translate("SettingsDialog", "Never"));
  // A negative stored speed becomes 0, the minimum, which is shown as "Never".
  m_pLowSpeed->setValue(std::max(0, s.m_nLowSpeedLimit.load()));
  // One form label stands before two number fields, so each gets a name that says which of the two
  // it is, with its unit.
  m_pLowSpeed->setAccessibleName(
      QCoreApplication::translate("SettingsDialog", "Give up when slower than (KB/s)"));
  m_pLowSpeedTime = new QSpinBox(transfers);
  // At least one second and at most 86400, a whole day.
  m_pLowSpeedTime->setRange(1, 24 * 3600);
  m_pLowSpeedTime->setSuffix(QStringLiteral(" s"));
  m_pLowSpeedTime->setValue(std::max(1, s.m_nLowSpeedTime.load()));
  m_pLowSpeedTime->setAccessibleName(
      QCoreApplication::translate("SettingsDialog", "Seconds a transfer may stay that slow"));
  auto* lowSpeedFor = new QLabel(QCoreApplication::translate("SettingsDialog", "for"), transfers);
  lowSpeedFor->setBuddy(m_pLowSpeedTime);
  lowSpeedRow->addWidget(m_pLowSpeed);
  lowSpeedRow->addWidget(lowSpeedFor);
  lowSpeedRow->addWidget(m_pLowSpeedTime);
  lowSpeedRow->addStretch();
  transferForm->addRow(QCoreApplication::translate("SettingsDialog", "Give up when slower than:"),
                       lowSpeedRow);
  outer->addWidget(transfers);

  auto* tool = new QGroupBox(
      QCoreApplication::translate("SettingsDialog", "Downloader tool (yt-dlp)"), this);
  auto* toolForm = new QFormLayout(tool);
  m_pCookiesBrowser = new QComboBox(tool);
  // Each entry carries the name the tool is given; the first, "no browser", is shown in the
  // reader's language and stores as empty.
  m_pCookiesBrowser->addItem(QCoreApplication::translate("SettingsDialog", kNoBrowser), QString());
  for (const char* browser : kToolCookieBrowsers)
    m_pCookiesBrowser->addItem(QString::fromUtf8(browser), QString::fromUtf8(browser));
  const std::string browser = s.m_strToolCookiesBrowser.Get();
  // With no browser stored the first entry stays current, as a combo box selects the first item it
  // is given.
  if (!browser.empty()) {
    int index = m_pCookiesBrowser->findData(FromUtf8(browser));
    // A name the list does not know (set on the command line) is kept, not lost.
    if (index < 0) {
      m_pCookiesBrowser->addItem(FromUtf8(browser), FromUtf8(browser));
      index = m_pCookiesBrowser->count() - 1;
    }
    m_pCookiesBrowser->setCurrentIndex(index);
  }
  toolForm->addRow(QCoreApplication::translate("SettingsDialog", "Cookies from browser:"),
                   m_pCookiesBrowser);
  // The edit sits inside the browse row, so the row is what gets laid out and the edit is what
  // gets checked and registered.
  m_pCookiesFile = new QLineEdit(FromUtf8(s.m_strToolCookiesFile.Get()), tool);
  toolForm->addRow(QCoreApplication::translate("SettingsDialog", "Cookies file:"),
                   WithProblemLine(WithBrowse(m_pCookiesFile, QStringLiteral("Cookies file"),
                                              QCoreApplication::translate(
                                                  "SettingsDialog", "Browse for the cookies file…"),
                                              tool),
                                   m_pCookiesFile));
  m_pPlaylists = MakeCheck(QT_TRANSLATE_NOOP("SettingsDialog", "Download whole playlists"),
                           s.m_nToolPlaylists.load(), tool);
  toolForm->addRow(m_pPlaylists);
  m_pFollowMode = MakeCheck(
      QT_TRANSLATE_NOOP("SettingsDialog", "The tool follows the mode (Video keeps the video)"),
      s.m_nToolFollowsMode.load(), tool);
  toolForm->addRow(m_pFollowMode);
  // What the tool adds to the file it saves, each off until asked for.
  auto* embedRow = new QWidget(tool);
  auto* embedLine = new QHBoxLayout(embedRow);
  embedLine->setContentsMargins(0, 0, 0, 0);
  m_pEmbedMetadata = MakeCheck(QT_TRANSLATE_NOOP("SettingsDialog", "Metadata"),
                               s.m_nToolEmbedMetadata.load(), embedRow);
  m_pEmbedThumbnail = MakeCheck(QT_TRANSLATE_NOOP("SettingsDialog", "Thumbnail"),
                                s.m_nToolEmbedThumbnail.load(), embedRow);
  m_pEmbedChapters = MakeCheck(QT_TRANSLATE_NOOP("SettingsDialog", "Chapters"),
                               s.m_nToolEmbedChapters.load(), embedRow);
  for (QCheckBox* box : {m_pEmbedMetadata, m_pEmbedThumbnail, m_pEmbedChapters})
    embedLine->addWidget(box);
  embedLine->addStretch(1);
  toolForm->addRow(QCoreApplication::translate("SettingsDialog", "Add to the file:"), embedRow);
  m_pSubLangs = new QLineEdit(FromUtf8(s.m_strToolSubLangs.Get()), tool);
  m_pSubLangs->setPlaceholderText(
      QCoreApplication::translate("SettingsDialog", "languages: en,de or all (empty: none)"));
  FitText(m_pSubLangs, m_pSubLangs->placeholderText());
  m_pSubsPlace = new QComboBox(tool);
  m_pSubsPlace->addItem(QCoreApplication::translate("SettingsDialog", "beside the file"));
  m_pSubsPlace->addItem(QCoreApplication::translate("SettingsDialog", "in the video"));
  // Index 1 stands for embedding the subtitles in the video and 0 for files beside it; Store()
  // relies on the same order of the two entries.
  m_pSubsPlace->setCurrentIndex(s.m_nToolSubsEmbed.load() != 0 ? 1 : 0);
  // No label of its own: it sits beside the languages' field in the "Subtitles:" row.
  const QString subsPlaceName =
      QCoreApplication::translate("SettingsDialog", "Where the subtitles go");
  m_pSubsPlace->setAccessibleName(subsPlaceName);
  // The list that drops down is a widget of its own, so naming the combo box alone would leave it
  // without this name.
  m_pSubsPlace->view()->setAccessibleName(subsPlaceName);
  auto* subsRow = new QWidget(tool);
  auto* subsLine = new QHBoxLayout(subsRow);
  subsLine->setContentsMargins(0, 0, 0, 0);
  subsLine->addWidget(m_pSubLangs, 1);
  subsLine->addWidget(m_pSubsPlace);
  // The problem line goes under the whole row, but belongs to the languages' field alone: the list
  // beside it has no wrong value.
  toolForm->addRow(QCoreApplication::translate("SettingsDialog", "Subtitles:"),
                   WithProblemLine(subsRow, m_pSubLangs));
  m_pSponsorBlock = new QLineEdit(FromUtf8(s.m_strToolSponsorBlockRemove.Get()), tool);
  m_pSponsorBlock->setPlaceholderText(
      QCoreApplication::translate("SettingsDialog", "categories: sponsor,intro,... (empty: none)"));
  FitText(m_pSponsorBlock, m_pSponsorBlock->placeholderText());
  toolForm->addRow(QCoreApplication::translate("SettingsDialog", "Cut SponsorBlock segments:"),
                   WithProblemLine(m_pSponsorBlock, m_pSponsorBlock));
  // Shown as one line of text; CheckFields() splits it on OK just to see that it can be split, and
  // the unsplit text is what gets stored.
  m_pExtraArgs = new QLineEdit(FromUtf8(s.m_strToolExtraArgs.Get()), tool);
  m_pExtraArgs->setPlaceholderText(
      QCoreApplication::translate("SettingsDialog", "split like a shell, never run by one"));
  FitText(m_pExtraArgs, m_pExtraArgs->placeholderText());
  toolForm->addRow(QCoreApplication::translate("SettingsDialog", "Extra arguments:"),
                   WithProblemLine(m_pExtraArgs, m_pExtraArgs));
  m_pConfigFile = new QLineEdit(FromUtf8(s.m_strToolConfigFile.Get()), tool);
  m_pConfigFile->setPlaceholderText(QCoreApplication::translate("SettingsDialog", "empty: none"));
  toolForm->addRow(
      QCoreApplication::translate("SettingsDialog", "Own yt-dlp configuration file:"),
      WithBrowse(m_pConfigFile,
                 QCoreApplication::translate("SettingsDialog", "yt-dlp configuration file"),
                 QCoreApplication::translate("SettingsDialog",
                                             "Browse for the yt-dlp configuration file…"),
                 this));
  m_pDailyCheck = MakeCheck(QT_TRANSLATE_NOOP("SettingsDialog", "Look for a new yt-dlp once a day"),
                            s.m_nToolDailyCheck.load(), tool);
  toolForm->addRow(m_pDailyCheck);
  // The field is fitted to the longer of the stored and the built-in address. Length is counted in
  // characters, not pixels, and with equal lengths the stored one is taken.
  m_pRelease = new QLineEdit(FromUtf8(s.m_strToolRelease.Get()), tool);
  // An address is read from its start: the field is wide enough for the usual ones and shows
  // the beginning of a longer one.
  FitText(m_pRelease,
          std::max(m_pRelease->text(), QString::fromUtf8(kDefaultToolRelease),
                   [](const QString& a, const QString& b) { return a.size() < b.size(); }));
  m_pRelease->setCursorPosition(0);
  toolForm->addRow(QCoreApplication::translate("SettingsDialog", "Release address:"),
                   WithProblemLine(m_pRelease, m_pRelease));
  m_pKey = new QLineEdit(FromUtf8(s.m_strToolKey.Get()), tool);
  m_pKey->setPlaceholderText(
      QCoreApplication::translate("SettingsDialog", "empty: the key that came with Tarnwick"));
  FitText(m_pKey, m_pKey->placeholderText());
  // A line edit starts with its cursor at the end of the text, which would scroll a long path to
  // its tail; this and the next line show both paths from their start.
  m_pKey->setCursorPosition(0);
  m_pCookiesFile->setCursorPosition(0);
  toolForm->addRow(
      QCoreApplication::translate("SettingsDialog", "Release key file:"),
      WithProblemLine(
          WithBrowse(
              m_pKey,
              QCoreApplication::translate("SettingsDialog", "Release key (armored OpenPGP)"),
              QCoreApplication::translate("SettingsDialog", "Browse for the release key file…"),
              tool),
          m_pKey));
  // deno for the tool's JavaScript challenges, fetched only when the person asks for it here,
  // in the About box or on the Check page.
  m_pRuntimeRelease = new QLineEdit(FromUtf8(s.m_strRuntimeRelease.Get()), tool);
  FitText(m_pRuntimeRelease,
          std::max(m_pRuntimeRelease->text(), QString::fromUtf8(kDefaultRuntimeRelease),
                   [](const QString& a, const QString& b) { return a.size() < b.size(); }));
  m_pRuntimeRelease->setCursorPosition(0);
  toolForm->addRow(QCoreApplication::translate("SettingsDialog", "deno release address:"),
                   WithProblemLine(m_pRuntimeRelease, m_pRuntimeRelease));
  auto* runtimeRow = new QWidget(tool);
  auto* runtimeButtons = new QHBoxLayout(runtimeRow);
  runtimeButtons->setContentsMargins(0, 0, 0, 0);
  m_pInstallRuntime =
      new QPushButton(QCoreApplication::translate("SettingsDialog", "Install deno..."), runtimeRow);
  m_pCheck = new QPushButton(QCoreApplication::translate("SettingsDialog", "Check..."), runtimeRow);
  m_pRuntimeNote = new QLabel(runtimeRow);
  m_pRuntimeNote->setWordWrap(true);
  runtimeButtons->addWidget(m_pInstallRuntime);
  runtimeButtons->addWidget(m_pCheck);
  runtimeButtons->addWidget(m_pRuntimeNote, 1);
  toolForm->addRow(runtimeRow);
  connect(m_pInstallRuntime, &QPushButton::clicked, this, [this] {
    // The address in the field is the one asked about and fetched from, saved or not yet.
    const std::string typed = ToUtf8(m_pRuntimeRelease);
    // Set before the question is asked, and an empty field means the built-in address. Cancelling
    // the dialog later does not take this back, since Cancel restores nothing.
    g_appSettings.m_strRuntimeRelease.Set(typed.empty() ? std::string(kDefaultRuntimeRelease)
                                                        : typed);
    // Both callbacks may run after this dialog has been closed and destroyed. The guarded pointer
    // turns null then, where a captured `this` would dangle, so each callback tests it before
    // touching a widget.
    QPointer<SettingsDialog> self(this);
    AskToInstallRuntime(this, [self] {
      if (!self) return;
      // Stays disabled until the outcome arrives, so this dialog cannot start a second
      // installation meanwhile. Success and failure both enable it again and show their text in
      // the note.
      self->m_pInstallRuntime->setEnabled(false);
      self->m_pRuntimeNote->setText(
          QCoreApplication::translate("SettingsDialog", "Installing deno..."));
      StartRuntimeInstall([self](const QString& outcome) {
        if (!self) return;
        self->m_pInstallRuntime->setEnabled(true);
        self->m_pRuntimeNote->setText(outcome);
      });
    });
  });
  connect(m_pCheck, &QPushButton::clicked, this, [this] {
    auto* check = new CheckDialog(this);
    // open() returns at once, so the dialog has to outlive this function: it lives on the heap and
    // deletes itself when closed.
    check->setAttribute(Qt::WA_DeleteOnClose);
    check->open();
  });
  right->addWidget(tool);
  right->addStretch();
  outer->addStretch();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
  // Goes straight to QDialog: closing without OK needs no work, as the form's values have not been
  // stored.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  dialogLayout->addWidget(buttons);
  // Every field is named by its label, for a screen reader, and is its label's buddy.
  for (QFormLayout* form : findChildren<QFormLayout*>()) NameFormFields(form);
}

// Tests the text fields and shows the outcome beside each; true when none has a problem. It writes
// no setting, so it can run on every press of OK.
bool SettingsDialog::CheckFields() {
  std::vector<std::string> words;
  std::string error;
  QString splitProblem;
  // The words are thrown away; what counts is whether the text splits, and the reason when it does
  // not.
  if (!SplitLikeShell(ToUtf8(m_pExtraArgs), words, error)) {
    splitProblem =
        QCoreApplication::translate("SettingsDialog", "Does not split: %1.").arg(FromUtf8(error));
  }
  QString languagesProblem, categoriesProblem;
  if (!IsSubtitleLanguageList(ToUtf8(m_pSubLangs))) {
    languagesProblem =
        QCoreApplication::translate("SettingsDialog",
                                    "Not a list of languages: write codes with commas between them "
                                    "(en,de,pt-BR) or all.");
  }
  if (!IsSponsorBlockCategoryList(ToUtf8(m_pSponsorBlock))) {
    QStringList known;
    // The message lists the names from kSponsorBlockCategories, so it follows that table when it
    // changes.
    for (const char* name : kSponsorBlockCategories) known << QString::fromUtf8(name);
    categoriesProblem =
        QCoreApplication::translate("SettingsDialog",
                                    "Not a list of SponsorBlock categories: write some of %1 with "
                                    "commas between them.")
            .arg(known.join(QStringLiteral(", ")));
  }
  // All checks are done before any label changes. The order decides the focus: with a wrong proxy
  // and a wrong key file, the cursor goes to the proxy. An edit added here must be registered
  // through WithProblemLine() first.
  const std::pair<QLineEdit*, QString> checks[] = {
      {m_pProxy, ProxyProblem(m_pProxy->text().trimmed())},
      {m_pCookiesFile, FileProblem(m_pCookiesFile->text().trimmed())},
      {m_pSubLangs, languagesProblem},
      {m_pSponsorBlock, categoriesProblem},
      {m_pExtraArgs, splitProblem},
      {m_pRelease, ReleaseProblem(m_pRelease->text().trimmed())},
      {m_pRuntimeRelease, ReleaseProblem(m_pRuntimeRelease->text().trimmed())},
      {m_pKey, FileProblem(m_pKey->text().trimmed())},
  };
  // Every field says what is wrong with it at once, beside it; the first one takes the focus.
  QLineEdit* first = nullptr;
  for (const auto& [edit, problem] : checks) {
    QLabel* label = ProblemOf(edit);
    // Fields without a problem are handled too: their label is emptied and hidden, which removes a
    // message left from an earlier press of OK.
    label->setText(problem);
    label->setVisible(!problem.isEmpty());
    if (!problem.isEmpty() && first == nullptr) first = edit;
  }
  if (first == nullptr) return true;
  first->setFocus();
  // Selected whole, so that typing replaces the refused text.
  first->selectAll();
  return false;
}

// All or nothing: one refused field keeps every setting as it was. False tells accept() to leave
// the dialog open.
bool SettingsDialog::Store() {
  // Said in the dialog itself: the user fixes the fields and presses OK again.
  if (!CheckFields()) return false;
  AppSettings& s = g_appSettings;
  // The settings keep a tick as the number 1 or 0, the form MakeCheck() reads back.
  s.m_nResume.store(m_pResume->isChecked() ? 1 : 0);
  s.m_nNotify.store(m_pNotify->isChecked() ? 1 : 0);
  s.m_nAskAtEnd.store(m_pAskAtEnd->isChecked() ? 1 : 0);
  s.m_nContinueAtStart.store(m_pContinueAtStart->isChecked() ? 1 : 0);
  s.m_nDownloadsAtOnce.store(m_pAtOnce->value());
  s.m_nFollowCheckHours.store(m_pFollowHours->value());
  s.m_nKeepInTray.store(m_pKeepInTray->isChecked() ? 1 : 0);
  s.m_nClipboardLinks.store(m_pClipboardLinks->isChecked() ? 1 : 0);
  s.m_strProxy.Set(ToUtf8(m_pProxy));
  s.m_nSpeedLimit.store(m_pSpeedLimit->value());
  s.m_nConnections.store(m_pConnections->value());
  s.m_nLowSpeedLimit.store(m_pLowSpeed->value());
  s.m_nLowSpeedTime.store(m_pLowSpeedTime->value());
  s.m_nSchedule.store(m_pSchedule->isChecked() ? 1 : 0);
  // The clock becomes a minute of the day: 22:30 is 81000000 milliseconds, and divided by 60000
  // that is 1350. The constructor turns 1350 back into 22:30.
  s.m_nScheduleStart.store(m_pScheduleStart->time().msecsSinceStartOfDay() / 60000);
  s.m_nScheduleEnd.store(m_pScheduleEnd->time().msecsSinceStartOfDay() / 60000);
  int32_t days = 0;
  // Puts each ticked day at its bit, Monday lowest: Monday, Wednesday and Sunday give 1 + 4 + 64 =
  // 69.
  for (int day = 0; day < 7; ++day) days |= m_scheduleDays[day]->isChecked() ? 1 << day : 0;
  // The boxes do not let the last tick go, but a dialog opened on a stored value with no day bit
  // set starts with none ticked; that is stored as every day.
  s.m_nScheduleDays.store(days != 0 ? days : kEveryDay);
  s.m_nScheduleSpeedLimit.store(m_pScheduleLimit->value());
  s.m_nScheduleStopAtEnd.store(m_pScheduleAtEnd->currentIndex() == 1 ? 1 : 0);
  // The data, not the shown text: for the translated "no browser" entry it is empty, and for a
  // name added by the constructor it is that name.
  s.m_strToolCookiesBrowser.Set(m_pCookiesBrowser->currentData().toString().toStdString());
  s.m_strToolCookiesFile.Set(ToUtf8(m_pCookiesFile));
  s.m_nToolPlaylists.store(m_pPlaylists->isChecked() ? 1 : 0);
  s.m_nToolFollowsMode.store(m_pFollowMode->isChecked() ? 1 : 0);
  s.m_nToolEmbedMetadata.store(m_pEmbedMetadata->isChecked() ? 1 : 0);
  s.m_nToolEmbedThumbnail.store(m_pEmbedThumbnail->isChecked() ? 1 : 0);
  s.m_nToolEmbedChapters.store(m_pEmbedChapters->isChecked() ? 1 : 0);
  s.m_strToolSubLangs.Set(ToUtf8(m_pSubLangs));
  s.m_nToolSubsEmbed.store(m_pSubsPlace->currentIndex() == 1 ? 1 : 0);
  s.m_strToolSponsorBlockRemove.Set(ToUtf8(m_pSponsorBlock));
  s.m_strToolExtraArgs.Set(m_pExtraArgs->text().toStdString());
  s.m_strToolConfigFile.Set(ToUtf8(m_pConfigFile));
  s.m_nToolDailyCheck.store(m_pDailyCheck->isChecked() ? 1 : 0);
  const std::string release = ToUtf8(m_pRelease);
  // An emptied field goes back to the built-in address, which is stored in full and so shows in
  // the field the next time.
  s.m_strToolRelease.Set(release.empty() ? std::string(kDefaultToolRelease) : release);
  s.m_strToolKey.Set(ToUtf8(m_pKey));
  const std::string runtimeRelease = ToUtf8(m_pRuntimeRelease);
  s.m_strRuntimeRelease.Set(runtimeRelease.empty() ? std::string(kDefaultRuntimeRelease)
                                                   : runtimeRelease);
  s.m_strLanguage.Set(m_pLanguage->currentData().toString().toStdString());
  // Called without values, so it has to come after the stores above.
  ApplyTransferSettings();
  // Saved now as well as at exit: a crash should not cost the user what they just chose.
  SaveSettings();
  return true;
}

// Closes the dialog only when the values were stored; otherwise it stays open with the problems
// shown and the first wrong field focused.
void SettingsDialog::accept() {
  if (Store()) QDialog::accept();
}

}  // namespace tw::ui
