#include "tools/run/process.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "tools/choice/source.h"
#include "tools/helper/helper.h"
#include "tools/helper/launch.h"
#include "tools/helper/pool.h"

namespace tw {
namespace {

std::atomic<uint64_t> g_runsThroughHelpers{0};

void CloseFd(int& fd) {
  if (fd >= 0) {
    ::close(fd);
    fd = -1;
  }
}

// The calling thread's own niceness, which a process started from it would have.
bool ThreadNiceness(int& niceness) {
  errno = 0;
  niceness = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
  return !(niceness == -1 && errno != 0);
}

// Whether the process behind `pidFd` still exists (running, or ended and not yet reaped).
bool StillThere(int pidFd) {
#ifdef SYS_pidfd_send_signal
  return ::syscall(SYS_pidfd_send_signal, pidFd, 0, nullptr, 0) == 0;
#else
  (void)pidFd;
  return false;
#endif
}

std::string CurrentFolder() {
  std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
  return cwd ? std::string(cwd.get()) : std::string("/");
}

// What a child that ended wrote to its status pipe; -1 when it wrote nothing (a signal ended it).
int StatusFromPipe(int fd) {
  char text[16];
  const long n = ReadRetrying(fd, text, sizeof(text) - 1);
  if (n <= 0) return -1;
  text[n] = '\0';
  char* end = nullptr;
  const long status = std::strtol(text, &end, 10);
  return end != text && status >= 0 && status <= 255 ? static_cast<int>(status) : -1;
}

}  // namespace

ToolProcess::~ToolProcess() {
  Terminate();
  CloseInput();
  CloseOutput();
}

bool ToolProcess::Start(const ToolChoice& tool, const std::vector<std::string>& toolArgs,
                        const std::string& workingDir, const std::function<bool()>& stopRequested) {
  if (!m_released || toolArgs.empty()) return false;
  CloseInput();
  CloseOutput();
  m_bThroughHelper = false;
  m_bStopped = false;
  m_helper.reset();
  if (ToolHelpersEnabled()) {
    const HelperLaunch launch = HelperLaunchFor(tool);
    if (!launch.argv.empty()) {
      bool stopped = false;
      std::shared_ptr<ToolHelper> helper = AcquireToolHelper(launch, stopRequested, stopped);
      if (stopped) return StartStopped();
      if (helper && StartThrough(helper, toolArgs, workingDir)) return true;
    }
  }
  return m_child.Start(LaunchedAs(tool, toolArgs), workingDir, true);
}

bool ToolProcess::StartThrough(const std::shared_ptr<ToolHelper>& helper,
                               const std::vector<std::string>& toolArgs,
                               const std::string& workingDir) {
  // A child can be given the helper's niceness or a lower one; a job that runs above the
  // helper's (not the case when the helper was prepared before workers lowered theirs) starts a
  // process of its own instead.
  int niceness = 0;
  if (!ThreadNiceness(niceness) || niceness < helper->Niceness()) return false;
  int in[2] = {-1, -1}, out[2] = {-1, -1}, status[2] = {-1, -1};
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
      ::pipe2(status, O_CLOEXEC | O_NONBLOCK) != 0) {
    for (int fd : {in[0], in[1], out[0], out[1], status[0], status[1]})
      if (fd >= 0) ::close(fd);
    return false;
  }
  ToolHelper::Job job;
  const bool started = helper->Run(toolArgs, workingDir.empty() ? CurrentFolder() : workingDir,
                                   niceness, in[0], out[1], status[1], job);
  for (int fd : {in[0], out[1], status[1]}) ::close(fd);
  if (!started) {
    for (int fd : {in[1], out[0], status[0]}) ::close(fd);
    if (helper->Dead()) ReportToolHelperGone(helper);
    return false;
  }
  NoteRunningGroup(job.pid);
  m_helper = helper;
  m_pid = job.pid;
  m_pidFd = job.pidFd;
  m_inFd = in[1];
  m_outFd = out[0];
  m_statusFd = status[0];
  m_released = false;
  m_status = -1;
  m_bThroughHelper = true;
  ++g_runsThroughHelpers;
  return true;
}

