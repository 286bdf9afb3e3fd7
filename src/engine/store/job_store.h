#pragma once
// The download list that outlives the program: one row per job the user handed over, kept in a
// SQLite file ($XDG_DATA_HOME/tarnwick/jobs.sqlite). One object writes it, from one thread; each
// change is a transaction of its own, so a process killed at any moment leaves every change
// before that moment on disk and none half-made.
//
// The store never stops the program. A file that is corrupt is moved aside (never deleted, and
// untouched: it is read read-only before anything writes to it) and a fresh one is begun; a file
// written by a newer version is left alone; a folder or file that cannot be written, a full disk or
// a lock that is not given up in time end the writing. In each of those cases the caller keeps its
// list in memory for the rest of the run, and the fault is told once, through the callback given at
// Open.
//
// One store owns a list at a time: it holds an exclusive lock on a file beside the list
// (jobs.sqlite.lock) from Open until it is destroyed. A second window on the same list (another
// session of the same user, which the single-instance socket does not see) reads nothing from it
// and keeps its list in memory, so it never starts again what the owner is running.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace tw {

enum class StoredJobState { kQueued, kRunning, kDone, kFailed, kStopped };

// "queued", "running", "done", "failed", "stopped": the words the file and the CLI use.
const char* StoredJobStateName(StoredJobState state);
// False (and `state` untouched) for any other word.
bool ParseStoredJobState(const std::string& name, StoredJobState& state);

struct StoredJob {
  int64_t id = 0;  // > 0 on disk, < 0 for a job only in memory, 0 before it was added
  std::string address;
  int32_t mode = 1;      // 1 video, 0 music
  int32_t quality = -1;  // the quality list's entry
  std::string folder;
  std::string file;  // the file made (or being made); empty until the job has named it
  StoredJobState state = StoredJobState::kQueued;
  std::string reason;  // why it failed or stopped
  int64_t bytes = 0;
  int64_t added = 0;  // seconds since 1970
  int64_t started = 0;
  int64_t ended = 0;
  // Starts in a row that found the job running: each was a run that ended while the job ran
  // (a crash, a kill). Back to 0 once it ends or waits at a run's end.
  int32_t interrupted = 0;
  // The part of the video the job downloads (core/job_sections.h keeps the words): its spans as
  // typed ("2:00-2:30,5:00-5:30"), its chapter pattern, and whether the cuts are exact. All
  // empty: the whole video.
  std::string sections;
  std::string chapters;
  int32_t exactCuts = 0;
};

// A followed channel or list: every entry the tool names for it that it has not seen before
// becomes a queued job of the list, in the follow's mode, quality and folder.
struct StoredFollow {
  int64_t id = 0;  // > 0 once added
  std::string address;
  int32_t mode = 1;      // 1 video, 0 music
  int32_t quality = -1;  // the quality list's entry
  std::string folder;
  // Entries published from this moment on (seconds since 1970) are fetched at the first check;
  // 0 = the first check only marks what is there.
  int64_t since = 0;
  int64_t added = 0;    // seconds since 1970
  int64_t checked = 0;  // the last check's time; 0 = never checked
  bool marked = false;  // the first check ran: what was there then is marked seen
  std::string status;   // why the last check failed, in English; empty when it did not
  int32_t seen = 0;     // entries marked seen so far (read, never written)
};

// Where the list lives: $XDG_DATA_HOME/tarnwick/jobs.sqlite (~/.local/share when unset).
std::string DefaultJobStorePath();

// The schema version this build writes (PRAGMA user_version).
inline constexpr int kJobStoreVersion = 4;

class JobStore {
 public:
  using FaultHandler = std::function<void(const std::string& text)>;

  JobStore() = default;
  ~JobStore();
  JobStore(const JobStore&) = delete;
  JobStore& operator=(const JobStore&) = delete;

