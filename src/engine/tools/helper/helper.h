#pragma once
// One running downloader-tool helper (tool_helper.py): a Python process that has imported the
// tool once and forks a child for each job it is handed, talked to over a socketpair that only
// it and this program hold. Thread-safe: the jobs of a whole run share one helper.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "platform/process.h"
#include "tools/helper/launch.h"

namespace tw {

class ToolHelper {
 public:
  ToolHelper() = default;
  ~ToolHelper();  // closes the channel, kills the helper (a process group of its own), reaps it
  ToolHelper(const ToolHelper&) = delete;
  ToolHelper& operator=(const ToolHelper&) = delete;

  // Starts the helper and waits up to `timeoutMs` until it has imported the tool. kUnusable: it
  // ran but could not import the tool; kFailed: it did not start, ended, or took too long.
  enum class Launch { kReady, kUnusable, kFailed };
  Launch Start(const HelperLaunch& launch, int timeoutMs);

  struct Job {
    pid_t pid = -1;  // the child, leader of a process group of its own; unreaped until Release
    int pidFd = -1;  // readable once the child has ended; the caller's to close
  };
  // Has the helper fork a child that runs the tool with `argv` (argv[0] the tool's path, as the
  // tool's entry sees it) in `folder` at `niceness`, with this process's environment, `in` as
  // its stdin, `out` as its stdout and stderr and `status` for its exit status. False when the
  // helper refused or is gone (Dead() then says so); the descriptors stay the caller's.
  bool Run(const std::vector<std::string>& argv, const std::string& folder, int niceness, int in,
           int out, int status, Job& job);
  // The child has ended: the helper reaps it. Its exit status as the helper saw it (0..255, or
  // 128+signal), -1 when the helper cannot tell (it is gone).
  int Release(pid_t pid);

  bool Dead() const { return m_bDead.load(); }
  // Dead, or found to have ended (its end of the channel closed) or stopped while nobody was
  // talking to it.
  bool Gone();
  // The helper's own niceness: a child can run at it or lower, never higher.
  int Niceness() const { return m_nNiceness; }
  const std::string& Key() const { return m_strKey; }
  pid_t pid() const { return m_process.pid(); }
  // The tool's package has changed on disk since the helper imported it.
  bool ToolChanged() const;
  int RunningJobs() const { return m_nJobs.load(); }
  std::chrono::steady_clock::time_point LastUse() const;

 private:
  bool Ask(const std::string& request, const std::vector<int>& fds, std::string& answer,
           std::vector<int>& answerFds);
  void EndLocked();
  // ReceiveMessage's answer, given up early (-1) when the helper is found stopped.
  int Await(int timeoutMs, std::string& answer, std::vector<int>& fds);

  std::mutex m_lock;  // one request and its answer at a time; guards the process and channel
  ChildProcess m_process;
  int m_channel = -1;
  // Set by Start before the helper is shared, read without the lock after.
  std::string m_strWatched;       // the file whose change retires the helper
  std::string m_strWatchedStamp;  // its stamp when the helper had imported the tool
  std::atomic<std::chrono::steady_clock::rep> m_lastUse{0};
  std::atomic<bool> m_bDead{false};
  std::atomic<int> m_nJobs{0};
  int m_nNiceness = 0;
  std::string m_strKey;
};

}  // namespace tw
