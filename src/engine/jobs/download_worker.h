#pragma once
// The download worker: one thread per job, from the page's address to the finished file.
// Clients start jobs through jobs/job_control.h.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include "core/job_table.h"

namespace tw {

// The thread procedure: carries one job from the address to the finished file. Takes its own
// copy of the parameters. This is where a job's address enters the engine: blanks and line
// breaks at its ends are dropped here, once, and everything after sees it so.
void DownloadWorker(JobParams params);

// Starts DownloadWorker on a new detached thread; false when the thread could not be started.
bool StartDownloadWorker(const JobParams& params);

// How many niceness steps below the starting thread the workers run; 0 (the default) keeps them
// level with it. A program with a window sets it: thirty downloads that each would take a whole
// CPU otherwise make its GUI thread wait its turn behind them, for hundreds of milliseconds on
// two CPUs. Below it, the workers still take every cycle the window leaves.
void SetWorkerNiceness(int steps);

}  // namespace tw
