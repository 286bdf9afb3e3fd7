#include "store/job_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/folders.h"
#include "platform/text.h"
#include "platform/translate.h"

namespace tw {
namespace {

// In the order of StoredJobState, since both conversions use the position as the enum's value:
// kFailed is 3 and so is "failed". A word moved here would change the meaning of rows already
// written.
constexpr const char* kStateNames[] = {"queued", "running", "done", "failed", "stopped"};

// Each entry takes the file from the version of its index to the next one. Entries are only ever
// added at the end: a file of any older version walks the steps it has not taken yet.
constexpr const char* kMigrations[] = {
    // 0 -> 1: the first list.
    "CREATE TABLE jobs ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " address TEXT NOT NULL,"
    " mode INTEGER NOT NULL,"
    " quality INTEGER NOT NULL,"
    " folder TEXT NOT NULL,"
    " file TEXT NOT NULL DEFAULT '',"
    " state TEXT NOT NULL,"
    " reason TEXT NOT NULL DEFAULT '',"
    " bytes INTEGER NOT NULL DEFAULT 0,"
    " added INTEGER NOT NULL DEFAULT 0,"
    " started INTEGER NOT NULL DEFAULT 0,"
    " ended INTEGER NOT NULL DEFAULT 0)",
    // 1 -> 2: how many runs in a row ended while the job ran.
    "ALTER TABLE jobs ADD COLUMN interrupted INTEGER NOT NULL DEFAULT 0",
    // 2 -> 3: the part of the video a job downloads.
    "ALTER TABLE jobs ADD COLUMN sections TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE jobs ADD COLUMN chapters TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE jobs ADD COLUMN exact_cuts INTEGER NOT NULL DEFAULT 0",
    // 3 -> 4: followed channels and lists, and the entries each has seen, by the extractor's
    // name and the entry's id.
    "CREATE TABLE follows ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " address TEXT NOT NULL UNIQUE,"
    " mode INTEGER NOT NULL,"
    " quality INTEGER NOT NULL,"
    " folder TEXT NOT NULL,"
    " since INTEGER NOT NULL DEFAULT 0,"
    " added INTEGER NOT NULL DEFAULT 0,"
    " checked INTEGER NOT NULL DEFAULT 0,"
    " marked INTEGER NOT NULL DEFAULT 0,"
    " status TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE follow_seen ("
    " follow INTEGER NOT NULL,"
    " entry TEXT NOT NULL,"
    " PRIMARY KEY (follow, entry))",
};
// A step added without raising the version, or the reverse, does not compile; OpenFile indexes the
// steps by version.
static_assert(std::size(kMigrations) == kJobStoreVersion);

constexpr const char* kSelectAll =
    "SELECT id, address, mode, quality, folder, file, state, reason, bytes, added, started, ended,"
    " interrupted, sections, chapters, exact_cuts FROM jobs ORDER BY id";
// Older lists (read by --history before a window migrated them) lack the later columns: a list
// of version 1 has no count of interrupted runs, one of version 2 no parts.
constexpr const char* kSelectAllVersion1 =
    "SELECT id, address, mode, quality, folder, file, state, reason, bytes, added, started, ended,"
    " 0, '', '', 0 FROM jobs ORDER BY id";
constexpr const char* kSelectAllVersion2 =
    "SELECT id, address, mode, quality, folder, file, state, reason, bytes, added, started, ended,"
    " interrupted, '', '', 0 FROM jobs ORDER BY id";

// The fault texts, each written once here.
std::string CorruptText(const std::string& path, const std::string& error,
                        const std::string& aside) {
  return StrFormat(Tx("The download list %s could not be read (%s). It was moved to %s and a new "
                      "list was begun."),
                   Isolated(path).c_str(), error.c_str(), Isolated(aside).c_str());
}
std::string NewerText(const std::string& path) {
  return StrFormat(Tx("The download list %s was written by a newer version of Tarnwick. It is left "
                      "as it is; this run keeps its list in memory only."),
                   Isolated(path).c_str());
}
std::string UnwritableText(const std::string& path, const std::string& error) {
  return StrFormat(Tx("The download list %s cannot be written (%s). This run keeps its list in "
                      "memory only."),
                   Isolated(path).c_str(), error.c_str());
}

std::string InUseText() {
  return Tx(
      "The download list is in use by another Tarnwick window; this window keeps its list "
      "in memory only.");
}

// The low byte is the primary code; extended codes add detail above it. For example 779 & 0xff is
// 11, SQLITE_CORRUPT.
bool IsCorrupt(int rc) {
  rc &= 0xff;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// A NULL column reads as empty. The text is copied because SQLite's pointer lasts only until the
// statement moves on.
std::string Text(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
}

constexpr const char* kColumns =
    "SELECT id, address, mode, quality, folder, file, state, reason, bytes, added, started, ended,"
    " interrupted, sections, chapters, exact_cuts FROM jobs";

StoredJob RowOf(sqlite3_stmt* stmt) {
  StoredJob job;
  job.id = sqlite3_column_int64(stmt, 0);
  job.address = Text(stmt, 1);
  job.mode = sqlite3_column_int(stmt, 2);
  job.quality = sqlite3_column_int(stmt, 3);
  job.folder = Text(stmt, 4);
  job.file = Text(stmt, 5);
  // A word this version does not know reads as failed: it ended somehow, and Retry is offered.
  if (!ParseStoredJobState(Text(stmt, 6), job.state)) job.state = StoredJobState::kFailed;
  job.reason = Text(stmt, 7);
  job.bytes = sqlite3_column_int64(stmt, 8);
  job.added = sqlite3_column_int64(stmt, 9);
  job.started = sqlite3_column_int64(stmt, 10);
  job.ended = sqlite3_column_int64(stmt, 11);
  job.interrupted = sqlite3_column_int(stmt, 12);
  job.sections = Text(stmt, 13);
  job.chapters = Text(stmt, 14);
  job.exactCuts = sqlite3_column_int(stmt, 15);
  return job;
}

const char* SelectAllFor(int version) {
  return version < 2 ? kSelectAllVersion1 : version < 3 ? kSelectAllVersion2 : kSelectAll;
}

// 0 done, else SQLite's code.
int ReadRows(sqlite3* db, std::vector<StoredJob>& jobs, int version = kJobStoreVersion) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, SelectAllFor(version), -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  std::vector<StoredJob> read;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) read.push_back(RowOf(stmt));
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return rc;
  jobs = std::move(read);
  return 0;
}

// Every row and column read once, nothing kept: what finds a damaged page before anything writes.
int ScanRows(sqlite3* db, int version) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, SelectAllFor(version), -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  const int columns = sqlite3_column_count(stmt);
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    for (int column = 0; column < columns; ++column) sqlite3_column_bytes(stmt, column);
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? 0 : rc;
}

