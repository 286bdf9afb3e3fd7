#include "jobs/download_worker.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <system_error>
#include <thread>

#include "analysis/watch_page.h"
#include "core/job_end.h"
#include "core/job_table.h"
#include "core/job_texts.h"
#include "core/settings.h"
#include "core/tool_flags.h"
#include "jobs/audio.h"
#include "jobs/cut.h"
#include "jobs/naming.h"
#include "jobs/output_names.h"
#include "net/media_reply.h"
#include "net/page_messages.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "tools/helper/pool.h"
#include "tools/run/downloader_run.h"

namespace tw {
namespace {

std::atomic<int> g_workerNiceness{0};

constexpr const char* kCaption = "Tarnwick";
constexpr uint32_t kInfo = MB_OK | MB_ICONINFORMATION;

int Tell(const JobParams& params, const char* text, uint32_t type) {
  return ShowMessageBox(params.m_hPageWnd, text, kCaption, type);
}

// What the job made so far, for the word on how it ended.
struct JobTrace {
  std::string folder;
  std::string file;
  std::vector<std::string> paths;  // every file the downloader tool wrote
  bool startHeld = false;          // the job disabled the page's start button
  int64_t started = 0;             // when the worker began
};

int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

// What lies on disk of the job's file: the file itself, else its partial file.
int64_t BytesOnDisk(const std::string& file) {
  if (file.empty()) return 0;
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) return info.st_size;
  if (::stat((file + ".part").c_str(), &info) == 0) return info.st_size;
  return 0;
}

// Makes the job's end record, the one word on how it ended, and tells it to the listener; then
// the outcome box asks or tells as always (none for a job that got no slot).
void RecordEnd(const JobParams& params, const JobTrace& trace, int32_t slot, JobOutcome outcome,
               const char* text, FailureKind failure, std::string reason) {
  JobEnd end;
  end.outcome = outcome;
  end.failure = outcome == JobOutcome::kDone ? FailureKind::kNone : failure;
  end.text = text != nullptr ? Tx(text) : std::string();
  end.reason = outcome == JobOutcome::kFailed || outcome == JobOutcome::kNotRun ? std::move(reason)
                                                                                : std::string();
  end.file = trace.file;
  end.paths = trace.paths;
  end.folder = trace.folder;
  end.url = params.m_strUrl;
  end.jobId = params.m_nJobId;
  end.slot = slot;
  end.bytes = BytesOnDisk(trace.file);
  end.started = trace.started;
  end.ended = Now();
  if (params.m_pEndListener != nullptr) params.m_pEndListener->JobEnded(end);
}

int TellOutcome(const JobParams& params, const JobTrace& trace, const CWebGrab& slot,
                JobOutcome outcome, const char* text, uint32_t type, FailureKind failure,
                std::string reason) {
  RecordEnd(params, trace, slot.m_nSlot.load(), outcome, text, failure, std::move(reason));
  return Tell(params, text, type);
}

JobOutcome ReportSuccess(const JobParams& params, JobTrace& trace, const CWebGrab& slot) {
  if (TellOutcome(params, trace, slot, JobOutcome::kDone, kJobSucceededQuestion,
                  MB_YESNO | MB_ICONINFORMATION, FailureKind::kNone, {}) == IDYES) {
    ShellOpen(trace.folder);
  }
  return JobOutcome::kDone;
}

// The job's row says `why` after "Failed: " where it is given, else the box's own text.
JobOutcome ReportFailure(const JobParams& params, JobTrace& trace, const CWebGrab& slot,
                         const char* text, FailureKind failure,
                         const std::string& why = std::string()) {
  TellOutcome(params, trace, slot, JobOutcome::kFailed, text, kInfo, failure,
              why.empty() ? std::string(text) : why);
  return JobOutcome::kFailed;
}

JobOutcome ReportStopped(const JobParams& params, JobTrace& trace, const CWebGrab& slot) {
  TellOutcome(params, trace, slot, JobOutcome::kStopped, TxMark("Download canceled by user."),
              kInfo, FailureKind::kStopped, {});
  return JobOutcome::kStopped;
}

// The downloader tool, once more over plain http where the connection may be what failed
// (RunDownloaderToolOrOverHttp). 1 = delivered; -1 = anything else. The start button stays
// disabled until this job ends (`startHeld`), whichever job the page shows by then.
// `failure` receives the tool's own reason for the first failed run that gave one, `paths` the
// files the delivering run wrote.
int RunToolWithRetry(JobParams& params, bool& startHeld, std::string& failure,
                     FailureKind& failureKind, std::vector<std::string>& paths) {
  if (params.m_hPageWnd != nullptr) {
    params.m_hPageWnd->EnableStartButton(false);
    startHeld = true;
  }
  g_bToolCancel.store(0);
  ToolRunReport report;
  const int result = RunDownloaderToolOrOverHttp(&params, report);
  failure = report.failure;
  failureKind = report.failureKind;
  paths = report.paths;
  return result == 1 ? 1 : -1;
}

// Leases the job's name for `title` in the folder and adds the job's row; the path of its
// media file, or empty with the slot's error saying why.
std::string LeaseMediaPath(JobParams& params, CWebGrab& slot, OutputStemLease& lease,
                           const std::string& folder, std::string title,
                           const std::string& extension, bool addRow) {
  SanitizeFileName(title);
  // A title the cleaner left nothing of ("???") is named like a title-less page.
  if (title.empty()) title = "YoutubeVideo" + MakeTimeStampName();
  NeutraliseNameCharacters(title);
  const std::string stem = lease.Acquire(folder, title);
  if (stem.empty()) {
    slot.m_strError = lease.error();
    slot.m_failureKind = FailureKind::kNameTaken;
    return {};
  }
  if (addRow && params.m_hPageWnd != nullptr)
    params.m_hPageWnd->AddJobRow(stem + extension, slot.m_nSlot.load());
  return PathInFolder(folder, stem + extension);
}

// Names a direct link's file while its first reply comes in, as the job names every file: the
// reply becomes the download, with no second request for it.
class JobMediaTarget : public IMediaTarget {
 public:
  JobMediaTarget(JobParams& params, CWebGrab& slot, OutputStemLease& lease, JobTrace& trace)
      : m_params(params), m_slot(slot), m_lease(lease), m_trace(trace) {
    startText = kDownloadStartText;
    endText = kDownloadEndText;
    progressPrefix = TxMark("Downloading");
  }

