#pragma once
// The "Video Recorder" tab, where jobs start. It follows the job started last (g_nCurrentSlot):
// the status line and the bar show that job, Stop stops it, and the page returns to "Ready."
// when it ends. Every job's events also go on to its row on the "Multiple" tab, and every job's
// end gives its row its final state.
//
// "Download and Convert!" is disabled while a job runs the downloader tool, and enabled again
// when every job that disabled it has ended, whichever job the page shows by then.
//
// Jobs reach the page through its window (page_window.h). Status and bar changes are collected
// and written once per display tick, so a download that posts an event per block never keeps
// the GUI thread busy painting; the last change always wins.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bridge/page_window.h"
#include "core/job_end.h"
#include "core/job_params.h"
#include "net/page_messages.h"
#include "net/web_grab.h"
#include "store/job_store.h"
#include "tools/formats/formats.h"

namespace tw::ui {

class MultipleDownPage;

class CDownloaderPage : public QWidget, public IPageMessageSink, public IPageWindowTarget {
  Q_OBJECT

 public:
  explicit CDownloaderPage(QWidget* parent = nullptr);
  ~CDownloaderPage() override;

  // The handle jobs of this page hold.
  IDownloadPage* Window() const;
  // The list that holds every job started here, whose "Open Folder" opens this page's folder;
  // without one a start beyond the free slots is refused with a box.
  void SetJobList(MultipleDownPage* list);

  // Posted messages, on the GUI thread (page_messages.h unpacks them).
  void OnMessage(const PostedMessage& message) override;
  void OnGrabEvent(CWebGrab& grabber) override;
  // OnGrabEvent for the page window's batches: false, with nothing done, when the grabber's
  // queue is locked by its worker at this moment (the message is to be delivered again later).
  bool TryGrabEvent(CWebGrab& grabber) override;
  void OnJobProgress(int percent) override;
  void OnJobFinished(int32_t slot, JobOutcome outcome) override;

  // Controls. A start hands the address, with the page's mode, quality and folder, to the job
  // list, which starts it now or when a place is free.
  void OnStartDownload();
  // One hand-over of several addresses (another start of the program, a drop): each becomes a
  // job as if started here; the box that says every place is taken opens once at most.
  void StartAddresses(const std::vector<std::string>& addresses);
  // The browser's host handed the site's cookies over for `address`: the next job of that
  // address to start gives the tool `cookiesFile`, which goes once that job has ended (or with
  // the page). Held in memory only: the list's file never learns of it.
  void SetJobCookies(const std::string& address, const std::string& cookiesFile);
  // A job for `address` as the page's fields (mode, quality, save folder) set it up now.
  StoredJob JobFromFields(const std::string& address) const;
  // Starts the list's job now; false when no worker could be started.
  bool StartJob(const StoredJob& job);
  void JobSlotTaken(int64_t jobId, int slot) override;
  void OnStopDownload();
  // Stop was asked of the job in `slot`: until its end record arrives the status line says
  // "Stopping…" (when the page shows that job) and the job's own reports no longer reach it.
  void MarkStopping(int slot);
  void OnOpenFolder();
  void OnKeepVideo();
  void OnToolKeepsVideo();
  // Shows what the settings hold now in the controls that share a setting with the Settings
  // dialog (after it was confirmed).
  void OnSettingsChanged();
  void OnModeVideo();
  void OnModeMusic();
  void OnSetActive();

  // The page's close check, asynchronous: with no job running it calls `closeNow` at once;
  // otherwise it asks first, and only when the user agrees to leave does it stop every job,
  // give them a moment, and call `closeNow`.
  void OnClose(std::function<void()> closeNow);
  void SetCloseGraceMs(int ms) { m_nCloseGraceMs = ms; }

  // What workers reach, on the GUI thread.
  int GetQualitySelection() const override;
  void SetQualitySelection(int index) override;
  void EnableStartButton(bool enable) override;
  void AddJobRow(const std::string& name, int slot) override;
  void AnnounceJobEnd(const JobEnd& end) override;
  std::string JobLabel(int64_t jobId) const override;

  void FillVideoQualities();
  void FillAudioQualities();

  // Writes collected status and bar changes into the widgets now.
  void FlushStatus();
  // Puts `text` on the status line now, past the collected changes (a tool update's progress).
  void SetStatusLine(const std::string& text);