// -1 when the version cannot be read; `rc` says why.
int ReadVersion(sqlite3* db, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return -1;
  int version = -1;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    version = sqlite3_column_int(stmt, 0);
    // A row is success here, and ReadJobStore tests `rc` against SQLITE_OK even when it goes on to
    // read no rows.
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return version;
}

// Why a list's version makes no sense, or empty when it does. SQLite's own number starts at 0 and
// this program only ever raises it, so a negative one was never written here, and a file at 0
// that holds tables is not the empty list 0 stands for.
std::string NonsenseVersion(sqlite3* db, int version) {
  std::string reason =
      StrFormat("the list's schema version %d is not one Tarnwick writes", version);
  if (version < 0) return reason;
  if (version > 0) return {};
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) !=
      SQLITE_OK) {
    return {};
  }
  const bool hasTables = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int64(stmt, 0) > 0;
  sqlite3_finalize(stmt);
  return hasTables ? reason : std::string();
}

// A list already on disk is read through a read-only connection before anything writes to it:
// even choosing the journal mode rewrites bytes of the header, and a corrupt list is to be moved
// aside exactly as it was found. True with SQLite's word in `corruption` when it is damaged;
// every other fault is left to the writing connection, which tells it.
bool FoundCorrupt(const std::string& path, int busyMs, std::string& corruption) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return false;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, busyMs);
    const int version = ReadVersion(db, rc);
    if (rc == SQLITE_OK && version >= 1 && version <= kJobStoreVersion) {
      rc = ScanRows(db, version);
    }
  }
  const bool corrupt = IsCorrupt(rc);
  if (corrupt) corruption = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  sqlite3_close_v2(db);
  return corrupt;
}

