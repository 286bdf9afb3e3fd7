#include "list/job_queue.h"

#include <QElapsedTimer>

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <limits>

#include "core/settings.h"
#include "jobs/job_control.h"
#include "platform/folders.h"

namespace tw::ui {
namespace {

// How long a job waits for a slot that a job which just ended has not given back yet.
constexpr int kSlotRetryMs = 100;

int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

// The longest the queue goes without looking at the clock: a clock set by hand, a machine that
// slept or a change of summer time moves the window's time without telling anyone.
constexpr int64_t kLongestScheduleLookSeconds = 300;

// The time a step of reading a long list takes from the event loop: with the rows it makes, well
// within a frame.
constexpr int kReadStepMs = 2;
// A list file up to this size is checked and its first rows read within Open.
constexpr off_t kCheckAtOnceBytes = 4 << 20;
// How long a change of the list's file waits for another program that holds it.
constexpr int kBusyMs = 5000;

// Runs in a row that may end while a job runs before the next start leaves it stopped.
constexpr int32_t kMostInterruptedRuns = 2;

StoredJobState StateOf(JobOutcome outcome) {
  switch (outcome) {
    case JobOutcome::kDone: return StoredJobState::kDone;
    case JobOutcome::kStopped: return StoredJobState::kStopped;
    default: return StoredJobState::kFailed;
  }
}

}  // namespace

void IdRuns::Append(int64_t id) {
  if (!m_runs.empty() && id < m_runs.back().first + m_runs.back().count) {
    // Out of order after all (a file edited by hand): one run of its own, in its place.
    if (Contains(id)) return;
    auto at = std::upper_bound(m_runs.begin(), m_runs.end(), id,
                               [](int64_t value, const Run& run) { return value < run.first; });
    m_runs.insert(at, Run{id, 1});
  } else if (!m_runs.empty() && m_runs.back().first + m_runs.back().count == id) {
    ++m_runs.back().count;
  } else {
    m_runs.push_back(Run{id, 1});
  }
  ++m_nSize;
}

std::vector<IdRuns::Run>::const_iterator IdRuns::RunOf(int64_t id) const {
  auto after = std::upper_bound(m_runs.begin(), m_runs.end(), id,
                                [](int64_t value, const Run& run) { return value < run.first; });
  if (after == m_runs.begin()) return m_runs.end();
  auto run = std::prev(after);
  return id < run->first + run->count ? run : m_runs.end();
}

bool IdRuns::Contains(int64_t id) const { return RunOf(id) != m_runs.end(); }

bool IdRuns::Erase(int64_t id) {
  auto found = RunOf(id);
  if (found == m_runs.end()) return false;
  auto run = m_runs.begin() + (found - m_runs.cbegin());
  --m_nSize;
  const int64_t last = run->first + run->count - 1;
  if (run->count == 1) {
    m_runs.erase(run);
  } else if (id == run->first) {
    ++run->first;
    --run->count;
  } else if (id == last) {
    --run->count;
  } else {
    const Run tail{id + 1, last - id};
    run->count = id - run->first;
    m_runs.insert(run + 1, tail);
  }
  return true;
}

std::vector<int64_t> IdRuns::All() const {
  std::vector<int64_t> ids;
  ids.reserve(m_nSize);
  for (const Run& run : m_runs) {
    for (int64_t i = 0; i < run.count; ++i) ids.push_back(run.first + i);
  }
  return ids;
}

JobQueue::JobQueue(QObject* parent) : QObject(parent) {
  m_retry.setSingleShot(true);
  m_retry.setInterval(kSlotRetryMs);
  connect(&m_retry, &QTimer::timeout, this, &JobQueue::StartWaiting);
  m_scheduleTimer.setSingleShot(true);
  connect(&m_scheduleTimer, &QTimer::timeout, this, &JobQueue::StartWaiting);
  m_followTimer.setSingleShot(true);
  connect(&m_followTimer, &QTimer::timeout, this, &JobQueue::LookAtFollows);
  m_readTimer.setSingleShot(true);
  connect(&m_readTimer, &QTimer::timeout, this, [this] {
    if (ReadStep(std::numeric_limits<int>::max(), kReadStepMs)) ReadLater();
  });
}

JobQueue::~JobQueue() {
  if (m_checkThread.joinable()) m_checkThread.join();
}

void JobQueue::Open(const std::string& path, bool continueUnfinished) {
  m_bContinueUnfinished = continueUnfinished;
  m_strPath = path;
  m_bReading = true;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || st.st_size <= kCheckAtOnceBytes) {
    ContinueOpen(nullptr, false);
    return;
  }
  // A long list: the file is read whole for damage before anything writes to it, on a thread
  // of its own, and the rest of the opening follows from the event loop.
  m_checkThread = std::thread([this, path] {
    JobStore::CheckForCorruption(path, kBusyMs, m_checkFinding);
    QMetaObject::invokeMethod(this, &JobQueue::FinishCheck, Qt::QueuedConnection);
  });
}

