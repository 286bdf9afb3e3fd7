#include "pages/downloader_page.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>
#include <iterator>

#include "analysis/quality.h"
#include "bridge/message_boxes.h"
#include "bridge/page_window.h"
#include "core/job_texts.h"
#include "core/settings.h"
#include "dialogs/formats_dialog.h"
#include "dialogs/part_dialog.h"
#include "jobs/job_control.h"
#include "layout/accessible_names.h"
#include "layout/control_id.h"
#include "layout/dialog_units.h"
#include "layout/mirror.h"
#include "layout/text_room.h"
#include "linux/external_open.h"
#include "look/glyph_icons.h"
#include "pages/display_tick.h"
#include "pages/multiple_down_page.h"
#include "platform/folders.h"
#include "platform/job_cookies.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "platform/window.h"

namespace tw::ui {
namespace {

// The entries chosen when a list is filled: "Best Available" and "44KHz MP3 (128kbps ...)".
constexpr int kVideoDefault = 6;
constexpr int kAudioDefault = 1;

constexpr const char* kReady = QT_TRANSLATE_NOOP("DownloaderPage", "Ready.");
constexpr const char* kStopping = QT_TRANSLATE_NOOP("DownloaderPage", "Stopping…");

// How long the word that a start waits in the list stays on the status line before the job the
// page follows has it back.
constexpr int kNoticeMs = 5000;

// Niceness steps of the job workers below the GUI thread: their weight is a third of its.
constexpr int kWorkerNiceness = 5;

template <typename T>
T* Place(T* control, int id, const QRect& rect) {
  if (id != 0) SetControlId(control, id);
  control->setGeometry(rect);
  return control;
}

QLabel* MakeLabel(QWidget* parent, const char* text, const QRect& rect) {
  auto* label = new QLabel(QCoreApplication::translate("DownloaderPage", text), parent);
  label->setGeometry(rect);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

void FillList(QComboBox* list, const char* const* entries, int count, int selected) {
  list->clear();
  // The entries are the engine's English texts, shown in the reader's language.
  for (int i = 0; i < count; ++i) list->addItem(QString::fromUtf8(Tx(entries[i])));
  list->setCurrentIndex(selected);
}

}  // namespace

CDownloaderPage::CDownloaderPage(QWidget* parent) : QWidget(parent) {
  ForgetToolFolders();
  m_pWindow = PageWindow::Create(this, this);
  // The jobs run a little below the GUI thread, so the window answers while they take the CPUs.
  SetJobNiceness(kWorkerNiceness);
  m_jobParams.m_hPageWnd = m_pWindow;
  m_jobParams.m_pEndListener = m_pWindow;

  BuildControls();

  // What the settings say, as the page opens.
  m_pMode->button(g_appSettings.m_nType.load() == 1 ? 1 : 0)->setChecked(true);
  m_pSavedDir->setText(QString::fromStdString(g_appSettings.GetSavedDir()));
  m_pKeepVideo->setChecked(g_appSettings.m_nDelVideoCheck.load() == 1);
  m_pToolKeepsVideo->setChecked(g_appSettings.m_nToolFollowsMode.load() != 0);
  m_pStop->setEnabled(false);
  m_pProgress->setRange(0, 100);
  m_pProgress->setValue(0);
  if (g_appSettings.m_nType.load() == 1) {
    FillVideoQualities();
  } else {
    FillAudioQualities();
  }
  // No focus proxy on the page: Tab would jump from the tabs straight to the proxy and pass the
  // modes, the quality list and Help by.
  m_pUrl->setFocus();
  InitProcessFolders();

  m_statusTimer.setSingleShot(true);
  m_statusTimer.setInterval(kDisplayTickMs);
  connect(&m_statusTimer, &QTimer::timeout, this, &CDownloaderPage::FlushStatus);
  m_noticeTimer.setSingleShot(true);
  m_noticeTimer.setInterval(kNoticeMs);
  connect(&m_noticeTimer, &QTimer::timeout, this, &CDownloaderPage::FlushStatus);
  // Arabic and Hebrew: the hand-placed controls mirror (after the code placed them).
  tw::ui::MirrorHandPlaced(this);
}

CDownloaderPage::~CDownloaderPage() {
  m_pWindow->Detach();
  for (const auto& [address, file] : m_pendingCookies) RemoveJobCookiesFile(file);
  for (const auto& [id, file] : m_jobCookies) RemoveJobCookiesFile(file);
}

void CDownloaderPage::SetJobCookies(const std::string& address, const std::string& cookiesFile) {
  // Only a file the host made is taken: the socket is any of the user's programs', and what it
  // names is removed later.
  if (!IsJobCookiesFile(cookiesFile)) return;
  std::string& held = m_pendingCookies[Trim(address)];
  if (!held.empty() && held != cookiesFile) RemoveJobCookiesFile(held);
  held = cookiesFile;
}

IDownloadPage* CDownloaderPage::Window() const { return m_pWindow; }

void CDownloaderPage::BuildControls() {
  DialogUnits du(font());

  // The frames first, so every control sits above them.
  auto* inputFrame = new QGroupBox(this);
  inputFrame->setGeometry(du.Rect(6, 2, 341, 117));
  auto* statusFrame = new QGroupBox(QCoreApplication::translate("DownloaderPage", "Status:"), this);
  statusFrame->setGeometry(du.Rect(6, 128, 340, 57));

  m_pMusic =
      Place(new QRadioButton(QCoreApplication::translate("DownloaderPage", "MP3/Music"), this),
            id::kMusicRadio, du.Rect(68, 13, 52, 12));
  m_pVideo = Place(new QRadioButton(QCoreApplication::translate("DownloaderPage", "Video"), this),
                   id::kVideoRadio, du.Rect(130, 11, 52, 16));
  // Beside the mode it belongs to: what the tool saves when Video is chosen.
  m_pToolKeepsVideo =
      new QCheckBox(QCoreApplication::translate("DownloaderPage", "Tool keeps the video"), this);
  m_pToolKeepsVideo->setGeometry(du.Rect(192, 13, 100, 12));
  m_pToolKeepsVideo->setToolTip(QCoreApplication::translate(
      "DownloaderPage",
      "When yt-dlp downloads in Video mode, it saves the video at the chosen height instead of "
      "the MP3"));
  m_pMode = new QButtonGroup(this);
  m_pMode->addButton(m_pMusic, 0);
  m_pMode->addButton(m_pVideo, 1);

  QLabel* qualityLabel =
      MakeLabel(this, QT_TRANSLATE_NOOP("DownloaderPage", "Download:"), du.Rect(16, 34, 47, 11));
  m_pQuality = new QComboBox(this);
  SetControlId(m_pQuality, id::kQualityList);
  QRect qualityRect = du.Rect(66, 32, 165, 67);
  m_pQuality->setGeometry(qualityRect.x(), qualityRect.y(), qualityRect.width(),
                          m_pQuality->sizeHint().height());
  m_pQuality->setMaxVisibleItems(7);
  m_pFormats =
      Place(new QPushButton(QCoreApplication::translate("DownloaderPage", "Formats..."), this), 0,
            du.Rect(235, 32, 59, 14));

  QLabel* urlLabel =
      MakeLabel(this, QT_TRANSLATE_NOOP("DownloaderPage", "Video URL:"), du.Rect(16, 56, 47, 9));
  m_pUrl = Place(new QLineEdit(this), id::kUrlEdit, du.Rect(66, 53, 269, 14));

  QLabel* folderLabel =
      MakeLabel(this, QT_TRANSLATE_NOOP("DownloaderPage", "Save to:"), du.Rect(16, 80, 43, 11));
  // The folder field leaves room at its right end for the button that picks a folder: a button
  // of its own, so Tab reaches it and shows where it is.
  m_pSavedDir = Place(new QLineEdit(this), id::kSaveFolderEdit, du.Rect(66, 77, 251, 15));
  m_pBrowse = new QToolButton(this);
  m_pBrowse->setGeometry(du.Rect(319, 77, 15, 15));
  m_pBrowse->setIcon(FolderGlyph());
  m_pBrowse->setToolTip(QCoreApplication::translate("DownloaderPage", "Choose the folder"));
  m_pBrowse->setAccessibleName(QCoreApplication::translate("DownloaderPage", "Choose the folder"));
  m_pBrowse->setFocusPolicy(Qt::StrongFocus);
  connect(m_pBrowse, &QToolButton::clicked, this, &CDownloaderPage::BrowseForFolder);

  m_pKeepVideo =
      Place(new QCheckBox(QCoreApplication::translate("DownloaderPage", "Keep Video"), this),
            id::kKeepVideoCheck, du.Rect(16, 101, 130, 12));
  m_pStart = Place(
      new QPushButton(QCoreApplication::translate("DownloaderPage", "Download and Convert!"), this),
      id::kStartButton, du.Rect(230, 100, 106, 14));
  // Beside the start button: the part of the video the next job downloads.
  m_pPart = Place(new QPushButton(QCoreApplication::translate("DownloaderPage", "Part..."), this),
                  0, du.Rect(172, 100, 54, 14));
  m_pHelp = Place(new QPushButton(QCoreApplication::translate("DownloaderPage", "Help"), this),
                  id::kHelpButton, du.Rect(298, 32, 40, 14));

  m_pStatus = Place(new QLabel(QCoreApplication::translate("DownloaderPage", kReady), this),
                    id::kStatusText, du.Rect(18, 144, 273, 11));
  m_pStop = Place(new QPushButton(QCoreApplication::translate("DownloaderPage", "Stop"), this),
                  id::kStopButton, du.Rect(298, 141, 40, 14));
  m_pProgress = Place(new QProgressBar(this), id::kProgressBar, du.Rect(16, 163, 323, 14));
  m_pProgress->setTextVisible(false);
  m_pProgress->setAccessibleName(QCoreApplication::translate("DownloaderPage", "Progress"));
  // The Multiple tab has a Stop of its own: a screen reader tells the two apart by their names.
  m_pStop->setAccessibleName(
      QCoreApplication::translate("DownloaderPage", "Stop the current download"));
  // Each field is named by the label before it, and is its buddy.
  NameByLabel(qualityLabel, m_pQuality);
  NameByLabel(urlLabel, m_pUrl);
  NameByLabel(folderLabel, m_pSavedDir);

  for (QPushButton* button : {m_pStart, m_pHelp, m_pStop, m_pFormats, m_pPart})
    button->setAutoDefault(false);

  // A wider window gives the fields and the status more room; the buttons stay at the right.
  m_nDesignedWidth = du.X(354);
  const std::vector<QWidget*> widen = {inputFrame,  statusFrame, m_pUrl,
                                       m_pSavedDir, m_pStatus,   m_pProgress};
  const std::vector<QWidget*> keepRight = {m_pStart, m_pPart, m_pHelp, m_pStop, m_pBrowse};

  // Each row makes room for its translated texts; a row that cannot, widens the page by what it
  // lacks, as if the window had been made that much wider, and the rows are fitted again.
  // The status line's text changes while a job runs: Stop takes room from it as from a field,
  // never more than half the template's, whatever the first status is.
  const int statusFloor = m_pStatus->x() + m_pStatus->width() / 2;
  auto fitStopButton = [this, statusFloor](int free) {
    const int stopLeft = m_pStop->x();
    const int lacking = FitRow({m_pStop}, statusFloor, free);
    m_pStatus->resize(m_pStatus->width() - (stopLeft - m_pStop->x()), m_pStatus->height());
    return lacking;
  };
  auto fitRows = [&]() {
    FitColumn({qualityLabel, urlLabel, folderLabel});
    const int left = du.X(16);
    const int free = m_pHelp->geometry().right() + 1;
    return std::max(
        {FitRow({m_pMusic, m_pVideo, m_pToolKeepsVideo}, m_pMusic->x(), free),
         FitRow({qualityLabel, m_pQuality, m_pFormats, m_pHelp}, left, free),
         FitRow({urlLabel, m_pUrl}, left, m_pUrl->geometry().right() + 1),
         FitRow({folderLabel, m_pSavedDir, m_pBrowse}, left, m_pBrowse->geometry().right() + 1),
         FitRow({m_pKeepVideo, m_pPart, m_pStart}, left, m_pStart->geometry().right() + 1),
         fitStopButton(free)});
  };
  std::vector<std::pair<QWidget*, QRect>> placed;
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    placed.emplace_back(control, control->geometry());
  if (const int lacking = fitRows(); lacking > 0) {
    for (const auto& [control, rect] : placed) control->setGeometry(rect);
    for (QWidget* control : widen) control->resize(control->width() + lacking, control->height());
    // The quality list keeps its width when the window grows, but not here: the room the page
    // gains is for the rows, that one included.
    m_pQuality->resize(m_pQuality->width() + lacking, m_pQuality->height());
    m_pFormats->move(m_pFormats->x() + lacking, m_pFormats->y());
    for (QWidget* control : keepRight) control->move(control->x() + lacking, control->y());
    fitRows();
    m_nDesignedWidth += lacking;
    setMinimumWidth(m_nDesignedWidth);
  }
  // A chosen format shows in the quality list's place, with a button that gives the list back.
  const QRect listRect = m_pQuality->geometry();
  m_pClearFormat = new QToolButton(this);
  m_pClearFormat->setGeometry(listRect.right() + 1 - listRect.height(), listRect.y(),
                              listRect.height(), listRect.height());
  m_pClearFormat->setIcon(CloseGlyph());
  m_pClearFormat->setToolTip(
      QCoreApplication::translate("DownloaderPage", "Use the quality list again"));
  m_pClearFormat->setAccessibleName(m_pClearFormat->toolTip());
  m_pClearFormat->setFocusPolicy(Qt::StrongFocus);
  m_pClearFormat->hide();
  m_pFormatLabel = new QLabel(this);
  m_pFormatLabel->setGeometry(listRect.x(), listRect.y(),
                              listRect.width() - listRect.height() - du.X(2), listRect.height());
  m_pFormatLabel->hide();
  connect(m_pClearFormat, &QToolButton::clicked, this, [this] { SetChosenFormat({}, {}); });
  connect(m_pFormats, &QPushButton::clicked, this, &CDownloaderPage::OnFormats);
  connect(m_pPart, &QPushButton::clicked, this, &CDownloaderPage::OnPart);
  connect(m_pUrl, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!m_strFormat.empty() && Trim(text.toStdString()) != m_strFormatAddress)
      SetChosenFormat({}, {});
    if (!m_part.Whole() && Trim(text.toStdString()) != m_strPartAddress) SetChosenPart({}, {});
  });

