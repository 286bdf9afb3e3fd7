#pragma once
// One run of the downloader tool: a child forked by the tool's helper where a helper can serve
// the tool (tools/helper/pool.h), else a process of its own. Whoever reads its output,
// stops it or waits for it sees the same either way: the same output on one pipe, the same exit
// status, the same process group to interrupt or kill. ChildProcess's surface, always capturing.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"

namespace tw {

struct ToolChoice;
class ToolHelper;

class ToolProcess {
 public:
  ToolProcess() = default;
  ~ToolProcess();  // kills (SIGKILL to its group) and reaps a run still going, closes the pipes
  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  // Runs the tool with `toolArgs` (toolArgs[0] the tool's own path, as DownloaderArguments and
  // FormatListArguments give them) in `workingDir`. stdin is a pipe never written, stdout and
  // stderr one pipe that ReadOutput reads. While the first job waits for a helper to start,
  // `stopRequested` (may be empty) is asked a few times a second; a stop then gives a run that
  // has ended at once without a word and with status -1, for the caller's own stop check to find.
  bool Start(const ToolChoice& tool, const std::vector<std::string>& toolArgs,
             const std::string& workingDir, const std::function<bool()>& stopRequested);
  ChildProcess::StartFailure LastStartFailure() const { return m_child.LastStartFailure(); }

  long ReadOutput(char* buffer, size_t size);
  bool WaitForOutput(int timeoutMs);
  // Waits up to `timeoutMs` for output (or its end) or for the run's own end, whichever comes
  // first; once the output is closed only the end counts. A helper the tool left behind may
  // hold the output open after the tool itself ended.
  ChildProcess::Wake WaitForOutputOrExit(int timeoutMs);
  void CloseInput();
  void CloseOutput();
  void Interrupt();  // SIGINT to the run's process group
  void Terminate();  // SIGKILL to the group, then reap
  int Wait();        // waits; the exit status (0..255), or 128+signal, or -1

  // Whether the last Start handed the run to a helper.
  bool ThroughHelper() const { return m_bThroughHelper; }
  pid_t pid() const;

 private:
  bool StartThrough(const std::shared_ptr<ToolHelper>& helper,
                    const std::vector<std::string>& toolArgs, const std::string& workingDir);
  bool StartStopped();
  void SignalGroup(int signal);

  ChildProcess m_child;  // a process of its own
  // A helper's child: unreaped (so its id names its group) until it is released to the helper.
  std::shared_ptr<ToolHelper> m_helper;
  pid_t m_pid = -1;
  int m_pidFd = -1;
  int m_statusFd = -1;  // the child writes its exit status here before it ends
  bool m_released = true;
  int m_status = -1;
  int m_inFd = -1;
  int m_outFd = -1;  // a helper's child's output, or a stopped run's empty pipe
  bool m_bThroughHelper = false;
  bool m_bStopped = false;  // stopped while waiting for the helper: nothing ran
};

// How many runs helpers have started in this process: for tests and benchmarks, which must know a
// run went the way they meant.
uint64_t RunsThroughToolHelpers();

}  // namespace tw