  std::string PathBeforeReply(const std::string& url) override {
    // Only an address that names a media file has a name whatever its reply's type.
    if (!NamesMediaFile(url)) return {};
    m_extension = MediaReplyExtension("", url);
    m_path = Path(url, /*addRow=*/false);
    return m_path;
  }

  std::string PathFor(const std::string& url, const std::string& contentType) override {
    const std::string extension = MediaReplyExtension(contentType, url);
    if (m_path.empty() || extension != m_extension) {
      m_extension = extension;
      m_path = Path(url, /*addRow=*/true);
    } else if (m_params.m_hPageWnd != nullptr) {
      m_params.m_hPageWnd->AddJobRow(m_lease.stem() + m_extension, m_slot.m_nSlot.load());
    }
    m_trace.file = m_path;
    return m_path;
  }

  const std::string& extension() const { return m_extension; }
  const std::string& path() const { return m_path; }

 private:
  std::string Path(const std::string& url, bool addRow) {
    std::string title = DirectMediaTitle(url);
    if (title.empty()) title = "YoutubeVideo" + MakeTimeStampName();
    return LeaseMediaPath(m_params, m_slot, m_lease, m_trace.folder, title, m_extension, addRow);
  }

  JobParams& m_params;
  CWebGrab& m_slot;
  OutputStemLease& m_lease;
  JobTrace& m_trace;
  std::string m_extension;
  std::string m_path;
};

// The job's spans, out of the whole video the page's own download made: one file per span,
// "<stem> (00h02m00s-00h02m30s)<extension>" (the tool names its parts the same way), each whole
// or absent. A music job converts each span straight from the whole video. The whole goes once
// every part is made (in music mode only when the keep-video setting is off); when a part cannot
// be made, it stays, with the parts made before it.
JobOutcome MakeParts(JobParams& params, CWebGrab& slot, JobTrace& trace,
                     const std::string& mediaPath, const std::string& stem) {
  const std::string& folder = trace.folder;
  const bool music = !IsVideoJob(params.m_nType);
  const std::string extension = mediaPath.substr(PathInFolder(folder, stem).size());
  const std::vector<TimeSpan>& spans = params.m_sections.spans;
  std::vector<std::string> made;
  for (size_t i = 0; i < spans.size(); ++i) {
    const std::string partStem = stem + SpanNameSuffix(spans[i]);
    ConversionResult result;
    std::string partPath;
    if (music) {
      result =
          ExtractAudio(params, slot, mediaPath, folder, partStem, &spans[i], i + 1 < spans.size());
      partPath = PathInFolder(folder, partStem + AudioFormatFor(params.m_nQuality).extension);
    } else {
      partPath = PathInFolder(folder, partStem + extension);
      result = CutSpan(params, slot, mediaPath, spans[i], folder, partPath);
    }
    if (result == ConversionResult::kMade) made.push_back(partPath);
    if (result == ConversionResult::kStopped) return ReportStopped(params, trace, slot);
    if (result == ConversionResult::kFailed) {
      trace.paths = made;
      return ReportFailure(params, trace, slot,
                           music
                               ? TxMark("Audio conversion failed. The downloaded video was kept.")
                               : TxMark("Cutting the part failed. The downloaded video was kept."),
                           FailureKind::kConverter);
    }
  }
  if (!music) ::unlink(mediaPath.c_str());
  trace.file = made.front();
  trace.paths = made;
  return ReportSuccess(params, trace, slot);
}

// After the media file is whole: the music mode's conversion, then the word on how it went.
JobOutcome AfterDownload(JobParams& params, JobTrace& trace, CWebGrab& slot,
                         const std::string& mediaPath, const std::string& stem) {
  if (slot.m_bCancel.load() == 1) return ReportStopped(params, trace, slot);
  if (!params.m_sections.spans.empty()) return MakeParts(params, slot, trace, mediaPath, stem);
  if (!IsVideoJob(params.m_nType)) {
    const ConversionResult converted = ExtractAudio(params, slot, mediaPath, trace.folder, stem);
    if (converted == ConversionResult::kStopped) return ReportStopped(params, trace, slot);
    if (converted == ConversionResult::kFailed) {
      return ReportFailure(params, trace, slot,
                           TxMark("Audio conversion failed. The downloaded video was kept."),
                           FailureKind::kConverter);
    }
    trace.file = PathInFolder(trace.folder, stem + AudioFormatFor(params.m_nQuality).extension);
  }
  return ReportSuccess(params, trace, slot);
}

// Everything between taking the slot and giving it back. The lease keeps the job's output names
// to itself until the caller lets it go.
JobOutcome RunJob(JobParams& params, CWebGrab& slot, OutputStemLease& lease, JobTrace& trace) {
  // The folder is fixed once, so everything the job writes, runs in and opens stays in the folder
  // it was started with, even when a later job is started with another one. Made absolute, since
  // the converter and the tool run in it and are handed paths that begin with it.
  if (params.m_strSavedDir.empty()) params.m_strSavedDir = g_appSettings.GetSavedDir();
  params.m_strSavedDir = AbsolutePath(params.m_strSavedDir);
  const std::string folder = params.m_strSavedDir;
  trace.folder = folder;
  if (!EnsureFolder(folder)) {
    return ReportFailure(params, trace, slot, TxMark("Can not create the saving directory."),
                         errno == EACCES || errno == EPERM || errno == EROFS
                             ? FailureKind::kPermission
                             : FailureKind::kFolder);
  }
  slot.m_bCancel.exchange(0);
  slot.m_strError.clear();  // what the row says if this job fails is this job's own error
  slot.m_failureKind = FailureKind::kNone;
  // The slot's session may be an earlier job's: a proxy or speed limit chosen since holds now.
  slot.ApplyTransferChoices();

  // Read now, like the other settings: a partial file of an earlier run is continued.
  slot.m_bResume = g_appSettings.m_nResume.load();
  std::string mediaUrl, extension, title;
  JobMediaTarget direct(params, slot, lease, trace);
  const int analysis =
      !params.m_strFormat.empty() || !params.m_strPlaylistItems.empty() ||
              !params.m_sections.chapters.empty() || !params.m_strCookiesFile.empty()
          ? 0
          : AnalyseWatchPage(params.m_strUrl, params.m_nQuality, params.m_hPageWnd, slot, mediaUrl,
                             extension, title, params.m_dwContentLength, params.m_nType, &direct);
  // Looked at before the result, so a stopped analysis never goes on to the tool.
  if (slot.m_bCancel.load() == 1) return ReportStopped(params, trace, slot);
  // Failed in a way the tool cannot mend (a server that stayed busy, media it refused): the
  // server's answer is the reason, and the tool is not asked for the same thing again.
  if (analysis < 0) {
    return ReportFailure(params, trace, slot, TxMark("Downloading failed."),
                         slot.m_strError.empty() ? FailureKind::kOther : slot.m_failureKind,
                         slot.m_strError);
  }
  if (analysis == 0) {
    std::string failure;
    FailureKind failureKind = FailureKind::kTool;
    std::vector<std::string> paths;
    if (RunToolWithRetry(params, trace.startHeld, failure, failureKind, paths) == 1) {
      // The tool names its files itself: the first stands for the job where one file is named.
      if (!paths.empty()) trace.file = paths.front();
      trace.paths = paths;
      return ReportSuccess(params, trace, slot);
    }
    const bool stopped = g_bToolCancel.load() == 1 || slot.m_bCancel.load() == 1;
    // The tool's own words say more than the box can; the status line shows them behind it.
    if (!stopped && !failure.empty()) {
      if (params.m_hPageWnd != nullptr) slot.m_hNotifyWnd = params.m_hPageWnd;
      slot.QueueStatus(failure);
    }
    if (stopped) {
      TellOutcome(params, trace, slot, JobOutcome::kStopped, TxMark("Download failed."), kInfo,
                  FailureKind::kStopped, {});
      return JobOutcome::kStopped;
    }
    return ReportFailure(params, trace, slot, TxMark("Download failed."), failureKind, failure);
  }

  // A direct link: its first reply was the download.
  if (analysis == 3) return AfterDownload(params, trace, slot, direct.path(), lease.stem());

  if (analysis == 1) title = "YoutubeVideo" + MakeTimeStampName();
  const std::string mediaPath =
      LeaseMediaPath(params, slot, lease, folder, title, extension, /*addRow=*/true);
  if (mediaPath.empty()) {
    return ReportFailure(params, trace, slot, TxMark("Downloading failed."),
                         FailureKind::kNameTaken, slot.m_strError);
  }
  trace.file = mediaPath;
  if (slot.SaveUrlToFile(params.m_hPageWnd, mediaUrl, mediaPath, kDownloadStartText,
                         kDownloadEndText, kCaption, TxMark("Downloading")) == 0) {
    // The transfer's own error says more than the box does, where there is one.
    return ReportFailure(params, trace, slot, TxMark("Downloading failed."),
                         slot.m_strError.empty() ? FailureKind::kOther : slot.m_failureKind,
                         slot.m_strError);
  }
  return AfterDownload(params, trace, slot, mediaPath, lease.stem());
}

}  // namespace

