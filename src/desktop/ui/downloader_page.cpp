/*
 * Runs the single-download page: it builds the controls, turns a press of the start button into
 * job parameters for a worker, and shows what the jobs report. Jobs hold m_window rather than the
 * page, and its messages come in through OnMessage. Texts and percentages end in SetStatus and
 * SetProgress, which keep just the latest value until a timer writes it to the widgets. Grab
 * events change the status line and bar only for the slot in g_nCurrentSlot, but are passed to the
 * job list, when there is one, whatever their slot.
 */
#include "ui/downloader_page.h"

#include <QAction>
#include <QFileDialog>
#include <QGroupBox>
#include <QStyle>

#include <algorithm>

#include "analysis/quality.h"
#include "core/job_texts.h"
#include "jobs/download_worker.h"
#include "core/settings.h"
#include "platform/folders.h"
#include "platform/window.h"
#include "core/tool_flags.h"
#include "ui/control_id.h"
#include "ui/dialog_units.h"
#include "ui/display_tick.h"
#include "ui/external_open.h"
#include "ui/message_boxes.h"
#include "ui/multiple_down_page.h"
#include "ui/page_window.h"

namespace tw::ui {
namespace {

// The entries chosen when a list is filled: "Best Available" and "44KHz MP3 (128kbps ...)".
constexpr int kVideoDefault = 6;
constexpr int kAudioDefault = 1;

constexpr const char* kReady = "Ready.";

// Niceness steps of the job workers below the GUI thread: their weight is a third of its.
constexpr int kWorkerNiceness = 5;

// An id of 0 leaves the control without one, which is also what ControlId reports for such a
// widget. Returning the control lets creation and placement share one expression.
template <typename T>
T* Place(T* control, int id, const QRect& rect) {
  if (id != 0) SetControlId(control, id);
  control->setGeometry(rect);
  return control;
}

QLabel* MakeLabel(QWidget* parent, const char* text, const QRect& rect) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setGeometry(rect);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

// The list is emptied first, so a refill also drops the user's earlier choice and goes back to
// `selected`.
void FillList(QComboBox* list, const char* const* entries, int count, int selected) {
  list->clear();
  for (int i = 0; i < count; ++i) list->addItem(QString::fromUtf8(entries[i]));
  list->setCurrentIndex(selected);
}

}  // namespace

CDownloaderPage::CDownloaderPage(QWidget* parent) : QWidget(parent) {
  g_bToolReady.store(0);
  // Create keeps the window until the process ends, so a worker still holding the pointer can use
  // it after the page is gone.
  m_window = PageWindow::Create(this);
  // The jobs run a little below the GUI thread, so the window answers while they take the CPUs.
  SetWorkerNiceness(kWorkerNiceness);
  m_jobParams.m_hPageWnd = m_window;
  m_jobParams.m_pEndListener = m_window;

  BuildControls();

  // What the settings say, as the page opens.
  m_pMode->button(g_appSettings.m_nType.load() == 1 ? 1 : 0)->setChecked(true);
  m_pSavedDir->setText(QString::fromStdString(g_appSettings.GetSavedDir()));
  m_pKeepVideo->setChecked(g_appSettings.m_nDelVideoCheck.load() == 1);
  m_pStop->setEnabled(false);
  m_pProgress->setRange(0, 100);
  m_pProgress->setValue(0);
  // The radio buttons are connected through clicked, which setChecked does not emit, so the list
  // has to be filled here for the opening mode.
  if (g_appSettings.m_nType.load() == 1) {
    FillVideoQualities();
  } else {
    FillAudioQualities();
  }
  setFocusProxy(m_pUrl);
  m_pUrl->setFocus();
  InitProcessFolders();

  // SetStatus and SetProgress start the timer when something changes; being single-shot, it leaves
  // an idle page without wakeups.
  m_statusTimer.setSingleShot(true);
  m_statusTimer.setInterval(kDisplayTickMs);
  connect(&m_statusTimer, &QTimer::timeout, this, &CDownloaderPage::FlushStatus);
}

// From here on the window drops posted messages and skips calls, so a worker that outlives the
// page gets default answers.
CDownloaderPage::~CDownloaderPage() { m_window->Detach(); }

IDownloadPage* CDownloaderPage::Window() const { return m_window; }

void CDownloaderPage::BuildControls() {
  DialogUnits du(font());

  // The frames first, so every control sits above them.
  auto* inputFrame = new QGroupBox(this);
  inputFrame->setGeometry(du.Rect(6, 2, 341, 117));
  auto* statusFrame = new QGroupBox(QStringLiteral("Status:"), this);
  statusFrame->setGeometry(du.Rect(6, 128, 340, 57));

  m_pMusic = Place(new QRadioButton(QStringLiteral("MP3/Music"), this), id::kMusicRadio, du.Rect(68, 13, 52, 12));
  m_pVideo = Place(new QRadioButton(QStringLiteral("Video"), this), id::kVideoRadio, du.Rect(130, 11, 52, 16));
  m_pMode = new QButtonGroup(this);
  // The group ids are the values kept in m_nType: 0 for music, 1 for video. The mode handlers
  // store checkedId on that basis.
  m_pMode->addButton(m_pMusic, 0);
  m_pMode->addButton(m_pVideo, 1);

  MakeLabel(this, "Download:", du.Rect(16, 34, 47, 11));
  m_pQuality = new QComboBox(this);
  SetControlId(m_pQuality, id::kQualityList);
  // Position and width come from this rectangle, but the height is replaced by the combo box's own
  // size hint.
  QRect qualityRect = du.Rect(66, 32, 219, 67);
  m_pQuality->setGeometry(qualityRect.x(), qualityRect.y(), qualityRect.width(),
                          m_pQuality->sizeHint().height());
  m_pQuality->setMaxVisibleItems(7);

  MakeLabel(this, "Video URL:", du.Rect(16, 56, 47, 9));
  m_pUrl = Place(new QLineEdit(this), id::kUrlEdit, du.Rect(66, 53, 269, 14));

  MakeLabel(this, "Save to:", du.Rect(16, 80, 43, 11));
  m_pSavedDir = Place(new QLineEdit(this), id::kSaveFolderEdit, du.Rect(66, 77, 268, 15));
  QAction* browse = m_pSavedDir->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                           QLineEdit::TrailingPosition);
  browse->setToolTip(QStringLiteral("Choose the folder"));
  connect(browse, &QAction::triggered, this, &CDownloaderPage::BrowseForFolder);

