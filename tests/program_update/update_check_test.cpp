#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

#include "platform/text.h"
#include "program_update/update_addresses.h"
#include "program_update/update_check.h"
#include "program_update/update_test_env.h"
#include "program_update/update_threads.h"

namespace tw::test {
namespace {

const std::string kInfo = "http://127.0.0.1/info";

std::string Question(const std::string& current, const std::string& newest) {
  return "You currently use version " + current + " of this program. The newest version " + newest +
         " is available online for Free. Do you want to see more information?";
}

ShownBox QuestionBox(const std::string& newest) {
  return {Question("9.0", newest), "Tarnwick", MB_YESNO | MB_ICONINFORMATION};
}
const ShownBox kLatestBox{"You already have the latest version installed.", "Tarnwick",
                          MB_OK | MB_ICONINFORMATION};
const ShownBox kFailedBox{"Unable to check for updates.", "Tarnwick", MB_OK | MB_ICONINFORMATION};
const ShownBox kWithdrawnBox{"", "Tarnwick", MB_OK | MB_ICONINFORMATION};

void ExpectBoxes(const std::vector<ShownBox>& expected, const std::vector<ShownBox>& shown) {
  ASSERT_EQ(expected.size(), shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE("box " + std::to_string(i));
    EXPECT_EQ(expected[i].text, shown[i].text);
    EXPECT_EQ(expected[i].caption, shown[i].caption);
    EXPECT_EQ(expected[i].type, shown[i].type);
  }
}

// The version service, answering whatever the test scripts and noting what it was asked.
class UpdateCheckTest : public UpdateTest {
 protected:
  void SetUp() override {
    UpdateTest::SetUp();
    m_server.server().Get("/php/update.php",
                          [this](const httplib::Request& req, httplib::Response& res) {
                            std::lock_guard<std::mutex> lock(m_lock);
                            m_asked.push_back(req.target);
                            res.status = m_status;
                            res.set_content(m_reply, "text/plain");
                          });
    m_server.Start();
    PointPublisherAt(m_server.Base());
  }

  void Serve(const std::string& reply, int status = 200) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_reply = reply;
    m_status = status;
  }

  std::vector<std::string> Asked() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_asked;
  }

  std::mutex m_lock;
  std::string m_reply;
  int m_status = 200;
  std::vector<std::string> m_asked;
  LoopbackServer m_server;  // last, so it stops before what its handler touches goes away
};

TEST_F(UpdateCheckTest, AsksWithBothVersionWordsInHex) {
  Serve("9|0|x|no");
  CUpdateCheck check;
  check.CheckById(kVersionServiceId);
  EXPECT_EQ(Asked(), std::vector<std::string>{"/php/update.php?m=90000&s=1"});
}

