// The download list's file: what survives a reopen, and every fault that must leave the program
// running with its list in memory (a real SQLite file each time).
#include "store/job_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "support/temp_dir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// The id is not set here: Add writes it into the job passed in, so the tests hand over a named
// variable and read the id from it afterwards.
StoredJob MakeJob(const std::string& address, StoredJobState state = StoredJobState::kQueued) {
  StoredJob job;
  job.address = address;
  job.mode = 0;
  job.quality = 3;
  job.folder = "/videos";
  job.state = state;
  job.added = 1700000000;
  return job;
}

// Runs one statement on its own connection; fails the test on an error.
void Exec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // ASSERT_EQ leaves only this function, so a test that calls it runs on after a failed open.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // sqlite3_exec runs the statements of the string in turn, so a caller may pass several separated
  // by semicolons. EXPECT rather than ASSERT, so that the error text and the connection are still
  // released.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Gives "ok" for a sound file and the joined problem texts otherwise. If the check cannot run at
// all the string stays empty, which also differs from "ok". Opening read-only keeps the check from
// creating a missing file.
std::string IntegrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::string result;
  sqlite3_exec(
      db, "PRAGMA integrity_check",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += values[0] ? values[0] : "";
        // Any value but 0 would make sqlite3_exec stop before the remaining rows.
        return 0;
      },
      &result, nullptr);
  sqlite3_close(db);
  return result;
}

TEST(JobStoreTest, EveryFieldAndEveryChangeSurvivesAReopen) {
  TempDir dir;
  // The two folders in between do not exist yet, so Open has to make them.
  const std::string path = dir / "data/tarnwick/jobs.sqlite";
  std::vector<StoredJob> jobs;
  std::vector<std::string> faults;
  auto told = [&](const std::string& text) { faults.push_back(text); };
  int64_t keptId = 0;
  {
    // This scope destroys the first store before the second opens the file, so what is compared
    // below has come from disk.
    JobStore store;
    store.Open(path, jobs, told);
    EXPECT_TRUE(jobs.empty());
    StoredJob kept = MakeJob("http://127.0.0.1/a");
    StoredJob removed = MakeJob("http://127.0.0.1/b");
    store.Add(kept);
    store.Add(removed);
    EXPECT_GT(kept.id, 0);
    EXPECT_GT(removed.id, kept.id);
    // Update is given new values for these fields only; address, mode, quality, folder and the
    // added time must come back as Add wrote them.
    kept.state = StoredJobState::kFailed;
    kept.file = "/videos/a.mp4";
    kept.reason = "The requested URL returned error: 404";
    kept.bytes = 1234;
    kept.started = 1700000001;
    kept.ended = 1700000002;
    store.Update(kept);
    store.Remove(removed.id);
    keptId = kept.id;
  }
  JobStore again;
  again.Open(path, jobs, told);
  // An ASSERT, because jobs[0] is read next. One row also proves that the removed job is gone.
  ASSERT_EQ(jobs.size(), 1u);
  const StoredJob& job = jobs[0];
  EXPECT_EQ(job.id, keptId);
  EXPECT_EQ(job.address, "http://127.0.0.1/a");
  EXPECT_EQ(job.mode, 0);
  EXPECT_EQ(job.quality, 3);
  EXPECT_EQ(job.folder, "/videos");
  EXPECT_EQ(job.file, "/videos/a.mp4");
  EXPECT_EQ(job.state, StoredJobState::kFailed);
  EXPECT_EQ(job.reason, "The requested URL returned error: 404");
  EXPECT_EQ(job.bytes, 1234);
  EXPECT_EQ(job.added, 1700000000);
  EXPECT_EQ(job.started, 1700000001);
  EXPECT_EQ(job.ended, 1700000002);
  EXPECT_TRUE(faults.empty());

  std::vector<StoredJob> read;
  std::string error;
  // Reads the file while `again` still has it open.
  EXPECT_TRUE(ReadJobStore(path, read, error)) << error;
  EXPECT_EQ(read.size(), 1u);
}

