#pragma once
// A job's end record: everything about how a job ended, made once by its worker and told once,
// just before the job's outcome box opens, to whoever the job's parameters name. Every client
// learns the end from this record alone: the window's list and notification, the CLI's end line.
// The box may wait a long time for its answer (and WM_JOB_FINISHED, which gives the slot back,
// with it); the record lets a window that is not in front say so at once, elsewhere. A job that
// got no slot is told too (kNotRun), with no box after it.

#include <cstdint>
#include <string>
#include <vector>

#include "base/job_result.h"

namespace tw {

struct JobEnd {
  JobOutcome outcome = JobOutcome::kFailed;
  FailureKind failure = FailureKind::kNone;  // kNone when it delivered
  std::string text;    // the outcome box's text (empty for kNotRun, which has no box)
  std::string reason;  // why it failed or did not run, in English, as the job's row gives it
                       // after "Failed: "; else empty
  std::string file;    // the file the job made or was making; with the downloader tool, the first
                       // file it named (empty when it named none)
  std::vector<std::string> paths;  // the files the downloader tool wrote; `file` is the first
  std::string folder;              // the save folder the job wrote into
  std::string url;                 // the address as typed
  int64_t jobId = 0;               // JobParams::m_nJobId
  int32_t slot = 30;               // the slot it ran in; 30 (MAX_JOBS) when it got none
  int64_t bytes = 0;    // what lies on disk of `file` (or of its partial file) at the end
  int64_t started = 0;  // when the worker began and ended, in seconds since the epoch
  int64_t ended = 0;
};

class IJobEndListener {
 public:
  virtual ~IJobEndListener() = default;
  // Called on the worker's thread, once per job; must return at once.
  virtual void JobEnded(const JobEnd& end) = 0;
};

}  // namespace tw