  m_pKeepVideo = Place(new QCheckBox(QStringLiteral("Keep Video"), this), id::kKeepVideoCheck, du.Rect(16, 101, 130, 12));
  m_pStart = Place(new QPushButton(QStringLiteral("Download and Convert!"), this), id::kStartButton,
                   du.Rect(230, 100, 106, 14));
  m_pHelp = Place(new QPushButton(QStringLiteral("Help"), this), id::kHelpButton, du.Rect(298, 32, 40, 14));

  m_pStatus = Place(new QLabel(QString::fromUtf8(kReady), this), id::kStatusText, du.Rect(18, 144, 273, 11));
  m_pStop = Place(new QPushButton(QStringLiteral("Stop"), this), id::kStopButton, du.Rect(298, 141, 40, 14));
  m_pProgress = Place(new QProgressBar(this), id::kProgressBar, du.Rect(16, 163, 323, 14));
  m_pProgress->setTextVisible(false);

  // Inside a dialog, an auto-default button could be pressed by Enter typed in one of the line
  // edits.
  for (QPushButton* button : {m_pStart, m_pHelp, m_pStop}) button->setAutoDefault(false);

  connect(m_pStart, &QPushButton::clicked, this, &CDownloaderPage::OnStartDownload);
  connect(m_pStop, &QPushButton::clicked, this, &CDownloaderPage::OnStopDownload);
  connect(m_pVideo, &QRadioButton::clicked, this, &CDownloaderPage::OnModeVideo);
  connect(m_pMusic, &QRadioButton::clicked, this, &CDownloaderPage::OnModeMusic);
  connect(m_pKeepVideo, &QCheckBox::clicked, this, &CDownloaderPage::OnKeepVideo);
  connect(m_pHelp, &QPushButton::clicked, this, &CDownloaderPage::HelpRequested);
}

