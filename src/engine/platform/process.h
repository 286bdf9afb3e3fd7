#pragma once
// Child processes: always from an argv list (never a shell), in their own process group, with
// optional pipes whose parent ends are close-on-exec. The object reaps its child: no zombies.
// Every group still running is known process-wide, so a program that must quit at once can end
// them first instead of leaving them behind (KillRunningChildGroups).

#include <sys/types.h>

#include <string>
#include <vector>

namespace tw {

// Moves the calling thread `steps` niceness steps below where it runs now (to 19 at most);
// false when the system refused. Children started later from the thread inherit it.
bool LowerThreadPriority(int steps);

// How long a child that was interrupted (the converter, the downloader tool) is given to end by
// itself before its whole group is killed. yt-dlp stops its fragment downloads, deletes its own
// temporary files and ends within a tenth of a second; the rest is room for a machine that is
// busy with other work.
inline constexpr int kInterruptGraceMs = 10000;

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // kills (SIGKILL) and reaps a child still running, closes the pipes
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // argv[0] is the program: a path, or a bare name looked up on PATH. With `capture`, the
  // child's stdin is a pipe the parent never writes and stdout+stderr go to one pipe that
  // ReadOutput reads; without it, stdin is /dev/null and the output is discarded. A `channel`
  // (a descriptor of the caller's) becomes the child's descriptor 3, for a program that is
  // talked to over it; the caller keeps its own.
  bool Start(const std::vector<std::string>& argv, const std::string& workingDir, bool capture,
             int channel = -1);
  // Which step of the last Start failed (kStarted after a successful one).
  enum StartFailure { kStarted, kInputPipeFailed, kOutputPipeFailed, kSpawnFailed };
  StartFailure LastStartFailure() const { return m_startFailure; }

  // Reads what the child printed; 0 at the end of the output, -1 on error.
  long ReadOutput(char* buffer, size_t size);
  // Waits up to `timeoutMs` until ReadOutput would not block (output, its end, or an error);
  // false when the time passed first.
  bool WaitForOutput(int timeoutMs);
  // Waits up to `timeoutMs` for output (or its end) or for the child's end, whichever comes
  // first. Once the output pipe is closed only the end counts. A program may leave a helper
  // behind that keeps the pipe open after it ended; this tells the caller the program is gone.
  enum class Wake { kOutput, kExited, kTimedOut };
  Wake WaitForOutputOrExit(int timeoutMs);
  void CloseInput();   // closes the child's stdin pipe (parent end)
  void CloseOutput();  // closes the output pipe (parent end)
  void Interrupt();    // SIGINT to the child's process group
  void Terminate();    // SIGKILL to the group, then reap
  int Wait();          // waits; the exit status (0..255), or 128+signal, or -1
  pid_t pid() const { return m_pid; }

 private:
  pid_t m_pid = -1;
  int m_pidFd = -1;  // readable once the child has ended; -1 where the system has none
  bool m_reaped = true;
  int m_status = -1;
  int m_inFd = -1;
  int m_outFd = -1;
  StartFailure m_startFailure = kStarted;
};

// SIGKILL to the process group of every child started by a ChildProcess and not yet waited
// for, and of every group noted below. Async-signal-safe: for a program about to end at once,
// so that nothing it started outlives it.
void KillRunningChildGroups();
// A process group started for us by another process of ours (the downloader tool's helper forks
// the jobs' processes), to be ended with the rest. Forgotten while its leader is still unreaped,
// so the id never names another group by then.
void NoteRunningGroup(pid_t group);
void ForgetRunningGroup(pid_t group);

// Reads from a descriptor, again when a signal interrupted the read: the bytes read, 0 at the end,
// -1 on error.
long ReadRetrying(int fd, char* buffer, size_t size);
// Waits up to `timeoutMs` until a read of `fd` would not block (data, its end, or an error);
// false when the time passed first or `fd` is closed (-1).
bool WaitReadable(int fd, int timeoutMs);

// Runs a program to its end and returns its exit status (-1 when it cannot be started).
int RunAndWait(const std::vector<std::string>& argv, const std::string& workingDir);

// Full path of `name` on PATH, empty when absent.
std::string FindOnPath(const std::string& name);

// Opens a file, folder or http(s) address with the desktop's handler (xdg-open), detached.
bool ShellOpen(const std::string& target);

}  // namespace tw