void JobQueue::FinishCheck() {
  if (!m_checkThread.joinable()) return;
  m_checkThread.join();
  ContinueOpen(&m_checkFinding, true);
}

void JobQueue::ContinueOpen(const std::string* checked, bool stepped) {
  m_store.OpenUnread(
      m_strPath, [this](const std::string& text) { emit StoreFault(QString::fromStdString(text)); },
      kBusyMs, checked);
  m_bReading = m_store.OnDisk();
  m_nReadAfter = 0;
  if (!m_bReading) {
    emit ListRead({}, true);
  } else if (stepped ? ReadStep(std::numeric_limits<int>::max(), kReadStepMs)
                     : ReadStep(kReadAtOnce, 0)) {
    ReadLater();
  }
  StartWaiting();
}

void JobQueue::ReadLater() { m_readTimer.start(0); }

void JobQueue::ReadRest() {
  FinishCheck();
  m_readTimer.stop();
  while (ReadStep(std::numeric_limits<int>::max(), 0)) {
  }
}

bool JobQueue::ReadStep(int limit, int stepMs) {
  if (!m_bReading) return false;
  QElapsedTimer spent;
  spent.start();
  std::vector<StoredJob> jobs;
  bool more = true;
  // A step reads a few hundred rows at a time until its time is up.
  const int chunk = stepMs > 0 ? 500 : limit;
  while (more && static_cast<int>(jobs.size()) < limit) {
    const size_t before = jobs.size();
    const int asked = std::min(chunk, limit - static_cast<int>(jobs.size()));
    more = m_store.ReadJobs(m_nReadAfter, asked, jobs);
    const size_t read = jobs.size() - before;
    if (read > 0) m_nReadAfter = jobs.back().id;
    if (static_cast<int>(read) < asked) more = false;
    if (stepMs > 0 && spent.elapsed() >= stepMs) break;
  }
  // The step that brings the last rows says so itself: no empty step follows it, whose
  // rows-complete work (the kept sort) would come a turn of the event loop after them.
  if (more) more = m_store.HasJobsAfter(m_nReadAfter);
  bool anyWaits = false;
  for (StoredJob& job : jobs) {
    // A row an older version kept with a folder as typed is given its absolute folder once, so
    // it no longer depends on where the window is started.
    bool changed = false;
    if (const std::string folder = FolderAgainstHome(job.folder); folder != job.folder) {
      job.folder = folder;
      changed = true;
    }
    const bool unfinished =
        job.state == StoredJobState::kRunning || job.state == StoredJobState::kQueued;
    if (!unfinished) {
      if (changed) m_store.Update(job);
      m_history.Append(job.id);
      continue;
    }
    // Found running, the job was running when the last run died. A job the last two runs died
    // under is not started a third time by itself: it may be what ends them (a window that
    // crashes within seconds of every start would never stay up otherwise).
    const int32_t interrupted = job.state == StoredJobState::kRunning ? job.interrupted + 1 : 0;
    // However the last run ended, these never finished: they wait again or are stopped.
    job.state = m_bContinueUnfinished ? StoredJobState::kQueued : StoredJobState::kStopped;
    job.interrupted = interrupted;
    if (interrupted >= kMostInterruptedRuns) {
      job.state = StoredJobState::kStopped;
      job.reason = kInterruptedTwiceText;
      job.interrupted = 0;  // Retry gives it two runs again
    }
    m_store.Update(job);
    if (job.state != StoredJobState::kQueued) {
      m_history.Append(job.id);
      continue;
    }
    Entry entry;
    entry.job = job;
    Place(job.id);
    m_line.Wait(job.id);
    m_entries.push_back(std::move(entry));
    anyWaits = true;
  }
  if (!more) {
    m_bReading = false;
    m_history.Shrink();
  }
  emit ListRead(jobs, !more);
  if (anyWaits && stepMs > 0) StartWaiting();
  return more;
}