// Keep Video is offered in music mode only, so it is both disabled and hidden here;
// FillAudioQualities brings it back.
void CDownloaderPage::FillVideoQualities() {
  m_pKeepVideo->setEnabled(false);
  m_pKeepVideo->setVisible(false);
  FillList(m_pQuality, kVideoQualityTexts, kQualityCount, kVideoDefault);
}

void CDownloaderPage::FillAudioQualities() {
  m_pKeepVideo->setEnabled(true);
  m_pKeepVideo->setVisible(true);
  FillList(m_pQuality, kAudioQualityTexts, kQualityCount, kAudioDefault);
}

void CDownloaderPage::OnMessage(const PostedMessage& message) { DispatchPageMessage(message, *this); }

void CDownloaderPage::OnGrabEvent(CWebGrab& grabber) {
  GrabEvent event;
  if (grabber.TakeEvent(event)) ShowGrabEvent(grabber, event);
}

// Returns false only when the grabber was busy, so the caller can tell that from having no event,
// which counts as done.
bool CDownloaderPage::TryGrabEvent(CWebGrab& grabber) {
  GrabEvent event;
  CWebGrab::Take taken = grabber.TryTakeEvent(event);
  if (taken == CWebGrab::Take::kTaken) ShowGrabEvent(grabber, event);
  return taken != CWebGrab::Take::kBusy;
}

// For example, a kind 1 event with 42 percent from slot 2, while slot 0 is current, sets the row
// of slot 2 to 42 and leaves this page's bar and status alone. A percent of -1 changes just the
// row's text.
void CDownloaderPage::ShowGrabEvent(const CWebGrab& grabber, const GrabEvent& event) {
  int slot = grabber.m_nSlot.load(std::memory_order_relaxed);
  if (slot == g_nCurrentSlot.load(std::memory_order_relaxed)) {
    if (event.kind == 1) SetProgress(event.percent);
    SetStatus(event.text);
  }
  if (m_jobList != nullptr) m_jobList->UpdateJobRow(event.text, event.percent, slot);
}

void CDownloaderPage::OnJobProgress(int percent) {
  SetProgress(percent);
  SetStatus(ToolProgressText(percent));
}

void CDownloaderPage::OnJobFinished(int32_t slot, JobOutcome) {
  // Emitted for each finished job, before the slot check, so listeners also hear of jobs this page
  // is not showing.
  emit JobFinished();
  if (slot != g_nCurrentSlot.load()) return;
  m_pStop->setEnabled(false);
  m_pStart->setEnabled(true);
  // Also overwrites a percentage still waiting for the display tick, so the bar cannot jump back
  // to the ended job's last value.
  SetProgress(0);
  SetStatus(kReady);
  SetQualitySelection(m_jobParams.m_nStartQuality);
}

void CDownloaderPage::OnStartDownload() {
  // Checked before anything is stored, so a refused start leaves the parameters and the saved
  // folder as they were.
  if (g_nActiveJobs.load() >= MAX_JOBS) {
    OpenBox(window(), "Reach the Max avaliable threads.", ApplicationName(), MB_OK);
    return;
  }
  m_jobParams.m_strUrl = m_pUrl->text().toStdString();
  m_jobParams.m_nStartQuality = m_pQuality->currentIndex();
  m_jobParams.m_nQuality = m_pQuality->currentIndex();
  m_jobParams.m_hPageWnd = m_window;
  m_jobParams.m_pEndListener = m_window;
  // m_jobParams is kept from one start to the next, so the length of an earlier job must not carry
  // over.
  m_jobParams.m_dwContentLength = 0;
  g_appSettings.SetSavedDir(m_pSavedDir->text().toStdString());
  // When no worker starts, JobStarted is not emitted, and the Stop button and status stay
  // unchanged.
  if (!StartDownloadWorker(m_jobParams)) return;
  emit JobStarted();
  m_pStop->setEnabled(true);
  SetStatus("Starting Analysis. Please wait..");
}

void CDownloaderPage::OnStopDownload() {
  CancelJob(g_nCurrentSlot.load());
  g_bToolCancel.store(1);
}

