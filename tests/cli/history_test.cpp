// tarnwick-cli --history: the desktop program's download list as lines or JSON, read as it is
// and never changed.

#include <gtest/gtest.h>

#include "store/job_store.h"
#include "support/cli_runner.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// The checks go through the built program rather than the store: the list is written with
// JobStore, then each --history run is compared with what was stored.
TEST(CliHistory, PrintsTheListAsItStandsAndChangesNothing) {
  test::TempDir home;
  const std::string data = home / "data";
  const std::string path = data + "/tarnwick/jobs.sqlite";
  {
    // The store lives only in this block, so it is destroyed before the file's bytes are taken as
    // the reference for the read-only check.
    JobStore store;
    std::vector<StoredJob> none;
    store.Open(path, none, nullptr);
    StoredJob done;
    done.address = "http://127.0.0.1:9/watch?v=1";
    done.folder = "/videos";
    done.file = "/videos/Harbour\tat Dawn.mp4";  // a tab must not split the line
    done.state = StoredJobState::kDone;
    done.bytes = 4096;
    store.Add(done);
    // Copying keeps the folder and the 4096 bytes; only address, file, state and reason differ.
    // The cleared file makes the fourth column empty.
    StoredJob failed = done;
    failed.address = "http://127.0.0.1:9/watch?v=2";
    failed.file.clear();
    failed.state = StoredJobState::kFailed;
    failed.reason = "The requested URL returned error: 404";
    store.Add(failed);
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
  // Five tab-separated fields: number, state, address, file, reason. Empty fields keep their tabs,
  // so the first line ends in one and the second has two in a row.
  EXPECT_EQ(test::Lines(lines.out),
            (std::vector<std::string>{
                "1\tdone\thttp://127.0.0.1:9/watch?v=1\t/videos/Harbour?at Dawn.mp4\t",
                "2\tfailed\thttp://127.0.0.1:9/watch?v=2\t\tThe requested URL returned error: 404",
            }));

  test::CliResult json = run({"--history", "--json"}, env);
  EXPECT_EQ(json.status, 0) << json.err;
  const std::vector<std::string> objects = test::Lines(json.out);
  // Fatal on a mismatch, because the checks below index both objects.
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_NE(objects[0].find("\"state\":\"done\""), std::string::npos) << objects[0];
  // JSON escapes the tab as a backslash and a t, so the name survives whole where the line form
  // shows a question mark.
  EXPECT_NE(objects[0].find("\"file\":\"/videos/Harbour\\tat Dawn.mp4\""), std::string::npos)
      << objects[0];
  EXPECT_NE(objects[0].find("\"bytes\":4096"), std::string::npos);
  EXPECT_NE(objects[1].find("\"reason\":\"The requested URL returned error: 404\""),
            std::string::npos);
  // Compared after both runs, so it covers the line form and the JSON form.
  EXPECT_EQ(test::ReadFileBytes(path), before) << "read only";

  // No list yet is an empty list; an address beside --history is a usage error.
  test::CliResult empty =
      run({"--history"}, {{"HOME", home.path()}, {"XDG_DATA_HOME", home / "none"}});
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "");
  EXPECT_EQ(run({"--history", "http://127.0.0.1:9/"}, env).status, 2);
}

}  // namespace
}  // namespace tw
