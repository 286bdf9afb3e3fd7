#include <gtest/gtest.h>

#include "program_update/startup_upgrade.h"
#include "program_update/update_test_env.h"

namespace tw::test {
namespace {

const std::string kOfferedText =
    "New version detected! Please upgrade to the lastest version, Upgrade is Free.";
const std::string kForcedText =
    "New version detected! We will launch the Setup to upgrade to the latest version! Upgrade is "
    "Free.";

// A setup stand-in notes which one it was, under which name it ran and in which folder.
std::string SetupScript(const std::string& which) {
  return "#!/bin/sh\nprintf '%s %s %s\\n' " + which + " \"$0\" \"$(pwd)\" > setup-ran\n";
}

enum class Left { None, Signed, Unsigned, Tampered, NotAProgram };

class StartupUpgradeTest : public UpdateTest {
 protected:
  void Leave(const TempDir& dir, const std::string& name, Left how) {
    std::string path = dir / name;
    switch (how) {
      case Left::None: return;
      case Left::NotAProgram:
        WriteProgram(path, "this is no program\n");
        Sign(path);
        return;
      default:
        WriteProgram(path, SetupScript(name));
        if (how != Left::Unsigned) Sign(path);
        if (how == Left::Tampered) WriteProgram(path, SetupScript(name) + "echo extra\n");
        return;
    }
  }
  static std::string SetupRan(const TempDir& dir) { return ReadFileBytes(dir / "setup-ran"); }
  static std::string RanAs(const TempDir& dir, const std::string& which) {
    return which + " " + (dir / kRunningSetupName) + " " + dir.path() + "\n";
  }

  FakePage m_window;
};

TEST_F(StartupUpgradeTest, OffersOrAnnouncesWhatTheUpdaterLeft) {
  struct Case {
    const char* name;
    Left offered;
    Left forced;
    int answer;
    std::vector<std::string> boxes;  // "text|caption|type"
    std::string ran;                 // which setup ran, "" for none
    std::vector<std::string> leftOver;
    std::vector<std::string> gone;
  };
  const std::string app = ApplicationName();
  const std::string offeredBox = kOfferedText + "|Fernvale|" + std::to_string(MB_YESNO);
  const std::string forcedBox = kForcedText + "|" + app + "|" + std::to_string(MB_OK);
  const std::vector<Case> cases = {
      {"nothing waiting", Left::None, Left::None, IDNO, {}, "", {}, {}},
      {"offered and accepted",
       Left::Signed,
       Left::None,
       IDYES,
       {offeredBox},
       "update2",
       {kRunningSetupName},
       {"update2", "update2.minisig"}},
      {"offered and declined",
       Left::Signed,
       Left::None,
       IDNO,
       {offeredBox},
       "",
       {"update2", "update2.minisig"},
       {kRunningSetupName}},
      {"both left, declined",
       Left::Signed,
       Left::Signed,
       IDNO,
       {offeredBox},
       "",
       {"update2", "update2f", "update2f.minisig"},
       {}},
      {"both left, accepted",
       Left::Signed,
       Left::Signed,
       IDYES,
       {offeredBox},
       "update2",
       {"update2f"},
       {"update2"}},
      {"forced",
       Left::None,
       Left::Signed,
       IDOK,
       {forcedBox},
       "update2f",
       {kRunningSetupName},
       {"update2f", "update2f.minisig"}},
      {"offered without a signature", Left::Unsigned, Left::None, IDYES, {}, "", {}, {"update2"}},
      {"offered but altered",
       Left::Tampered,
       Left::None,
       IDYES,
       {},
       "",
       {},
       {"update2", "update2.minisig"}},
      {"altered offer, forced one valid",
       Left::Tampered,
       Left::Signed,
       IDOK,
       {forcedBox},
       "update2f",
       {},
       {"update2"}},
      {"forced but altered", Left::None, Left::Tampered, IDOK, {}, "", {}, {"update2f"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir appDir;  // every start in a clean program folder
    g_strAppDir = appDir.path();
    WriteFileBytes(appDir / kRunningSetupName, "the setup of last time");
    Leave(appDir, "update2", c.offered);
    Leave(appDir, "update2f", c.forced);
    ProcessEnds().clear();
    FakePage window;  // a main window of its own per start
    window.ScriptAnswers({c.answer});

    RunUpgradeAtStartup(&window);

    std::vector<std::string> boxes;
    for (const ShownBox& b : window.Boxes())
      boxes.push_back(b.text + "|" + b.caption + "|" + std::to_string(b.type));
    EXPECT_EQ(c.boxes, boxes);
    EXPECT_TRUE(OwnerlessBoxes::Get().Boxes().empty());
    EXPECT_EQ(c.ran.empty() ? "" : RanAs(appDir, c.ran), SetupRan(appDir));
    EXPECT_EQ(c.ran.empty() ? std::vector<int>{} : std::vector<int>{1}, ProcessEnds());
    if (c.ran.empty()) {
      EXPECT_FALSE(FileExists(appDir / kRunningSetupName));
    }
    for (const std::string& name : c.leftOver) EXPECT_TRUE(FileExists(appDir / name)) << name;
    for (const std::string& name : c.gone) EXPECT_FALSE(FileExists(appDir / name)) << name;
  }
}

TEST_F(StartupUpgradeTest, DecliningChangesNothingOnDisk) {
  Leave(m_appDir, "update2", Left::Signed);
  const std::string before = ReadFileBytes(m_appDir / "update2");
  const std::string signature = ReadFileBytes(m_appDir / "update2.minisig");
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    m_window.ScriptAnswers({IDNO});
    RunUpgradeAtStartup(&m_window);
    EXPECT_EQ(before, ReadFileBytes(m_appDir / "update2"));
    EXPECT_EQ(signature, ReadFileBytes(m_appDir / "update2.minisig"));
  }
  EXPECT_EQ(m_window.Boxes().size(), 2u);
}

TEST_F(StartupUpgradeTest, SetupThatCannotStartIsGoneAtTheNextStart) {
  Leave(m_appDir, "update2", Left::NotAProgram);
  m_window.ScriptAnswers({IDYES});
  RunUpgradeAtStartup(&m_window);
  EXPECT_TRUE(ProcessEnds().empty());
  EXPECT_FALSE(FileExists(m_appDir / "update2"));
  EXPECT_TRUE(FileExists(m_appDir / kRunningSetupName));

  RunUpgradeAtStartup(&m_window);
  EXPECT_FALSE(FileExists(m_appDir / kRunningSetupName));
  EXPECT_EQ(m_window.Boxes().size(), 1u);
}

TEST_F(StartupUpgradeTest, StartedSetupEndsTheRealProcess) {
  Leave(m_appDir, "update2f", Left::Signed);
  EXPECT_EXIT(
      {
        SetProcessEndHook(nullptr);
        LaunchSetup(m_appDir / "update2f");
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(1), "");
  // The setup outlives the program that started it.
  ASSERT_TRUE(WaitForFile(m_appDir / "setup-ran"));
  for (int i = 0; i < 6000 && SetupRan(m_appDir).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(RanAs(m_appDir, "update2f"), SetupRan(m_appDir));
}

}  // namespace
}  // namespace tw::test
