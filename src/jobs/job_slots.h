#pragma once
// Taking and giving back a job slot; used by the download worker.

#include <cstdint>

namespace tw {

// In one atomic step: takes the lowest free slot (marks it busy, sets its m_nSlot), counts the
// worker in g_nActiveJobs and makes the slot the current one. Returns the slot, or MAX_JOBS when
// every slot is busy (g_nCurrentSlot is then MAX_JOBS too). `activeAfter` receives g_nActiveJobs
// right after this worker was counted.
int32_t ClaimJobSlot(int32_t& activeAfter);

// Marks the slot free again (nothing for MAX_JOBS).
void FreeJobSlot(int32_t slot);

// Counts the worker out of g_nActiveJobs.
void LeaveJobTable();

}  // namespace tw