// The window owns the list, but another program may still write it at the same moment (an older
// build without the owner's lock, or a tool run by hand): every row of both survives.
TEST(JobStoreTest, TwoProgramsWritingOneFileKeepEveryRowAndAWholeFile) {
  TempDir dir;
  const std::string path = dir / "jobs.sqlite";
  std::vector<StoredJob> jobs;
  std::vector<std::string> faults;
  auto told = [&](const std::string& text) { faults.push_back(text); };
  JobStore first;
  first.Open(path, jobs, told);
  sqlite3* second = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &second), SQLITE_OK);
  sqlite3_busy_timeout(second, 5000);
  for (int i = 0; i < 50; ++i) {
    StoredJob a = MakeJob("http://127.0.0.1/first/" + std::to_string(i));
    first.Add(a);
    const std::string insert =
        "INSERT INTO jobs (address, mode, quality, folder, state) VALUES "
        "('http://127.0.0.1/second/" +
        std::to_string(i) + "', 0, 3, '/videos', 'queued')";
    EXPECT_EQ(sqlite3_exec(second, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(second);
    a.state = StoredJobState::kDone;
    first.Update(a);
  }
  sqlite3_close(second);
  EXPECT_TRUE(faults.empty());
  std::string error;
  ASSERT_TRUE(ReadJobStore(path, jobs, error)) << error;
  EXPECT_EQ(jobs.size(), 100u);
  EXPECT_EQ(IntegrityOf(path), "ok");
}

// Two windows of one user on one list (say a desktop and an ssh session, each with its own
// single-instance socket): the first owns it; the second reads none of its rows, so it cannot
// start again what the first runs, writes none, and says why once. The list is free again as
// soon as its owner is gone.
TEST(JobStoreTest, ASecondStoreOnAnOwnedListKeepsItsListInMemory) {
  TempDir dir;
  const std::string path = dir / "jobs.sqlite";
  std::vector<StoredJob> jobs;
  std::vector<std::string> firstFaults, secondFaults;
  auto first = std::make_unique<JobStore>();
  first->Open(path, jobs, [&](const std::string& text) { firstFaults.push_back(text); });
  StoredJob running = MakeJob("http://127.0.0.1/running", StoredJobState::kRunning);
  first->Add(running);
  ASSERT_GT(running.id, 0);

  JobStore second;
  second.Open(path, jobs, [&](const std::string& text) { secondFaults.push_back(text); });
  EXPECT_TRUE(jobs.empty()) << "the second store restored the owner's rows";
  EXPECT_FALSE(second.OnDisk());
  EXPECT_TRUE(second.InUseElsewhere());
  ASSERT_EQ(secondFaults.size(), 1u);
  EXPECT_NE(secondFaults[0].find("in use by another Tarnwick window"), std::string::npos)
      << secondFaults[0];
  StoredJob own = MakeJob("http://127.0.0.1/second");
  second.Add(own);
  EXPECT_LT(own.id, 0);
  StoredJob changed = running;
  changed.state = StoredJobState::kStopped;
  second.Update(changed);
  second.Remove(running.id);
  EXPECT_EQ(secondFaults.size(), 1u);

  std::string error;
  ASSERT_TRUE(ReadJobStore(path, jobs, error)) << error;
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].state, StoredJobState::kRunning);
  EXPECT_TRUE(firstFaults.empty());
  EXPECT_FALSE(first->InUseElsewhere());

  first.reset();
  JobStore third;
  std::vector<std::string> thirdFaults;
  third.Open(path, jobs, [&](const std::string& text) { thirdFaults.push_back(text); });
  EXPECT_TRUE(thirdFaults.empty());
  EXPECT_TRUE(third.OnDisk());
  EXPECT_EQ(jobs.size(), 1u);
}