  for (QWidget* control : widen) Grow(control, Anchor::kWiden);
  for (QWidget* control : keepRight) Grow(control, Anchor::kKeepRight);
  SetTabOrder();

  connect(m_pStart, &QPushButton::clicked, this, &CDownloaderPage::OnStartDownload);
  connect(m_pStop, &QPushButton::clicked, this, &CDownloaderPage::OnStopDownload);
  connect(m_pVideo, &QRadioButton::clicked, this, &CDownloaderPage::OnModeVideo);
  connect(m_pMusic, &QRadioButton::clicked, this, &CDownloaderPage::OnModeMusic);
  connect(m_pKeepVideo, &QCheckBox::clicked, this, &CDownloaderPage::OnKeepVideo);
  connect(m_pToolKeepsVideo, &QCheckBox::clicked, this, &CDownloaderPage::OnToolKeepsVideo);
  connect(m_pHelp, &QPushButton::clicked, this, &CDownloaderPage::HelpRequested);
  // Enter in the address field starts the job, as the button would if it may.
  connect(m_pUrl, &QLineEdit::returnPressed, this, [this] {
    if (m_pStart->isEnabled()) OnStartDownload();
  });
}

std::vector<QWidget*> CDownloaderPage::TabOrder() const {
  // Reading order: the modes and what the tool keeps, the quality list (or the chosen format's
  // clear button), Formats... and Help beside it, the address, the folder and its button, Keep
  // Video, Part... and the start button, then Stop.
  return {m_pMusic, m_pVideo, m_pToolKeepsVideo, m_pQuality, m_pClearFormat, m_pFormats,
          m_pHelp,  m_pUrl,   m_pSavedDir,       m_pBrowse,  m_pKeepVideo,   m_pPart,
          m_pStart, m_pStop};
}

