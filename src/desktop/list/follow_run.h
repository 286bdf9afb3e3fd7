#pragma once
// One check of some followed lists: the downloader tool names each list's entries on a thread of
// its own (a run takes seconds), and the answers come back together on the thread the run was
// made on, in the order asked. The clock the window's follow turns are read on is here too.

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "store/job_store.h"
#include "tools/formats/formats.h"

namespace tw::ui {

// Seconds since 1970, as the follows' times are kept; a test sets its own.
class FollowClock {
 public:
  virtual ~FollowClock() = default;
  virtual int64_t Now() const = 0;
};
const FollowClock& SystemFollowClock();

// Names the entries of a followed address; asks `stopRequested` a few times a second and gives
// up once it says yes. ListToolEntries, unless a test hands in its own.
using FollowListing =
    std::function<ToolFormatList(const std::string& address, const std::function<bool()>& stop)>;

// A follow's id with what the tool answered for its address.
using FollowAnswers = std::vector<std::pair<int64_t, ToolFormatList>>;

class FollowRun {
 public:
  using Done = std::function<void(FollowAnswers answers)>;

  FollowRun();   // on the thread that hears the answers (the GUI thread)
  ~FollowRun();  // stops a run still going and waits for its thread
  FollowRun(const FollowRun&) = delete;
  FollowRun& operator=(const FollowRun&) = delete;

  // Lists each of `follows` in turn; `done` runs on the run's own thread once all answered. Not
  // while Busy(). A run stopped tells nothing.
  void Start(const FollowListing& listing, std::vector<StoredFollow> follows, Done done);
  bool Busy() const { return m_bBusy; }
  // Ends the tool of a run still going and waits for its thread.
  void Stop();

 private:
  // Takes the answers the worker left, on the run's own thread.
  void Deliver();

  std::unique_ptr<QObject> m_receiver;  // hears the worker's wake-up on the run's thread
  std::mutex m_lock;                    // guards m_answers and m_bReady
  FollowAnswers m_answers;
  bool m_bReady = false;
  Done m_done;
  std::thread m_worker;
  std::shared_ptr<std::atomic<bool>> m_stop;
  bool m_bBusy = false;
};

}  // namespace tw::ui
