#pragma once
// The window's download list: every job handed over, oldest first, with its state, kept in the
// download list's file (store/job_store.h) as it changes, once a file is opened. Jobs beyond the
// "Downloads at once" setting wait as queued and start in order as running ones end (a job whose
// download is over and whose closing box still waits no longer counts), in the engine's one line
// of jobs (jobs/job_line.h), and only inside the saved schedule's window while one is set; at the
// window's end running jobs finish, or, as the settings say, stop and wait for the next window.
// Stopped, failed and finished jobs stay as history until removed.
//
// The queue also follows channels and lists (jobs/follows.h): at the start of the turns and every
// "FollowCheckHours" hours after, the tool names each follow's entries off the GUI thread, and
// every entry the follow has not seen joins the list as a queued job.
//
// GUI thread only. The queue starts a job through the starter it is given and learns the rest
// from the job's page: which slot it took, its file, and how it ended.

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/job_end.h"
#include "core/schedule.h"
#include "jobs/job_line.h"
#include "list/follow_run.h"
#include "store/job_store.h"

namespace tw::ui {

// Why a job the last two runs ended under (a crash, a kill) comes back stopped instead of
// starting again; English, as reasons are kept.
inline constexpr const char* kInterruptedTwiceText =
    "Tarnwick ended twice in a row while this job ran, so it was not started again. Retry starts "
    "it.";

class JobQueue : public QObject {
  Q_OBJECT

 public:
  // Starts the job's worker with the job's id as JobParams::m_nJobId; false when it could not.
  using Starter = std::function<bool(const StoredJob& job)>;

  explicit JobQueue(QObject* parent = nullptr);

  void SetStarter(Starter starter) { m_starter = std::move(starter); }
  // The clock the schedule is read on (the system's unless a test sets its own; it outlives the
  // queue). StartWaiting looks at it again.
  void SetClock(const ScheduleClock& clock) { m_pClock = &clock; }
  // While the saved schedule's window is closed: the minute of the day it opens next; else -1.
  int ScheduledStart() const;

  // Reads the list at `path` (made when missing) and keeps it there from now on. Jobs that were
  // running or waiting when the last run ended wait again (`continueUnfinished`), else they are
  // stopped; a job that was running when each of the last two runs ended is stopped with
  // kInterruptedTwiceText; every other job comes back as history. Call once, before any Submit.
  void Open(const std::string& path, bool continueUnfinished);

  // Adds the jobs at the end as queued and starts what the limit allows. Returns how many of
  // them have to wait.
  int Submit(std::vector<StoredJob> jobs);
  // Follows the saved schedule to the clock's time (a window that opened or closed since the last
  // look), then starts waiting jobs, oldest first, while fewer than the limit run. A timer calls
  // it again when the window next opens or closes; call it after changing the settings.
  void StartWaiting();

  // What the job's page reports.
  void OnSlotTaken(int64_t id, int slot);
  void OnNamed(int slot, const std::string& fileName);
  // The job's end record: the one place a job's end is written to the list's file.
  void OnJobEnded(const JobEnd& end);
  // The job's worker let go of `slot`, after its outcome box.
  void OnSlotReleased(int slot);

  // The user closes the window while jobs run: each running job is kept as unfinished, to go on
  // at the next start as any job a run left unfinished (a clean close is no run that died under
  // it), and nothing new starts. Call before the jobs are stopped; a job stopped from then on
  // stays unfinished, one that ends otherwise is kept as it ended.
  void KeepRunningJobsForNextStart();

  // The row actions. Retry puts a failed or stopped job back in line (its .part is continued);
  // Stop ends a running job or takes a waiting one out of line; Remove forgets a job (a running
  // one is stopped first), never its files; ClearFinished forgets every finished job.
  bool Retry(int64_t id);
  void Stop(int64_t id);
  bool Remove(int64_t id);
  void ClearFinished();
  // Pause stops every running job and holds the waiting ones; Resume lets the line start again
  // and puts the jobs the pause stopped back in it (continued from their .part). A job that was
  // handed over while paused waits for Resume.
  void PauseAll();
  void ResumeAll();
  bool Paused() const { return m_bPaused; }

  const StoredJob* Find(int64_t id) const;
  int SlotOf(int64_t id) const;       // -1 when the job holds no slot
  int64_t JobInSlot(int slot) const;  // 0 when no job of the list holds it
  int RunningCount() const { return m_line.RunningCount(); }
  int Limit() const;
  std::vector<int64_t> Ids() const;
  // The jobs in the order handed over (Count() of them, removed running ones included).
  size_t Count() const { return m_entries.size(); }
  const StoredJob& JobAt(size_t index) const;