TEST_F(UpdateCheckTest, TurnsEachReplyIntoItsOutcome) {
  struct Case {
    const char* name;
    std::string reply;
    int status;
    int32_t interactive;
    std::vector<int> answers;
    std::vector<ShownBox> boxes;
    std::vector<std::string> opened;
    std::vector<int> ends;
  };
  const std::string padded = "9|1|" + kInfo + "|no";
  const std::vector<Case> cases = {
      {"equal version, silent", "9|0|" + kInfo + "|no", 200, 0, {}, {}, {}, {}},
      {"equal version, interactive", "9|0|" + kInfo + "|no", 200, 1, {}, {kLatestBox}, {}, {}},
      {"newer minor, more information",
       "9|1|" + kInfo + "|no",
       200,
       0,
       {IDYES},
       {QuestionBox("9.1")},
       {kInfo},
       {}},
      {"newer minor, declined",
       "9|1|" + kInfo + "|no",
       200,
       0,
       {IDNO},
       {QuestionBox("9.1")},
       {},
       {}},
      {"withdrawn",
       "10|0|http://127.0.0.1/withdrawn|yes",
       200,
       0,
       {},
       {kWithdrawnBox},
       {"http://127.0.0.1/withdrawn"},
       {1}},
      {"withdrawn flag in capitals",
       "10|0|" + kInfo + "|YES",
       200,
       0,
       {},
       {QuestionBox("10.0")},
       {},
       {}},
      {"withdrawn flag with a blank",
       "10|0|" + kInfo + "|yes ",
       200,
       0,
       {},
       {QuestionBox("10.0")},
       {},
       {}},
      {"byte-order mark in front",
       "\xEF\xBB\xBF"
       "9|1|" +
           kInfo + "|no",
       200,
       0,
       {IDYES},
       {QuestionBox("9.1")},
       {kInfo},
       {}},
      {"1,024 bytes",
       padded + std::string(1024 - padded.size(), ' '),
       200,
       1,
       {},
       {QuestionBox("9.1")},
       {},
       {}},
      {"1,025 bytes", padded + std::string(1025 - padded.size(), ' '), 200, 1, {}, {}, {}, {}},
      {"byte 0xFF", padded + "\xFF", 200, 1, {}, {}, {}, {}},
      {"byte 0xFF behind a zero byte",
       padded + std::string(1, '\0') + "\xFF",
       200,
       1,
       {},
       {QuestionBox("9.1")},
       {},
       {}},
      {"empty, interactive", "", 200, 1, {}, {kFailedBox}, {}, {}},
      {"empty, silent", "", 200, 0, {}, {}, {}, {}},
      {"major of 70000 keeps its low 16 bits",
       "70000|0|" + kInfo + "|no",
       200,
       0,
       {},
       {QuestionBox("4464.0")},
       {},
       {}},
      {"minor of 65537 keeps its low 16 bits",
       "9|65537|" + kInfo + "|no",
       200,
       0,
       {},
       {QuestionBox("9.1")},
       {},
       {}},
      {"negative major compares unsigned",
       "-1|0|" + kInfo + "|no",
       200,
       0,
       {},
       {QuestionBox("65535.0")},
       {},
       {}},
      {"not a version at all", "<html>busy</html>", 200, 1, {}, {kLatestBox}, {}, {}},
      {"server error page", "9|1|" + kInfo + "|no", 500, 1, {}, {kFailedBox}, {}, {}},
      {"information address that is no web address",
       "9|1|file:///etc/passwd|no",
       200,
       0,
       {IDYES},
       {QuestionBox("9.1")},
       {},
       {}},
      {"withdrawn with a program path",
       "10|0|/usr/bin/xterm|yes",
       200,
       0,
       {},
       {kWithdrawnBox},
       {},
       {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(c.reply, c.status);
    OwnerlessBoxes::Get().Reset(c.answers);
    ProcessEnds().clear();
    CUpdateCheck check;
    check.m_bInteractive = c.interactive;
    check.CheckById(kVersionServiceId);
    ExpectBoxes(c.boxes, OwnerlessBoxes::Get().Boxes());
    EXPECT_EQ(c.opened, OpenedAddresses());
    EXPECT_EQ(c.ends, ProcessEnds());
  }
}

TEST_F(UpdateCheckTest, UnreachableServerFailsTheCheck) {
  m_server.Stop();  // the port is known and nobody listens on it any more
  for (int32_t interactive : {0, 1}) {
    SCOPED_TRACE(interactive ? "interactive" : "silent");
    OwnerlessBoxes::Get().Reset();
    CUpdateCheck check;
    check.m_bInteractive = interactive;
    check.CheckById(kVersionServiceId);
    ExpectBoxes(interactive ? std::vector<ShownBox>{kFailedBox} : std::vector<ShownBox>{},
                OwnerlessBoxes::Get().Boxes());
  }
}

TEST_F(UpdateCheckTest, OutcomesCanBeReplaced) {
  struct Recording : CUpdateCheck {
    void OnNewVersion(uint32_t high, uint32_t low, uint32_t announced, const std::string& info,
                      const std::string& withdrawn) override {
      seen = StrFormat("new %x %x %x %s %s", high, low, announced, info.c_str(), withdrawn.c_str());
    }
    void OnLatestVersion(uint32_t high, uint32_t low) override {
      seen = StrFormat("latest %x %x", high, low);
    }
    void OnCheckFailed(uint32_t high, uint32_t low) override {
      seen = StrFormat("failed %x %x", high, low);
    }
    std::string seen;
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"12|3|http://a/b|yes", "new 90000 1 c0003 http://a/b yes"},
      {"9|0", "latest 90000 1"},
      {"", "failed 90000 1"},
  };
  for (const auto& [reply, seen] : cases) {
    SCOPED_TRACE(reply);
    Serve(reply);
    Recording check;
    check.Check(m_server.Url("/php/update.php"));
    EXPECT_EQ(seen, check.seen);
  }
  EXPECT_TRUE(OwnerlessBoxes::Get().Boxes().empty());
  EXPECT_TRUE(ProcessEnds().empty());
}

// Points TMPDIR at a folder for as long as it lives.
class ScopedTmpDir {
 public:
  explicit ScopedTmpDir(const std::string& path) {
    const char* saved = std::getenv("TMPDIR");
    if (saved) m_saved = saved;
    ::setenv("TMPDIR", path.c_str(), 1);
  }
  ~ScopedTmpDir() {
    if (m_saved)
      ::setenv("TMPDIR", m_saved->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  ScopedTmpDir(const ScopedTmpDir&) = delete;
  ScopedTmpDir& operator=(const ScopedTmpDir&) = delete;

 private:
  std::optional<std::string> m_saved;
};

TEST_F(UpdateCheckTest, WithdrawnVersionEndsTheRealProcessWithoutItsExitSteps) {
  // A child process ends for real; the box (no handler there: it goes to stderr) comes first,
  // and nothing registered for a normal exit runs, just as the settings are never saved.
  // Forking with the loopback server's threads running can leave the child stuck on a lock one
  // of them held, so the child is a fresh run of this binary that sets its fixture up anew. It
  // never runs destructors, so it makes its folders inside one of ours, which goes with the test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TempDir childFolders;
  ScopedTmpDir childTmp(childFolders.path());
  Serve("10|0|mailto:nobody|yes");
  EXPECT_EXIT(
      {
        SetOwnerlessBoxHandler(nullptr);
        SetProcessEndHook(nullptr);
        std::atexit([] { std::fputs("exit steps ran!", stderr); });
        CUpdateCheck check;
        check.CheckById(kVersionServiceId);
        std::fputs("check returned!", stderr);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(1), "^\\[Tarnwick\\] [^!]*$");
}

TEST_F(UpdateCheckTest, StartupThreadChecksSilently) {
  Serve("9|0|" + kInfo + "|no");
  UpdateCheckThread(std::chrono::milliseconds(0));
  Serve("9|2|" + kInfo + "|no");
  UpdateCheckThread(std::chrono::milliseconds(0));
  ExpectBoxes({QuestionBox("9.2")}, OwnerlessBoxes::Get().Boxes());
  EXPECT_EQ(Asked().size(), 2u);
}

TEST_F(UpdateCheckTest, UpdateButtonReportsTheLatestVersionFromItsOwnThread) {
  Serve("9|0|" + kInfo + "|no");
  RunInteractiveUpdateCheck();
  ASSERT_TRUE(OwnerlessBoxes::Get().WaitForBoxes(1));
  ExpectBoxes({kLatestBox}, OwnerlessBoxes::Get().Boxes());
}

}  // namespace
}  // namespace tw::test
