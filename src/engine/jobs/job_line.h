#pragma once
// The one queue of jobs for every client: jobs start in the order they were handed over, no
// more at once than the client's limit ("Downloads at once" in the window, --jobs in the CLI),
// only while a job slot is free, and only while the schedule's window is open (always, unless a
// schedule is set). A job keeps its place in line when it waits again (no slot
// after all, a retry), so it goes before the jobs handed over after it.
//
// It decides only what starts when; the client starts the worker, keeps its jobs' data, and
// tells the line when a job no longer counts against the limit. One thread uses it (the window's
// GUI thread, the CLI's main loop).

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "core/schedule.h"

namespace tw {

class JobLine {
 public:
  // Gives the job its place in line without putting it there: a job of the list's history keeps
  // its order among the others when it is retried.
  void Remember(int64_t id);
  // The same with the place given: a client whose jobs carry their order (the list's ids) names
  // a job only when it first joins the line, not every job of a long history up front. Places
  // Remember gives later come after it.
  void RememberAt(int64_t id, uint64_t place);
  // Puts the job in line (at its old place when it had one).
  void Wait(int64_t id);
  // Takes a waiting job out of line; it keeps its place for when it waits again.
  void Leave(int64_t id);
  // Takes the job out of line, waiting or running, and forgets its place.
  void Forget(int64_t id);

  // Jobs start only while `clock` reads a time inside `schedule`; the clock outlives the line.
  // Until called, the line is always open.
  void SetSchedule(Schedule schedule, const ScheduleClock& clock);
  bool WindowOpen() const;
  const Schedule& GetSchedule() const { return m_schedule; }

  // What the client should do next.
  enum class Next {
    kNothing,      // nothing waits, or the limit is reached
    kStart,        // start `id` now: it counts against the limit from here on
    kWaitForSlot,  // every job slot is held (one that ended gives its slot back a moment later):
                   // ask again shortly
    kScheduled,    // jobs wait, but the schedule's window is closed: ask again when it opens
  };
  Next TakeNext(int limit, int64_t& id);

  // The job no longer counts against the limit (its download is over, or it never started).
  void Ended(int64_t id);

  bool IsWaiting(int64_t id) const;
  size_t WaitingCount() const { return m_waiting.size(); }
  int RunningCount() const { return static_cast<int>(m_running.size()); }
  // The most that ever ran at once, for tests and benchmarks.
  int MostRunning() const { return m_nMostRunning; }

 private:
  std::map<int64_t, uint64_t> m_places;              // each known job's place in line
  std::set<std::pair<uint64_t, int64_t>> m_waiting;  // (place, id), first in line first
  std::set<int64_t> m_running;
  uint64_t m_nNextPlace = 0;
  int m_nMostRunning = 0;
  Schedule m_schedule;
  const ScheduleClock* m_pClock = nullptr;
};

}  // namespace tw