void DownloadWorker(JobParams params) {
  // A pasted address often brings a line break or blanks along; they are no part of it, for the
  // page read, the tool and the end record alike.
  params.m_strUrl = Trim(params.m_strUrl);
  // The downloader tool's helper is started at the niceness of the thread that keeps it, and
  // runs each job at the job's own: the worker holds it before it lowers its niceness.
  const ToolHelperHold toolHelper;
  // A thread kept for job after job (the CLI's workers) is lowered once, not once per job.
  thread_local int lowered = 0;
  if (int steps = g_workerNiceness.load(std::memory_order_relaxed); steps > lowered) {
    if (LowerThreadPriority(steps - lowered)) lowered = steps;
  }
  int32_t activeAfter = 0;
  const int32_t slotIndex = ClaimJobSlot(activeAfter);
  if (params.m_nJobId != 0 && params.m_hPageWnd != nullptr) {
    params.m_hPageWnd->JobSlotTaken(params.m_nJobId, slotIndex);
  }
  JobOutcome outcome = JobOutcome::kNotRun;
  JobTrace trace;
  trace.started = Now();
  if (slotIndex != MAX_JOBS && activeAfter <= MAX_JOBS) {
    OutputStemLease lease;
    outcome = RunJob(params, g_aJobSlots[slotIndex], lease, trace);
  } else {
    // No box follows: the record is all the page learns before the slot message.
    RecordEnd(params, trace, slotIndex, JobOutcome::kNotRun, nullptr, FailureKind::kNoFreeSlot,
              kNoFreeSlotReason);
  }

  // The end, in every case and in this order: the page must have been told before the slot can
  // be taken by the next job.
  if (slotIndex != MAX_JOBS) g_aJobSlots[slotIndex].ClearEvents();
  if (trace.startHeld) params.m_hPageWnd->EnableStartButton(true);
  PostJobFinished(params.m_hPageWnd, slotIndex, outcome);
  FreeJobSlot(slotIndex);
  LeaveJobTable();
}

void SetWorkerNiceness(int steps) { g_workerNiceness.store(steps); }

bool StartDownloadWorker(const JobParams& params) {
  try {
    std::thread(DownloadWorker, params).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace tw
