/*
 * Hands each call on to the worker, the job table or a shared counter or flag, keeping no state of
 * its own.
 */
#include "jobs/job_control.h"

#include "core/job_table.h"
#include "core/tool_flags.h"
#include "jobs/download_worker.h"

namespace tw {

bool StartJob(const JobParams& params) { return StartDownloadWorker(params); }

void RunJob(const JobParams& params) { DownloadWorker(params); }

void SetJobNiceness(int steps) { SetWorkerNiceness(steps); }

void StopJob(int32_t slot) { CancelJob(slot); }

void StopNewestJob() {
  // The slot is read once: a job starting after that is not cancelled here, but the tool's flag is
  // raised regardless.
  CancelJob(g_nCurrentSlot.load());
  g_bToolCancel.store(1);
}

void StopEveryJob() {
  CancelAllJobs();
  g_bToolCancel.store(1);
}

int32_t ActiveJobCount() { return g_nActiveJobs.load(); }

int32_t NewestJobSlot() { return g_nCurrentSlot.load(); }

void NoteDownloadPageShown(int32_t page) { g_nLastDownloadPage.store(page); }

int32_t LastDownloadPageShown() { return g_nLastDownloadPage.load(); }

void ForgetToolFolders() { g_bToolReady.store(0); }

}  // namespace tw