// A name beside `path` that nothing else has taken: path.corrupt-<time>[-n].
std::string AsideName(const std::string& path) {
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = path + ".corrupt-" + stamp;
  std::string name = base;
  // A second file set aside within the same second gets "-2", the next "-3".
  for (int n = 2; FileExists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

void BindJob(sqlite3_stmt* stmt, const StoredJob& job) {
  sqlite3_bind_text(stmt, 1, job.address.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(stmt, 2, job.mode);
  sqlite3_bind_int(stmt, 3, job.quality);
  sqlite3_bind_text(stmt, 4, job.folder.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 5, job.file.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 6, StoredJobStateName(job.state), -1, SQLITE_STATIC);
  sqlite3_bind_text(stmt, 7, job.reason.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int64(stmt, 8, job.bytes);
  sqlite3_bind_int64(stmt, 9, job.added);
  sqlite3_bind_int64(stmt, 10, job.started);
  sqlite3_bind_int64(stmt, 11, job.ended);
  sqlite3_bind_int(stmt, 12, job.interrupted);
  sqlite3_bind_text(stmt, 13, job.sections.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 14, job.chapters.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(stmt, 15, job.exactCuts);
}

// The list holds addresses with their credentials: only its owner may read it. Group and other
// bits are taken off, nothing is added, so a folder or file made read-only stays read-only. A
// link is left alone (lstat), and so is anything another user owns.
void TakeAwayOthersAccess(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || st.st_uid != ::geteuid()) return;
  if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return;
  if ((st.st_mode & 077) != 0) ::chmod(path.c_str(), st.st_mode & 07700);
}

// The list's own folder is made 0700; the levels above it are made as usual.
void MakePrivateFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(folder.parent_path(), ignored);
  ::mkdir(folder.c_str(), 0700);
  TakeAwayOthersAccess(folder.string());
}

// SQLite makes its file with 0644 less the umask, and the -wal and -shm files with the mode of
// the list itself: the list is made here first, empty (which SQLite reads as a new list) and
// 0600, so all three are the owner's only from their first byte.
void MakePrivateFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
  for (const char* suffix : {"", "-wal", "-shm"}) TakeAwayOthersAccess(path + suffix);
}

}  // namespace

const char* StoredJobStateName(StoredJobState state) {
  return kStateNames[static_cast<int>(state)];
}

bool ParseStoredJobState(const std::string& name, StoredJobState& state) {
  for (size_t i = 0; i < std::size(kStateNames); ++i) {
    if (name == kStateNames[i]) {
      state = static_cast<StoredJobState>(i);
      return true;
    }
  }
  return false;
}

std::string DefaultJobStorePath() { return LocalAppDataFolder() + "/tarnwick/jobs.sqlite"; }

JobStore::~JobStore() {
  Close();
  GiveUpOwnership();
}

bool JobStore::TakeOwnership() {
  // Close-on-exec: a tool started by this window must not keep the list locked after the window
  // is gone. The lock goes with the descriptor, so a killed window frees the list at once.
  const int fd =
      ::open((m_strPath + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    m_nLockFd = fd;
    return true;
  }
  const bool held = errno == EWOULDBLOCK;
  ::close(fd);
  return !held;
}

void JobStore::GiveUpOwnership() {
  if (m_nLockFd >= 0) ::close(m_nLockFd);
  m_nLockFd = -1;
}

void JobStore::Close() {
  if (m_db != nullptr) sqlite3_close_v2(m_db);
  m_db = nullptr;
}

// The file is closed before the callback runs, so a handler that asks OnDisk() already gets false.
void JobStore::Fail(const std::string& text) {
  Close();
  Tell(text);
}

void JobStore::Open(const std::string& path, std::vector<StoredJob>& jobs, FaultHandler onFault,
                    int busyMs) {
  OpenAny(path, &jobs, std::move(onFault), busyMs);
}

void JobStore::OpenUnread(const std::string& path, FaultHandler onFault, int busyMs,
                          const std::string* checked) {
  m_pChecked = checked;
  OpenAny(path, nullptr, std::move(onFault), busyMs);
  m_pChecked = nullptr;
}

bool JobStore::CheckForCorruption(const std::string& path, int busyMs, std::string& corruption) {
  return FoundCorrupt(path, busyMs, corruption);
}

void JobStore::OpenAny(const std::string& path, std::vector<StoredJob>* jobs, FaultHandler onFault,
                       int busyMs) {
  Close();
  m_strPath = path;
  m_onFault = std::move(onFault);
  m_nBusyMs = busyMs;
  GiveUpOwnership();
  MakePrivateFolder(std::filesystem::path(path).parent_path());
  m_bInUseElsewhere = !TakeOwnership();
  if (m_bInUseElsewhere) {
    if (jobs != nullptr) jobs->clear();
    Tell(InUseText());
    return;
  }
  std::string corruption;
  if (OpenFile(jobs, corruption) || corruption.empty()) return;
  // Corrupt: moved aside with its journal, never deleted, and a new list begun.
  const std::string aside = AsideName(path);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    Fail(UnwritableText(path, corruption));
    return;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    if (FileExists(path + suffix)) std::rename((path + suffix).c_str(), (aside + suffix).c_str());
  }
  std::string again;
  if (!OpenFile(jobs, again)) {
    if (!again.empty()) Fail(UnwritableText(path, again));
    return;
  }
  // Told although the new file works: the user should know where the old list went.
  Tell(CorruptText(path, corruption, aside));
}

void JobStore::Tell(const std::string& text) {
  if (m_bFaultTold) return;
  // Set before the call, and not reset by Open, so one object tells at most one fault in its life.
  m_bFaultTold = true;
  if (m_onFault) m_onFault(text);
}

bool JobStore::OpenFile(std::vector<StoredJob>* jobs, std::string& corruption) {
  if (jobs != nullptr) jobs->clear();
  MakePrivateFile(m_strPath);
  if (m_pChecked != nullptr) {
    // Checked by the caller: that finding holds for this file, not for a new one begun after it.
    corruption = *m_pChecked;
    m_pChecked = nullptr;
    if (!corruption.empty()) return false;
  } else if (FoundCorrupt(m_strPath, m_nBusyMs, corruption)) {
    return false;
  }
  int rc = sqlite3_open_v2(m_strPath.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  auto fail = [&](int code) {
    std::string error = m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
    if (jobs != nullptr) jobs->clear();
    if (IsCorrupt(code)) {
      Close();
      corruption = error;
    } else {
      Fail(UnwritableText(m_strPath, error));
    }
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(m_db, m_nBusyMs);
  int version = ReadVersion(m_db, rc);
  if (rc != SQLITE_OK) return fail(rc);
  if (const std::string nonsense = NonsenseVersion(m_db, version); !nonsense.empty()) {
    Fail(UnwritableText(m_strPath, nonsense));
    return false;
  }
  if (version > kJobStoreVersion) {
    Fail(NewerText(m_strPath));
    return false;
  }
  // WAL lets a reader (tarnwick-cli --history) read while the window writes; NORMAL syncs at
  // checkpoints only, which keeps every committed change through a killed process and costs the
  // GUI thread no flush per change.
  if (!Run("PRAGMA journal_mode=WAL") || !Run("PRAGMA synchronous=NORMAL")) {
    return fail(sqlite3_extended_errcode(m_db));
  }
  if (version < kJobStoreVersion) {
    // Another program may migrate at the same moment: the version is read again under the lock.
    if (!Run("BEGIN IMMEDIATE")) return fail(sqlite3_extended_errcode(m_db));
    version = ReadVersion(m_db, rc);
    bool ok = version >= 0;
    for (int step = version; ok && step < kJobStoreVersion; ++step) ok = Run(kMigrations[step]);
    if (ok && version < kJobStoreVersion) {
      ok = Run(("PRAGMA user_version=" + std::to_string(kJobStoreVersion)).c_str());
    }
    if (!ok || !Run("COMMIT")) {
      rc = sqlite3_extended_errcode(m_db);
      sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
      return fail(rc);
    }
  }
  if (jobs == nullptr) return true;
  rc = ReadRows(m_db, *jobs);
  if (rc != 0) return fail(rc);
  return true;
}

bool JobStore::ReadJobs(int64_t afterId, int limit, std::vector<StoredJob>& jobs) {
  if (m_db == nullptr || limit <= 0) return false;
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = std::string(kColumns) + " WHERE id > ? ORDER BY id LIMIT ?";
  int rc = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    Fail(UnwritableText(m_strPath, sqlite3_errmsg(m_db)));
    return false;
  }
  sqlite3_bind_int64(stmt, 1, afterId);
  sqlite3_bind_int(stmt, 2, limit);
  const size_t before = jobs.size();
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) jobs.push_back(RowOf(stmt));
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    Fail(UnwritableText(m_strPath, sqlite3_errmsg(m_db)));
    return false;
  }
  return jobs.size() > before;
}

