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
// The history of earlier runs stays in the list's file: the queue keeps only the ids of those jobs
// and reads a job back when something asks for it (Find, Retry). Only the jobs that wait or run,
// and those of this run, are held whole. A long list is read in steps after Open returns.
//
// GUI thread only. The queue starts a job through the starter it is given and learns the rest
// from the job's page: which slot it took, its file, and how it ended.

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <thread>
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

// Ids in rising order, kept as runs of ids that follow each other: a history whose ids have few
// gaps costs a few bytes however long it is.
class IdRuns {
 public:
  // `id` comes after every id held (the list's file is read in the order of its ids).
  void Append(int64_t id);
  bool Contains(int64_t id) const;
  bool Erase(int64_t id);
  size_t Size() const { return m_nSize; }
  std::vector<int64_t> All() const;
  void Shrink() { m_runs.shrink_to_fit(); }

 private:
  struct Run {
    int64_t first;
    int64_t count;
  };
  // The run that would hold `id`, or end().
  std::vector<Run>::const_iterator RunOf(int64_t id) const;
  std::vector<Run> m_runs;
  size_t m_nSize = 0;
};

class JobQueue : public QObject {
  Q_OBJECT

 public:
  // Starts the job's worker with the job's id as JobParams::m_nJobId; false when it could not.
  using Starter = std::function<bool(const StoredJob& job)>;

  explicit JobQueue(QObject* parent = nullptr);
  ~JobQueue() override;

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
  // The first kReadAtOnce jobs are read before Open returns, the rest in steps from the event
  // loop (each told by ListRead); anything that needs the whole list reads the rest at once.
  void Open(const std::string& path, bool continueUnfinished);
  static constexpr int kReadAtOnce = 2000;
  // Whether steps of the list are still to be read, and the rest of them now.
  bool Reading() const { return m_bReading; }
  void ReadRest();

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

  // A job of the history is read back from the list's file: the pointer holds until a few more
  // such reads or the next change of the list, whichever comes first.
  const StoredJob* Find(int64_t id) const;
  int SlotOf(int64_t id) const;       // -1 when the job holds no slot
  int64_t JobInSlot(int slot) const;  // 0 when no job of the list holds it
  int RunningCount() const { return m_line.RunningCount(); }
  int Limit() const;
  // Every job's id, in the order handed over; the whole list is read first.
  std::vector<int64_t> Ids() const;
  // The ids of the jobs held whole: those that wait or run, and this run's (no read of the file).
  std::vector<int64_t> HeldIds() const;
  // The jobs in the order handed over (Count() of them, removed running ones included).
  size_t Count() const;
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
  // Open read these jobs (one step of the list, oldest first, after every job before); `complete`
  // on the last step.
  void ListRead(const std::vector<tw::StoredJob>& jobs, bool complete);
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
  // Reads up to `limit` jobs of the list (the time given to a step, when `stepMs` > 0); false
  // once the whole list is read.
  bool ReadStep(int limit, int stepMs);
  void ReadLater();
  // The damage check of a long list is done: the opening goes on.
  void FinishCheck();
  void ContinueOpen(const std::string* checked, bool stepped);
  // Where the line puts the job when it waits: on disk by its id, which keeps the hand-over
  // order without naming every job of the history up front.
  void Place(int64_t id);
  // Brings a job of the history back as an entry (to be retried); nullptr when it is none.
  Entry* Recall(int64_t id);
  bool InHistory(int64_t id) const;
  void ForgetReadBack(int64_t id);
  // Every job's id in the order handed over, with (`all`) or without the removed running ones.
  std::vector<int64_t> Order(bool all) const;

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
  IdRuns m_history;                     // the ended jobs left in the file
  bool m_bReading = false;              // steps of the list are still to be read
  int64_t m_nReadAfter = 0;             // the last id read
  bool m_bContinueUnfinished = false;
  QTimer m_readTimer;
  std::string m_strPath;
  std::thread m_checkThread;   // reads a long list for damage while the window goes on
  std::string m_checkFinding;  // written by that thread, read after it is joined
  mutable std::deque<StoredJob> m_readBack;  // the history jobs Find read back last
};

}  // namespace tw::ui
