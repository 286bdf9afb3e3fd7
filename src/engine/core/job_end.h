#pragma once
// How a job ended, told once to whoever the job's parameters name, just before the job's
// outcome box opens. The box may wait a long time for its answer (and WM_JOB_FINISHED with it);
// this lets a window that is not in front say so at once, elsewhere.

#include <cstdint>
#include <string>
#include <vector>

#include "net/page_messages.h"

namespace tw {

struct JobEnd {
  JobOutcome outcome = JobOutcome::kFailed;
  std::string text;    // the outcome box's text
  std::string file;    // the file the job made or was making; with the downloader tool, the first
                       // file it named (empty when it named none)
  std::string folder;  // the save folder the job wrote into
  std::string url;     // the address as typed
  int64_t jobId = 0;   // JobParams::m_nJobId
  std::string reason;  // why it failed, as the job's row gives it after "Failed: "; else empty
  std::vector<std::string> paths;  // the files the downloader tool wrote; `file` is the first
};

class IJobEndListener {
 public:
  virtual ~IJobEndListener() = default;
  // Called on the worker's thread; must return at once.
  virtual void JobEnded(const JobEnd& end) = 0;
};

}  // namespace tw
