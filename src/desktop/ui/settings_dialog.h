#pragma once
// "Settings": the one place for the program's own options beyond the pages' controls (resume,
// notifications, the downloader tool's options and its updates). OK stores them in the settings
// record and saves it at once; Cancel changes nothing. Other options join as further fields.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace tw::ui {

class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SettingsDialog(QWidget* parent = nullptr);

  // Checks the fields and stores them; false (the reason shown in the dialog) when a field is
  // refused.
  bool Store();

  QCheckBox* ResumeBox() const { return m_pResume; }
  QCheckBox* NotifyBox() const { return m_pNotify; }
  QComboBox* CookiesBrowser() const { return m_pCookiesBrowser; }
  QLineEdit* CookiesFile() const { return m_pCookiesFile; }
  QLineEdit* Proxy() const { return m_pProxy; }
  QSpinBox* SpeedLimit() const { return m_pSpeedLimit; }
  QCheckBox* PlaylistsBox() const { return m_pPlaylists; }
  QCheckBox* FollowModeBox() const { return m_pFollowMode; }
  QLineEdit* ExtraArguments() const { return m_pExtraArgs; }
  QLineEdit* ToolConfigFile() const { return m_pConfigFile; }
  QLineEdit* ToolRelease() const { return m_pRelease; }
  QLineEdit* ToolKey() const { return m_pKey; }
  QCheckBox* DailyCheckBox() const { return m_pDailyCheck; }
  QLabel* ErrorLine() const { return m_pError; }

  static constexpr const char* kNoBrowser = "(none)";

 public slots:
  void accept() override;

 private:
  QCheckBox* m_pResume = nullptr;
  QCheckBox* m_pNotify = nullptr;
  QComboBox* m_pCookiesBrowser = nullptr;
  QLineEdit* m_pCookiesFile = nullptr;
  QLineEdit* m_pProxy = nullptr;
  QSpinBox* m_pSpeedLimit = nullptr;
  QCheckBox* m_pPlaylists = nullptr;
  QCheckBox* m_pFollowMode = nullptr;
  QLineEdit* m_pExtraArgs = nullptr;
  QLineEdit* m_pConfigFile = nullptr;
  QLineEdit* m_pRelease = nullptr;
  QLineEdit* m_pKey = nullptr;
  QCheckBox* m_pDailyCheck = nullptr;
  QLabel* m_pError = nullptr;
};

}  // namespace tw::ui
