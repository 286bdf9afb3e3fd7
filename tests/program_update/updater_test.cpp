#include <gtest/gtest.h>

#include "program_update/update_test_env.h"
#include "program_update/update_threads.h"
#include "support/publisher_stand_in.h"

namespace tw::test {
namespace {

// The server keeps the updater's historical name; the local copy is "update".
const std::string kUpdaterPath = "/download/updates/update.exe";
// The updater stand-in writes down how it was started: its path, its arguments, its folder.
const std::string kUpdater = "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" \"$(pwd)\" > updater-ran\n";

class UpdaterTest : public UpdateTest {
 protected:
  void SetUp() override {
    UpdateTest::SetUp();
    m_publisher.WriteSettings("");
    m_publisher.Serve(kUpdaterPath, kUpdater);
  }

  std::string Ran() { return ReadFileBytes(m_appDir / "updater-ran"); }
  std::string RanAsExpected() {
    return (m_appDir / "update") + "\n90000\n" + m_publisher.Url("/php/update_s.php") + "\n" +
           m_appDir.path() + "\n";
  }

  PublisherStandIn m_publisher;
};

TEST_F(UpdaterTest, FirstStartFetchesTheUpdaterAndRunsIt) {
  UpdaterThread();
  EXPECT_EQ(m_publisher.Hits(kUpdaterPath), 1);
  EXPECT_EQ(RanAsExpected(), Ran());

  // Once it is there it is never fetched again, and runs at every start.
  ::unlink((m_appDir / "updater-ran").c_str());
  UpdaterThread();
  EXPECT_EQ(m_publisher.Hits(kUpdaterPath), 1);
  EXPECT_EQ(RanAsExpected(), Ran());
}

TEST_F(UpdaterTest, UpdaterWithoutValidSignatureNeverRuns) {
  struct Case {
    const char* name;
    Signed how;
    std::string foreignSignature;  // served as the signature when not empty
  };
  const std::vector<Case> cases = {
      {"signed for other bytes", Signed::kBad, ""},
      {"no signature on the server", Signed::kNone, ""},
      {"signed by someone else", Signed::kNone, MinisignSigner().Sign(kUpdater)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_publisher.Serve(kUpdaterPath, kUpdater, c.how);
    if (!c.foreignSignature.empty())
      m_publisher.Serve(kUpdaterPath + ".minisig", c.foreignSignature, Signed::kNone);
    UpdaterThread();
    EXPECT_FALSE(FileExists(m_appDir / "updater-ran"));
    EXPECT_FALSE(FileExists(m_appDir / "update"));
    EXPECT_FALSE(FileExists(m_appDir / "update.minisig"));
  }
}

TEST_F(UpdaterTest, UpdaterAlteredInThePlaceIsDeletedAndFetchedAgain) {
  UpdaterThread();
  ::unlink((m_appDir / "updater-ran").c_str());
  WriteProgram(m_appDir / "update", kUpdater + "echo altered\n");
  UpdaterThread();
  EXPECT_FALSE(FileExists(m_appDir / "updater-ran"));
  EXPECT_FALSE(FileExists(m_appDir / "update"));

  UpdaterThread();
  EXPECT_EQ(m_publisher.Hits(kUpdaterPath), 2);
  EXPECT_EQ(RanAsExpected(), Ran());
}

TEST_F(UpdaterTest, SignedUpdaterThatIsNoProgramFailsQuietlyAndStays) {
  const std::string notAProgram = "<html>a saved error page</html>\n";
  m_publisher.Serve(kUpdaterPath, notAProgram);
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    UpdaterThread();
    EXPECT_EQ(notAProgram, ReadFileBytes(m_appDir / "update"));
    EXPECT_EQ(m_publisher.Hits(kUpdaterPath), 1);
  }
  EXPECT_TRUE(OwnerlessBoxes::Get().Boxes().empty());
}

TEST_F(UpdaterTest, ProgramFolderThatCannotTakeTheUpdaterSaysSoOnce) {
  WriteFileBytes(m_appDir / "not-a-folder", "");
  g_strAppDir = m_appDir / "not-a-folder";
  UpdaterThread();
  const std::vector<ShownBox> boxes = OwnerlessBoxes::Get().Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "can not open file to save, please change the save directory.");
  EXPECT_EQ(m_publisher.Hits(kUpdaterPath), 0);
}

}  // namespace
}  // namespace tw::test
