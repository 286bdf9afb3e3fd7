#pragma once
// The 30 job slots and the few values that workers share. Everything here is built on first use
// and never destroyed: a worker still running at exit touches nothing freed. Clients reach jobs
// through jobs/job_control.h; these values stay inside the engine.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <atomic>
#include <cstdint>

#include "core/job_params.h"

namespace tw {

class CWebGrab;

// The job slots, indexes 0..29. A slot's identity is its index.
extern CWebGrab* const g_aJobSlots;
extern std::atomic<int32_t> g_nActiveJobs;        // workers entered and not yet left
extern std::atomic<int32_t> g_nCurrentSlot;       // slot of the newest job; 30 = none
extern std::atomic<int32_t> g_nLastDownloadPage;  // 0 single page, 1 multiple page

// In one atomic step: takes the lowest free slot (marks it busy, sets its m_nSlot), counts the
// worker in g_nActiveJobs and makes the slot the current one. Returns the slot, or MAX_JOBS when
// every slot is busy (g_nCurrentSlot is then MAX_JOBS too). `activeAfter` receives g_nActiveJobs
// right after this worker was counted.
int32_t ClaimJobSlot(int32_t& activeAfter);

// Whether the job makes a video (mode 1) rather than music, by its own mode or else the settings'.
bool IsVideoJob(int32_t type);

// Marks the slot free again (nothing for MAX_JOBS).
void FreeJobSlot(int32_t slot);

// Counts the worker out of g_nActiveJobs.
void LeaveJobTable();

// Asks the job in `slot` to stop (nothing for an index outside the table). The worker notices at
// its next step; a job that has not yet started its transfer stops before it.
void CancelJob(int32_t slot);
// Asks every job of this process to stop. The downloader tool's run has a flag of its own
// (g_bToolCancel), which a caller that means to end the tool too sets beside this.
void CancelAllJobs();

}  // namespace tw
