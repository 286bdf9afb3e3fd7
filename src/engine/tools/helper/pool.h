#pragma once
// The downloader tool's helper of this run of the program: started by the first job that can
// use it, on a thread of its own (while one is needed), shared by every job after, ended once it
// has been idle for five minutes (or by EndToolHelpers), and started again at most once a minute
// after one died or failed to start. TARNWICK_TOOL_HELPER=0 in the environment turns it off: every
// job is then a process of its own, as it always is for a tool no helper can serve.

#include <sys/types.h>

#include <functional>
#include <memory>

namespace tw {

class ToolHelper;
struct HelperLaunch;

// Whether helpers are used at all: the environment may turn them off, and so may the program.
bool ToolHelpersEnabled();
// A program that runs the tool once (the CLI given one address) turns helpers off: its one job
// would pay the helper's start and the filling of its caches besides its own work.
void SetToolHelpersWanted(bool wanted);

// Keeps the thread that starts helpers, made at the calling thread's niceness where none runs: a
// helper can run its children at its own niceness or lower, never higher, so a worker takes a
// hold before it lowers its own and keeps it to its end. The thread ends once no hold is left
// and no helper runs.
class ToolHelperHold {
 public:
  ToolHelperHold();
  ~ToolHelperHold();
  ToolHelperHold(const ToolHelperHold&) = delete;
  ToolHelperHold& operator=(const ToolHelperHold&) = delete;

 private:
  bool m_bHeld;
};

// The ready helper for `launch`, starting one where none runs for it, and waiting for its start
// while asking `stopRequested` (may be empty) a few times a second. Null where no helper can be
// had: turned off, the tool unusable by one, one failed lately, another tool's helper is being
// started, or the stop came first (then `stopped` is set).
std::shared_ptr<ToolHelper> AcquireToolHelper(const HelperLaunch& launch,
                                              const std::function<bool()>& stopRequested,
                                              bool& stopped);

// A helper a job found gone: it is let go, and none is started for a while.
void ReportToolHelperGone(const std::shared_ptr<ToolHelper>& helper);

// Lets the helper go now: it ends once the jobs it runs have been waited for. For the end of a
// program and for tests; a later job starts a new one.
void EndToolHelpers();

// The process id of the helper jobs are handed to now; 0 when there is none.
pid_t CurrentToolHelperPid();

}  // namespace tw
