#include "jobs/download_worker.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "analysis/watch_page.h"
#include "core/job_end.h"
#include "core/job_table.h"
#include "core/job_texts.h"
#include "core/settings.h"
#include "core/tool_flags.h"
#include "jobs/audio.h"
#include "jobs/naming.h"
#include "jobs/output_names.h"
#include "net/page_messages.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "tools/downloader_run.h"
#include "tools/tool_helper_pool.h"
#include "tools/tool_reason.h"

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
  std::string reason;              // why it failed, for the job's row (JobEndReason)
  bool startHeld = false;          // the job disabled the page's start button
};

// The listener hears how the job ended first; then the outcome box asks or tells as always.
int TellOutcome(const JobParams& params, const JobTrace& trace, JobOutcome outcome,
                const char* text, uint32_t type) {
  if (params.m_pEndListener != nullptr) {
    params.m_pEndListener->JobEnded(
        JobEnd{outcome, Tx(text), trace.file, trace.folder, params.m_strUrl, params.m_nJobId,
               outcome == JobOutcome::kFailed ? trace.reason : std::string(), trace.paths});
  }
  return Tell(params, text, type);
}

JobOutcome ReportSuccess(const JobParams& params, const JobTrace& trace) {
  if (TellOutcome(params, trace, JobOutcome::kDone, kJobSucceededQuestion,
                  MB_YESNO | MB_ICONINFORMATION) == IDYES) {
    ShellOpen(trace.folder);
  }
  return JobOutcome::kDone;
}

// The job's row says `why` after "Failed: " where it is given, else the box's own text.
JobOutcome ReportFailure(const JobParams& params, JobTrace& trace, const char* text,
                         JobOutcome outcome = JobOutcome::kFailed,
                         const std::string& why = std::string()) {
  trace.reason = outcome != JobOutcome::kFailed ? std::string() : why.empty() ? text : why;
  TellOutcome(params, trace, outcome, text, kInfo);
  return outcome;
}

JobOutcome ReportStopped(const JobParams& params, JobTrace& trace) {
  return ReportFailure(params, trace, TxMark("Download canceled by user."), JobOutcome::kStopped);
}

