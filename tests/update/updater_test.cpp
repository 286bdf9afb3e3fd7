/*
 * Runs UpdaterThread against a loopback server that offers a program and its signature, and checks
 * when the program is fetched, run, kept or deleted. The fixture publishes a correctly signed
 * shell script, and each test then changes the published pair, the copy on disk or the program
 * folder. The script leaves a record in the folder it runs in, so the tests tell a run from a
 * refusal by that file, and a download from a reuse by the fetch counter.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "update/update_test_env.h"
#include "update/update_threads.h"

namespace tw::test {
namespace {

// The updater stand-in writes down how it was started: its path, its arguments, its folder.
const std::string kUpdater =
    "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" \"$(pwd)\" > updater-ran\n";

class UpdaterTest : public UpdateTest {
 protected:
  void SetUp() override {
    UpdateTest::SetUp();
    Publish(kUpdater, m_signer.Sign(kUpdater));
    m_server.server().Get("/download/updates/update",
                          [this](const httplib::Request&, httplib::Response& res) {
                            // Counts requests for the program only; fetching the signature leaves
                            // the number alone.
                            ++m_programFetches;
                            std::lock_guard<std::mutex> lock(m_lock);
                            res.set_content(m_program, "application/octet-stream");
                          });
    m_server.server().Get("/download/updates/update.minisig",
                          [this](const httplib::Request&, httplib::Response& res) {
                            std::lock_guard<std::mutex> lock(m_lock);
                            res.status = m_signatureStatus;
                            res.set_content(m_signature, "text/plain");
                          });
    m_server.Start();
    PointPublisherAt(m_server.Base());
  }

  void Publish(const std::string& program, const std::string& signature, int signatureStatus = 200) {
    // The handlers run on the server's own threads, so the pair and its status change under the
    // lock they read with. Program and signature are still two requests: publish between runs, not
    // during one.
    std::lock_guard<std::mutex> lock(m_lock);
    m_program = program;
    m_signature = signature;
    m_signatureStatus = signatureStatus;
  }

  std::string Ran() { return ReadFileBytes(m_appDir / "updater-ran"); }
  // printf repeats its format for each argument, giving four lines: the script's path, its two
  // arguments (90000 and the URL) and its working folder.
  std::string RanAsExpected() {
    return (m_appDir / "update") + "\n90000\n" + m_server.Url("/php/update_s.php") + "\n" +
           m_appDir.path() + "\n";
  }

  LoopbackServer m_server;
  std::mutex m_lock;
  std::string m_program;
  std::string m_signature;
  int m_signatureStatus = 200;
  std::atomic<int> m_programFetches{0};
};

TEST_F(UpdaterTest, FirstStartFetchesTheUpdaterAndRunsIt) {
  UpdaterThread();
  EXPECT_EQ(m_programFetches, 1);
  EXPECT_EQ(RanAsExpected(), Ran());

  // Once it is there it is never fetched again, and runs at every start.
  ::unlink((m_appDir / "updater-ran").c_str());
  // The old record is gone, so a match below can only come from this second run.
  UpdaterThread();
  EXPECT_EQ(m_programFetches, 1);
  EXPECT_EQ(RanAsExpected(), Ran());
}

TEST_F(UpdaterTest, UpdaterWithoutValidSignatureNeverRuns) {
  struct Case {
    const char* name;
    std::string program;
    std::string signature;
    int signatureStatus;
  };
  // The program's bytes are the same in each case; only the signature or its status is wrong.
  const std::vector<Case> cases = {
      {"signed for other bytes", kUpdater, m_signer.Sign(kUpdater + "echo more\n"), 200},
      {"no signature on the server", kUpdater, "Not Found", 404},
      {"signed by someone else", kUpdater, MinisignSigner().Sign(kUpdater), 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Publish(c.program, c.signature, c.signatureStatus);
    UpdaterThread();
    EXPECT_FALSE(FileExists(m_appDir / "updater-ran"));
    EXPECT_FALSE(FileExists(m_appDir / "update"));
    EXPECT_FALSE(FileExists(m_appDir / "update.minisig"));
  }
}

TEST_F(UpdaterTest, UpdaterAlteredInThePlaceIsDeletedAndFetchedAgain) {
  UpdaterThread();
  ::unlink((m_appDir / "updater-ran").c_str());
  // Only the program is replaced, so it no longer matches what was signed. This run deletes it
  // without fetching; the next one fetches, which makes two in all.
  WriteProgram(m_appDir / "update", kUpdater + "echo altered\n");
  UpdaterThread();
  EXPECT_FALSE(FileExists(m_appDir / "updater-ran"));
  EXPECT_FALSE(FileExists(m_appDir / "update"));

  UpdaterThread();
  EXPECT_EQ(m_programFetches, 2);
  EXPECT_EQ(RanAsExpected(), Ran());
}

TEST_F(UpdaterTest, SignedUpdaterThatIsNoProgramFailsQuietlyAndStays) {
  const std::string notAProgram = "<html>a saved error page</html>\n";
  Publish(notAProgram, m_signer.Sign(notAProgram));
  // The second pass finds the file already there: the count stays at 1 because a valid signature
  // keeps it, even though it cannot run.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    UpdaterThread();
    EXPECT_EQ(notAProgram, ReadFileBytes(m_appDir / "update"));
    EXPECT_EQ(m_programFetches, 1);
  }
  EXPECT_TRUE(OwnerlessBoxes::Get().Boxes().empty());
}

TEST_F(UpdaterTest, ProgramFolderThatCannotTakeTheUpdaterSaysSoOnce) {
  // A plain file stands where the folder should be, so nothing can be created beneath it, whatever
  // the user's permissions. No fetch is counted, as the failure comes before the download.
  WriteFileBytes(m_appDir / "not-a-folder", "");
  g_strAppDir = m_appDir / "not-a-folder";
  UpdaterThread();
  const std::vector<ShownBox> boxes = OwnerlessBoxes::Get().Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "can not open file to save, please change the save directory.");
  EXPECT_EQ(m_programFetches, 0);
}

}  // namespace
}  // namespace tw::test