  // Opens (or makes) the file and reads every job in it, oldest first, into `jobs`. Never fails:
  // on a fault `jobs` holds what could be read (usually nothing), `onFault` hears why once, and
  // the store keeps nothing on disk from then on. `busyMs` is how long a change waits for
  // another program that holds the file.
  void Open(const std::string& path, std::vector<StoredJob>& jobs, FaultHandler onFault,
            int busyMs = 5000);
  // Opens the file as Open does (checks, migration, faults) but reads no job: a long list is then
  // read a step at a time with ReadJobs, so that a window can show before all of it is in.
  // `checked` is what CheckForCorruption found, when the caller ran it already (on a thread of
  // its own, as it reads the whole file): Open then does not read it a second time.
  void OpenUnread(const std::string& path, FaultHandler onFault, int busyMs = 5000,
                  const std::string* checked = nullptr);
  // Reads the whole file read-only, as Open does before anything writes to it; false for a sound
  // or missing file, true with SQLite's word in `corruption` for a damaged one. Any thread.
  static bool CheckForCorruption(const std::string& path, int busyMs, std::string& corruption);

  // Up to `limit` jobs whose ids follow `afterId`, oldest first, appended to `jobs`. False when
  // nothing more could be read: the end of the list, a closed file, or a fault (told).
  bool ReadJobs(int64_t afterId, int limit, std::vector<StoredJob>& jobs);
  // Whether the file holds a job whose id follows `afterId` (false when closed).
  bool HasJobsAfter(int64_t afterId);
  // The job with `id`; false when the file has none (or is closed).
  bool ReadJob(int64_t id, StoredJob& job);
  // The ids of the jobs in `state`, oldest first.
  std::vector<int64_t> JobIdsIn(StoredJobState state);

  // Gives the job its id (from the file, or a negative one in memory) and writes it.
  void Add(StoredJob& job);
  // Writes every field of a job added before.
  void Update(const StoredJob& job);
  void Remove(int64_t id);

  // The follows, oldest first. Follows live only on disk: with the file closed (a fault, or a
  // list another store holds) these find nothing and change nothing.
  std::vector<StoredFollow> Follows();
  // Adds a follow (its id set); false when the address is followed already or on a fault.
  bool AddFollow(StoredFollow& follow);
  // Writes what a check changes: checked, marked and status.
  bool UpdateFollow(const StoredFollow& follow);
  // Forgets the follow of `address` and what it has seen; false when there was none.
  bool RemoveFollow(const std::string& address);
  // Whether the follow has seen the entry `key` (the extractor's name and the entry's id).
  bool FollowHasSeen(int64_t followId, const std::string& key);
  bool MarkFollowSeen(int64_t followId, const std::string& key);

  // Whether changes still reach the file.
  bool OnDisk() const { return m_db != nullptr; }
  // Whether another store held the list at Open.
  bool InUseElsewhere() const { return m_bInUseElsewhere; }
  const std::string& Path() const { return m_strPath; }

 private:
  bool Run(const char* sql);
  // Closes the file for the rest of the run and tells `text` (once).
  void Fail(const std::string& text);
  void Tell(const std::string& text);
  // True with the file open and read. False with the fault told and the store closed, or, for a
  // corrupt file, with nothing told and SQLite's word in `corruption` (the caller moves it aside).
  bool OpenFile(std::vector<StoredJob>* jobs, std::string& corruption);
  void OpenAny(const std::string& path, std::vector<StoredJob>* jobs, FaultHandler onFault,
               int busyMs);
  void Close();
  // False when another store holds the list; true when this one does, or when no lock can be
  // had at all (a folder that cannot be written, which the file's own opening then tells).
  bool TakeOwnership();
  void GiveUpOwnership();

  sqlite3* m_db = nullptr;
  std::string m_strPath;
  FaultHandler m_onFault;
  bool m_bFaultTold = false;
  int64_t m_nNextMemoryId = -1;
  int m_nBusyMs = 5000;
  const std::string* m_pChecked = nullptr;  // during OpenUnread: the caller's check
  int m_nLockFd = -1;
  bool m_bInUseElsewhere = false;
};

// Reads the list without changing anything (not even the file's journal); false with `error`
// set when it cannot be read. A missing file is an empty list.
bool ReadJobStore(const std::string& path, std::vector<StoredJob>& jobs, std::string& error);

}  // namespace tw