void CDownloaderPage::SetTabOrder() {
  const std::vector<QWidget*> order = TabOrder();
  for (size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void CDownloaderPage::Grow(QWidget* control, Anchor anchor) {
  m_grows.push_back({control, control->geometry(), anchor});
}

void CDownloaderPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The controls sit where the template puts them at the page's first size (at most the
  // template's own width); what the window gives beyond that widens the fields.
  if (m_nFirstWidth == 0) m_nFirstWidth = qMin(width(), m_nDesignedWidth);
  const int extra = qMax(0, width() - m_nFirstWidth);
  for (const Grows& g : m_grows) {
    QRect rect = g.rect;
    if (g.anchor == Anchor::kWiden) {
      rect.setWidth(rect.width() + extra);
    } else {
      rect.translate(extra, 0);
    }
    g.control->setGeometry(rect);
  }
}

void CDownloaderPage::FillVideoQualities() {
  m_pToolKeepsVideo->setEnabled(true);
  m_pKeepVideo->setEnabled(false);
  m_pKeepVideo->setVisible(false);
  FillList(m_pQuality, kVideoQualityTexts, kQualityCount, kVideoDefault);
}

void CDownloaderPage::FillAudioQualities() {
  m_pToolKeepsVideo->setEnabled(false);
  m_pKeepVideo->setEnabled(true);
  m_pKeepVideo->setVisible(true);
  FillList(m_pQuality, kAudioQualityTexts, kQualityCount, kAudioDefault);
}

void CDownloaderPage::OnMessage(const PostedMessage& message) {
  DispatchPageMessage(message, *this);
}

void CDownloaderPage::OnGrabEvent(CWebGrab& grabber) {
  if (grabber.TakeEvent(m_takenEvent)) ShowGrabEvent(grabber, m_takenEvent);
}

bool CDownloaderPage::TryGrabEvent(CWebGrab& grabber) {
  CWebGrab::Take taken = grabber.TryTakeEvent(m_takenEvent);
  if (taken == CWebGrab::Take::kTaken) ShowGrabEvent(grabber, m_takenEvent);
  return taken != CWebGrab::Take::kBusy;
}

void CDownloaderPage::ShowGrabEvent(const CWebGrab& grabber, const GrabEvent& event) {
  int slot = grabber.m_nSlot.load(std::memory_order_relaxed);
  // A job asked to stop still reports the step it was in; its line says it is stopping until
  // its end record says how it ended.
  if (IsStopping(slot)) return;
  if (slot == NewestJobSlot()) {
    m_bKeepEndStatus = false;
    // The job shown runs (its start may have raced an older job's end).
    m_bShownJobEnded = false;
    if (event.kind == 1) SetProgress(event.percent);
    SetStatus(event.text);
  }
  if (m_pJobList != nullptr) m_pJobList->UpdateJobRow(event.text, event.percent, slot);
}

void CDownloaderPage::OnJobProgress(int percent) {
  // The tool's percent names no job; while the job shown stops, it is that job's.
  if (IsStopping(NewestJobSlot())) return;
  m_bKeepEndStatus = false;
  SetProgress(percent);
  SetStatus(ToolProgressText(percent));
  // A tool run is going; Stop is how to end it, whichever job it belongs to.
  m_pStop->setEnabled(true);
}

void CDownloaderPage::AnnounceJobEnd(const JobEnd& end) {
  // The job's slot is still its own until its worker lets go after the box: while the newest job
  // holds the same slot, the job that ended is the one the page shows. Decided here, by the
  // record, and not when the slot comes back, by when a queued job may have taken it again.
  if (end.slot >= 0 && end.slot < MAX_JOBS) m_stopping[static_cast<size_t>(end.slot)] = false;
  if (end.slot == NewestJobSlot()) {
    m_bShownJobEnded = true;
    // The status line says how the job ended at once, while its box may still wait; a failure's
    // reason stays there, whole in the tooltip, until another job has something to say.
    if (end.outcome == JobOutcome::kFailed || end.outcome == JobOutcome::kStopped) {
      SetStatus(JobEndText(end.outcome, end.reason));
      m_bKeepEndStatus = end.outcome == JobOutcome::kFailed;
    }
  }
  // The list may start a waiting job now, which the page then follows.
  // A job that got no slot goes back in line and still needs its cookies.
  if (end.outcome != JobOutcome::kNotRun) {
    const auto cookies = m_jobCookies.find(end.jobId);
    if (cookies != m_jobCookies.end()) {
      RemoveJobCookiesFile(cookies->second);
      m_jobCookies.erase(cookies);
    }
  }
  if (m_pJobList != nullptr) m_pJobList->JobEnded(end);
  emit JobEnded(end);
}

void CDownloaderPage::OnJobFinished(int32_t slot, JobOutcome) {
  emit JobFinished();
  if (m_pJobList != nullptr) m_pJobList->SlotReleased(slot);
  if (!m_bShownJobEnded) return;  // the job shown still runs: the page stays with it
  if (slot == NewestJobSlot()) SetQualitySelection(m_jobParams.m_nStartQuality);
  // At rest. An older job that ends after the one shown comes here too: its tool run may have
  // shown its progress since.
  m_pStop->setEnabled(false);
  m_pStart->setEnabled(m_nStartHolds == 0);
  SetProgress(0);
  if (!m_bKeepEndStatus)
    SetStatus(QCoreApplication::translate("DownloaderPage", kReady).toStdString());
}

void CDownloaderPage::SetJobList(MultipleDownPage* list) {
  m_pJobList = list;
  if (list == nullptr) return;
  QPointer<CDownloaderPage> self(this);
  list->SetOpenFolder([self] {
    if (self) self->OnOpenFolder();
  });
  list->Queue().SetStarter([this](const StoredJob& job) { return StartJob(job); });
  connect(list, &MultipleDownPage::JobStopping, this, &CDownloaderPage::MarkStopping);
}

StoredJob CDownloaderPage::JobFromFields(const std::string& address) const {
  StoredJob job;
  job.address = address;
  job.mode = g_appSettings.m_nType.load() == 1 ? 1 : 0;
  job.quality = m_pQuality->currentIndex();
  job.folder = FolderAgainstHome(m_pSavedDir->text().toStdString());
  // A part picked for this address goes with its job, into the list: a restart or Retry
  // downloads the same part.
  if (!m_part.Whole() && Trim(address) == m_strPartAddress) {
    job.sections = TimeSpansText(m_part.spans);
    job.chapters = m_part.chapters;
    job.exactCuts = m_part.exactCuts ? 1 : 0;
  }
  return job;
}

void CDownloaderPage::OnStartDownload() {
  const QString typed = m_pUrl->text();
  // A paste of several links (one a line, or side by side) is several jobs; anything else is
  // one address, as typed.
  const QStringList words =
      typed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  const bool severalLinks =
      words.size() > 1 && std::all_of(words.begin(), words.end(), [](const QString& word) {
        return word.startsWith(QStringLiteral("http://")) ||
               word.startsWith(QStringLiteral("https://"));
      });
  if (!severalLinks) {
    StartAddresses({typed.toStdString()});
    return;
  }
  std::vector<std::string> addresses;
  for (const QString& word : words) addresses.push_back(word.toStdString());
  StartAddresses(addresses);
}

void CDownloaderPage::StartAddresses(const std::vector<std::string>& addresses) {
  if (addresses.empty()) return;
  // A folder typed relative is taken from the home folder, and the field shows which; the
  // settings remember it for the next run.
  const std::string folder = FolderAgainstHome(m_pSavedDir->text().toStdString());
  if (QString::fromStdString(folder) != m_pSavedDir->text()) {
    m_pSavedDir->setText(QString::fromStdString(folder));
  }
  g_appSettings.SetSavedDir(folder);
  if (m_pJobList == nullptr) {
    for (const std::string& address : addresses) {
      if (ActiveJobCount() >= MAX_JOBS) {
        ShowAllSlotsTaken();
        return;
      }
      StartJob(JobFromFields(address));
    }
    return;
  }
  std::vector<StoredJob> jobs;
  jobs.reserve(addresses.size());
  for (const std::string& address : addresses) jobs.push_back(JobFromFields(address));
  const int waiting = m_pJobList->Submit(std::move(jobs));
  // Waiting because the user chose fewer at once is what they asked for; waiting because every
  // slot is taken is worth the box, once for the whole hand-over.
  const bool allSlotsTaken =
      ActiveJobCount() >= MAX_JOBS || m_pJobList->Queue().RunningCount() >= MAX_JOBS;
  // The list takes the job and starts it when a place is free: that is said on the status line,
  // not in a box that reads as a refusal and invites a second start of the same address.
  if (waiting > 0 && allSlotsTaken) {
    ShowNotice(QCoreApplication::translate(
                   "DownloaderPage",
                   "Queued: all %1 downloads are running; this one starts when one ends.")
                   .arg(MAX_JOBS)
                   .toStdString());
  }
}

void CDownloaderPage::ShowNotice(const std::string& text) {
  SetStatusLine(text);
  m_noticeTimer.start();
}

void CDownloaderPage::ShowAllSlotsTaken() {
  OpenBox(window(),
          QCoreApplication::translate("DownloaderPage", "Reach the Max avaliable threads.")
              .toStdString(),
          ApplicationName(), MB_OK);
}

bool CDownloaderPage::StartJob(const StoredJob& job) {
  m_jobParams.m_strUrl = job.address;
  m_jobParams.m_nStartQuality = job.quality;
  m_jobParams.m_nQuality = job.quality;
  m_jobParams.m_hPageWnd = m_pWindow;
  m_jobParams.m_pEndListener = m_pWindow;
  m_jobParams.m_dwContentLength = 0;
  m_jobParams.m_nJobId = job.id;
  m_jobParams.m_nType = job.mode;
  // The job keeps the folder it was started with.
  m_jobParams.m_strSavedDir = job.folder;
  // A format picked for this address replaces the quality list's choice.
  m_jobParams.m_strFormat =
      !m_strFormat.empty() && Trim(job.address) == m_strFormatAddress ? m_strFormat : std::string();
  m_jobParams.m_sections = SectionsFromStored(job.sections, job.chapters, job.exactCuts);
  // A job that got no slot and starts again keeps the file it took; a new one takes its
  // address's.
  auto cookies = m_jobCookies.find(job.id);
  if (cookies == m_jobCookies.end()) {
    const auto pending = m_pendingCookies.find(Trim(job.address));
    if (pending != m_pendingCookies.end()) {
      cookies = m_jobCookies.emplace(job.id, pending->second).first;
      m_pendingCookies.erase(pending);
    }
  }
  m_jobParams.m_strCookiesFile = cookies != m_jobCookies.end() ? cookies->second : std::string();
  if (!::tw::StartJob(m_jobParams)) return false;
  m_bShownJobEnded = false;
  m_bKeepEndStatus = false;
  emit JobStarted();
  m_pStop->setEnabled(true);
  SetStatus(QCoreApplication::translate("DownloaderPage", "Starting Analysis. Please wait..")
                .toStdString());
  return true;
}

std::string CDownloaderPage::JobLabel(int64_t jobId) const {
  if (m_pJobList == nullptr) return {};
  const StoredJob* job = m_pJobList->Queue().Find(jobId);
  return job != nullptr ? job->address : std::string();
}

void CDownloaderPage::JobSlotTaken(int64_t jobId, int slot) {
  // A new job in the slot: what was asked of the one before is no longer pending.
  if (slot >= 0 && slot < MAX_JOBS) m_stopping[static_cast<size_t>(slot)] = false;
  if (m_pJobList != nullptr) {
    m_pJobList->ClearStopping(slot);
    m_pJobList->Queue().OnSlotTaken(jobId, slot);
  }
}

void CDownloaderPage::OnStopDownload() {
  const int slot = NewestJobSlot();
  StopNewestJob();
  if (m_bShownJobEnded) return;
  MarkStopping(slot);
  if (m_pJobList != nullptr) m_pJobList->MarkStopping(slot);
}

void CDownloaderPage::MarkStopping(int slot) {
  if (slot >= 0 && slot < MAX_JOBS) m_stopping[static_cast<size_t>(slot)] = true;
  // The job the page shows (or the tool run, which has no slot of its own) is the one stopping.
  if (slot != NewestJobSlot() || m_bShownJobEnded) return;
  m_bKeepEndStatus = false;
  SetStatus(QCoreApplication::translate("DownloaderPage", kStopping).toStdString());
  FlushStatus();
}

bool CDownloaderPage::IsStopping(int slot) const {
  return slot >= 0 && slot < MAX_JOBS && m_stopping[static_cast<size_t>(slot)];
}

void CDownloaderPage::OnOpenFolder() { OpenExternal(m_pSavedDir->text().toStdString()); }

void CDownloaderPage::OnKeepVideo() {
  g_appSettings.m_nDelVideoCheck.store(m_pKeepVideo->isChecked() ? 1 : 0);
}

void CDownloaderPage::OnToolKeepsVideo() {
  // The one setting the Settings dialog shows too; saved with the others.
  g_appSettings.m_nToolFollowsMode.store(m_pToolKeepsVideo->isChecked() ? 1 : 0);
}

void CDownloaderPage::OnSettingsChanged() {
  m_pToolKeepsVideo->setChecked(g_appSettings.m_nToolFollowsMode.load() != 0);
}

void CDownloaderPage::OnModeVideo() {
  g_appSettings.m_nType.store(m_pMode->checkedId() == 1 ? 1 : 0);
  FillVideoQualities();
}

void CDownloaderPage::OnModeMusic() {
  g_appSettings.m_nType.store(m_pMode->checkedId() == 1 ? 1 : 0);
  FillAudioQualities();
}

void CDownloaderPage::OnSetActive() { NoteDownloadPageShown(0); }

void CDownloaderPage::OnClose(std::function<void()> closeNow) {
  if (m_bCloseCheckRunning) return;
  if (ActiveJobCount() == 0) {
    closeNow();
    return;
  }
  // Asked before anything is stopped: No leaves every job running.
  m_bCloseCheckRunning = true;
  OpenBox(window(),
          QCoreApplication::translate(
              "DownloaderPage", "It seems that there is active downloading, continue exiting?")
              .toStdString(),
          "Tarnwick", MB_YESNO | MB_ICONQUESTION, [this, closeNow](int answer) {
            if (answer != IDYES) {
              m_bCloseCheckRunning = false;
              return;
            }
            // The list keeps its running jobs unfinished: closing is not the user's Stop.
            if (m_pJobList != nullptr) m_pJobList->Queue().KeepRunningJobsForNextStart();
            StopEveryJob();
            // The jobs get a moment to notice and close their files; the window stays responsive.
            QTimer::singleShot(m_nCloseGraceMs, this, [this, closeNow] {
              m_bCloseCheckRunning = false;
              closeNow();
            });
          });
}

void CDownloaderPage::OnFormats() {
  const std::string address = Trim(m_pUrl->text().toStdString());
  if (address.empty()) {
    m_pUrl->setFocus();
    return;
  }
  FormatsDialog dialog(address, this);
  // A list is followed in the mode, quality and folder the page shows now.
  dialog.SetFollower([this](const std::string& list, int64_t since) -> QString {
    const StoredJob fields = JobFromFields(list);
    StoredFollow follow;
    follow.address = Trim(list);
    follow.mode = fields.mode;
    follow.quality = fields.quality;
    follow.folder = fields.folder;
    follow.since = since;
    const JobQueue::FollowAdded added = m_pJobList != nullptr
                                            ? m_pJobList->Queue().AddFollow(follow)
                                            : JobQueue::FollowAdded::kNoListFile;
    if (added == JobQueue::FollowAdded::kAdded) return {};
    if (added == JobQueue::FollowAdded::kFollowedAlready)
      return QCoreApplication::translate("DownloaderPage", "This list is followed already.");
    return QCoreApplication::translate(
        "DownloaderPage", "The download list's file is not open, so no follow can be kept.");
  });
  const int answer = dialog.exec();
  // The chapters the tool named are what "Part..." offers for this address.
  if (!dialog.Chapters().empty()) {
    m_chapters = dialog.Chapters();
    m_strChaptersAddress = address;
  }
  if (answer != QDialog::Accepted) return;
  // A list's ticked entries are jobs of their own, each by its own address; past the free slots
  // they wait in the download list.
  if (dialog.IsList()) {
    StartAddresses(dialog.TickedAddresses());
    return;
  }
  if (dialog.Selection().empty()) return;
  SetChosenFormat(address, dialog.Selection(), dialog.SelectionText());
}

void CDownloaderPage::OnPart() {
  const std::string address = Trim(m_pUrl->text().toStdString());
  if (address.empty()) {
    m_pUrl->setFocus();
    return;
  }
  PartDialog dialog(address == m_strPartAddress ? m_part : JobSections(),
                    address == m_strChaptersAddress ? m_chapters : std::vector<ToolChapter>(),
                    this);
  if (dialog.exec() != QDialog::Accepted) return;
  SetChosenPart(address, dialog.Result());
}

void CDownloaderPage::SetChosenPart(const std::string& address, const JobSections& part) {
  m_part = part;
  m_strPartAddress = part.Whole() ? std::string() : Trim(address);
  const std::string label = SectionsLabel(part);
  m_pPart->setText(label.empty() ? QCoreApplication::translate("DownloaderPage", "Part...")
                                 : QCoreApplication::translate("DownloaderPage", "Part: %1")
                                       .arg(QString::fromStdString(label)));
  m_pPart->setToolTip(m_pPart->text());
}

void CDownloaderPage::SetChosenFormat(const std::string& address, const std::string& format,
                                      const QString& shown) {
  m_strFormat = format;
  m_strFormatAddress = format.empty() ? std::string() : Trim(address);
  const bool chosen = !format.empty();
  m_pFormatLabel->setText(
      QCoreApplication::translate("DownloaderPage", "Format: %1")
          .arg(QString::fromStdString(Isolated(shown.isEmpty() ? format : shown.toStdString()))));
  m_pFormatLabel->setVisible(chosen);
  m_pClearFormat->setVisible(chosen);
  m_pQuality->setVisible(!chosen);
}

int CDownloaderPage::GetQualitySelection() const { return m_pQuality->currentIndex(); }

void CDownloaderPage::SetQualitySelection(int index) {
  m_pQuality->setCurrentIndex(index >= 0 && index < m_pQuality->count() ? index : -1);
}

void CDownloaderPage::EnableStartButton(bool enable) {
  // Every job that disables the button enables it again as it ends; it is free once all have.
  if (enable) {
    m_nStartHolds = qMax(0, m_nStartHolds - 1);
  } else {
    ++m_nStartHolds;
  }
  m_pStart->setEnabled(m_nStartHolds == 0);
}

void CDownloaderPage::AddJobRow(const std::string& name, int slot) {
  if (m_pJobList != nullptr) m_pJobList->AddJobRow(name, slot);
}

void CDownloaderPage::SetStatus(const std::string& text) {
  // Assigned into the kept buffer: a stream of progress texts costs no allocation here.
  m_strPendingStatus = text;
  m_bStatusDirty = true;
  ScheduleStatusFlush();
}

void CDownloaderPage::SetProgress(int percent) {
  // The bar's range is 0..100; values outside it are pinned to its ends, as the control did.
  m_nPendingPercent = std::clamp(percent, 0, 100);
  m_bPercentDirty = true;
  ScheduleStatusFlush();
}

void CDownloaderPage::ScheduleStatusFlush() {
  if (!m_statusTimer.isActive()) m_statusTimer.start();
}

void CDownloaderPage::FlushStatus() {
  m_statusTimer.stop();
  // A notice keeps the line for its moment; what came meanwhile is shown when it is over.
  if (m_bStatusDirty && !m_noticeTimer.isActive()) {
    m_bStatusDirty = false;
    SetStatusLine(m_strPendingStatus);
  }
  if (m_bPercentDirty) {
    m_bPercentDirty = false;
    m_pProgress->setValue(m_nPendingPercent);
  }
}

void CDownloaderPage::SetStatusLine(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  m_pStatus->setText(shown);
  // The line may cut a long reason short; its tooltip holds all of it.
  m_pStatus->setToolTip(m_bKeepEndStatus ? shown : QString());
  emit StatusLineSet(shown);
}

void CDownloaderPage::BrowseForFolder() {
  QString chosen = QFileDialog::getExistingDirectory(
      this, QCoreApplication::translate("DownloaderPage", "Save to"), m_pSavedDir->text());
  if (!chosen.isEmpty()) m_pSavedDir->setText(chosen);
}

}  // namespace tw::ui