void JobQueue::Place(int64_t id) {
  if (id > 0) {
    m_line.RememberAt(id, static_cast<uint64_t>(id));
  } else {
    m_line.Remember(id);
  }
}

bool JobQueue::InHistory(int64_t id) const { return m_history.Contains(id); }

void JobQueue::ForgetReadBack(int64_t id) {
  m_readBack.erase(std::remove_if(m_readBack.begin(), m_readBack.end(),
                                  [id](const StoredJob& job) { return job.id == id; }),
                   m_readBack.end());
}

JobQueue::Entry* JobQueue::Recall(int64_t id) {
  if (!InHistory(id)) return nullptr;
  Entry entry;
  if (!m_store.ReadJob(id, entry.job)) return nullptr;
  m_history.Erase(id);
  ForgetReadBack(id);
  Place(id);
  m_entries.push_back(std::move(entry));
  return &m_entries.back();
}

int JobQueue::Submit(std::vector<StoredJob> jobs) {
  // The new jobs come after the whole history.
  ReadRest();
  const size_t first = m_entries.size();
  for (StoredJob& job : jobs) {
    Entry entry;
    entry.job = std::move(job);
    entry.job.id = 0;
    entry.job.folder = FolderAgainstHome(entry.job.folder);
    entry.job.state = StoredJobState::kQueued;
    entry.job.added = Now();
    // On disk before anything else happens: a job handed over is never lost.
    m_store.Add(entry.job);
    Place(entry.job.id);
    m_line.Wait(entry.job.id);
    m_entries.push_back(std::move(entry));
    emit JobAdded(m_entries.back().job.id);
  }
  StartWaiting();
  int waiting = 0;
  for (size_t i = first; i < m_entries.size(); ++i)
    waiting += m_line.IsWaiting(m_entries[i].job.id);
  return waiting;
}

int JobQueue::Limit() const {
  return std::clamp(g_appSettings.m_nDownloadsAtOnce.load(), 1, static_cast<int>(MAX_JOBS));
}

int JobQueue::ScheduledStart() const {
  const Schedule schedule = SavedSchedule();
  const LocalTime now = m_pClock->Now();
  LocalTime at;
  if (schedule.Inside(now) || !schedule.NextStart(now, at)) return -1;
  return at.minute;
}

void JobQueue::FollowSchedule() {
  m_line.SetSchedule(SavedSchedule(), *m_pClock);
  const LocalTime now = m_pClock->Now();
  const bool open = m_line.WindowOpen();
  const int64_t change = m_line.GetSchedule().SecondsToChange(now);
  if (change < 0 || m_bClosing) {
    m_scheduleTimer.stop();
  } else {
    // A second late rather than early: at the change itself the window has moved on.
    const int64_t seconds = std::clamp<int64_t>(change + 1, 1, kLongestScheduleLookSeconds);
    m_scheduleTimer.start(static_cast<int>(seconds * 1000));
  }
  const bool changed = open != m_bWindowOpen;
  m_bWindowOpen = open;
  if (changed) {
    // Downloads that start from now on take the limit of the time they start in.
    ApplyTransferSettings(now);
    if (!open && g_appSettings.m_nScheduleStopAtEnd.load() == 1 && !m_bClosing) {
      std::vector<int64_t> running;
      for (const Entry& entry : m_entries) {
        if (entry.launched && !entry.forget) running.push_back(entry.job.id);
      }
      for (int64_t id : running) {
        if (std::find(m_windowStopped.begin(), m_windowStopped.end(), id) == m_windowStopped.end())
          m_windowStopped.push_back(id);
        Stop(id);
      }
    }
  }
  const int scheduled = ScheduledStart();
  if (changed || scheduled != m_nScheduledStart) {
    m_nScheduledStart = scheduled;
    emit ScheduleChanged();
  }
}