// The list holds addresses with their credentials: whatever the umask, a new list and its
// journal are the owner's only, in a folder only the owner can enter, and a list an older build
// left readable to everyone is taken back. A read-only list stays read-only.
TEST(JobStoreTest, TheListAndItsJournalAreTheOwnersOnly) {
  struct Case {
    const char* name;
    mode_t folderBefore;  // 0: the folder does not exist yet
    mode_t fileBefore;    // 0: no list yet
    mode_t folderAfter;
    mode_t fileAfter;
  };
  const Case cases[] = {
      {"a new list in a new folder", 0, 0, 0700, 0600},
      {"a new list in a folder everyone may read", 0755, 0, 0700, 0600},
      {"a list an older build left readable", 0755, 0644, 0700, 0600},
      {"a list made read-only", 0700, 0444, 0700, 0400},
  };
  const mode_t umaskBefore = ::umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path folder = fs::path(dir / "data") / "tarnwick";
    const std::string path = (folder / "jobs.sqlite").string();
    if (c.folderBefore != 0) {
      fs::create_directories(folder);
      ::chmod(folder.c_str(), c.folderBefore);
    }
    if (c.fileBefore != 0) {
      std::vector<StoredJob> none;
      {
        JobStore older;
        older.Open(path, none, [](const std::string&) {});
      }
      ::chmod(path.c_str(), c.fileBefore);
      for (const char* suffix : {"-wal", "-shm"}) ::chmod((path + suffix).c_str(), c.fileBefore);
    }
    std::vector<StoredJob> jobs;
    JobStore store;
    store.Open(path, jobs, [](const std::string&) {});
    StoredJob job = MakeJob("http://user:secret@127.0.0.1/clip");
    store.Add(job);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.folderAfter);
    // While the store is open SQLite keeps its journal and shared memory beside the list.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      SCOPED_TRACE(std::string("jobs.sqlite") + suffix);
      if (c.fileAfter == 0400 && *suffix != '\0') continue;  // a read-only list has no journal
      ASSERT_EQ(::stat((path + suffix).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, c.fileAfter);
    }
  }
  ::umask(umaskBefore);
}

// Each fault: the store opens with what it could read, tells once, keeps going in memory (ids
// below zero) and never removes the user's file.
struct FaultCase {
  const char* name;
  std::function<void(const std::string& path)> prepare;               // before the store opens
  std::function<void(JobStore& store, const std::string& path)> act;  // after it opened
  // Also selects a check: the cases with "was moved to" must leave one renamed file in the folder.
  const char* toldWords;                                              // a part of the text told
  // Also decides the id expected for a job added after the fault: above zero when true.
  bool onDiskAfter;  // changes still reach a file afterwards
};