// Opens the folder now in the edit field, which may be newer than the saved setting, as that is
// written on start. The Multiple page's Open button ends up here too.
void CDownloaderPage::OnOpenFolder() { OpenExternal(m_pSavedDir->text().toStdString()); }

void CDownloaderPage::OnKeepVideo() {
  // Despite the setting's name, 1 stands for a ticked Keep Video box; the constructor reads it
  // back the same way.
  g_appSettings.m_nDelVideoCheck.store(m_pKeepVideo->isChecked() ? 1 : 0);
}

void CDownloaderPage::OnModeVideo() {
  g_appSettings.m_nType.store(m_pMode->checkedId() == 1 ? 1 : 0);
  FillVideoQualities();
}

void CDownloaderPage::OnModeMusic() {
  g_appSettings.m_nType.store(m_pMode->checkedId() == 1 ? 1 : 0);
  FillAudioQualities();
}

void CDownloaderPage::OnSetActive() { g_nLastDownloadPage.store(0); }

void CDownloaderPage::OnClose(std::function<void()> closeNow) {
  // Further close requests are ignored during the grace time and while the question is open, so
  // boxes do not pile up. The flag is cleared when no job is left or when the question is
  // answered, after which closing can be tried again.
  if (m_bCloseCheckRunning) return;
  m_bCloseCheckRunning = true;
  CancelAllJobs();
  // The jobs get their moment to notice the flag while the window stays responsive.
  QTimer::singleShot(m_closeGraceMs, this, [this, closeNow = std::move(closeNow)] {
    if (g_nActiveJobs.load() == 0) {
      m_bCloseCheckRunning = false;
      closeNow();
      return;
    }
    OpenBox(window(), "It seems that there is active downloading, continue exiting?", "Tarnwick",
            MB_YESNO | MB_ICONQUESTION, [this, closeNow](int answer) {
              m_bCloseCheckRunning = false;
              if (answer == IDYES) closeNow();
            });
  });
}

int CDownloaderPage::GetQualitySelection() const { return m_pQuality->currentIndex(); }

void CDownloaderPage::SetQualitySelection(int index) {
  // An index outside the list, such as one equal to count(), becomes -1, which leaves the combo
  // box with nothing selected.
  m_pQuality->setCurrentIndex(index >= 0 && index < m_pQuality->count() ? index : -1);
}

void CDownloaderPage::EnableStartButton(bool enable) { m_pStart->setEnabled(enable); }

void CDownloaderPage::AddJobRow(const std::string& name, int slot) {
  if (m_jobList != nullptr) m_jobList->AddJobRow(name, slot);
}

void CDownloaderPage::SetStatus(const std::string& text) {
  // Assigned into the kept buffer: a stream of progress texts costs no allocation here.
  m_pendingStatus = text;
  m_bStatusDirty = true;
  ScheduleStatusFlush();
}

void CDownloaderPage::SetProgress(int percent) {
  // The bar's range is 0..100; values outside it are pinned to its ends, as the control did.
  m_pendingPercent = std::clamp(percent, 0, 100);
  m_bPercentDirty = true;
  ScheduleStatusFlush();
}

void CDownloaderPage::ScheduleStatusFlush() {
  // A running timer is not restarted: updates coming faster than the tick would otherwise keep
  // pushing the flush back, and nothing would be shown.
  if (!m_statusTimer.isActive()) m_statusTimer.start();
}

// If 41, 42 and 43 percent arrive within one tick, only 43 is drawn. Text and percentage have
// separate flags, so a change of one does not rewrite the other's widget.
void CDownloaderPage::FlushStatus() {
  m_statusTimer.stop();
  if (m_bStatusDirty) {
    m_bStatusDirty = false;
    m_pStatus->setText(QString::fromStdString(m_pendingStatus));
  }
  if (m_bPercentDirty) {
    m_bPercentDirty = false;
    m_pProgress->setValue(m_pendingPercent);
  }
}

void CDownloaderPage::BrowseForFolder() {
  QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Save to"),
                                                     m_pSavedDir->text());
  // A cancelled dialog returns an empty string, and the field keeps its folder.
  if (!chosen.isEmpty()) m_pSavedDir->setText(chosen);
}

}  // namespace tw::ui
