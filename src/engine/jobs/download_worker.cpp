#include "jobs/download_worker.h"

#include <atomic>
#include <system_error>
#include <thread>

#include "analysis/watch_page.h"
#include "core/settings.h"
#include "jobs/audio.h"

#include "core/job_table.h"
#include "jobs/naming.h"
#include "jobs/output_names.h"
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

void ReportSuccess(const JobParams& params, const std::string& folder) {
  if (Tell(params, "Job completed successfully. Open the directory?",
           MB_YESNO | MB_ICONINFORMATION) == IDYES) {
    ShellOpen(folder);
  }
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
void RunJob(JobParams& params, CWebGrab& slot, OutputStemLease& lease) {
  // The folder is read once, so everything the job writes and opens stays in the folder it was
  // started with, even when a later job is started with another one.
  const std::string folder = g_appSettings.GetSavedDir();
  if (!EnsureFolder(folder)) {
    Tell(params, "Can not create the saving directory.", kInfo);
    return;
  }
  slot.m_bCancel.exchange(0);

  std::string mediaUrl, extension, title;
  const int analysis = AnalyseWatchPage(params.m_strUrl, params.m_nQuality, params.m_hPageWnd,
                                        slot, mediaUrl, extension, title,
                                        params.m_dwContentLength);
  // Looked at before the result, so a stopped analysis never goes on to the tool.
  if (slot.m_bCancel.load() == 1) {
    Tell(params, "Download canceled by user.", kInfo);
    return;
  }
  if (analysis == 0) {
    if (RunToolWithRetry(params) == 1) {
      ReportSuccess(params, folder);
    } else {
      Tell(params, "Download failed.", kInfo);
    }
    return;
  }

  if (analysis == 1) title = "YoutubeVideo" + MakeTimeStampName();
  SanitizeFileName(title);
  const std::string stem = lease.Acquire(folder, title);
  if (params.m_hPageWnd != nullptr) params.m_hPageWnd->AddJobRow(stem + extension, slot.m_nSlot.load());

  const std::string mediaPath = PathInFolder(folder, stem + extension);
  if (slot.SaveUrlToFile(params.m_hPageWnd, mediaUrl, mediaPath,
                         "Analysis completed successfully. Now start downloading..",
                         "Download completed, Converting audio.. Please wait.", kCaption,
                         "Downloading") == 0) {
    Tell(params, "Downloading failed.", kInfo);
    return;
  }
  if (slot.m_bCancel.load() == 1) {
    Tell(params, "Download canceled by user.", kInfo);
    return;
  }
  if (g_appSettings.m_nType.load() != 1 && !ExtractAudio(params, slot, mediaPath, folder, stem)) {
    Tell(params, "Audio conversion failed. The downloaded video was kept.", kInfo);
    return;
  }
  ReportSuccess(params, folder);
}

}  // namespace

void DownloadWorker(JobParams params) {
  if (int steps = g_workerNiceness.load(std::memory_order_relaxed); steps > 0) {
    LowerThreadPriority(steps);
  }
  int32_t activeAfter = 0;
  const int32_t slotIndex = ClaimJobSlot(activeAfter);
  if (slotIndex != MAX_JOBS && activeAfter <= MAX_JOBS) {
    OutputStemLease lease;
    RunJob(params, g_aJobSlots[slotIndex], lease);
  }

  // The end, in every case and in this order: the page must have been told before the slot can
  // be taken by the next job.
  if (slotIndex != MAX_JOBS) g_aJobSlots[slotIndex].ClearEvents();
  if (params.m_hPageWnd != nullptr) {
    params.m_hPageWnd->PostMessage(WM_JOB_FINISHED, static_cast<uintptr_t>(slotIndex), 0);
  }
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
