#pragma once
// How a job ended, told once to whoever the job's parameters name, just before the job's
// outcome box opens. The box may wait a long time for its answer (and WM_JOB_FINISHED with it);
// this lets a window that is not in front say so at once, elsewhere.

#include <cstdint>
#include <string>

#include "net/page_messages.h"

namespace tw {

struct JobEnd {
  JobOutcome outcome = JobOutcome::kFailed;
  std::string text;    // the outcome box's text
  std::string file;    // the file the job made or was making; empty when the downloader tool ran
  std::string folder;  // the save folder the job wrote into
  std::string url;     // the address as typed
  int64_t jobId = 0;   // JobParams::m_nJobId
  std::string reason =
      std::string();  // why it failed, in a few words (as JobEndReason gives it later)
};

class IJobEndListener {
 public:
  virtual ~IJobEndListener() = default;
  // Called on the worker's thread; must return at once.
  virtual void JobEnded(const JobEnd& end) = 0;
};

}  // namespace tw