bool JobStore::HasJobsAfter(int64_t afterId) {
  if (m_db == nullptr) return false;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(m_db, "SELECT 1 FROM jobs WHERE id > ? LIMIT 1", -1, &stmt, nullptr) !=
      SQLITE_OK)
    return false;
  sqlite3_bind_int64(stmt, 1, afterId);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_finalize(stmt);
  return found;
}

bool JobStore::ReadJob(int64_t id, StoredJob& job) {
  if (m_db == nullptr || id <= 0) return false;
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = std::string(kColumns) + " WHERE id = ?";
  if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return false;
  sqlite3_bind_int64(stmt, 1, id);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  if (found) job = RowOf(stmt);
  sqlite3_finalize(stmt);
  return found;
}

std::vector<int64_t> JobStore::JobIdsIn(StoredJobState state) {
  std::vector<int64_t> ids;
  if (m_db == nullptr) return ids;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(m_db, "SELECT id FROM jobs WHERE state = ? ORDER BY id", -1, &stmt,
                         nullptr) != SQLITE_OK)
    return ids;
  sqlite3_bind_text(stmt, 1, StoredJobStateName(state), -1, SQLITE_STATIC);
  while (sqlite3_step(stmt) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(stmt, 0));
  sqlite3_finalize(stmt);
  return ids;
}

