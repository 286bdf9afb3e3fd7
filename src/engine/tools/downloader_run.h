#pragma once
// One run of the downloader tool for a job whose own analysis found no stream.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif
#include <string>
#include <vector>

#include "core/job_table.h"

namespace tw {
// Runs the downloader tool on the job's address in the job's save folder (m_strSavedDir; the
// settings' folder when that is empty), posting WM_JOB_PROGRESS.
// 1 = the tool reported progress or an earlier download and ended with status 0; 0 = it ran
// without that; -1 = not started or stopped. Each run assembles and removes a tool folder of its
// own, so runs of several jobs may overlap.
// `report`, where given, learns what the run left to say (see ToolRunReport).
struct ToolRunReport {
  std::string failure;  // the tool's last "ERROR:" line as a reason with its hint; may be empty
  // The files the tool said it wrote (after its last move), each once, in its order; told on a
  // channel of their own, never read from the progress text.
  std::vector<std::string> paths;
  // The files in the job's folder before its first run, kept for the runs after it: a file the
  // tool calls "already downloaded" among them is the user's, not this job's download.
  std::vector<std::string> filesBefore;
  bool folderListed = false;
};
int RunDownloaderTool(JobParams* params, ToolRunReport* report = nullptr);
}  // namespace tw