  QLineEdit* AddressEdit() const { return m_pUrl; }
  QLineEdit* SaveFolderEdit() const { return m_pSavedDir; }
  QToolButton* BrowseButton() const { return m_pBrowse; }
  // The controls in the order Tab visits them (disabled ones included).
  std::vector<QWidget*> TabOrder() const;
  QComboBox* QualityList() const { return m_pQuality; }
  QPushButton* FormatsButton() const { return m_pFormats; }
  QLabel* FormatLabel() const { return m_pFormatLabel; }
  QToolButton* ClearFormatButton() const { return m_pClearFormat; }
  // The tool's format selection picked with "Formats..." for `address`: jobs for that address
  // download exactly it, in place of the quality list's choice, until it is cleared (or the
  // address typed changes). An empty `format` clears it.
  // `shown` is how the label reads it ("480p + audio (137+140)"); empty shows `format` itself.
  void SetChosenFormat(const std::string& address, const std::string& format,
                       const QString& shown = QString());
  const std::string& ChosenFormat() const { return m_strFormat; }
  QPushButton* PartButton() const { return m_pPart; }
  // The part picked with "Part..." for `address`: jobs started for that address download only
  // it (the list keeps it with each), until it is cleared or the address typed changes. A whole
  // `part` clears it.
  void SetChosenPart(const std::string& address, const JobSections& part);
  const JobSections& ChosenPart() const { return m_part; }
  QLabel* StatusLine() const { return m_pStatus; }
  QProgressBar* ProgressBar() const { return m_pProgress; }
  QPushButton* StartButton() const { return m_pStart; }
  QPushButton* StopButton() const { return m_pStop; }
  QCheckBox* KeepVideoCheck() const { return m_pKeepVideo; }
  QRadioButton* MusicRadio() const { return m_pMusic; }
  QRadioButton* VideoRadio() const { return m_pVideo; }
  // Whether Video mode's tool run saves the video rather than the MP3 (the setting the Settings
  // dialog calls "The tool follows the mode"); enabled in Video mode only.
  QCheckBox* ToolKeepsVideoCheck() const { return m_pToolKeepsVideo; }
  const JobParams& Params() const { return m_jobParams; }

 signals:
  // Help (1010) belongs to the main window: it opens the home page.
  void HelpRequested();
  // Every job started here is counted in by JobStarted and out by JobFinished, once each.
  void JobStarted();
  void JobFinished();
  // How a job ended, just before its outcome box (JobFinished follows once it is answered).
  void JobEnded(const tw::JobEnd& end);
  // Every text the status line is given, as it is given; a text that lives shorter than a
  // repaint is seen here all the same.
  void StatusLineSet(const QString& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // How a control follows the page when it grows beyond its first size.
  enum class Anchor { kWiden, kKeepRight };
  struct Grows {
    QWidget* control;
    QRect rect;  // where it sits at the first size
    Anchor anchor;
  };

  void ShowGrabEvent(const CWebGrab& grabber, const GrabEvent& event);
  // Every event is taken into this one: its text's storage serves the next event.
  GrabEvent m_takenEvent;
  // The box that says every job place is taken.
  void ShowAllSlotsTaken();
  // `text` on the status line now, held there for a moment before the job shown has it back.
  void ShowNotice(const std::string& text);
  bool IsStopping(int slot) const;
  void BuildControls();
  void SetTabOrder();
  void Grow(QWidget* control, Anchor anchor);
  void SetStatus(const std::string& text);
  void SetProgress(int percent);
  void ScheduleStatusFlush();
  void BrowseForFolder();
  void OnFormats();
  void OnPart();

  PageWindow* m_pWindow = nullptr;
  MultipleDownPage* m_pJobList = nullptr;
  JobParams m_jobParams;

  QComboBox* m_pQuality = nullptr;
  QLineEdit* m_pUrl = nullptr;
  QLineEdit* m_pSavedDir = nullptr;
  QToolButton* m_pBrowse = nullptr;
  QPushButton* m_pStart = nullptr;
  QLabel* m_pStatus = nullptr;
  QProgressBar* m_pProgress = nullptr;
  QPushButton* m_pStop = nullptr;
  QCheckBox* m_pKeepVideo = nullptr;
  QRadioButton* m_pMusic = nullptr;
  QRadioButton* m_pVideo = nullptr;
  QCheckBox* m_pToolKeepsVideo = nullptr;
  QPushButton* m_pHelp = nullptr;
  QButtonGroup* m_pMode = nullptr;
  QPushButton* m_pFormats = nullptr;
  QLabel* m_pFormatLabel = nullptr;       // stands in for the quality list while a format is chosen
  QToolButton* m_pClearFormat = nullptr;  // gives the quality list back
  std::string m_strFormat;
  std::string m_strFormatAddress;  // the address m_strFormat was picked for (trimmed)
  QPushButton* m_pPart = nullptr;  // "Part...", or the part chosen
  JobSections m_part;
  std::string m_strPartAddress;         // the address m_part was picked for (trimmed)
  std::vector<ToolChapter> m_chapters;  // what Formats... last learned of m_strChaptersAddress
  std::string m_strChaptersAddress;
  // Cookies files handed over for an address, until a job of that address starts and takes its
  // file; then the job's, by its list id, until it ends.
  std::map<std::string, std::string> m_pendingCookies;
  std::map<int64_t, std::string> m_jobCookies;

  std::string m_strPendingStatus;
  bool m_bStatusDirty = false;
  int m_nPendingPercent = 0;
  bool m_bPercentDirty = false;
  QTimer m_statusTimer;
  QTimer m_noticeTimer;                     // runs while a notice holds the status line
  std::array<bool, MAX_JOBS> m_stopping{};  // Stop was asked of the slot's job, not yet ended
  bool m_bKeepEndStatus = false;            // the line shows how the job ended, past its box

  int m_nCloseGraceMs = 1000;
  bool m_bCloseCheckRunning = false;
  bool m_bShownJobEnded = true;  // the job the page follows has ended (or none was started)
  int m_nStartHolds = 0;         // jobs in their tool run that disabled the start button
  int m_nDesignedWidth = 0;      // the template's width
  int m_nFirstWidth = 0;         // the page's width when it was first laid out
  std::vector<Grows> m_grows;
};

}  // namespace tw::ui