TEST(JobStoreTest, FaultsAreToldOnceAndTheListGoesOnInMemory) {
  auto noAction = [](JobStore&, const std::string&) {};
  auto addMany = [](JobStore& store, const std::string&) {
    for (int i = 0; i < 200; ++i) {
      StoredJob job = MakeJob("http://127.0.0.1/" + std::string(4000, 'x') + std::to_string(i));
      store.Add(job);
    }
  };
  const FaultCase cases[] = {
      {"corrupt: not a database at all",
       [](const std::string& path) { test::WriteFileBytes(path, std::string(8192, 'z')); },
       noAction, "was moved to", true},
      {"corrupt: a database whose pages were overwritten",
       [](const std::string& path) {
         Exec(path, "PRAGMA page_size=1024; CREATE TABLE t(x); INSERT INTO t VALUES (1);");
         std::string bytes = test::ReadFileBytes(path);
         bytes.replace(100, bytes.size() - 100, std::string(bytes.size() - 100, '\xff'));
         test::WriteFileBytes(path, bytes);
       },
       noAction, "was moved to", true},
      {"newer schema",
       [](const std::string& path) {
         Exec(path, "CREATE TABLE jobs(id INTEGER PRIMARY KEY); PRAGMA user_version=99;");
       },
       noAction, "newer version", false},
      {"a schema version this program never writes",
       [](const std::string& path) {
         Exec(path, "CREATE TABLE jobs(id INTEGER PRIMARY KEY); PRAGMA user_version=-3;");
       },
       noAction, "schema version -3", false},
      {"folder cannot be made (a file stands in its place)",
       [](const std::string& path) {
         fs::remove(fs::path(path).parent_path());
         test::WriteFileBytes(fs::path(path).parent_path().string(), "a file");
       },
       noAction, "cannot be written", false},
      {"a folder stands at the file's name",
       [](const std::string& path) { fs::create_directories(path); }, noAction, "cannot be written",
       false},
      {"full disk (file size limit)", [](const std::string&) {},
       [&](JobStore& store, const std::string& path) {
         // The process may not grow a file beyond a little more than the store is now.
         struct rlimit old {};
         getrlimit(RLIMIT_FSIZE, &old);
         struct rlimit small = old;
         small.rlim_cur = fs::file_size(path) + 64 * 1024;
         auto oldHandler = signal(SIGXFSZ, SIG_IGN);
         setrlimit(RLIMIT_FSIZE, &small);
         addMany(store, path);
         setrlimit(RLIMIT_FSIZE, &old);
         signal(SIGXFSZ, oldHandler);
       },
       "cannot be written", false},
      {"locked by another program that never lets go", [](const std::string&) {},
       [](JobStore& store, const std::string& path) {
         sqlite3* other = nullptr;
         ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
         ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
         StoredJob job = MakeJob("http://127.0.0.1/locked");
         store.Add(job);
         store.Add(job);
         sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
         sqlite3_close(other);
       },
       "locked", false},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir / "data/tarnwick/jobs.sqlite";
    fs::create_directories(fs::path(path).parent_path());
    c.prepare(path);
    std::vector<std::string> faults;
    std::vector<StoredJob> jobs;
    JobStore store;
    store.Open(
        path, jobs, [&](const std::string& text) { faults.push_back(text); }, 50);
    c.act(store, path);
    StoredJob later = MakeJob("http://127.0.0.1/later");
    store.Add(later);
    store.Update(later);
    store.Remove(later.id);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(c.toldWords), std::string::npos) << faults[0];
    EXPECT_EQ(store.OnDisk(), c.onDiskAfter);
    EXPECT_EQ(later.id > 0, c.onDiskAfter);
    // A corrupt file is moved aside, never deleted; any other stays where it was.
    if (std::string(c.toldWords) == "was moved to") {
      size_t aside = 0;
      for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        aside += entry.path().filename().string().rfind("jobs.sqlite.corrupt-", 0) == 0;
      }
      EXPECT_EQ(aside, 1u);
    }
    if (fs::is_regular_file(path)) {
      EXPECT_EQ(IntegrityOf(path), "ok");
    }
  }
}

