/*
 * Builds the Settings dialog from the global settings record and writes the edited values back
 * when the user presses OK. The constructor copies the current settings into widgets, and from
 * then on edits live only in those widgets. OK reaches accept(), which closes the dialog only if
 * Store() succeeds; Cancel goes straight to QDialog::reject and so never touches the record.
 * Store() first checks the one field that can be refused, then writes the record, applies the
 * transfer settings and saves.
 */
#include "ui/settings_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "core/settings.h"
#include "tools/tool_options.h"

namespace tw::ui {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
// Surrounding blanks are dropped, so a field holding only spaces counts as empty and gets the
// empty-value treatment in Store().
std::string ToUtf8(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

// Any non-zero value shows as checked. Store() writes back 0 or 1, so a setting of 2 would become
// 1 after OK.
QCheckBox* MakeCheck(const char* text, int32_t value, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromUtf8(text), parent);
  box->setChecked(value != 0);
  return box;
}

// A line edit with a "Browse..." button that picks an existing file.
QWidget* WithBrowse(QLineEdit* edit, const QString& title, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // The layout reparents the edit to the row, whatever parent it was created with; the stretch of
  // 1 gives it the spare width.
  layout->addWidget(edit, 1);
  auto* browse = new QPushButton(QStringLiteral("Browse..."), row);
  // Push buttons inside a QDialog are auto-default, so without this Enter could press Browse
  // instead of OK.
  browse->setAutoDefault(false);
  layout->addWidget(browse);
  // With the edit as context object, the connection ends when the edit is destroyed, so the
  // captured pointer is not used after that.
  QObject::connect(browse, &QPushButton::clicked, edit, [edit, title, parent] {
    QString file = QFileDialog::getOpenFileName(parent, title, edit->text());
    // A cancelled file dialog returns an empty string; the field then keeps its text.
    if (!file.isEmpty()) edit->setText(file);
  });
  return row;
}

}  // namespace

// Reads each setting once. A change made to the record while the dialog is open does not show
// here, and OK overwrites it with the dialog's value.
SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Settings"));
  AppSettings& s = g_appSettings;
  auto* outer = new QVBoxLayout(this);

  m_pResume = MakeCheck("Continue partial downloads", s.m_nResume.load(), this);
  m_pNotify = MakeCheck("Notify me when a job ends", s.m_nNotify.load(), this);
  outer->addWidget(m_pResume);
  outer->addWidget(m_pNotify);

  auto* transfers = new QGroupBox(QStringLiteral("Connection"), this);
  auto* transferForm = new QFormLayout(transfers);
  m_pProxy = new QLineEdit(FromUtf8(s.m_strProxy.Get()), transfers);
  m_pProxy->setPlaceholderText(
      QStringLiteral("host:port or scheme://host:port (empty: the system's)"));
  transferForm->addRow(QStringLiteral("Proxy:"), m_pProxy);
  m_pSpeedLimit = new QSpinBox(transfers);
  m_pSpeedLimit->setRange(0, 10 * 1024 * 1024);
  m_pSpeedLimit->setSuffix(QStringLiteral(" KiB/s"));
  // Qt shows this text in place of the number at the range's minimum, so 0 has to stay the lower
  // bound for it to mean unlimited.
  m_pSpeedLimit->setSpecialValueText(QStringLiteral("No limit"));
  // Zero and negative settings both show as "No limit"; after OK a stored -1 becomes 0.
  m_pSpeedLimit->setValue(s.m_nSpeedLimit.load() > 0 ? s.m_nSpeedLimit.load() : 0);
  transferForm->addRow(QStringLiteral("Speed limit:"), m_pSpeedLimit);
  outer->addWidget(transfers);

  auto* tool = new QGroupBox(QStringLiteral("Downloader tool (yt-dlp)"), this);
  auto* toolForm = new QFormLayout(tool);
  m_pCookiesBrowser = new QComboBox(tool);
  m_pCookiesBrowser->addItem(QString::fromUtf8(kNoBrowser));
  for (const char* browser : kToolCookieBrowsers)
    m_pCookiesBrowser->addItem(QString::fromUtf8(browser));
  const std::string browser = s.m_strToolCookiesBrowser.Get();
  // An empty setting leaves the combo at index 0, the kNoBrowser entry added first.
  if (!browser.empty()) {
    // findText matches whole text and case by default, so a known browser written in another case
    // is also appended as its own entry.
    int index = m_pCookiesBrowser->findText(FromUtf8(browser));
    // A name the list does not know (set on the command line) is kept, not lost.
    if (index < 0) {
      m_pCookiesBrowser->addItem(FromUtf8(browser));
      index = m_pCookiesBrowser->count() - 1;
    }
    m_pCookiesBrowser->setCurrentIndex(index);
  }
  toolForm->addRow(QStringLiteral("Cookies from browser:"), m_pCookiesBrowser);
  m_pCookiesFile = new QLineEdit(FromUtf8(s.m_strToolCookiesFile.Get()), tool);
  toolForm->addRow(QStringLiteral("Cookies file:"),
                   WithBrowse(m_pCookiesFile, QStringLiteral("Cookies file"), this));
  m_pPlaylists = MakeCheck("Download whole playlists", s.m_nToolPlaylists.load(), tool);
  toolForm->addRow(m_pPlaylists);
  m_pFollowMode = MakeCheck("The tool follows the mode (Video keeps the video)",
                            s.m_nToolFollowsMode.load(), tool);
  toolForm->addRow(m_pFollowMode);
  m_pExtraArgs = new QLineEdit(FromUtf8(s.m_strToolExtraArgs.Get()), tool);
  m_pExtraArgs->setPlaceholderText(QStringLiteral("split like a shell, never run by one"));
  toolForm->addRow(QStringLiteral("Extra arguments:"), m_pExtraArgs);
  m_pConfigFile = new QLineEdit(FromUtf8(s.m_strToolConfigFile.Get()), tool);
  m_pConfigFile->setPlaceholderText(QStringLiteral("empty: none"));
  toolForm->addRow(QStringLiteral("Own yt-dlp configuration file:"),
                   WithBrowse(m_pConfigFile, QStringLiteral("yt-dlp configuration file"), this));
  m_pDailyCheck = MakeCheck("Look for a new yt-dlp once a day", s.m_nToolDailyCheck.load(), tool);
  toolForm->addRow(m_pDailyCheck);
  m_pRelease = new QLineEdit(FromUtf8(s.m_strToolRelease.Get()), tool);
  toolForm->addRow(QStringLiteral("Release address:"), m_pRelease);
  m_pKey = new QLineEdit(FromUtf8(s.m_strToolKey.Get()), tool);
  m_pKey->setPlaceholderText(QStringLiteral("empty: the key that came with Tarnwick"));
  toolForm->addRow(QStringLiteral("Release key file:"),
                   WithBrowse(m_pKey, QStringLiteral("Release key (armored OpenPGP)"), this));
  outer->addWidget(tool);

  m_pError = new QLabel(this);
  m_pError->setWordWrap(true);
  m_pError->hide();
  outer->addWidget(m_pError);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
  // Bound to the base class slot, so Cancel bypasses Store().
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  outer->addWidget(buttons);
}

