// The Settings dialog, the "Update yt-dlp" item's work and the About box's tool line, on real
// widgets.

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "core/settings.h"
#include "gui_test_support.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "support/tool_release.h"
#include "tools/tool_source.h"
#include "ui/about_dlg.h"
#include "ui/downloader_page.h"
#include "ui/settings_dialog.h"

namespace tw {
namespace {

using test::WaitUntil;

class SettingsDialogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    AppSettings defaults;
    AppSettings& s = g_appSettings;
    s.m_nResume.store(1);
    s.m_nNotify.store(1);
    s.m_strProxy.Set("");
    s.m_nSpeedLimit.store(0);
    s.m_strToolCookiesBrowser.Set("");
    s.m_strToolCookiesFile.Set("");
    s.m_nToolPlaylists.store(0);
    s.m_nToolFollowsMode.store(0);
    s.m_strToolExtraArgs.Set("");
    s.m_strToolConfigFile.Set("");
    s.m_nToolDailyCheck.store(0);
    s.m_strToolRelease.Set("http://127.0.0.1:1/releases");
    s.m_strToolKey.Set("");
    ApplyTransferSettings();
  }
};

TEST_F(SettingsDialogTest, ShowsTheSettingsAndStoresWhatOkConfirms) {
  g_appSettings.m_nResume.store(0);
  g_appSettings.m_strToolCookiesBrowser.Set("firefox");
  g_appSettings.m_nSpeedLimit.store(64);
  ui::SettingsDialog dialog;
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Settings");
  EXPECT_FALSE(dialog.ResumeBox()->isChecked());
  EXPECT_EQ(dialog.ResumeBox()->text().toStdString(), "Continue partial downloads");
  EXPECT_EQ(dialog.NotifyBox()->text().toStdString(), "Notify me when a job ends");
  EXPECT_TRUE(dialog.NotifyBox()->isChecked());
  EXPECT_EQ(dialog.CookiesBrowser()->currentText().toStdString(), "firefox");
  EXPECT_EQ(dialog.SpeedLimit()->value(), 64);

  dialog.ResumeBox()->setChecked(true);
  dialog.NotifyBox()->setChecked(false);
  dialog.CookiesBrowser()->setCurrentText(QString::fromUtf8(ui::SettingsDialog::kNoBrowser));
  dialog.CookiesFile()->setText(QStringLiteral("/home/u/cookies.txt"));
  dialog.Proxy()->setText(QStringLiteral(" 127.0.0.1:3128 "));
  dialog.SpeedLimit()->setValue(500);
  dialog.PlaylistsBox()->setChecked(true);
  dialog.FollowModeBox()->setChecked(true);
  dialog.ExtraArguments()->setText(QStringLiteral("--retries '3'"));
  EXPECT_EQ(dialog.ToolConfigFile()->text().toStdString(), "");
  dialog.ToolConfigFile()->setText(QStringLiteral("/home/u/yt-dlp.conf"));
  dialog.DailyCheckBox()->setChecked(false);
  dialog.ToolRelease()->setText(QString());
  dialog.ToolKey()->setText(QStringLiteral("/keys/mirror.asc"));
  ASSERT_TRUE(dialog.Store());

  const AppSettings& s = g_appSettings;
  EXPECT_EQ(s.m_nResume.load(), 1);
  EXPECT_EQ(s.m_nNotify.load(), 0);
  EXPECT_EQ(s.m_strToolCookiesBrowser.Get(), "");
  EXPECT_EQ(s.m_strToolCookiesFile.Get(), "/home/u/cookies.txt");
  EXPECT_EQ(s.m_strProxy.Get(), "127.0.0.1:3128");
  EXPECT_EQ(s.m_nSpeedLimit.load(), 500);
  EXPECT_EQ(s.m_nToolPlaylists.load(), 1);
  EXPECT_EQ(s.m_nToolFollowsMode.load(), 1);
  EXPECT_EQ(s.m_strToolExtraArgs.Get(), "--retries '3'");
  EXPECT_EQ(s.m_strToolConfigFile.Get(), "/home/u/yt-dlp.conf");
  EXPECT_EQ(s.m_nToolDailyCheck.load(), 0);
  EXPECT_EQ(s.m_strToolRelease.Get(), kDefaultToolRelease);  // emptied: back to the default
  EXPECT_EQ(s.m_strToolKey.Get(), "/keys/mirror.asc");
  // Our own transfers take the proxy and the limit at once, and the registry has them.
  EXPECT_EQ(CurrentTransferChoices().proxy, "127.0.0.1:3128");
  EXPECT_EQ(CurrentTransferChoices().maxReceiveBytesPerSecond, 500 * 1024);
  AppSettings saved;
  LoadSettings(saved);
  EXPECT_EQ(saved.m_nNotify.load(), 0);
  EXPECT_EQ(saved.m_strProxy.Get(), "127.0.0.1:3128");
  EXPECT_EQ(saved.m_nSpeedLimit.load(), 500);
  EXPECT_EQ(saved.m_strToolExtraArgs.Get(), "--retries '3'");
  EXPECT_EQ(saved.m_strToolKey.Get(), "/keys/mirror.asc");
}

