#include "tools/helper/pool.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "tools/helper/helper.h"
#include "tools/helper/launch.h"

namespace tw {
namespace {

using Clock = std::chrono::steady_clock;

// The tool's import takes a fifth of a second on a quiet machine and seconds on a loaded one;
// a helper that has not got there in this long is given up on.
constexpr int kReadyMs = 60000;
// A helper nobody has used for this long is ended: it holds some 40 MB.
constexpr auto kIdleEnd = std::chrono::minutes(5);
// A helper that died or failed to start is started again at most once in this long; jobs run on
// their own in between.
constexpr auto kRetryAfter = std::chrono::minutes(1);
// How often a waiting job asks whether it has been stopped.
constexpr auto kStopCheck = std::chrono::milliseconds(100);

std::atomic<bool> g_bHelpersWanted{true};

class HelperPool {
 public:
  static HelperPool& Get() {
    // Never destroyed: the keeper thread may still wait on it while the program ends.
    static HelperPool& pool = *new HelperPool;
    return pool;
  }

  std::shared_ptr<ToolHelper> Acquire(const HelperLaunch& launch,
                                      const std::function<bool()>& stopRequested, bool& stopped) {
    std::shared_ptr<ToolHelper> retired;  // let go after the lock, where it is ended
    std::unique_lock<std::mutex> hold(m_lock);
    KeepLocked();
    for (;;) {
      if (m_current &&
          (m_current->Gone() || m_current->Key() != launch.key || m_current->ToolChanged())) {
        if (m_current->Gone()) m_bTrouble = true;
        retired = std::move(m_current);
        m_current.reset();
      }
      if (m_current) return m_current;
      if (m_unusable.contains(launch.key)) return nullptr;
      if (m_state == State::kIdle) {
        if (m_bTrouble) {
          // A helper that died is started again at once, but not more often than this.
          const Clock::time_point now = Clock::now();
          if (m_lastRetry && now - *m_lastRetry < kRetryAfter) return nullptr;
          m_lastRetry = now;
        }
        m_state = State::kWanted;
        m_wanted = launch;
        m_changed.notify_all();
      } else if (m_wanted.key != launch.key) {
        return nullptr;  // another tool's helper is on its way; this job runs on its own
      }
      m_changed.wait_for(hold, kStopCheck);
      if (stopRequested && stopRequested()) {
        stopped = true;
        return nullptr;
      }
    }
  }

  void ReportGone(const std::shared_ptr<ToolHelper>& helper) {
    std::shared_ptr<ToolHelper> retired;
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_current != helper) return;
    m_bTrouble = true;
    retired = std::move(m_current);
    m_current.reset();
    m_changed.notify_all();
  }

  void End() {
    std::shared_ptr<ToolHelper> retired;
    std::lock_guard<std::mutex> hold(m_lock);
    ++m_generation;
    retired = std::move(m_current);
    m_current.reset();
    m_bTrouble = false;
    m_lastRetry.reset();
    m_changed.notify_all();
  }

  void Hold() {
    std::lock_guard<std::mutex> hold(m_lock);
    ++m_nHolds;
    KeepLocked();
  }

  void LetGo() {
    std::lock_guard<std::mutex> hold(m_lock);
    --m_nHolds;
    // Only the keeper asks for the holds, and only whether none is left: waking it for every
    // job of a run of short ones would cost a switch each.
    if (m_nHolds == 0) m_changed.notify_all();
  }

  pid_t CurrentPid() {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_current ? m_current->pid() : 0;
  }

 private:
  enum class State { kIdle, kWanted, kStarting };

  HelperPool() = default;

  // Starts the keeper where none runs, at the calling thread's niceness.
  void KeepLocked() {
    if (m_bKeeperRuns) return;
    try {
      std::thread([this] { Keep(); }).detach();
      m_bKeeperRuns = true;
    } catch (const std::system_error&) {
      // No thread to be had: jobs that want a helper wait in vain and run on their own.
    }
  }

  // The keeper: starts the helpers jobs want, and ends one that has been idle too long. It ends
  // when there is nothing left for it: no helper, none wanted, no worker that may want one.
  void Keep() {
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
      if (m_state == State::kIdle && !m_current && m_nHolds == 0) {
        m_bKeeperRuns = false;
        return;
      }
      if (m_state == State::kWanted) {
        m_state = State::kStarting;
        const HelperLaunch launch = m_wanted;
        const unsigned generation = m_generation;
        hold.unlock();
        auto helper = std::make_shared<ToolHelper>();
        const ToolHelper::Launch result = helper->Start(launch, kReadyMs);
        hold.lock();
        m_state = State::kIdle;
        if (result == ToolHelper::Launch::kReady && generation == m_generation) {
          m_current = std::move(helper);
          m_bTrouble = false;
        } else if (result == ToolHelper::Launch::kUnusable) {
          m_unusable.insert(launch.key);
        } else if (result == ToolHelper::Launch::kFailed) {
          m_bTrouble = true;
        }
        m_changed.notify_all();
        if (helper) {
          hold.unlock();
          helper.reset();
          hold.lock();
        }
        continue;
      }
      if (m_current && m_current->RunningJobs() == 0 &&
          Clock::now() - m_current->LastUse() >= kIdleEnd) {
        std::shared_ptr<ToolHelper> retired = std::move(m_current);
        m_current.reset();
        hold.unlock();
        retired.reset();
        hold.lock();
        continue;
      }
      m_changed.wait_for(hold, std::chrono::seconds(30));
    }
  }

  std::mutex m_lock;
  std::condition_variable m_changed;
  bool m_bKeeperRuns = false;
  int m_nHolds = 0;                       // workers that may yet want a helper (ToolHelperHold)
  std::shared_ptr<ToolHelper> m_current;  // ready, shared by the jobs
  State m_state = State::kIdle;
  HelperLaunch m_wanted;                         // what the keeper is to start, or starts
  unsigned m_generation = 0;                     // counts EndToolHelpers calls
  std::set<std::string> m_unusable;              // launches whose helper could not import the tool
  bool m_bTrouble = false;                       // the last helper died, or failed to start
  std::optional<Clock::time_point> m_lastRetry;  // when one was last started after that
};

}  // namespace

bool ToolHelpersEnabled() {
  if (!g_bHelpersWanted.load()) return false;
  const char* setting = std::getenv("TARNWICK_TOOL_HELPER");
  return setting == nullptr || std::strcmp(setting, "0") != 0;
}

void SetToolHelpersWanted(bool wanted) { g_bHelpersWanted.store(wanted); }

ToolHelperHold::ToolHelperHold() : m_bHeld(ToolHelpersEnabled()) {
  if (m_bHeld) HelperPool::Get().Hold();
}

ToolHelperHold::~ToolHelperHold() {
  if (m_bHeld) HelperPool::Get().LetGo();
}

std::shared_ptr<ToolHelper> AcquireToolHelper(const HelperLaunch& launch,
                                              const std::function<bool()>& stopRequested,
                                              bool& stopped) {
  stopped = false;
  if (!ToolHelpersEnabled() || launch.argv.empty()) return nullptr;
  return HelperPool::Get().Acquire(launch, stopRequested, stopped);
}

void ReportToolHelperGone(const std::shared_ptr<ToolHelper>& helper) {
  HelperPool::Get().ReportGone(helper);
}

void EndToolHelpers() { HelperPool::Get().End(); }

pid_t CurrentToolHelperPid() { return HelperPool::Get().CurrentPid(); }

}  // namespace tw
