#include "tools/helper/helper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/fd_channel.h"
#include "platform/folders.h"

namespace tw {
namespace {

// A fork of the helper takes milliseconds; a helper that has not answered in this long is
// frozen (swapped out for good, say) and treated as gone.
constexpr int kAnswerMs = 20000;
// How often a wait for an answer looks whether the helper has been stopped (SIGSTOP, a job
// control stop, a debugger): a stopped helper answers nobody until someone wakes it, so it is
// given up at once rather than at the deadline above.
constexpr int kStopCheckMs = 100;
// A helper told to end needs a few milliseconds for it.
constexpr int kEndMs = 5000;
// A request is one message, which the socket takes up to its buffer's size; a job whose
// arguments and environment come near that starts a process of its own instead.
constexpr size_t kMaxRequest = size_t{128} << 10;

// The fields of a message, split at NUL.
std::vector<std::string> Fields(const std::string& message) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t end = message.find('\0', start);
    fields.push_back(message.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

void Append(std::string& message, const std::string& field) {
  message.push_back('\0');
  message += field;
}

bool ToInt(const std::string& text, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return end != nullptr && *end == '\0';
}

void CloseAll(const std::vector<int>& fds) {
  for (int fd : fds) ::close(fd);
}

// Whether the process is stopped: the state after its name in /proc/<pid>/stat is T (a stop
// signal) or t (a tracer's stop). A process that cannot be read is not called stopped.
bool IsStopped(pid_t pid) {
  if (pid <= 0) return false;
  const int fd = ::open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[1024];
  const ssize_t got = ::read(fd, buffer, sizeof buffer);
  ::close(fd);
  if (got <= 0) return false;
  const std::string stat(buffer, static_cast<size_t>(got));
  const size_t close = stat.rfind(')');
  if (close == std::string::npos || close + 2 >= stat.size()) return false;
  const char state = stat[close + 2];
  return state == 'T' || state == 't';
}

}  // namespace

ToolHelper::~ToolHelper() {
  std::lock_guard<std::mutex> hold(m_lock);
  EndLocked();
}

void ToolHelper::EndLocked() {
  m_bDead.store(true);
  if (m_channel >= 0) {
    ::close(m_channel);
    m_channel = -1;
    // The closed channel tells the helper to end: it ends the child it keeps ready and reaps it,
    // which a helper killed at once could not. One that does not end soon is killed, and one
    // that is stopped cannot end by itself at all.
    if (!IsStopped(m_process.pid())) m_process.WaitForOutputOrExit(kEndMs);
  }
  m_process.Terminate();
}

int ToolHelper::Await(int timeoutMs, std::string& answer, std::vector<int>& fds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (IsStopped(m_process.pid())) return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return -1;
    pollfd channel{m_channel, POLLIN, 0};
    const int ready =
        ::poll(&channel, 1, static_cast<int>(std::min<long long>(left, kStopCheckMs)));
    if (ready < 0 && errno != EINTR) return -1;
    // The whole message is there (or the other end closed): taken without waiting again.
    if (ready > 0) return ReceiveMessage(m_channel, kStopCheckMs, answer, fds);
  }
}

ToolHelper::Launch ToolHelper::Start(const HelperLaunch& launch, int timeoutMs) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_strKey = launch.key;
  int ends[2];
  if (launch.argv.empty() || !MakeMessagePair(ends)) {
    m_bDead.store(true);
    return Launch::kFailed;
  }
  m_channel = ends[0];
  // Its standard descriptors are /dev/null: the helper has nothing to say, and each child gets
  // the job's own.
  const bool started = m_process.Start(launch.argv, "/", false, ends[1]);
  ::close(ends[1]);
  if (!started) {
    EndLocked();
    return Launch::kFailed;
  }
  std::string answer;
  std::vector<int> fds;
  const int got = Await(timeoutMs, answer, fds);
  CloseAll(fds);
  const std::vector<std::string> fields = Fields(answer);
  long niceness = 0;
  if (got == 1 && fields.size() == 3 && fields[0] == "ready" && ToInt(fields[1], niceness)) {
    m_nNiceness = static_cast<int>(niceness);
    m_strWatched = fields[2];
    m_strWatchedStamp = FileStamp(m_strWatched);
    m_lastUse.store(std::chrono::steady_clock::now().time_since_epoch().count());
    return Launch::kReady;
  }
  EndLocked();
  return got == 1 && !fields.empty() && fields[0] == "unusable" ? Launch::kUnusable
                                                                : Launch::kFailed;
}