// A damaged list is looked at without writing a byte, so the copy moved aside is the file exactly
// as it was found: what a later repair or a bug report starts from. Each row builds a list with
// rows in the journal mode SQLite starts with (whose header the write-ahead mode would change)
// and then damages it.
TEST(JobStoreTest, ACorruptListIsMovedAsideByteForByte) {
  struct Row {
    const char* name;
    size_t damageFrom;  // the first byte overwritten
    size_t damageLength;
  };
  // Pages of 1024 bytes: page 1 holds the header and the schema, page 2 is the table's root.
  const Row rows[] = {
      {"the table's root page", 1024, 1024},
      {"a page of rows far into the file", 4096, 512},
      {"everything after the header", 100, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TempDir dir;
    const std::string path = dir / "jobs.sqlite";
    std::string sql =
        "PRAGMA page_size=1024; CREATE TABLE jobs (id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " address TEXT NOT NULL, mode INTEGER NOT NULL, quality INTEGER NOT NULL,"
        " folder TEXT NOT NULL, file TEXT NOT NULL DEFAULT '', state TEXT NOT NULL,"
        " reason TEXT NOT NULL DEFAULT '', bytes INTEGER NOT NULL DEFAULT 0,"
        " added INTEGER NOT NULL DEFAULT 0, started INTEGER NOT NULL DEFAULT 0,"
        " ended INTEGER NOT NULL DEFAULT 0, interrupted INTEGER NOT NULL DEFAULT 0,"
        " sections TEXT NOT NULL DEFAULT '', chapters TEXT NOT NULL DEFAULT '',"
        " exact_cuts INTEGER NOT NULL DEFAULT 0);";
    for (int i = 0; i < 40; ++i) {
      sql += "INSERT INTO jobs (address, mode, quality, folder, state) VALUES ('http://127.0.0.1/" +
             std::string(200, 'a') + std::to_string(i) + "', 1, 2, '/videos', 'done');";
    }
    sql += "PRAGMA user_version=" + std::to_string(kJobStoreVersion) + ";";
    Exec(path, sql);
    std::string bytes = test::ReadFileBytes(path);
    ASSERT_GT(bytes.size(), r.damageFrom + r.damageLength);
    const size_t length = r.damageLength != 0 ? r.damageLength : bytes.size() - r.damageFrom;
    bytes.replace(r.damageFrom, length, std::string(length, '\xa5'));
    test::WriteFileBytes(path, bytes);

    std::vector<std::string> faults;
    std::vector<StoredJob> jobs;
    JobStore store;
    store.Open(path, jobs, [&](const std::string& text) { faults.push_back(text); });
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("was moved to"), std::string::npos) << faults[0];
    EXPECT_TRUE(store.OnDisk());
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("jobs.sqlite.corrupt-", 0) == 0) aside.push_back(entry.path().string());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(test::ReadFileBytes(aside[0]) == bytes) << "the moved file was changed";
  }
}

// A list of the first version, with rows, is read by --history as it is and migrated by the
// window; the count of runs that died under a job survives a reopen from then on.
TEST(JobStoreTest, AFirstVersionListKeepsItsRowsAndLearnsTheInterruptedCount) {
  TempDir dir;
  const std::string path = dir / "jobs.sqlite";
  Exec(path,
       "CREATE TABLE jobs (id INTEGER PRIMARY KEY AUTOINCREMENT, address TEXT NOT NULL,"
       " mode INTEGER NOT NULL, quality INTEGER NOT NULL, folder TEXT NOT NULL,"
       " file TEXT NOT NULL DEFAULT '', state TEXT NOT NULL, reason TEXT NOT NULL DEFAULT '',"
       " bytes INTEGER NOT NULL DEFAULT 0, added INTEGER NOT NULL DEFAULT 0,"
       " started INTEGER NOT NULL DEFAULT 0, ended INTEGER NOT NULL DEFAULT 0);"
       " INSERT INTO jobs (address, mode, quality, folder, state)"
       " VALUES ('http://127.0.0.1/v', 1, 2, '/videos', 'running');"
       " PRAGMA user_version=1;");
  std::vector<StoredJob> jobs;
  std::string error;
  ASSERT_TRUE(ReadJobStore(path, jobs, error)) << error;
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].interrupted, 0);
  {
    JobStore store;
    std::vector<std::string> faults;
    store.Open(path, jobs, [&](const std::string& text) { faults.push_back(text); });
    EXPECT_TRUE(faults.empty());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].address, "http://127.0.0.1/v");
    EXPECT_EQ(jobs[0].state, StoredJobState::kRunning);
    jobs[0].interrupted = 1;
    store.Update(jobs[0]);
  }
  ASSERT_TRUE(ReadJobStore(path, jobs, error)) << error;
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].interrupted, 1);
}