void JobQueue::StartWaiting() {
  FollowSchedule();
  // A job started while the window closes would only be stopped again.
  if (m_bClosing || m_bPaused) return;
  for (;;) {
    int64_t id = 0;
    const JobLine::Next next = m_line.TakeNext(Limit(), id);
    if (next == JobLine::Next::kWaitForSlot) m_retry.start();
    if (next != JobLine::Next::kStart) return;
    if (Entry* entry = EntryOf(id)) {
      Launch(*entry);
    } else {
      m_line.Forget(id);
    }
  }
}

void JobQueue::Launch(Entry& entry) {
  entry.launched = true;
  entry.stopAsked = false;
  entry.job.state = StoredJobState::kRunning;
  entry.job.reason.clear();
  entry.job.started = Now();
  Save(entry);
  const int64_t id = entry.job.id;
  emit JobChanged(id);
  // The starter may reach the page, which may reach the list: the entry is found again after.
  const bool started = m_starter && m_starter(entry.job);
  if (started) return;
  if (Entry* again = EntryOf(id); again != nullptr && again->launched) {
    again->launched = false;
    CountOut(*again);
    again->job.state = StoredJobState::kFailed;
    again->job.reason = "the job could not be started";
    Save(*again);
    emit JobChanged(id);
  }
}

void JobQueue::Save(Entry& entry) {
  // Ended, or waiting in a run that goes on: no run died under it since.
  if (entry.job.state != StoredJobState::kRunning) entry.job.interrupted = 0;
  if (entry.job.id == 0) {
    m_store.Add(entry.job);
  } else {
    m_store.Update(entry.job);
  }
}

void JobQueue::OnSlotTaken(int64_t id, int slot) {
  Entry* entry = EntryOf(id);
  if (entry == nullptr) return;
  if (slot < 0 || slot >= MAX_JOBS) {
    // No slot was free after all: back in line, at its place, first of the waiting ones.
    entry->launched = false;
    m_line.Wait(id);
    entry->job.state = StoredJobState::kQueued;
    Save(*entry);
    emit JobChanged(id);
    m_retry.start();
    return;
  }
  entry->slot = slot;
  if (entry->stopAsked) StopJob(slot);
  emit JobChanged(id);
}

void JobQueue::OnNamed(int slot, const std::string& fileName) {
  Entry* entry = EntryOf(JobInSlot(slot));
  if (entry == nullptr) return;
  entry->job.file = entry->job.folder.empty() ? fileName : entry->job.folder + "/" + fileName;
  Save(*entry);
}

void JobQueue::OnJobEnded(const JobEnd& end) {
  Entry* entry = EntryOf(end.jobId);
  // A job that got no slot was put back in line when it said so (OnSlotTaken).
  if (entry == nullptr || end.outcome == JobOutcome::kNotRun) return;
  if (!end.folder.empty()) entry->job.folder = end.folder;
  if (!end.file.empty()) entry->job.file = end.file;
  if (entry->forget) return;
  // The download is over; only the job's closing box is still to come. The file learns how it
  // ended now, so a program that ends while the box waits does not run it again, the row says
  // so, and the next job may start meanwhile.
  // Stopped by the window's own close, the job is as unfinished as it was when the close began.
  // Stopped by the schedule's window closing, it waits for the next window the same way (put
  // back in line once its worker lets go of the slot).
  const bool windowStopped =
      end.outcome == JobOutcome::kStopped &&
      std::find(m_windowStopped.begin(), m_windowStopped.end(), end.jobId) != m_windowStopped.end();
  const bool closedUnder = (m_bClosing || windowStopped) && end.outcome == JobOutcome::kStopped;
  entry->job.state = closedUnder ? StoredJobState::kQueued : StateOf(end.outcome);
  entry->job.reason = closedUnder ? std::string() : end.reason;
  entry->job.ended = end.ended;
  entry->job.bytes = end.bytes;
  Save(*entry);
  CountOut(*entry);
  emit JobChanged(end.jobId);
  StartWaiting();
}

void JobQueue::CountOut(Entry& entry) { m_line.Ended(entry.job.id); }

void JobQueue::KeepRunningJobsForNextStart() {
  m_bClosing = true;
  m_retry.stop();
  for (Entry& entry : m_entries) {
    if (!entry.launched || entry.forget || entry.job.state != StoredJobState::kRunning) continue;
    // Queued, not running: the next start continues it without counting this run as one that
    // ended under it (Save clears the count).
    entry.job.state = StoredJobState::kQueued;
    Save(entry);
  }
}