  // Jobs started so far and the most that ever ran at once, for tests and benchmarks.
  int MostRunning() const { return m_line.MostRunning(); }

  // Following. Follows live in the list's file: with none open, there are none to keep.
  enum class FollowAdded { kAdded, kFollowedAlready, kNoListFile };
  // The follows, oldest first, as the list's file has them.
  std::vector<StoredFollow> Follows();
  // Adds a follow (its folder made absolute) and checks it at once: that first check only marks
  // what is there, or takes the entries published since the follow's date.
  FollowAdded AddFollow(StoredFollow follow);
  // Forgets a follow and what it has seen; the jobs it made stay.
  bool RemoveFollow(const std::string& address);
  // Checks every follow now. One check runs at a time: one asked meanwhile runs after it.
  void CheckFollowsNow();
  bool CheckingFollows() const { return m_followRun.Busy(); }
  // The clock the follow turns are read on and how the tool is asked (the system's clock and
  // ListToolEntries unless a test sets its own; the clock outlives the queue).
  void SetFollowClock(const FollowClock& clock) { m_pFollowClock = &clock; }
  void SetFollowListing(FollowListing listing) { m_followListing = std::move(listing); }
  // Starts the turns: a check of every follow now, and again each "FollowCheckHours" hours.
  void StartFollowTurns();
  // Starts the turn that is due by the follow clock, if one is; a timer calls it at least every
  // few minutes, so a clock set by hand or a machine that slept is noticed.
  void LookAtFollows();
  // When the next turn is due (seconds since 1970); 0 before the turns started.
  int64_t NextFollowTurn() const;

 signals:
  // PauseAll or ResumeAll changed Paused().
  void PausedChanged(bool paused);
  // The schedule's window opened or closed, or the schedule changed: ScheduledStart() is new.
  void ScheduleChanged();
  // Open read `count` jobs: they are the last `count` of the list.
  void ListOpened(int count);
  void JobAdded(qint64 id);
  void JobChanged(qint64 id);
  void JobRemoved(qint64 id);
  // The download list's file failed; said once per run.
  void StoreFault(const QString& text);
  // A follow was added or removed, or a check of the follows began or ended.
  void FollowsChanged();

 private:
  struct Entry {
    StoredJob job;
    int slot = -1;
    bool launched = false;   // a worker runs (or is about to claim its slot)
    bool stopAsked = false;  // Stop came before the worker had a slot
    bool forget = false;     // removed from the list while running: dropped when it ends
  };

  Entry* EntryOf(int64_t id);
  const Entry* EntryOf(int64_t id) const;
  void Save(Entry& entry);
  void Launch(Entry& entry);
  void CountOut(Entry& entry);
  void FollowSchedule();
  // Lists the follows asked for (all of them when `all`) unless a check runs already.
  void RunFollowCheck();
  void ApplyFollowAnswers(FollowAnswers answers);
  void PlanFollowLook();

  std::vector<Entry> m_entries;
  JobLine m_line;  // which of the entries wait and which count against the limit
  JobStore m_store;
  Starter m_starter;
  bool m_bPaused = false;
  std::vector<int64_t> m_pauseStopped;  // jobs the pause stopped, to go on at Resume
  QTimer m_retry;           // a slot of a job that just ended is not free yet: try again shortly
  bool m_bClosing = false;  // KeepRunningJobsForNextStart was called
  const ScheduleClock* m_pClock = &SystemClock();
  QTimer m_scheduleTimer;                // fires when the window next opens or closes
  bool m_bWindowOpen = true;             // as the last look found it
  int m_nScheduledStart = -1;            // what ScheduledStart() said at the last look
  std::vector<int64_t> m_windowStopped;  // jobs the window's end stopped, to wait for the next
  // Following.
  FollowRun m_followRun;
  FollowListing m_followListing;
  const FollowClock* m_pFollowClock = &SystemFollowClock();
  QTimer m_followTimer;                 // the next look at the follow clock
  int64_t m_nLastFollowTurn = 0;        // when the last turn began; 0 before the turns started
  bool m_bFollowAllAsked = false;       // a check of every follow waits for the one running
  std::vector<int64_t> m_followsAsked;  // follows whose check waits for the one running
};

}  // namespace tw::ui
