#include "jobs/download_worker.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "analysis/watch_page.h"
#include "core/job_table.h"
#include "core/job_texts.h"
#include "core/settings.h"
#include "jobs/audio.h"
#include "jobs/naming.h"
#include "jobs/output_names.h"
#include "net/page_messages.h"
#include "platform/process.h"
#include "platform/text.h"
#include "tools/downloader_run.h"
#include "core/tool_flags.h"

namespace tw {
namespace {

std::atomic<int> g_workerNiceness{0};

constexpr const char* kCaption = "Tarnwick";
constexpr uint32_t kInfo = MB_OK | MB_ICONINFORMATION;

int Tell(const JobParams& params, const char* text, uint32_t type) {
  return ShowMessageBox(params.m_hPageWnd, text, kCaption, type);
}

JobOutcome ReportSuccess(const JobParams& params, const std::string& folder) {
  if (Tell(params, kJobSucceededQuestion, MB_YESNO | MB_ICONINFORMATION) == IDYES) {
    ShellOpen(folder);
  }
  return JobOutcome::kDone;
}

JobOutcome ReportFailure(const JobParams& params, const char* text) {
  Tell(params, text, kInfo);
  return JobOutcome::kFailed;
}

JobOutcome ReportStopped(const JobParams& params) {
  Tell(params, "Download canceled by user.", kInfo);
  return JobOutcome::kStopped;
}

// The downloader tool, once as typed (trimmed) and, where the address allows it, once more over
// plain http. 1 = delivered; -1 = anything else.
int RunToolWithRetry(JobParams& params) {
  if (params.m_hPageWnd != nullptr) params.m_hPageWnd->EnableStartButton(false);
  g_bToolCancel.store(0);
  params.m_strUrl = Trim(params.m_strUrl);
  int result = RunDownloaderTool(&params);
  if (result == 0 && Contains(params.m_strUrl, "https://")) {
    ReplaceAll(params.m_strUrl, "https://", "http://");
    result = RunDownloaderTool(&params);
  }
  return result == 1 ? 1 : -1;
}

// Everything between taking the slot and giving it back. The lease keeps the job's output names
// to itself until the caller lets it go.
JobOutcome RunJob(JobParams& params, CWebGrab& slot, OutputStemLease& lease) {
  // The folder is read once, so everything the job writes and opens stays in the folder it was
  // started with, even when a later job is started with another one.
  const std::string folder = g_appSettings.GetSavedDir();
  if (!EnsureFolder(folder)) return ReportFailure(params, "Can not create the saving directory.");
  slot.m_bCancel.exchange(0);

  std::string mediaUrl, extension, title;
  const int analysis = AnalyseWatchPage(params.m_strUrl, params.m_nQuality, params.m_hPageWnd,
                                        slot, mediaUrl, extension, title,
                                        params.m_dwContentLength);
  // Looked at before the result, so a stopped analysis never goes on to the tool.
  if (slot.m_bCancel.load() == 1) return ReportStopped(params);
  if (analysis == 0) {
    if (RunToolWithRetry(params) == 1) return ReportSuccess(params, folder);
    const bool stopped = g_bToolCancel.load() == 1 || slot.m_bCancel.load() == 1;
    ReportFailure(params, "Download failed.");
    return stopped ? JobOutcome::kStopped : JobOutcome::kFailed;
  }

  if (analysis == 1) title = "YoutubeVideo" + MakeTimeStampName();
  SanitizeFileName(title);
  const std::string stem = lease.Acquire(folder, title);
  if (params.m_hPageWnd != nullptr) params.m_hPageWnd->AddJobRow(stem + extension, slot.m_nSlot.load());

  const std::string mediaPath = PathInFolder(folder, stem + extension);
  // Read now, like the other settings: a partial file of an earlier run is continued.
  slot.m_bResume = g_appSettings.m_nResume.load();
  if (slot.SaveUrlToFile(params.m_hPageWnd, mediaUrl, mediaPath,
                         "Analysis completed successfully. Now start downloading..",
                         "Download completed, Converting audio.. Please wait.", kCaption,
                         "Downloading") == 0) {
    return ReportFailure(params, "Downloading failed.");
  }
  if (slot.m_bCancel.load() == 1) return ReportStopped(params);
  if (g_appSettings.m_nType.load() != 1 && !ExtractAudio(params, slot, mediaPath, folder, stem)) {
    return ReportFailure(params, "Audio conversion failed. The downloaded video was kept.");
  }
  return ReportSuccess(params, folder);
}

}  // namespace

void DownloadWorker(JobParams params) {
  if (int steps = g_workerNiceness.load(std::memory_order_relaxed); steps > 0) {
    LowerThreadPriority(steps);
  }
  int32_t activeAfter = 0;
  const int32_t slotIndex = ClaimJobSlot(activeAfter);
  JobOutcome outcome = JobOutcome::kNotRun;
  if (slotIndex != MAX_JOBS && activeAfter <= MAX_JOBS) {
    OutputStemLease lease;
    outcome = RunJob(params, g_aJobSlots[slotIndex], lease);
  }

  // The end, in every case and in this order: the page must have been told before the slot can
  // be taken by the next job.
  if (slotIndex != MAX_JOBS) g_aJobSlots[slotIndex].ClearEvents();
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
