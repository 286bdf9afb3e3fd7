#pragma once
// The engine's front for its clients' jobs: start one, stop one or all, and how many run. The
// job table and the tool's flags behind these calls stay inside the engine; a job's end reaches
// its client as one record (core/job_end.h), its progress as page messages (net/page_messages.h).

#include <cstdint>

#include "core/job_params.h"

namespace tw {

// Starts the job's worker on a thread of its own; false when the thread could not be started.
bool StartJob(const JobParams& params);
// Runs the job's worker on the calling thread, to its end.
void RunJob(const JobParams& params);

// How many niceness steps below the starting thread the workers run; 0 (the default) keeps them
// level with it. A program with a window sets it: thirty downloads that each would take a whole
// CPU otherwise make its GUI thread wait its turn behind them, for hundreds of milliseconds on
// two CPUs. Below it, the workers still take every cycle the window leaves.
void SetJobNiceness(int steps);

// Asks the job in `slot` to stop (nothing for an index outside the table); it stops at its next
// step.
void StopJob(int32_t slot);
// The single page's Stop: the newest job, and the downloader tool's run, whichever job runs it.
void StopNewestJob();
// Every job of this process and the tool's run. A worker clears its stop as it starts, so a
// client that means every job calls this again until they are all gone.
void StopEveryJob();

// Workers that started and have not yet left the job table.
int32_t ActiveJobCount();
// The slot of the job that started last; MAX_JOBS when it got none (or none started).
int32_t NewestJobSlot();

// Which download page the user looked at last (0 the single page, 1 the list), for the
// converter page's shortcut back.
void NoteDownloadPageShown(int32_t page);
int32_t LastDownloadPageShown();

// A new single page: no tool folder of an earlier page counts as assembled.
void ForgetToolFolders();

}  // namespace tw
