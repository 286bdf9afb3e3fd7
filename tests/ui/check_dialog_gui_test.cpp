// The Check page: every readiness check a row with what it found, and the runtime's row, where
// the tool accepts no runtime here, offers to install deno; on the person's yes the real deno
// comes from a loopback release and the row turns ok.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QLabel>
#include <QPushButton>

#include "core/settings.h"
#include "dialogs/check_dialog.h"
#include "gui_test_support.h"
#include "platform/window.h"
#include "support/deno_release.h"
#include "support/runtime_tool.h"
#include "support/temp_dir.h"
#include "support/tool_links.h"
#include "support/user_dirs.h"
#include "support/wait.h"
#include "tools/choice/source.h"
#include "tools/self_update/runtime_install.h"

namespace tw {
namespace {

using test::WaitUntil;

class CheckDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A current tool that refuses the machine's node 20 and would take deno, alone on PATH but
    // for the archiver the install unpacks with.
    test::WriteRuntimeToolStandIn(m_bin.path(),
                                  {"2026.08.19",
                                   {{"node", "node-20.20.2 (unsupported)"},
                                    {"deno", std::string("deno-") + OfferedDeno().version}},
                                   ""});
    test::WriteRuntimeStandIn(m_bin.path(), "node", "v20.20.2");
    ASSERT_TRUE(test::LinkRealTools(m_bin.path(), {"7zz"}));
    const char* path = getenv("PATH");
    m_oldPath = path != nullptr ? path : "";
    setenv("PATH", m_bin.path().c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", m_oldPath.c_str(), 1);
    g_appSettings.m_strRuntimeRelease.Set(kDefaultRuntimeRelease);
  }

  static bool Idle(const ui::CheckDialog& dialog) { return dialog.Idle() && dialog.RowCount() > 0; }

  test::ScopedUserDirs m_user;
  test::TempDir m_bin;
  std::string m_oldPath;
};

TEST_F(CheckDialogTest, ListsTheChecksAndInstallsDenoOnTheRuntimesRow) {
  const std::string deno = test::NpmDeno();
  std::unique_ptr<test::DenoRelease> release;
  if (!deno.empty()) {
    release = std::make_unique<test::DenoRelease>(deno, OfferedDeno().version,
                                                  test::DenoRelease::Tamper::kNone);
    g_appSettings.m_strRuntimeRelease.Set(release->Base());
  } else {
    g_appSettings.m_strRuntimeRelease.Set("http://127.0.0.1:9");
  }
  test::BoxPerson person;
  ui::CheckDialog dialog;
  dialog.show();
  ASSERT_TRUE(WaitUntil([&] { return Idle(dialog); }, 120));
  for (const char* check : {"tool", "js-runtime", "converter", "cookies", "helper"}) {
    SCOPED_TRACE(check);
    ASSERT_NE(dialog.StatusOf(check), nullptr);
    EXPECT_FALSE(dialog.DetailOf(check)->text().isEmpty());
  }
  EXPECT_EQ(dialog.StatusOf("js-runtime")->text().toStdString(), "Failed");
  EXPECT_TRUE(dialog.DetailOf("js-runtime")->text().contains("node 20.20.2 is too old"))
      << dialog.DetailOf("js-runtime")->text().toStdString();
  QPushButton* install = dialog.FixOf("js-runtime");
  ASSERT_NE(install, nullptr);
  EXPECT_EQ(install->text().toStdString(), "Install deno...");
  // What cannot be mended here has no button, only words.
  EXPECT_EQ(dialog.FixOf("cookies"), nullptr);
  EXPECT_EQ(dialog.FixOf("converter"), nullptr);

  // No: nothing is fetched.
  person.Script({IDNO});
  install->click();
  ASSERT_TRUE(WaitUntil([&] { return person.Seen().size() == 1 && Idle(dialog); }, 30));
  EXPECT_TRUE(person.Seen()[0].text.find("Fetch deno " + std::string(OfferedDeno().version)) !=
              std::string::npos)
      << person.Seen()[0].text;
  EXPECT_TRUE(dialog.Note()->text().isEmpty()) << dialog.Note()->text().toStdString();
  if (release) {
    EXPECT_EQ(release->Requests(), 0);
  }
  if (!release) GTEST_SKIP() << "no npm deno (scripts/setup installs it)";

  // Yes: it is fetched, checked and installed, and the row says so once checked again.
  person.Script({IDYES});
  dialog.FixOf("js-runtime")->click();
  ASSERT_TRUE(WaitUntil(
      [&] {
        return person.Seen().size() == 2 && Idle(dialog) &&
               dialog.StatusOf("js-runtime")->text() == QStringLiteral("OK");
      },
      180))
      << dialog.Note()->text().toStdString();
  EXPECT_EQ(release->Requests(), 1);
  EXPECT_TRUE(dialog.Note()->text().contains("installed in"))
      << dialog.Note()->text().toStdString();
  EXPECT_TRUE(dialog.DetailOf("js-runtime")
                  ->text()
                  .contains(QString::fromStdString("(tools folder: " + OwnDenoPath() + ")")))
      << dialog.DetailOf("js-runtime")->text().toStdString();
  EXPECT_EQ(dialog.FixOf("js-runtime"), nullptr);
}

}  // namespace
}  // namespace tw
