#pragma once
// "Settings": the one place for the program's own options beyond the pages' controls (resume,
// notifications, the downloader tool's options and its updates). OK stores them in the settings
// record and saves it at once; Cancel changes nothing. Other options join as further fields.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <array>

#include <vector>

namespace tw::ui {

class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SettingsDialog(QWidget* parent = nullptr);

  // Checks the fields and stores them; false when a field is refused: each refused field then
  // says why on the line below it, and nothing is stored. A proxy must read
  // [scheme://]host:port, files named must exist, the release address must be http(s), the
  // subtitle languages and SponsorBlock categories lists the tool takes.
  bool Store();

  QCheckBox* ResumeBox() const { return m_pResume; }
  QCheckBox* NotifyBox() const { return m_pNotify; }
  QCheckBox* AskAtEndBox() const { return m_pAskAtEnd; }
  QSpinBox* DownloadsAtOnce() const { return m_pAtOnce; }
  QSpinBox* FollowCheckHours() const { return m_pFollowHours; }
  QCheckBox* ContinueAtStartBox() const { return m_pContinueAtStart; }
  QCheckBox* KeepInTrayBox() const { return m_pKeepInTray; }
  QCheckBox* ClipboardLinksBox() const { return m_pClipboardLinks; }
  // The schedule: the window's times, its days (0 Monday .. 6 Sunday), its own speed limit, and
  // what running jobs do at its end (entry 0: they finish; entry 1: they stop and go on later).
  QCheckBox* ScheduleBox() const { return m_pSchedule; }
  QTimeEdit* ScheduleStart() const { return m_pScheduleStart; }
  QTimeEdit* ScheduleEnd() const { return m_pScheduleEnd; }
  QCheckBox* ScheduleDay(int day) const { return m_scheduleDays[day]; }
  QSpinBox* ScheduleSpeedLimit() const { return m_pScheduleLimit; }
  QComboBox* ScheduleAtEnd() const { return m_pScheduleAtEnd; }
  QComboBox* CookiesBrowser() const { return m_pCookiesBrowser; }
  QLineEdit* CookiesFile() const { return m_pCookiesFile; }
  QLineEdit* Proxy() const { return m_pProxy; }
  QSpinBox* SpeedLimit() const { return m_pSpeedLimit; }
  QSpinBox* Connections() const { return m_pConnections; }
  QSpinBox* LowSpeed() const { return m_pLowSpeed; }
  QSpinBox* LowSpeedTime() const { return m_pLowSpeedTime; }
  QCheckBox* PlaylistsBox() const { return m_pPlaylists; }
  QCheckBox* FollowModeBox() const { return m_pFollowMode; }
  QCheckBox* EmbedMetadataBox() const { return m_pEmbedMetadata; }
  QCheckBox* EmbedThumbnailBox() const { return m_pEmbedThumbnail; }
  QCheckBox* EmbedChaptersBox() const { return m_pEmbedChapters; }
  QLineEdit* SubtitleLanguages() const { return m_pSubLangs; }
  // Entry 0: the subtitles beside the file; entry 1: in the video.
  QComboBox* SubtitlePlacement() const { return m_pSubsPlace; }
  QLineEdit* SponsorBlockRemove() const { return m_pSponsorBlock; }
  QLineEdit* ExtraArguments() const { return m_pExtraArgs; }
  QLineEdit* ToolConfigFile() const { return m_pConfigFile; }
  QLineEdit* ToolRelease() const { return m_pRelease; }
  QLineEdit* ToolKey() const { return m_pKey; }
  QCheckBox* DailyCheckBox() const { return m_pDailyCheck; }
  QLineEdit* RuntimeRelease() const { return m_pRuntimeRelease; }
  QPushButton* InstallRuntimeButton() const { return m_pInstallRuntime; }
  QPushButton* CheckButton() const { return m_pCheck; }
  QLabel* RuntimeNote() const { return m_pRuntimeNote; }  // the last install's outcome
  // Entry 0 is the system's language; the others carry their catalogue name as item data.
  QComboBox* Language() const { return m_pLanguage; }
  // The line below a text field that says what is wrong with it (hidden while nothing is).
  QLabel* ProblemOf(const QLineEdit* edit) const;

  // The cookies list's first entry (its item data is empty); shown translated.
  static constexpr const char* kNoBrowser = QT_TRANSLATE_NOOP("SettingsDialog", "(none)");

 public slots:
  void accept() override;

 private:
  QCheckBox* m_pResume = nullptr;
  QLineEdit* m_pRuntimeRelease = nullptr;
  QPushButton* m_pInstallRuntime = nullptr;
  QPushButton* m_pCheck = nullptr;
  QLabel* m_pRuntimeNote = nullptr;
  QCheckBox* m_pNotify = nullptr;
  QCheckBox* m_pAskAtEnd = nullptr;
  QSpinBox* m_pAtOnce = nullptr;
  QSpinBox* m_pFollowHours = nullptr;
  QCheckBox* m_pContinueAtStart = nullptr;
  QCheckBox* m_pKeepInTray = nullptr;
  QCheckBox* m_pClipboardLinks = nullptr;
  QCheckBox* m_pSchedule = nullptr;
  QTimeEdit* m_pScheduleStart = nullptr;
  QTimeEdit* m_pScheduleEnd = nullptr;
  std::array<QCheckBox*, 7> m_scheduleDays{};
  QSpinBox* m_pScheduleLimit = nullptr;
  QComboBox* m_pScheduleAtEnd = nullptr;
  QComboBox* m_pCookiesBrowser = nullptr;
  QLineEdit* m_pCookiesFile = nullptr;
  QLineEdit* m_pProxy = nullptr;
  QSpinBox* m_pSpeedLimit = nullptr;
  QSpinBox* m_pConnections = nullptr;
  QSpinBox* m_pLowSpeed = nullptr;      // KB/s a transfer may not stay below; 0 = off
  QSpinBox* m_pLowSpeedTime = nullptr;  // for how many seconds
  QCheckBox* m_pPlaylists = nullptr;
  QCheckBox* m_pFollowMode = nullptr;
  QCheckBox* m_pEmbedMetadata = nullptr;
  QCheckBox* m_pEmbedThumbnail = nullptr;
  QCheckBox* m_pEmbedChapters = nullptr;
  QLineEdit* m_pSubLangs = nullptr;
  QComboBox* m_pSubsPlace = nullptr;
  QLineEdit* m_pSponsorBlock = nullptr;
  QLineEdit* m_pExtraArgs = nullptr;
  QLineEdit* m_pConfigFile = nullptr;
  QLineEdit* m_pRelease = nullptr;
  QLineEdit* m_pKey = nullptr;
  QCheckBox* m_pDailyCheck = nullptr;
  QComboBox* m_pLanguage = nullptr;
  struct FieldProblem {
    const QLineEdit* edit;
    QLabel* label;
  };
  std::vector<FieldProblem> m_problems;

  // `field` (the edit, or the row holding it) above a hidden problem line for `edit`.
  QWidget* WithProblemLine(QWidget* field, QLineEdit* edit);
  QWidget* MakeScheduleBox();
  bool CheckFields();
};

}  // namespace tw::ui
