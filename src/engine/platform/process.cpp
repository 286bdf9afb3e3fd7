#include "platform/process.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

namespace tw {

bool LowerThreadPriority(int steps) {
  // On Linux the niceness of PRIO_PROCESS with a thread id is that thread's own.
  const id_t self = static_cast<id_t>(gettid());
  errno = 0;
  int now = getpriority(PRIO_PROCESS, self);
  if (now == -1 && errno != 0) return false;
  return setpriority(PRIO_PROCESS, self, std::min(19, now + steps)) == 0;
}
namespace {

void CloseFd(int& fd) {
  if (fd >= 0) {
    ::close(fd);
    fd = -1;
  }
}

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

int OpenPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
  const long fd = ::syscall(SYS_pidfd_open, pid, 0);
  if (fd >= 0) {
    ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    return static_cast<int>(fd);
  }
#else
  (void)pid;
#endif
  return -1;
}

int DecodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Spawn attributes shared by every child: the signal mask and dispositions of a worker thread
// (which may block or ignore signals) must not leak into the program we start.
class SpawnAttr {
 public:
  explicit SpawnAttr(short extraFlags) {
    posix_spawnattr_init(&m_attr);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&m_attr, &none);
    posix_spawnattr_setsigdefault(&m_attr, &all);
    posix_spawnattr_setflags(&m_attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | extraFlags);
  }
  ~SpawnAttr() { posix_spawnattr_destroy(&m_attr); }
  posix_spawnattr_t* get() { return &m_attr; }

 private:
  posix_spawnattr_t m_attr;
};

class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&m_actions); }
  ~FileActions() { posix_spawn_file_actions_destroy(&m_actions); }
  posix_spawn_file_actions_t* get() { return &m_actions; }

 private:
  posix_spawn_file_actions_t m_actions;
};

std::vector<char*> ArgvPointers(const std::vector<std::string>& argv, const std::string& program) {
  std::vector<char*> out;
  out.reserve(argv.size() + 1);
  out.push_back(const_cast<char*>(program.c_str()));
  for (size_t i = 1; i < argv.size(); ++i) out.push_back(const_cast<char*>(argv[i].c_str()));
  out.push_back(nullptr);
  return out;
}

// A bare name is looked up on PATH here rather than by posix_spawnp, so that a program that is
// missing fails the start instead of being searched for relative to the working folder.
std::string ResolveProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return FindOnPath(name);
}

// The process groups of the children that run now (0 = a free place), for a program that must
// end them from a signal handler. Lock-free, so the handler may read it at any moment. A child
// beyond the table's room still runs, it is only not ended that way.
constexpr size_t kMaxRunningGroups = 256;
std::atomic<pid_t> g_runningGroups[kMaxRunningGroups];

}  // namespace

void NoteRunningGroup(pid_t group) {
  for (std::atomic<pid_t>& place : g_runningGroups) {
    pid_t free = 0;
    if (place.compare_exchange_strong(free, group)) return;
  }
}

void ForgetRunningGroup(pid_t group) {
  for (std::atomic<pid_t>& place : g_runningGroups) {
    pid_t expected = group;
    if (place.compare_exchange_strong(expected, 0)) return;
  }
}

void KillRunningChildGroups() {
  for (std::atomic<pid_t>& place : g_runningGroups) {
    const pid_t group = place.load();
    if (group > 0) ::kill(-group, SIGKILL);
  }
}

ChildProcess::~ChildProcess() {
  Terminate();
  CloseInput();
  CloseOutput();
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::string& workingDir,
                         bool capture, int channel) {
  m_startFailure = kSpawnFailed;
  if (argv.empty() || !m_reaped) return false;
  CloseInput();
  CloseOutput();
  std::string program = ResolveProgram(argv[0]);
  if (program.empty()) return false;

  // Every descriptor of ours is close-on-exec from birth, so a child started by another thread
  // at the same moment never inherits the other end of these pipes.
  int inPipe[2] = {-1, -1};
  int outPipe[2] = {-1, -1};
  if (capture) {
    if (::pipe2(inPipe, O_CLOEXEC) != 0) {
      m_startFailure = kInputPipeFailed;
      return false;
    }
    if (::pipe2(outPipe, O_CLOEXEC) != 0) {
      ::close(inPipe[0]);
      ::close(inPipe[1]);
      m_startFailure = kOutputPipeFailed;
      return false;
    }
  }

  // The channel is given a number above the ones the actions write to, so that no action
  // overwrites it before it is passed on.
  int passed = -1;
  if (channel >= 0 && (passed = ::fcntl(channel, F_DUPFD_CLOEXEC, 10)) < 0) {
    if (capture) {
      for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1]}) ::close(fd);
    }
    return false;
  }

  FileActions actions;
  if (capture) {
    posix_spawn_file_actions_adddup2(actions.get(), inPipe[0], 0);
    posix_spawn_file_actions_adddup2(actions.get(), outPipe[1], 1);
    posix_spawn_file_actions_adddup2(actions.get(), outPipe[1], 2);
  } else {
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), 1, 2);
  }
  if (passed >= 0) posix_spawn_file_actions_adddup2(actions.get(), passed, 3);
  if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(actions.get(), workingDir.c_str());

  // Process group 0 = a new group led by the child, so signals reach its helpers as well.
  SpawnAttr attr(POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(attr.get(), 0);

  std::vector<char*> args = ArgvPointers(argv, program);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, program.c_str(), actions.get(), attr.get(), args.data(), environ);
  if (passed >= 0) ::close(passed);
  if (capture) {
    ::close(inPipe[0]);
    ::close(outPipe[1]);
  }
  if (rc != 0) {
    if (capture) {
      ::close(inPipe[1]);
      ::close(outPipe[0]);
    }
    return false;
  }
  m_pid = pid;
  NoteRunningGroup(pid);
  m_pidFd = OpenPidFd(pid);
  m_startFailure = kStarted;
  m_reaped = false;
  m_status = -1;
  m_inFd = capture ? inPipe[1] : -1;
  m_outFd = capture ? outPipe[0] : -1;
  return true;
}