// The downloader tool, once as typed (trimmed) and, where the address allows it and the
// connection itself may be what failed (or the tool did not say), once more over plain http. A
// failure the tool explains otherwise (no such page, no such video, an address it does not know)
// is not run again: the second run met the same answer and doubled what a failing address cost.
// 1 = delivered; -1 = anything else. The start button stays disabled until this job ends
// (`startHeld`), whichever job the page shows by then.
// `failure` receives the tool's own reason for the first failed run that gave one, `paths` the
// files the delivering run wrote.
int RunToolWithRetry(JobParams& params, bool& startHeld, std::string& failure,
                     std::vector<std::string>& paths) {
  if (params.m_hPageWnd != nullptr) {
    params.m_hPageWnd->EnableStartButton(false);
    startHeld = true;
  }
  g_bToolCancel.store(0);
  params.m_strUrl = Trim(params.m_strUrl);
  ToolRunReport report;
  int result = RunDownloaderTool(&params, &report);
  failure = report.failure;
  if (result == 0 && Contains(params.m_strUrl, "https://") &&
      (failure.empty() || IsConnectionFailure(failure))) {
    ReplaceAll(params.m_strUrl, "https://", "http://");
    result = RunDownloaderTool(&params, &report);
    if (failure.empty()) failure = report.failure;
  }
  paths = report.paths;
  return result == 1 ? 1 : -1;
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
    return ReportFailure(params, trace, TxMark("Can not create the saving directory."));
  }
  slot.m_bCancel.exchange(0);
  slot.m_strError.clear();  // what the row says if this job fails is this job's own error
  SetJobEndPaths(slot.m_nSlot.load(), {});
  // The slot's session may be an earlier job's: a proxy or speed limit chosen since holds now.
  slot.ApplyTransferChoices();

  std::string mediaUrl, extension, title;
  const int analysis =
      !params.m_strFormat.empty() || !params.m_strPlaylistItems.empty()
          ? 0
          : AnalyseWatchPage(params.m_strUrl, params.m_nQuality, params.m_hPageWnd, slot, mediaUrl,
                             extension, title, params.m_dwContentLength, params.m_nType);
  // Looked at before the result, so a stopped analysis never goes on to the tool.
  if (slot.m_bCancel.load() == 1) return ReportStopped(params, trace);
  // Failed in a way the tool cannot mend (a server that stayed busy, media it refused): the
  // server's answer is the reason, and the tool is not asked for the same thing again.
  if (analysis < 0) {
    return ReportFailure(params, trace, TxMark("Downloading failed."), JobOutcome::kFailed,
                         slot.m_strError);
  }
  if (analysis == 0) {
    std::string failure;
    std::vector<std::string> paths;
    if (RunToolWithRetry(params, trace.startHeld, failure, paths) == 1) {
      // The tool names its files itself: the first stands for the job where one file is named.
      if (!paths.empty()) trace.file = paths.front();
      trace.paths = paths;
      SetJobEndPaths(slot.m_nSlot.load(), paths);
      return ReportSuccess(params, trace);
    }
    const bool stopped = g_bToolCancel.load() == 1 || slot.m_bCancel.load() == 1;
    // The tool's own words say more than the box can; the status line shows them behind it.
    if (!stopped && !failure.empty()) {
      if (params.m_hPageWnd != nullptr) slot.m_hNotifyWnd = params.m_hPageWnd;
      slot.QueueStatus(failure);
    }
    return ReportFailure(params, trace, TxMark("Download failed."),
                         stopped ? JobOutcome::kStopped : JobOutcome::kFailed, failure);
  }

  if (analysis == 1) title = "YoutubeVideo" + MakeTimeStampName();
  SanitizeFileName(title);
  const std::string stem = lease.Acquire(folder, title);
  if (stem.empty()) {
    return ReportFailure(params, trace, TxMark("Downloading failed."), JobOutcome::kFailed,
                         lease.error());
  }
  if (params.m_hPageWnd != nullptr)
    params.m_hPageWnd->AddJobRow(stem + extension, slot.m_nSlot.load());

  const std::string mediaPath = PathInFolder(folder, stem + extension);
  trace.file = mediaPath;
  // Read now, like the other settings: a partial file of an earlier run is continued.
  slot.m_bResume = g_appSettings.m_nResume.load();
  if (slot.SaveUrlToFile(params.m_hPageWnd, mediaUrl, mediaPath, kDownloadStartText,
                         kDownloadEndText, kCaption, TxMark("Downloading")) == 0) {
    // The transfer's own error says more than the box does, where there is one.
    return ReportFailure(params, trace, TxMark("Downloading failed."), JobOutcome::kFailed,
                         slot.m_strError);
  }
  if (slot.m_bCancel.load() == 1) return ReportStopped(params, trace);
  if (!IsVideoJob(params.m_nType)) {
    const ConversionResult converted = ExtractAudio(params, slot, mediaPath, folder, stem);
    if (converted == ConversionResult::kStopped) return ReportStopped(params, trace);
    if (converted == ConversionResult::kFailed) {
      return ReportFailure(params, trace,
                           TxMark("Audio conversion failed. The downloaded video was kept."));
    }
    trace.file = PathInFolder(folder, stem + AudioFormatFor(params.m_nQuality).extension);
  }
  return ReportSuccess(params, trace);
}

}  // namespace

void DownloadWorker(JobParams params) {
  // The downloader tool's helper is started at the niceness of the thread that keeps it, and
  // runs each job at the job's own: the worker holds it before it lowers its niceness.
  const ToolHelperHold toolHelper;
  if (int steps = g_workerNiceness.load(std::memory_order_relaxed); steps > 0) {
    LowerThreadPriority(steps);
  }
  int32_t activeAfter = 0;
  const int32_t slotIndex = ClaimJobSlot(activeAfter);
  if (params.m_nJobId != 0 && params.m_hPageWnd != nullptr) {
    params.m_hPageWnd->JobSlotTaken(params.m_nJobId, slotIndex);
  }
  JobOutcome outcome = JobOutcome::kNotRun;
  JobTrace trace;
  if (slotIndex != MAX_JOBS && activeAfter <= MAX_JOBS) {
    OutputStemLease lease;
    outcome = RunJob(params, g_aJobSlots[slotIndex], lease, trace);
  }

  // The end, in every case and in this order: the page must have been told before the slot can
  // be taken by the next job.
  if (slotIndex != MAX_JOBS) g_aJobSlots[slotIndex].ClearEvents();
  if (trace.startHeld) params.m_hPageWnd->EnableStartButton(true);
  SetJobEndReason(slotIndex, outcome == JobOutcome::kFailed ? trace.reason : std::string());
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
