#pragma once
// One run of the downloader tool for a job whose own analysis found no stream.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif
#include "core/job_table.h"

namespace tw {
// Runs the downloader tool on the job's address in the save folder, posting WM_JOB_PROGRESS.
// 1 = the tool reported progress or an earlier download and ended with status 0; 0 = it ran
// without that; -1 = not started or stopped. Each run assembles and removes a tool folder of its
// own, so runs of several jobs may overlap.
int RunDownloaderTool(JobParams* params);
}  // namespace tw