bool JobStore::Run(const char* sql) {
  return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void JobStore::Add(StoredJob& job) {
  if (m_db != nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db,
                                "INSERT INTO jobs (address, mode, quality, folder, file, state,"
                                " reason, bytes, added, started, ended, interrupted, sections,"
                                " chapters, exact_cuts)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
      BindJob(stmt, job);
      rc = sqlite3_step(stmt);
      sqlite3_finalize(stmt);
    }
    if (rc == SQLITE_DONE) {
      job.id = sqlite3_last_insert_rowid(m_db);
      return;
    }
    Fail(UnwritableText(m_strPath, sqlite3_errmsg(m_db)));
  }
  job.id = m_nNextMemoryId--;
}

void JobStore::Update(const StoredJob& job) {
  if (m_db == nullptr || job.id <= 0) return;
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(m_db,
                              "UPDATE jobs SET address = ?, mode = ?, quality = ?, folder = ?,"
                              " file = ?, state = ?, reason = ?, bytes = ?, added = ?,"
                              " started = ?, ended = ?, interrupted = ?, sections = ?,"
                              " chapters = ?, exact_cuts = ? WHERE id = ?",
                              -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    BindJob(stmt, job);
    sqlite3_bind_int64(stmt, 16, job.id);
    rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
  }
  if (rc != SQLITE_DONE) Fail(UnwritableText(m_strPath, sqlite3_errmsg(m_db)));
}

// Removing an id that is already gone succeeds quietly, as SQLite counts zero deleted rows as
// done.
void JobStore::Remove(int64_t id) {
  if (m_db == nullptr || id <= 0) return;
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(m_db, "DELETE FROM jobs WHERE id = ?", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_int64(stmt, 1, id);
    rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
  }
  if (rc != SQLITE_DONE) Fail(UnwritableText(m_strPath, sqlite3_errmsg(m_db)));
}

std::vector<StoredFollow> JobStore::Follows() {
  std::vector<StoredFollow> follows;
  if (m_db == nullptr) return follows;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(m_db,
                         "SELECT id, address, mode, quality, folder, since, added, checked, marked,"
                         " status, (SELECT count(*) FROM follow_seen WHERE follow = follows.id)"
                         " FROM follows ORDER BY id",
                         -1, &stmt, nullptr) != SQLITE_OK) {
    return follows;
  }
  auto text = [&](int column) {
    const unsigned char* value = sqlite3_column_text(stmt, column);
    return value != nullptr ? std::string(reinterpret_cast<const char*>(value)) : std::string();
  };
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    StoredFollow follow;
    follow.id = sqlite3_column_int64(stmt, 0);
    follow.address = text(1);
    follow.mode = sqlite3_column_int(stmt, 2);
    follow.quality = sqlite3_column_int(stmt, 3);
    follow.folder = text(4);
    follow.since = sqlite3_column_int64(stmt, 5);
    follow.added = sqlite3_column_int64(stmt, 6);
    follow.checked = sqlite3_column_int64(stmt, 7);
    follow.marked = sqlite3_column_int(stmt, 8) != 0;
    follow.status = text(9);
    follow.seen = sqlite3_column_int(stmt, 10);
    follows.push_back(std::move(follow));
  }
  sqlite3_finalize(stmt);
  return follows;
}