void JobQueue::OnSlotReleased(int slot) {
  const int64_t id = JobInSlot(slot);
  Entry* entry = EntryOf(id);
  if (entry == nullptr) return;
  entry->slot = -1;
  entry->launched = false;
  CountOut(*entry);
  // Stopped by the window's end: it waits in line for the next window, at its old place.
  if (auto stopped = std::find(m_windowStopped.begin(), m_windowStopped.end(), id);
      stopped != m_windowStopped.end()) {
    m_windowStopped.erase(stopped);
    if (!entry->forget && entry->job.state == StoredJobState::kQueued) m_line.Wait(id);
  }
  // Resume came while the pause's stop still held the slot (its box was open): it goes on now.
  if (!m_bPaused && !entry->forget) {
    auto stopped = std::find(m_pauseStopped.begin(), m_pauseStopped.end(), id);
    if (stopped != m_pauseStopped.end()) {
      m_pauseStopped.erase(stopped);
      if (entry->job.state == StoredJobState::kStopped) Retry(id);
    }
  }
  if (entry->forget) {
    // Removed from the list while it ran: gone now that it has stopped.
    m_line.Forget(id);
    m_entries.erase(m_entries.begin() + (entry - m_entries.data()));
  } else {
    emit JobChanged(id);  // its row follows no slot any more
  }
  StartWaiting();
}

bool JobQueue::Retry(int64_t id) {
  Entry* entry = EntryOf(id);
  if (entry == nullptr) entry = Recall(id);
  if (entry == nullptr || entry->launched) return false;
  if (entry->job.state != StoredJobState::kFailed && entry->job.state != StoredJobState::kStopped)
    return false;
  entry->job.state = StoredJobState::kQueued;
  entry->job.reason.clear();
  m_line.Wait(id);
  Save(*entry);
  emit JobChanged(id);
  StartWaiting();
  return true;
}

void JobQueue::Stop(int64_t id) {
  Entry* entry = EntryOf(id);
  if (entry == nullptr) return;
  if (entry->launched) {
    if (entry->slot >= 0) {
      StopJob(entry->slot);
    } else {
      entry->stopAsked = true;
    }
    return;
  }
  if (entry->job.state != StoredJobState::kQueued) return;
  m_line.Leave(id);
  entry->job.state = StoredJobState::kStopped;
  Save(*entry);
  emit JobChanged(id);
}

bool JobQueue::Remove(int64_t id) {
  if (m_bReading && id > m_nReadAfter) ReadRest();
  ForgetReadBack(id);
  if (m_history.Erase(id)) {
    m_store.Remove(id);
    emit JobRemoved(id);
    return true;
  }
  auto it = std::find_if(m_entries.begin(), m_entries.end(),
                         [id](const Entry& e) { return e.job.id == id; });
  if (it == m_entries.end()) return false;
  m_store.Remove(id);
  if (it->launched) {
    // Stopped first; the entry goes once the job has let go of its slot.
    Stop(id);
    it->forget = true;
    emit JobRemoved(id);
    return true;
  }
  m_line.Forget(id);
  m_entries.erase(it);
  emit JobRemoved(id);
  return true;
}

void JobQueue::ClearFinished() {
  ReadRest();
  std::vector<int64_t> done;
  for (int64_t id : m_store.JobIdsIn(StoredJobState::kDone)) {
    if (InHistory(id)) done.push_back(id);
  }
  for (const Entry& entry : m_entries) {
    if (entry.job.state == StoredJobState::kDone && !entry.launched) done.push_back(entry.job.id);
  }
  for (int64_t id : done) Remove(id);
}

void JobQueue::PauseAll() {
  if (m_bPaused) return;
  m_bPaused = true;
  std::vector<int64_t> running;
  for (const Entry& entry : m_entries) {
    if (entry.launched && !entry.forget) running.push_back(entry.job.id);
  }
  for (int64_t id : running) {
    if (std::find(m_pauseStopped.begin(), m_pauseStopped.end(), id) == m_pauseStopped.end())
      m_pauseStopped.push_back(id);
    Stop(id);
  }
  emit PausedChanged(true);
}

