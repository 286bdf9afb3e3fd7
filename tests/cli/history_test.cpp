// tarnwick-cli --history: the desktop program's download list as lines or JSON, read as it is
// and never changed.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "store/job_store.h"
#include "support/cli_runner.h"
#include "support/job_list.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

TEST(CliHistory, PrintsTheListAsItStandsAndChangesNothing) {
  test::TempDir home;
  const std::string data = home / "data";
  const std::string path = data + "/tarnwick/jobs.sqlite";
  {
    StoredJob done;
    done.address = "http://127.0.0.1:9/watch?v=1";
    done.folder = "/videos";
    done.file = "/videos/Harbour\tat Dawn.mp4";  // a tab must not split the line
    done.state = StoredJobState::kDone;
    done.bytes = 4096;
    StoredJob failed = done;
    failed.address = "http://u:s3cret@127.0.0.1:9/watch?v=2";  // kept whole for a retry
    failed.file.clear();
    failed.state = StoredJobState::kFailed;
    failed.reason = "The requested URL returned error: 404";
    std::vector<StoredJob> jobs = {done, failed};
    test::WriteJobList(path, jobs);
  }
  const std::string before = test::ReadFileBytes(path);
  const std::map<std::string, std::string> env = {{"HOME", home.path()}, {"XDG_DATA_HOME", data}};
  auto run = [](std::vector<std::string> args, std::map<std::string, std::string> vars) {
    test::CliCall call;
    call.program = TARNWICK_CLI_PATH;
    call.args = std::move(args);
    call.env = std::move(vars);
    return test::RunCli(call);
  };

  test::CliResult lines = run({"--history"}, env);
  EXPECT_EQ(lines.status, 0) << lines.err;
  EXPECT_EQ(
      test::Lines(lines.out),
      (std::vector<std::string>{
          "1\tdone\thttp://127.0.0.1:9/watch?v=1\t/videos/Harbour?at Dawn.mp4\t",
          "2\tfailed\thttp://u:***@127.0.0.1:9/watch?v=2\t\tThe requested URL returned error: "
          "404",
      }));

  test::CliResult json = run({"--history", "--json"}, env);
  EXPECT_EQ(json.status, 0) << json.err;
  const std::vector<std::string> objects = test::Lines(json.out);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_NE(objects[0].find("\"state\":\"done\""), std::string::npos) << objects[0];
  EXPECT_NE(objects[0].find("\"file\":\"/videos/Harbour\\tat Dawn.mp4\""), std::string::npos)
      << objects[0];
  EXPECT_NE(objects[0].find("\"bytes\":4096"), std::string::npos);
  EXPECT_NE(objects[1].find("\"reason\":\"The requested URL returned error: 404\""),
            std::string::npos);
  EXPECT_NE(objects[1].find("\"url\":\"http://u:***@127.0.0.1:9/watch?v=2\""), std::string::npos)
      << objects[1];
  EXPECT_EQ(json.out.find("s3cret"), std::string::npos) << json.out;
  EXPECT_EQ(test::ReadFileBytes(path), before) << "read only";

  // No list yet is an empty list; an address beside --history is a usage error.
  test::CliResult empty =
      run({"--history"}, {{"HOME", home.path()}, {"XDG_DATA_HOME", home / "none"}});
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(run({"--history", "http://127.0.0.1:9/"}, env).status, 2);
}

// A list whose schema version this program never writes cannot be told apart from another
// program's file: --history says so and fails rather than print an empty list. An empty file is
// the list SQLite begins with, and reads as empty.
TEST(CliHistory, AListWithAVersionNeverWrittenIsAFailureWithItsReason) {
  struct Row {
    const char* name;
    const char* version;
    bool withRows;
    int status;
  };
  const Row rows[] = {
      {"rows at version 0", "0", true, 1},
      {"rows at a negative version", "-3", true, 1},
      {"no rows at a negative version", "-1", false, 1},
      {"a file never written to", "0", false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::TempDir home;
    const std::string data = home / "data";
    const std::string path = data + "/tarnwick/jobs.sqlite";
    {
      StoredJob done;
      done.address = "http://127.0.0.1:9/watch?v=1";
      done.folder = "/videos";
      done.state = StoredJobState::kDone;
      test::WriteJobList(path, done);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::string sql = std::string("PRAGMA user_version=") + r.version + ";";
    if (!r.withRows) sql += "DELETE FROM jobs;";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    if (r.status == 0) {
      for (const char* suffix : {"-wal", "-shm"}) std::remove((path + suffix).c_str());
      test::WriteFileBytes(path, "");
    }

    test::CliCall call;
    call.program = TARNWICK_CLI_PATH;
    call.args = {"--history"};
    call.env = {{"HOME", home.path()}, {"XDG_DATA_HOME", data}};
    const test::CliResult result = test::RunCli(call);
    EXPECT_EQ(result.status, r.status) << result.err;
    EXPECT_EQ(result.out, "");
    if (r.status != 0) {
      EXPECT_NE(result.err.find(path), std::string::npos) << result.err;
      EXPECT_NE(result.err.find(std::string("schema version ") + r.version), std::string::npos)
          << result.err;
    }
  }
}

}  // namespace
}  // namespace tw