// Validation comes before the first write: a refused field leaves every setting as it was,
// including those edited correctly. ApplyTransferSettings() and SaveSettings() run last, once the
// whole record is up to date.
bool SettingsDialog::Store() {
  std::vector<std::string> words;
  std::string error;
  // The split words are discarded here; only success matters, since the setting keeps the text as
  // one string.
  if (!SplitLikeShell(ToUtf8(m_pExtraArgs), words, error)) {
    // Said in the dialog itself: the user fixes the field and presses OK again.
    m_pError->setText(QStringLiteral("Extra arguments: %1.").arg(FromUtf8(error)));
    m_pError->show();
    m_pExtraArgs->setFocus();
    return false;
  }
  AppSettings& s = g_appSettings;
  s.m_nResume.store(m_pResume->isChecked() ? 1 : 0);
  s.m_nNotify.store(m_pNotify->isChecked() ? 1 : 0);
  s.m_strProxy.Set(ToUtf8(m_pProxy));
  s.m_nSpeedLimit.store(m_pSpeedLimit->value());
  const QString browser = m_pCookiesBrowser->currentText();
  // The reverse of the constructor's mapping: the "(none)" entry is stored as an empty string,
  // never as its label.
  s.m_strToolCookiesBrowser.Set(browser == QString::fromUtf8(kNoBrowser) ? std::string()
                                                                         : browser.toStdString());
  s.m_strToolCookiesFile.Set(ToUtf8(m_pCookiesFile));
  s.m_nToolPlaylists.store(m_pPlaylists->isChecked() ? 1 : 0);
  s.m_nToolFollowsMode.store(m_pFollowMode->isChecked() ? 1 : 0);
  s.m_strToolExtraArgs.Set(m_pExtraArgs->text().toStdString());
  s.m_strToolConfigFile.Set(ToUtf8(m_pConfigFile));
  s.m_nToolDailyCheck.store(m_pDailyCheck->isChecked() ? 1 : 0);
  const std::string release = ToUtf8(m_pRelease);
  // Clearing the field restores the default address, which then appears in the field the next time
  // the dialog opens.
  s.m_strToolRelease.Set(release.empty() ? std::string(kDefaultToolRelease) : release);
  s.m_strToolKey.Set(ToUtf8(m_pKey));
  ApplyTransferSettings();
  // Saved now as well as at exit: a crash should not cost the user what they just chose.
  SaveSettings();
  return true;
}

// Also runs when Enter triggers OK. After a refusal the dialog stays open with the user's input
// intact.
void SettingsDialog::accept() {
  if (Store()) QDialog::accept();
}

}  // namespace tw::ui
