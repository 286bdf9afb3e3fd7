#pragma once
// What a client hands the engine to start one job, and the number of job slots.

#include <cstdint>
#include <string>

#include "core/job_sections.h"

namespace tw {

class IDownloadPage;
class IJobEndListener;

inline constexpr int MAX_JOBS = 30;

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
  // The part of the video to download; whole by default. Chapters send the job to the tool at
  // once (only the tool reads them); spans are cut by the tool, or after the page's own download.
  JobSections m_sections;
  // A cookies file of this job's own (the browser handed the site's cookies over for it): the
  // tool reads it with --cookies instead of the settings' cookies, and, like a format, the job
  // goes to the tool at once, the page's own analysis knowing nothing of cookies. Empty = none.
  std::string m_strCookiesFile;
};

}  // namespace tw