// A list of the second version reads as whole-video jobs, by --history as it is and by the
// window after its step; from then on a job's part (spans, chapters, exact cuts) survives a
// reopen, and so does taking it away again.
TEST(JobStoreTest, ASecondVersionListLearnsThePartAndKeepsIt) {
  TempDir dir;
  const std::string path = dir / "jobs.sqlite";
  Exec(path,
       "CREATE TABLE jobs (id INTEGER PRIMARY KEY AUTOINCREMENT, address TEXT NOT NULL,"
       " mode INTEGER NOT NULL, quality INTEGER NOT NULL, folder TEXT NOT NULL,"
       " file TEXT NOT NULL DEFAULT '', state TEXT NOT NULL, reason TEXT NOT NULL DEFAULT '',"
       " bytes INTEGER NOT NULL DEFAULT 0, added INTEGER NOT NULL DEFAULT 0,"
       " started INTEGER NOT NULL DEFAULT 0, ended INTEGER NOT NULL DEFAULT 0,"
       " interrupted INTEGER NOT NULL DEFAULT 0);"
       " INSERT INTO jobs (address, mode, quality, folder, state, interrupted)"
       " VALUES ('http://127.0.0.1/v', 1, 2, '/videos', 'failed', 2);"
       " PRAGMA user_version=2;");
  std::vector<StoredJob> jobs;
  std::string error;
  ASSERT_TRUE(ReadJobStore(path, jobs, error)) << error;
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].interrupted, 2);
  EXPECT_TRUE(jobs[0].sections.empty());
  EXPECT_TRUE(jobs[0].chapters.empty());
  EXPECT_EQ(jobs[0].exactCuts, 0);
  StoredJob added = MakeJob("http://127.0.0.1/w");
  {
    JobStore store;
    std::vector<std::string> faults;
    store.Open(path, jobs, [&](const std::string& text) { faults.push_back(text); });
    EXPECT_TRUE(faults.empty());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].interrupted, 2);
    jobs[0].sections = "2:00-2:30,1:00:00-1:00:30.5";
    jobs[0].exactCuts = 1;
    store.Update(jobs[0]);
    added.chapters = "^(Intro|Outro \\d+)$";
    store.Add(added);
  }
  ASSERT_TRUE(ReadJobStore(path, jobs, error)) << error;
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[0].sections, "2:00-2:30,1:00:00-1:00:30.5");
  EXPECT_TRUE(jobs[0].chapters.empty());
  EXPECT_EQ(jobs[0].exactCuts, 1);
  EXPECT_TRUE(jobs[1].sections.empty());
  EXPECT_EQ(jobs[1].chapters, added.chapters);
  EXPECT_EQ(jobs[1].exactCuts, 0);
  {
    JobStore store;
    store.Open(path, jobs, [](const std::string&) {});
    jobs[0].sections.clear();
    jobs[0].exactCuts = 0;
    store.Update(jobs[0]);
  }
  ASSERT_TRUE(ReadJobStore(path, jobs, error)) << error;
  EXPECT_TRUE(jobs[0].sections.empty());
  EXPECT_EQ(jobs[0].exactCuts, 0);
}

TEST(JobStoreTest, AnOlderFileIsMigratedAndAFileFromANewerVersionIsLeftAlone) {
  TempDir dir;
  const std::string path = dir / "jobs.sqlite";
  // An empty file is version 0: it gets the whole schema.
  test::WriteFileBytes(path, "");
  std::vector<StoredJob> jobs;
  std::vector<std::string> faults;
  JobStore store;
  store.Open(path, jobs, [&](const std::string& text) { faults.push_back(text); });
  EXPECT_TRUE(faults.empty());
  EXPECT_TRUE(store.OnDisk());
  StoredJob job = MakeJob("http://127.0.0.1/v");
  store.Add(job);
  EXPECT_GT(job.id, 0);

  Exec(path, "PRAGMA user_version=" + std::to_string(kJobStoreVersion + 1));
  std::string error;
  EXPECT_FALSE(ReadJobStore(path, jobs, error));
  EXPECT_NE(error.find("newer version"), std::string::npos);
  JobStore newer;
  newer.Open(path, jobs, [&](const std::string& text) { faults.push_back(text); });
  EXPECT_FALSE(newer.OnDisk());
  EXPECT_EQ(faults.size(), 1u);
}

}  // namespace
}  // namespace tw