bool ToolProcess::StartStopped() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  ::close(ends[1]);
  m_outFd = ends[0];
  m_bStopped = true;
  m_status = -1;
  return true;
}

pid_t ToolProcess::pid() const {
  if (m_bThroughHelper) return m_pid;
  return m_bStopped ? -1 : m_child.pid();
}

long ToolProcess::ReadOutput(char* buffer, size_t size) {
  if (!m_bThroughHelper && !m_bStopped) return m_child.ReadOutput(buffer, size);
  return ReadRetrying(m_outFd, buffer, size);
}

bool ToolProcess::WaitForOutput(int timeoutMs) {
  if (!m_bThroughHelper && !m_bStopped) return m_child.WaitForOutput(timeoutMs);
  return WaitReadable(m_outFd, timeoutMs);
}

ChildProcess::Wake ToolProcess::WaitForOutputOrExit(int timeoutMs) {
  if (m_bStopped) return ChildProcess::Wake::kExited;
  if (!m_bThroughHelper) return m_child.WaitForOutputOrExit(timeoutMs);
  if (m_released) return ChildProcess::Wake::kExited;
  pollfd fds[2];
  nfds_t count = 0;
  if (m_outFd >= 0) fds[count++] = {m_outFd, POLLIN, 0};
  fds[count++] = {m_pidFd, POLLIN, 0};
  for (;;) {
    const int ready = ::poll(fds, count, timeoutMs);
    if (ready == 0) return ChildProcess::Wake::kTimedOut;
    if (ready < 0) {
      if (errno == EINTR) continue;
      return ChildProcess::Wake::kTimedOut;
    }
    if (m_outFd >= 0 && fds[0].revents != 0) return ChildProcess::Wake::kOutput;
    return ChildProcess::Wake::kExited;
  }
}

void ToolProcess::CloseInput() {
  m_child.CloseInput();
  CloseFd(m_inFd);
}

void ToolProcess::CloseOutput() {
  m_child.CloseOutput();
  CloseFd(m_outFd);
}

void ToolProcess::SignalGroup(int signal) {
  if (m_released || m_pid <= 0) return;
  // The helper reaps the child only once it is released, so until then its id is its group's.
  // Should the helper have gone meanwhile, the child may have been reaped by another: the pid
  // descriptor says whether it is still there.
  if (StillThere(m_pidFd)) ::kill(-m_pid, signal);
}

void ToolProcess::Interrupt() {
  if (m_bThroughHelper) {
    SignalGroup(SIGINT);
  } else if (!m_bStopped) {
    m_child.Interrupt();
  }
}

void ToolProcess::Terminate() {
  if (m_bThroughHelper) {
    if (m_released) return;
    SignalGroup(SIGKILL);
    Wait();
  } else if (!m_bStopped) {
    m_child.Terminate();
  }
}

int ToolProcess::Wait() {
  if (m_bStopped) return m_status;
  if (!m_bThroughHelper) return m_child.Wait();
  if (m_released) return m_status;
  pollfd ended{m_pidFd, POLLIN, 0};
  while (::poll(&ended, 1, -1) < 0 && errno == EINTR) {
  }
  // Forgotten before the helper may reap it, like a child of our own.
  ForgetRunningGroup(m_pid);
  const int written = StatusFromPipe(m_statusFd);
  const int reaped = m_helper->Release(m_pid);
  if (m_helper->Dead()) ReportToolHelperGone(m_helper);
  m_helper.reset();
  CloseFd(m_pidFd);
  CloseFd(m_statusFd);
  m_released = true;
  // The helper saw how it ended; where the helper is gone, the child's own word stands.
  m_status = reaped >= 0 ? reaped : written;
  return m_status;
}

uint64_t RunsThroughToolHelpers() { return g_runsThroughHelpers.load(); }

}  // namespace tw
