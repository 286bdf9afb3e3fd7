#pragma once
#include "jobs/job_table.h"

namespace tw {
// Runs the downloader tool on the job's address in the save folder, posting WM_JOB_PROGRESS.
// 1 = the tool delivered the file; 0 = it ran without result; -1 = not started or stopped.
int RunDownloaderTool(JobParams* params);
}  // namespace tw