bool JobStore::AddFollow(StoredFollow& follow) {
  if (m_db == nullptr) return false;
  sqlite3_stmt* stmt = nullptr;
  int rc =
      sqlite3_prepare_v2(m_db,
                         "INSERT OR IGNORE INTO follows (address, mode, quality, folder, since,"
                         " added) VALUES (?, ?, ?, ?, ?, ?)",
                         -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return false;
  sqlite3_bind_text(stmt, 1, follow.address.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(stmt, 2, follow.mode);
  sqlite3_bind_int(stmt, 3, follow.quality);
  sqlite3_bind_text(stmt, 4, follow.folder.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int64(stmt, 5, follow.since);
  sqlite3_bind_int64(stmt, 6, follow.added);
  rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE || sqlite3_changes(m_db) != 1) return false;
  follow.id = sqlite3_last_insert_rowid(m_db);
  return true;
}

bool JobStore::UpdateFollow(const StoredFollow& follow) {
  if (m_db == nullptr || follow.id <= 0) return false;
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(m_db,
                              "UPDATE follows SET checked = ?, marked = ?, status = ? WHERE id = ?",
                              -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return false;
  sqlite3_bind_int64(stmt, 1, follow.checked);
  sqlite3_bind_int(stmt, 2, follow.marked ? 1 : 0);
  sqlite3_bind_text(stmt, 3, follow.status.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int64(stmt, 4, follow.id);
  rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE;
}

bool JobStore::RemoveFollow(const std::string& address) {
  if (m_db == nullptr || !Run("BEGIN IMMEDIATE")) return false;
  sqlite3_stmt* stmt = nullptr;
  bool removed = false;
  if (sqlite3_prepare_v2(m_db,
                         "DELETE FROM follow_seen WHERE follow IN"
                         " (SELECT id FROM follows WHERE address = ?1)",
                         -1, &stmt, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, address.c_str(), -1, SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_finalize(stmt);
    if (ok && sqlite3_prepare_v2(m_db, "DELETE FROM follows WHERE address = ?1", -1, &stmt,
                                 nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, address.c_str(), -1, SQLITE_TRANSIENT);
      removed = sqlite3_step(stmt) == SQLITE_DONE && sqlite3_changes(m_db) == 1;
      sqlite3_finalize(stmt);
    }
  }
  if (!Run(removed ? "COMMIT" : "ROLLBACK")) return false;
  return removed;
}

bool JobStore::FollowHasSeen(int64_t followId, const std::string& key) {
  if (m_db == nullptr) return false;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(m_db, "SELECT 1 FROM follow_seen WHERE follow = ? AND entry = ?", -1,
                         &stmt, nullptr) != SQLITE_OK) {
    return false;
  }
  sqlite3_bind_int64(stmt, 1, followId);
  sqlite3_bind_text(stmt, 2, key.c_str(), -1, SQLITE_TRANSIENT);
  const bool seen = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_finalize(stmt);
  return seen;
}

bool JobStore::MarkFollowSeen(int64_t followId, const std::string& key) {
  if (m_db == nullptr) return false;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(m_db, "INSERT OR IGNORE INTO follow_seen (follow, entry) VALUES (?, ?)",
                         -1, &stmt, nullptr) != SQLITE_OK) {
    return false;
  }
  sqlite3_bind_int64(stmt, 1, followId);
  sqlite3_bind_text(stmt, 2, key.c_str(), -1, SQLITE_TRANSIENT);
  const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
  sqlite3_finalize(stmt);
  return ok;
}

bool ReadJobStore(const std::string& path, std::vector<StoredJob>& jobs, std::string& error) {
  jobs.clear();
  if (!FileExists(path)) return true;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, 2000);
    int version = ReadVersion(db, rc);
    if (version > kJobStoreVersion) {
      sqlite3_close_v2(db);
      error = "the list was written by a newer version of Tarnwick";
      return false;
    }
    if (const std::string nonsense = rc == SQLITE_OK ? NonsenseVersion(db, version) : "";
        !nonsense.empty()) {
      sqlite3_close_v2(db);
      error = nonsense;
      return false;
    }
    // A file never written to has no table yet: an empty list.
    if (version >= 1) rc = ReadRows(db, jobs, version);
  }
  if (rc != SQLITE_OK) error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  sqlite3_close_v2(db);
  return rc == SQLITE_OK;
}

}  // namespace tw
