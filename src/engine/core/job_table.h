#pragma once
// The 30 job slots and the few values that workers and pages share. Everything here is built on
// first use and never destroyed: a worker still running at exit touches nothing freed.

#include <atomic>
#include <cstdint>
#include <string>

#include "net/web_grab.h"
#include "platform/download_page.h"

namespace tw {

inline constexpr int MAX_JOBS = 30;

// The job slots, indexes 0..29. A slot's identity is its index.
inline CWebGrab* const g_aJobSlots = new CWebGrab[MAX_JOBS];
inline std::atomic<int32_t> g_nActiveJobs{0};          // workers entered and not yet left
inline std::atomic<int32_t> g_nCurrentSlot{MAX_JOBS};  // slot of the newest job; 30 = none
inline std::atomic<int32_t> g_nLastDownloadPage{0};    // 0 single page, 1 multiple page

class IJobEndListener;

struct JobParams {
  std::string m_strUrl;          // as typed, untrimmed
  int32_t m_nQuality = -1;       // the quality list's selection; the analysis writes back
  int32_t m_nStartQuality = -1;  // the same index as read at start (the page restores it)
  uint32_t m_dwContentLength = 0;
  IDownloadPage* m_hPageWnd = nullptr;  // receives the messages, owns every box of the job
  // The job's own save folder. The page fills it in as the job starts (empty: the worker takes
  // the settings' folder); the worker makes it absolute once, and everything the job writes,
  // runs in or opens afterwards uses it, whatever folder later jobs are started with.
  std::string m_strSavedDir;
  IJobEndListener* m_pEndListener = nullptr;  // hears how the job ended (core/job_end.h); optional
  // The caller's own name for the job (its download list's id); 0 = none. A job with one tells
  // its page which slot it took (IDownloadPage::JobSlotTaken) and carries it in its JobEnd.
  int64_t m_nJobId = 0;
  // The job's own mode, fixed when it was handed over: 1 "Video", 0 "MP3/Music"; -1 reads the
  // settings' "Type" at each step, as a job started from the page always has.
  int32_t m_nType = -1;
  // The downloader tool's format selection the user picked for this address ("137+140"); empty
  // = the quality list decides. With one the job goes to the tool at once: the page's own
  // analysis knows nothing of the tool's format names.
  std::string m_strFormat;
  // The entries of the list at m_strUrl to download, in the tool's --playlist-items words
  // ("1,3,5-7"); empty = the address alone, as the settings say. Like a format, it sends the job
  // to the tool at once.
  std::string m_strPlaylistItems;
};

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