void JobQueue::ResumeAll() {
  if (!m_bPaused) return;
  m_bPaused = false;
  // A stopped job whose worker still holds its slot goes on once it lets go (OnSlotReleased);
  // one that finished before the stop reached it stays finished.
  std::vector<int64_t> kept;
  for (int64_t id : m_pauseStopped) {
    const Entry* entry = EntryOf(id);
    if (entry == nullptr || entry->forget) continue;
    if (entry->launched) {
      kept.push_back(id);
    } else if (entry->job.state == StoredJobState::kStopped) {
      Retry(id);
    }
  }
  m_pauseStopped = std::move(kept);
  emit PausedChanged(false);
  StartWaiting();
}

const StoredJob* JobQueue::Find(int64_t id) const {
  if (m_bReading && id > m_nReadAfter) const_cast<JobQueue*>(this)->ReadRest();
  if (const Entry* entry = EntryOf(id)) return &entry->job;
  if (!InHistory(id)) return nullptr;
  for (const StoredJob& job : m_readBack) {
    if (job.id == id) return &job;
  }
  StoredJob job;
  if (!const_cast<JobStore&>(m_store).ReadJob(id, job)) return nullptr;
  // A few kept: a caller may hold two or three at once.
  constexpr size_t kReadBackKept = 8;
  if (m_readBack.size() >= kReadBackKept) m_readBack.pop_front();
  m_readBack.push_back(std::move(job));
  return &m_readBack.back();
}

int JobQueue::SlotOf(int64_t id) const {
  const Entry* entry = EntryOf(id);
  return entry != nullptr ? entry->slot : -1;
}

int64_t JobQueue::JobInSlot(int slot) const {
  if (slot < 0 || slot >= MAX_JOBS) return 0;
  for (const Entry& entry : m_entries) {
    if (entry.slot == slot) return entry.job.id;
  }
  return 0;
}

std::vector<int64_t> JobQueue::Order(bool all) const {
  if (m_bReading) const_cast<JobQueue*>(this)->ReadRest();
  // The file's ids follow the order handed over; a job kept only in memory (after a fault)
  // came after every one of them, its negative id counting down.
  auto key = [](int64_t id) {
    return id > 0 ? static_cast<uint64_t>(id) : (uint64_t{1} << 63) + static_cast<uint64_t>(-id);
  };
  std::vector<int64_t> ids;
  ids.reserve(m_entries.size());
  for (const Entry& entry : m_entries) {
    if (all || !entry.forget) ids.push_back(entry.job.id);
  }
  std::stable_sort(ids.begin(), ids.end(), [&](int64_t a, int64_t b) { return key(a) < key(b); });
  std::vector<int64_t> merged;
  const std::vector<int64_t> history = m_history.All();
  merged.reserve(ids.size() + history.size());
  std::merge(history.begin(), history.end(), ids.begin(), ids.end(), std::back_inserter(merged),
             [&](int64_t a, int64_t b) { return key(a) < key(b); });
  return merged;
}

std::vector<int64_t> JobQueue::Ids() const { return Order(false); }

std::vector<int64_t> JobQueue::HeldIds() const {
  std::vector<int64_t> ids;
  ids.reserve(m_entries.size());
  for (const Entry& entry : m_entries) {
    if (!entry.forget) ids.push_back(entry.job.id);
  }
  return ids;
}

size_t JobQueue::Count() const {
  if (m_bReading) const_cast<JobQueue*>(this)->ReadRest();
  return m_entries.size() + m_history.Size();
}

const StoredJob& JobQueue::JobAt(size_t index) const {
  const std::vector<int64_t> order = Order(true);
  const int64_t id = order[index];
  if (const Entry* entry = EntryOf(id)) return entry->job;
  static const StoredJob kNone;
  const StoredJob* job = Find(id);
  return job != nullptr ? *job : kNone;
}

JobQueue::Entry* JobQueue::EntryOf(int64_t id) {
  if (id == 0) return nullptr;
  // Newest first: the jobs that change are the recent ones, behind a long history.
  for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
    if (it->job.id == id) return &*it;
  }
  return nullptr;
}

const JobQueue::Entry* JobQueue::EntryOf(int64_t id) const {
  return const_cast<JobQueue*>(this)->EntryOf(id);
}

}  // namespace tw::ui