TEST_F(SettingsDialogTest, ExtraArgumentsThatDoNotSplitAreRefusedInTheDialog) {
  g_appSettings.m_nSpeedLimit.store(7);
  ui::SettingsDialog dialog;
  dialog.show();
  dialog.SpeedLimit()->setValue(9);
  dialog.ExtraArguments()->setText(QStringLiteral("--user-agent 'open"));
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.ErrorLine()->isHidden());
  EXPECT_EQ(dialog.ErrorLine()->text().toStdString(), "Extra arguments: unclosed single quote.");
  EXPECT_EQ(g_appSettings.m_nSpeedLimit.load(), 7);  // nothing stored
  dialog.ExtraArguments()->setText(QStringLiteral("--user-agent 'closed'"));
  dialog.accept();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(g_appSettings.m_nSpeedLimit.load(), 9);
}

TEST_F(SettingsDialogTest, UpdateItemInstallsFromTheReleaseWithProgressOnTheStatusLine) {
  g_strLocalAppData = LocalAppDataFolder();
  test::TestSigningKey key;
  test::ReleaseServer release;
  release.Publish(test::StandInZipapp("2032.03.04"), key);
  g_appSettings.m_strToolRelease.Set(release.Url());
  g_appSettings.m_strToolKey.Set(key.PublicKeyFile());

  CBrindleDlg window;
  window.show();
  // Every text the status line is given, recorded as it is given: a fast update replaces the
  // first long before any look at the label could catch it.
  std::vector<std::string> seen;
  QObject::connect(window.SinglePage(), &ui::CDownloaderPage::StatusLineSet,
                   [&seen](const QString& text) { seen.push_back(text.toStdString()); });
  window.OnUpdateTool();
  EXPECT_TRUE(window.ToolUpdateRunning());
  // The last text goes up together with the end of the update.
  ASSERT_TRUE(WaitUntil([&] { return !window.ToolUpdateRunning(); }, 120));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "Looking for a new yt-dlp..");
  EXPECT_EQ(seen.back(), "yt-dlp 2032.03.04 installed.");
  EXPECT_EQ(window.SinglePage()->StatusLine()->text().toStdString(), seen.back());
  EXPECT_TRUE(FileExists(UserToolCopy()));

  // The About box names it, with where it came from.
  CAboutDlg about;
  ASSERT_TRUE(WaitUntil(
      [&] { return about.ToolLine()->text() != QStringLiteral("Downloader tool: looking..."); },
      60));
  EXPECT_EQ(about.ToolLine()->text().toStdString(),
            "Downloader tool: yt-dlp 2032.03.04 (user-level copy: " + UserToolCopy() + ")");
  ::unlink(UserToolCopy().c_str());
}

}  // namespace
}  // namespace tw