long ReadRetrying(int fd, char* buffer, size_t size) {
  if (fd < 0) return -1;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0) return static_cast<long>(n);
    if (errno != EINTR) return -1;
  }
}

bool WaitReadable(int fd, int timeoutMs) {
  if (fd < 0) return false;
  pollfd out{fd, POLLIN, 0};
  for (;;) {
    const int ready = ::poll(&out, 1, timeoutMs);
    if (ready >= 0) return ready > 0;
    if (errno != EINTR) return false;
  }
}

long ChildProcess::ReadOutput(char* buffer, size_t size) {
  return ReadRetrying(m_outFd, buffer, size);
}

bool ChildProcess::WaitForOutput(int timeoutMs) { return WaitReadable(m_outFd, timeoutMs); }

ChildProcess::Wake ChildProcess::WaitForOutputOrExit(int timeoutMs) {
  if (m_reaped) return Wake::kExited;
  pollfd fds[2];
  nfds_t count = 0;
  if (m_outFd >= 0) fds[count++] = {m_outFd, POLLIN, 0};
  if (m_pidFd >= 0) fds[count++] = {m_pidFd, POLLIN, 0};
  // Without a pid descriptor (an old kernel) the end of the output has to stand for the end.
  if (count == 0) return Wake::kExited;
  for (;;) {
    const int ready = ::poll(fds, count, timeoutMs);
    if (ready == 0) return Wake::kTimedOut;
    if (ready < 0) {
      if (errno == EINTR) continue;
      return Wake::kTimedOut;
    }
    if (m_outFd >= 0 && fds[0].revents != 0) return Wake::kOutput;
    return Wake::kExited;
  }
}

void ChildProcess::CloseInput() { CloseFd(m_inFd); }

void ChildProcess::CloseOutput() { CloseFd(m_outFd); }

void ChildProcess::Interrupt() {
  // Only while unreaped: after the reap the group id may belong to somebody else.
  if (!m_reaped && m_pid > 0) ::kill(-m_pid, SIGINT);
}

void ChildProcess::Terminate() {
  if (m_reaped || m_pid <= 0) return;
  ::kill(-m_pid, SIGKILL);
  Wait();
}

int ChildProcess::Wait() {
  if (m_reaped) return m_status;
  // First waited for without reaping: until the reap its id cannot name another process, so it
  // leaves the running groups while it still names this child's.
  siginfo_t info{};
  while (::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOWAIT) < 0 &&
         errno == EINTR) {
  }
  ForgetRunningGroup(m_pid);
  int status = 0;
  pid_t got;
  do {
    got = ::waitpid(m_pid, &status, 0);
  } while (got < 0 && errno == EINTR);
  CloseFd(m_pidFd);
  m_reaped = true;
  m_status = got == m_pid ? DecodeStatus(status) : -1;
  return m_status;
}

int RunAndWait(const std::vector<std::string>& argv, const std::string& workingDir) {
  ChildProcess child;
  if (!child.Start(argv, workingDir, false)) return -1;
  return child.Wait();
}

std::string FindOnPath(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return {};
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    // Empty and relative entries would make the result depend on the working folder.
    if (!dir.empty() && dir[0] == '/') {
      std::string candidate = dir + "/" + name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return {};
}

bool ShellOpen(const std::string& target) {
  std::string opener = FindOnPath("xdg-open");
  if (opener.empty() || target.empty()) return false;

  FileActions actions;
  posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(actions.get(), 1, 2);
  // A session of its own: the handler it starts outlives us and never sees our terminal's ^C.
  SpawnAttr attr(POSIX_SPAWN_SETSID);

  // "--" is not understood by xdg-open; a target starting with '-' is made a path instead.
  std::string arg = (target[0] == '-') ? "./" + target : target;
  std::vector<std::string> argv = {opener, arg};
  std::vector<char*> args = ArgvPointers(argv, opener);
  pid_t pid = -1;
  if (posix_spawn(&pid, opener.c_str(), actions.get(), attr.get(), args.data(), environ) != 0)
    return false;
  // xdg-open ends soon after handing over; reap it off the caller's thread.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace tw