bool ToolHelper::Ask(const std::string& request, const std::vector<int>& fds, std::string& answer,
                     std::vector<int>& answerFds) {
  if (m_channel < 0) return false;
  if (!IsStopped(m_process.pid()) && SendMessage(m_channel, request, fds) &&
      Await(kAnswerMs, answer, answerFds) == 1) {
    return true;
  }
  EndLocked();
  return false;
}

bool ToolHelper::Run(const std::vector<std::string>& argv, const std::string& folder, int niceness,
                     int in, int out, int status, Job& job) {
  // Fields are split at NUL; a word holding one (which a process would see cut short there) is
  // left to a process of its own.
  if (argv.empty() || folder.find('\0') != std::string::npos) return false;
  for (const std::string& word : argv)
    if (word.find('\0') != std::string::npos) return false;
  std::string request = "run";
  Append(request, folder);
  Append(request, std::to_string(niceness));
  Append(request, std::to_string(argv.size()));
  for (const std::string& word : argv) Append(request, word);
  std::string answer;
  std::vector<int> fds;
  std::lock_guard<std::mutex> hold(m_lock);
  // The environment as it is at this job's start, as a process started now would get it.
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
    Append(request, *entry);
  if (request.size() > kMaxRequest) return false;
  if (!Ask(request, {in, out, status}, answer, fds)) return false;
  const std::vector<std::string> fields = Fields(answer);
  long pid = 0;
  if (fields.size() != 2 || fields[0] != "started" || !ToInt(fields[1], pid) || pid <= 0) {
    CloseAll(fds);
    return false;  // refused: the helper goes on
  }
  if (fds.size() != 1) {
    // Without its pid descriptor the child's end could not be waited for: it goes at once.
    CloseAll(fds);
    ::kill(-static_cast<pid_t>(pid), SIGKILL);
    std::string reaped;
    std::vector<int> none;
    if (Ask("release" + std::string(1, '\0') + std::to_string(pid), {}, reaped, none))
      CloseAll(none);
    return false;
  }
  job.pid = static_cast<pid_t>(pid);
  job.pidFd = fds[0];
  ++m_nJobs;
  return true;
}

int ToolHelper::Release(pid_t pid) {
  std::lock_guard<std::mutex> hold(m_lock);
  --m_nJobs;
  m_lastUse.store(std::chrono::steady_clock::now().time_since_epoch().count());
  std::string answer;
  std::vector<int> fds;
  if (!Ask("release" + std::string(1, '\0') + std::to_string(pid), {}, answer, fds)) return -1;
  CloseAll(fds);
  const std::vector<std::string> fields = Fields(answer);
  long reaped = 0, status = -1;
  if (fields.size() != 3 || fields[0] != "reaped" || !ToInt(fields[1], reaped) || reaped != pid ||
      !ToInt(fields[2], status)) {
    return -1;
  }
  return static_cast<int>(status);
}

bool ToolHelper::Gone() {
  if (m_bDead.load()) return true;
  // A request on its way says it is in use; its answer will tell whether it lives.
  std::unique_lock<std::mutex> hold(m_lock, std::try_to_lock);
  if (!hold.owns_lock()) return false;
  // Between requests the helper says nothing: anything to read is its end of the channel closing.
  // A stopped one would keep the next job waiting for an answer that does not come.
  pollfd channel{m_channel, POLLIN, 0};
  if (m_channel >= 0 && !IsStopped(m_process.pid()) && ::poll(&channel, 1, 0) <= 0) return false;
  EndLocked();
  return true;
}

bool ToolHelper::ToolChanged() const { return FileStamp(m_strWatched) != m_strWatchedStamp; }

std::chrono::steady_clock::time_point ToolHelper::LastUse() const {
  return std::chrono::steady_clock::time_point(
      std::chrono::steady_clock::duration(m_lastUse.load()));
}

}  // namespace tw
