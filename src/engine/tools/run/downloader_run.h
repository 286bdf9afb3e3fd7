#pragma once
// One run of the downloader tool for a job whose own analysis found no stream.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif
#include <string>
#include <vector>

#include "base/job_result.h"
#include "core/job_table.h"

namespace tw {
// Runs the downloader tool on the job's address in the job's save folder (m_strSavedDir; the
// settings' folder when that is empty), posting WM_JOB_PROGRESS.
// 1 = the tool reported progress or an earlier download and ended with status 0; 0 = it ran
// without that; -1 = not started or stopped. Each run assembles and removes a tool folder of its
// own, so runs of several jobs may overlap. A run that does not give 1 leaves none of the files
// it began and did not finish, nor the tool's pieces of them (.part, .ytdl, .part-Frag*,
// .temp.*); what it finished stays.
// `report`, where given, learns what the run left to say (see ToolRunReport).
struct ToolRunReport {
  std::string failure;  // the tool's last "ERROR:" line as a reason with its hint; may be empty
  FailureKind failureKind = FailureKind::kTool;  // what kind of failure that line names
  // The files the tool said it wrote (after its last move), each once, in its order; told on a
  // channel of their own, never read from the progress text.
  std::vector<std::string> paths;
  // The files in the job's folder before its first run, kept for the runs after it: a file the
  // tool calls "already downloaded" among them is the user's, not this job's download.
  std::vector<std::string> filesBefore;
  bool folderListed = false;
};
int RunDownloaderTool(JobParams* params, ToolRunReport* report = nullptr);

// RunDownloaderTool, and where that failed on an https address and the connection itself may be
// what failed (IsConnectionFailure, or the tool did not say why), once more over plain http:
// params->m_strUrl is the http address then. A failure the tool explains otherwise (no such page,
// no such video, an address it does not know) is not run again: the second run met the same
// answer and doubled what a failing address cost. Result as of the last run. `report` (required)
// keeps the first run's failure and kind where it gave one, else the second's, and the files of
// the last run.
int RunDownloaderToolOrOverHttp(JobParams* params, ToolRunReport& report);
}  // namespace tw
