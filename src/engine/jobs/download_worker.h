#pragma once
// The download worker: one thread per job, from the page's address to the finished file.

#include "core/job_table.h"

namespace tw {

// The thread procedure: carries one job from the address to the finished file. Takes its own
// copy of the parameters.
void DownloadWorker(JobParams params);

// Starts DownloadWorker on a new detached thread; false when the thread could not be started.
bool StartDownloadWorker(const JobParams& params);

}  // namespace tw
