/*
 * Hands out job slots and carries stop requests to them. A worker calls ClaimJobSlot first, and
 * later FreeJobSlot for the slot and LeaveJobTable for the count, which are separate steps.
 * Claiming and freeing share one lock; cancelling only sets an atomic flag.
 */
#include "core/job_table.h"

#include <mutex>

#include "core/settings.h"
#include "net/web_grab.h"

namespace tw {

CWebGrab* const g_aJobSlots = new CWebGrab[MAX_JOBS];
std::atomic<int32_t> g_nActiveJobs{0};
std::atomic<int32_t> g_nCurrentSlot{MAX_JOBS};
std::atomic<int32_t> g_nLastDownloadPage{0};

namespace {

// One lock for the whole table keeps "find a free slot and mark it" a single step.
std::mutex& TableLock() {
  // Allocated and never deleted, so a worker still running at exit can lock it.
  static std::mutex& lock = *new std::mutex;
  return lock;
}

}  // namespace

int32_t ClaimJobSlot(int32_t& activeAfter) {
  std::lock_guard<std::mutex> guard(TableLock());
  int32_t slot = MAX_JOBS;
  for (int32_t i = 0; i < MAX_JOBS; ++i) {
    if (g_aJobSlots[i].m_bBusy.load() == 0) {
      slot = i;
      g_aJobSlots[i].m_nSlot.store(i);
      g_aJobSlots[i].m_bBusy.store(1);
      break;
    }
  }
  // A claim that found no slot is counted too, so it also needs its LeaveJobTable.
  activeAfter = g_nActiveJobs.fetch_add(1) + 1;
  g_nCurrentSlot.store(slot);
  return slot;
}

bool IsVideoJob(int32_t type) { return type >= 0 ? type == 1 : g_appSettings.m_nType.load() == 1; }

void FreeJobSlot(int32_t slot) {
  if (slot < 0 || slot >= MAX_JOBS) return;
  std::lock_guard<std::mutex> guard(TableLock());
  g_aJobSlots[slot].m_bBusy.store(0);
}

void LeaveJobTable() { g_nActiveJobs.fetch_sub(1); }

void CancelJob(int32_t slot) {
  if (slot < 0 || slot >= MAX_JOBS) return;
  g_aJobSlots[slot].m_bCancel.exchange(1);
}

void CancelAllJobs() {
  for (int32_t slot = 0; slot < MAX_JOBS; ++slot) CancelJob(slot);
}

}  // namespace tw
