// The Settings dialog, the "Update yt-dlp" item's work and the About box's tool line, on real
// widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QTimer>

#include "app/main_window.h"
#include "core/settings.h"
#include "dialogs/about_dlg.h"
#include "dialogs/settings_dialog.h"
#include "gui_test_support.h"
#include "pages/downloader_page.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "support/runtime_tool.h"
#include "support/temp_dir.h"
#include "support/tool_release.h"
#include "tools/choice/source.h"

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
    s.m_nLowSpeedLimit.store(0);
    s.m_nLowSpeedTime.store(30);
    s.m_strToolCookiesBrowser.Set("");
    s.m_strToolCookiesFile.Set("");
    s.m_nToolPlaylists.store(0);
    s.m_nToolFollowsMode.store(0);
    s.m_strToolExtraArgs.Set("");
    s.m_strToolConfigFile.Set("");
    s.m_nToolEmbedMetadata.store(0);
    s.m_nToolEmbedThumbnail.store(0);
    s.m_nToolEmbedChapters.store(0);
    s.m_strToolSubLangs.Set("");
    s.m_nToolSubsEmbed.store(0);
    s.m_strToolSponsorBlockRemove.Set("");
    s.m_nType.store(0);
    s.m_nToolDailyCheck.store(0);
    s.m_strToolRelease.Set("http://127.0.0.1:1/releases");
    s.m_strToolKey.Set("");
    s.m_strLanguage.Set("");
    s.m_nKeepInTray.store(0);
    s.m_nClipboardLinks.store(0);
    s.m_nSchedule.store(defaults.m_nSchedule.load());
    s.m_nScheduleStart.store(defaults.m_nScheduleStart.load());
    s.m_nScheduleEnd.store(defaults.m_nScheduleEnd.load());
    s.m_nScheduleDays.store(defaults.m_nScheduleDays.load());
    s.m_nScheduleSpeedLimit.store(defaults.m_nScheduleSpeedLimit.load());
    s.m_nScheduleStopAtEnd.store(defaults.m_nScheduleStopAtEnd.load());
    ApplyTransferSettings();
  }
};

// A slow transfer is never given up unless the user asks; once asked, every transfer of ours
// holds to the limit from the next request on.
TEST_F(SettingsDialogTest, TheLowSpeedLimitIsOffUntilSetAndReachesTheTransfers) {
  ui::SettingsDialog dialog;
  EXPECT_EQ(dialog.LowSpeed()->value(), 0);
  EXPECT_EQ(dialog.LowSpeed()->text().toStdString(), "Never");
  EXPECT_EQ(dialog.LowSpeedTime()->value(), 30);
  EXPECT_FALSE(dialog.LowSpeed()->accessibleName().isEmpty());
  EXPECT_FALSE(dialog.LowSpeedTime()->accessibleName().isEmpty());
  EXPECT_EQ(CurrentTransferChoices().lowSpeedBytesPerSecond, 0);

  dialog.LowSpeed()->setValue(10);
  dialog.LowSpeedTime()->setValue(45);
  ASSERT_TRUE(dialog.Store());
  EXPECT_EQ(g_appSettings.m_nLowSpeedLimit.load(), 10);
  EXPECT_EQ(g_appSettings.m_nLowSpeedTime.load(), 45);
  EXPECT_EQ(CurrentTransferChoices().lowSpeedBytesPerSecond, 10 * 1024);
  EXPECT_EQ(CurrentTransferChoices().lowSpeedSeconds, 45);
  ui::SettingsDialog again;
  EXPECT_EQ(again.LowSpeed()->value(), 10);
  EXPECT_EQ(again.LowSpeedTime()->value(), 45);
}

// The schedule is off until asked for, with a night window every day and running jobs left to
// finish; what OK stores is in the registry, and the last day cannot be unticked.
TEST_F(SettingsDialogTest, TheScheduleIsOffByDefaultAndStoresItsWindow) {
  ui::SettingsDialog dialog;
  EXPECT_EQ(dialog.ScheduleBox()->text().toStdString(), "Start queued downloads only between");
  EXPECT_FALSE(dialog.ScheduleBox()->isChecked());
  EXPECT_EQ(dialog.ScheduleStart()->time(), QTime(22, 0));
  EXPECT_EQ(dialog.ScheduleEnd()->time(), QTime(6, 0));
  for (int day = 0; day < 7; ++day) EXPECT_TRUE(dialog.ScheduleDay(day)->isChecked());
  EXPECT_EQ(dialog.ScheduleSpeedLimit()->value(), 0);
  EXPECT_EQ(dialog.ScheduleAtEnd()->currentIndex(), 0);
  EXPECT_EQ(dialog.ScheduleAtEnd()->currentText().toStdString(), "running downloads finish");

  dialog.ScheduleBox()->setChecked(true);
  dialog.ScheduleStart()->setTime(QTime(1, 30));
  dialog.ScheduleEnd()->setTime(QTime(7, 15));
  for (int day = 0; day < 5; ++day) dialog.ScheduleDay(day)->setChecked(false);  // the weekend
  dialog.ScheduleDay(6)->setChecked(false);
  dialog.ScheduleDay(5)->setChecked(false);
  EXPECT_TRUE(dialog.ScheduleDay(5)->isChecked()) << "a window on no day would never open";
  dialog.ScheduleDay(6)->setChecked(true);
  dialog.ScheduleSpeedLimit()->setValue(2048);
  dialog.ScheduleAtEnd()->setCurrentIndex(1);
  ASSERT_TRUE(dialog.Store());

  AppSettings saved;
  LoadSettings(saved);
  EXPECT_EQ(saved.m_nSchedule.load(), 1);
  EXPECT_EQ(saved.m_nScheduleStart.load(), 90);
  EXPECT_EQ(saved.m_nScheduleEnd.load(), 7 * 60 + 15);
  EXPECT_EQ(saved.m_nScheduleDays.load(), (1 << 5) | (1 << 6));
  EXPECT_EQ(saved.m_nScheduleSpeedLimit.load(), 2048);
  EXPECT_EQ(saved.m_nScheduleStopAtEnd.load(), 1);
  EXPECT_TRUE(SavedSchedule(saved).Inside(LocalTime{6, 2 * 60, 0}));
  EXPECT_FALSE(SavedSchedule(saved).Inside(LocalTime{0, 2 * 60, 0}));

  ui::SettingsDialog again;  // shows what was stored
  EXPECT_TRUE(again.ScheduleBox()->isChecked());
  EXPECT_EQ(again.ScheduleStart()->time(), QTime(1, 30));
  EXPECT_FALSE(again.ScheduleDay(0)->isChecked());
  EXPECT_EQ(again.ScheduleAtEnd()->currentIndex(), 1);
}

TEST_F(SettingsDialogTest, ShowsTheSettingsAndStoresWhatOkConfirms) {
  g_appSettings.m_nResume.store(0);
  g_appSettings.m_strToolCookiesBrowser.Set("firefox");
  g_appSettings.m_nSpeedLimit.store(64);
  g_appSettings.m_nToolEmbedThumbnail.store(1);
  g_appSettings.m_strToolSubLangs.Set("ja");
  ui::SettingsDialog dialog;
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Settings");
  EXPECT_FALSE(dialog.ResumeBox()->isChecked());
  EXPECT_EQ(dialog.ResumeBox()->text().toStdString(), "Continue partial downloads");
  EXPECT_EQ(dialog.NotifyBox()->text().toStdString(), "Notify me when a job ends");
  EXPECT_TRUE(dialog.NotifyBox()->isChecked());
  EXPECT_EQ(dialog.CookiesBrowser()->currentText().toStdString(), "firefox");
  EXPECT_EQ(dialog.SpeedLimit()->value(), 64);
  // One stream unless asked for more; at most 16 connections.
  EXPECT_EQ(dialog.Connections()->value(), 1);
  EXPECT_EQ(dialog.Connections()->maximum(), 16);
  EXPECT_EQ(dialog.Connections()->minimum(), 1);
  // What the tool adds to the file: off unless asked for, subtitles beside the file.
  EXPECT_FALSE(dialog.EmbedMetadataBox()->isChecked());
  EXPECT_TRUE(dialog.EmbedThumbnailBox()->isChecked());
  EXPECT_FALSE(dialog.EmbedChaptersBox()->isChecked());
  EXPECT_EQ(dialog.SubtitleLanguages()->text().toStdString(), "ja");
  EXPECT_EQ(dialog.SubtitlePlacement()->currentIndex(), 0);
  EXPECT_EQ(dialog.SponsorBlockRemove()->text().toStdString(), "");
  // The tray and the clipboard stay out of the way until asked for.
  EXPECT_EQ(AppSettings().m_nKeepInTray.load(), 0);
  EXPECT_EQ(AppSettings().m_nClipboardLinks.load(), 0);
  EXPECT_FALSE(dialog.KeepInTrayBox()->isChecked());
  EXPECT_EQ(dialog.KeepInTrayBox()->text().toStdString(),
            "Keep running in the tray when the window is closed");
  EXPECT_FALSE(dialog.ClipboardLinksBox()->isChecked());
  EXPECT_EQ(dialog.ClipboardLinksBox()->text().toStdString(), "Add copied video links to the list");

  dialog.ResumeBox()->setChecked(true);
  dialog.KeepInTrayBox()->setChecked(true);
  dialog.ClipboardLinksBox()->setChecked(true);
  dialog.NotifyBox()->setChecked(false);
  dialog.CookiesBrowser()->setCurrentText(QString::fromUtf8(ui::SettingsDialog::kNoBrowser));
  test::TempDir files;
  test::WriteFileBytes(files / "cookies.txt", "# Netscape HTTP Cookie File\n");
  test::WriteFileBytes(files / "mirror.asc", "key");
  dialog.CookiesFile()->setText(QString::fromStdString(files / "cookies.txt"));
  dialog.Proxy()->setText(QStringLiteral(" 127.0.0.1:3128 "));
  dialog.SpeedLimit()->setValue(500);
  dialog.Connections()->setValue(8);
  dialog.PlaylistsBox()->setChecked(true);
  dialog.FollowModeBox()->setChecked(true);
  dialog.ExtraArguments()->setText(QStringLiteral("--retries '3'"));
  dialog.EmbedMetadataBox()->setChecked(true);
  dialog.EmbedThumbnailBox()->setChecked(false);
  dialog.EmbedChaptersBox()->setChecked(true);
  dialog.SubtitleLanguages()->setText(QStringLiteral(" en,pt-BR "));
  dialog.SubtitlePlacement()->setCurrentIndex(1);
  dialog.SponsorBlockRemove()->setText(QStringLiteral("all,-filler"));
  EXPECT_EQ(dialog.ToolConfigFile()->text().toStdString(), "");
  dialog.ToolConfigFile()->setText(QStringLiteral("/home/u/yt-dlp.conf"));
  dialog.DailyCheckBox()->setChecked(false);
  dialog.ToolRelease()->setText(QString());
  dialog.ToolKey()->setText(QString::fromStdString(files / "mirror.asc"));
  // The system's language first, then each shipped one in its own name.
  EXPECT_EQ(dialog.Language()->currentIndex(), 0);
  EXPECT_EQ(dialog.Language()->itemText(0).toStdString(), "System default");
  const int german = dialog.Language()->findData(QStringLiteral("de"));
  ASSERT_GT(german, 0);
  EXPECT_EQ(dialog.Language()->itemText(german).toStdString(), "Deutsch");
  dialog.Language()->setCurrentIndex(german);
  ASSERT_TRUE(dialog.Store());

  const AppSettings& s = g_appSettings;
  EXPECT_EQ(s.m_nResume.load(), 1);
  EXPECT_EQ(s.m_nNotify.load(), 0);
  EXPECT_EQ(s.m_strToolCookiesBrowser.Get(), "");
  EXPECT_EQ(s.m_strToolCookiesFile.Get(), files / "cookies.txt");
  EXPECT_EQ(s.m_strProxy.Get(), "127.0.0.1:3128");
  EXPECT_EQ(s.m_nSpeedLimit.load(), 500);
  EXPECT_EQ(s.m_nConnections.load(), 8);
  EXPECT_EQ(s.m_nToolPlaylists.load(), 1);
  EXPECT_EQ(s.m_nToolFollowsMode.load(), 1);
  EXPECT_EQ(s.m_strToolExtraArgs.Get(), "--retries '3'");
  EXPECT_EQ(s.m_strToolConfigFile.Get(), "/home/u/yt-dlp.conf");
  EXPECT_EQ(s.m_nToolEmbedMetadata.load(), 1);
  EXPECT_EQ(s.m_nToolEmbedThumbnail.load(), 0);
  EXPECT_EQ(s.m_nToolEmbedChapters.load(), 1);
  EXPECT_EQ(s.m_strToolSubLangs.Get(), "en,pt-BR");
  EXPECT_EQ(s.m_nToolSubsEmbed.load(), 1);
  EXPECT_EQ(s.m_strToolSponsorBlockRemove.Get(), "all,-filler");
  EXPECT_EQ(s.m_nToolDailyCheck.load(), 0);
  EXPECT_EQ(s.m_strToolRelease.Get(), kDefaultToolRelease);  // emptied: back to the default
  EXPECT_EQ(s.m_strToolKey.Get(), files / "mirror.asc");
  EXPECT_EQ(s.m_strLanguage.Get(), "de");
  // Our own transfers take the proxy and the limit at once, and the registry has them.
  EXPECT_EQ(CurrentTransferChoices().proxy, "127.0.0.1:3128");
  EXPECT_EQ(CurrentTransferChoices().maxReceiveBytesPerSecond, 500 * 1024);
  AppSettings saved;
  LoadSettings(saved);
  EXPECT_EQ(saved.m_nNotify.load(), 0);
  EXPECT_EQ(saved.m_nKeepInTray.load(), 1);
  EXPECT_EQ(saved.m_nClipboardLinks.load(), 1);
  EXPECT_EQ(saved.m_strProxy.Get(), "127.0.0.1:3128");
  EXPECT_EQ(saved.m_nSpeedLimit.load(), 500);
  EXPECT_EQ(saved.m_nConnections.load(), 8);
  EXPECT_EQ(saved.m_strToolExtraArgs.Get(), "--retries '3'");
  EXPECT_EQ(saved.m_strToolKey.Get(), files / "mirror.asc");
  EXPECT_EQ(saved.m_nToolEmbedChapters.load(), 1);
  EXPECT_EQ(saved.m_strToolSubLangs.Get(), "en,pt-BR");
  EXPECT_EQ(saved.m_strToolSponsorBlockRemove.Get(), "all,-filler");
}

// A field OK cannot take says why beside it and keeps the dialog open, with nothing stored;
// once every field is fixed OK stores and closes.
TEST_F(SettingsDialogTest, BadFieldsAreRefusedBesideThemAndNothingIsStored) {
  // The folder has to outlive the loop: a row's good value is stored when its dialog closes, and
  // the dialogs of later rows open with it.
  test::TempDir files;
  test::WriteFileBytes(files / "key.asc", "key");
  // The field is kept as a pointer to the dialog's accessor, because each row builds a new dialog
  // and the line edit does not exist yet when the table is made. The good value is a std::string
  // since some are paths known only at run time.
  struct Row {
    const char* name;
    QLineEdit* (ui::SettingsDialog::*field)() const;
    const char* bad;
    const char* problem;
    std::string good;
  };
  const char* notAProxy =
      "Not a proxy: write host:port or scheme://host:port (http, https, socks4, socks4a, socks5 "
      "or socks5h).";
  const Row rows[] = {
      {"proxy", &ui::SettingsDialog::Proxy, "not a proxy", notAProxy, "socks5h://127.0.0.1:1080"},
      {"proxy without a port", &ui::SettingsDialog::Proxy, "127.0.0.1", notAProxy,
       "127.0.0.1:3128"},
      {"proxy of an unknown scheme", &ui::SettingsDialog::Proxy, "ftp://127.0.0.1:21", notAProxy,
       "http://user:pw@127.0.0.1:8080/"},
      {"cookies file", &ui::SettingsDialog::CookiesFile, "/no/such/cookies.txt", "No such file.",
       files / "key.asc"},
      {"release address", &ui::SettingsDialog::ToolRelease, "ftp:/bad address",
       "Not an http or https address.", "https://127.0.0.1:1/releases"},
      {"key file", &ui::SettingsDialog::ToolKey, "/no/such/key.asc", "No such file.",
       files / "key.asc"},
      {"extra arguments", &ui::SettingsDialog::ExtraArguments, "--user-agent 'open",
       "Does not split: unclosed single quote.", "--user-agent 'closed'"},
      {"subtitle languages", &ui::SettingsDialog::SubtitleLanguages, "english, german",
       "Not a list of languages: write codes with commas between them (en,de,pt-BR) or all.",
       "en, de"},
      {"SponsorBlock categories", &ui::SettingsDialog::SponsorBlockRemove, "sponsor,ads",
       "Not a list of SponsorBlock categories: write some of sponsor, intro, outro, selfpromo, "
       "preview, filler, interaction, music_offtopic, all, default with commas between them.",
       "sponsor, selfpromo"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // 7 is the stored limit and 9 the one typed below into a field that is valid. Still finding 7
    // after the refusal shows that one bad field holds back the good ones too; finding 9 at the
    // end shows that the second try stored them. It is set in each round because the round before
    // left 9.
    g_appSettings.m_nSpeedLimit.store(7);
    ui::SettingsDialog dialog;
    // The dialog must be on screen: isVisible() is what tells a refused accept() from one that
    // closed it, and the position checks need a finished layout.
    dialog.show();
    dialog.SpeedLimit()->setValue(9);
    QLineEdit* field = (dialog.*row.field)();
    field->setText(QString::fromUtf8(row.bad));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    QLabel* problem = dialog.ProblemOf(field);
    ASSERT_NE(problem, nullptr);
    EXPECT_FALSE(problem->isHidden());
    EXPECT_EQ(problem->text().toStdString(), row.problem);
    EXPECT_EQ(dialog.focusWidget(), field);
    // Beside the field: right below it, in the same column.
    const QPoint fieldCorner = field->mapTo(&dialog, QPoint(0, field->height()));
    // Both corners are mapped into the dialog's coordinates, as positions relative to different
    // parents could not be compared.
    const QPoint problemCorner = problem->mapTo(&dialog, QPoint(0, 0));
    EXPECT_GE(problemCorner.y(), fieldCorner.y());
    // The gap must be at least 0 and less than one field height. For a field 24 pixels high whose
    // lower edge is at y = 100, the message may start from 100 to 123.
    EXPECT_LT(problemCorner.y() - fieldCorner.y(), field->height());
    EXPECT_EQ(problemCorner.x(), fieldCorner.x());
    EXPECT_EQ(g_appSettings.m_nSpeedLimit.load(), 7);  // nothing stored
    // isHidden() looks at the label's own state, so this proves that the message went to the
    // offending field alone.
    for (QLineEdit* other :
         {dialog.Proxy(), dialog.CookiesFile(), dialog.ToolRelease(), dialog.ToolKey(),
          dialog.ExtraArguments(), dialog.SubtitleLanguages(), dialog.SponsorBlockRemove()}) {
      if (other != field) {
        EXPECT_TRUE(dialog.ProblemOf(other)->isHidden());
      }
    }

    // The same dialog is used again, so the 9 typed before the refusal must have survived it.
    field->setText(QString::fromStdString(row.good));
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(g_appSettings.m_nSpeedLimit.load(), 9);
  }
}

// At its first size every hint and the release address can be read whole, from their start.
TEST_F(SettingsDialogTest, NothingIsCutOffAtTheFirstSize) {
  g_appSettings.m_strToolRelease.Set(kDefaultToolRelease);
  ui::SettingsDialog dialog;
  dialog.show();
  ASSERT_TRUE(WaitUntil([&] { return dialog.isVisible(); }));
  // The search is recursive, so it also finds line edits that sit inside other widgets, such as
  // the one in a spin box.
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
    const QString shown = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (shown.isEmpty() || !edit->isVisible()) continue;
    SCOPED_TRACE(shown.toStdString());
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    // The text gets the width less the frame on both sides and 4 more pixels: 300 wide with a
    // frame of 2 leaves 300 - 4 - 4 = 292.
    const int room = edit->width() - 2 * frame - 4;
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(shown), room);
  }
  // A line edit scrolls to keep its cursor in view and setText() leaves the cursor at the end, so
  // a long address shows its beginning only if the cursor was moved back to 0.
  EXPECT_EQ(dialog.ToolRelease()->cursorPosition(), 0);
  // The window's own minimum holds every row: nothing is squeezed below its size hint.
  EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
}

// What the tool saves in Video mode is one setting, chosen on the page beside "Video" or in the
// dialog: each shows what the other chose.
TEST_F(SettingsDialogTest, ThePageAndTheDialogShareWhatTheToolKeepsInVideoMode) {
  g_appSettings.m_nType.store(0);
  g_appSettings.m_nToolFollowsMode.store(AppSettings().m_nToolFollowsMode.load());
  CBrindleDlg window;
  window.show();
  ui::CDownloaderPage* page = window.SinglePage();
  QCheckBox* keeps = page->ToolKeepsVideoCheck();
  EXPECT_EQ(keeps->text().toStdString(), "Tool keeps the video");
  EXPECT_TRUE(keeps->isChecked());  // the default: Video mode gives a video
  EXPECT_TRUE(keeps->isVisible());
  EXPECT_FALSE(keeps->isEnabled());  // music mode
  page->VideoRadio()->click();
  EXPECT_TRUE(keeps->isEnabled());
  keeps->click();  // whoever wants the MP3 in Video mode still can
  EXPECT_EQ(g_appSettings.m_nToolFollowsMode.load(), 0);
  {
    ui::SettingsDialog dialog;
    EXPECT_FALSE(dialog.FollowModeBox()->isChecked());
  }
  // Ticked in the dialog the menu opens: the page follows once OK is pressed.
  bool found = false;
  QTimer::singleShot(0, [&found] {
    auto* dialog = qobject_cast<ui::SettingsDialog*>(QApplication::activeModalWidget());
    found = dialog != nullptr;
    if (!found) return;
    dialog->FollowModeBox()->setChecked(true);
    dialog->accept();
  });
  window.OnSettings();
  ASSERT_TRUE(found);
  EXPECT_EQ(g_appSettings.m_nToolFollowsMode.load(), 1);
  EXPECT_TRUE(keeps->isChecked());
  page->MusicRadio()->click();
  EXPECT_FALSE(keeps->isEnabled());
  EXPECT_TRUE(keeps->isChecked());
}

TEST_F(SettingsDialogTest, UpdateItemInstallsFromTheReleaseWithProgressOnTheStatusLine) {
  g_strLocalAppData = LocalAppDataFolder();
  // One key does both jobs: it signs the published release, and its public half goes into the
  // settings to check that signature.
  test::TestSigningKey key;
  // Declared before the window and so destroyed after it: the server is there for as long as the
  // window may use it.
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
  // The update is still running when OnUpdateTool() returns, which is why its end has to be waited
  // for.
  EXPECT_TRUE(window.ToolUpdateRunning());
  // The last text goes up together with the end of the update.
  ASSERT_TRUE(WaitUntil([&] { return !window.ToolUpdateRunning(); }, 120));
  // front() and back() are undefined on an empty vector, so the test must stop here if no text was
  // recorded.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "Looking for a new yt-dlp..");
  EXPECT_EQ(seen.back(), "yt-dlp 2032.03.04 installed.");
  // Ties the recorded signal to the label itself: the last text announced is the one left showing.
  EXPECT_EQ(window.SinglePage()->StatusLine()->text().toStdString(), seen.back());
  EXPECT_TRUE(FileExists(UserToolCopy()));

  // The About box names it, with where it came from.
  CAboutDlg about;
  // The runtime line is answered last, by the same thread.
  ASSERT_TRUE(WaitUntil(
      [&] { return !about.RuntimeLine()->text().endsWith(QStringLiteral("looking...")); }, 60));
  EXPECT_EQ(about.ToolLine()->text().toStdString(),
            "Downloader tool: yt-dlp 2032.03.04 (user-level copy: " + UserToolCopy() + ")");
  ::unlink(UserToolCopy().c_str());
}

// A current tool that calls the only runtime here unsupported: the About box names no runtime in
// use, only the one refused and what the tool needs instead.
TEST_F(SettingsDialogTest, TheAboutBoxNamesNoRuntimeTheToolRefuses) {
  test::TempDir bin;
  test::WriteRuntimeToolStandIn(bin.path(),
                                {"2026.08.19", {{"node", "node-20.20.2 (unsupported)"}}, ""});
  test::WriteRuntimeStandIn(bin.path(), "node", "v20.20.2");
  const char* path = getenv("PATH");
  const std::string oldPath = path != nullptr ? path : "";
  setenv("PATH", bin.path().c_str(), 1);
  {
    CAboutDlg about;
    // The runtime line is answered last, by the same thread, which has then read PATH for good.
    ASSERT_TRUE(WaitUntil(
        [&] { return !about.RuntimeLine()->text().endsWith(QStringLiteral("looking...")); }, 60));
    EXPECT_EQ(about.ToolLine()->text().toStdString(),
              "Downloader tool: yt-dlp 2026.08.19 (PATH: " + (bin / "yt-dlp") + ")");
    EXPECT_EQ(about.RuntimeLine()->text().toStdString(),
              "JavaScript runtime: none the tool accepts (node 20.20.2 is too old for yt-dlp "
              "2026.08.19: it needs node 22, deno 2.3 or bun 1.2.11-1.3.14)");
    // And offers what the tool would take.
    EXPECT_TRUE(about.RuntimeOfferButton()->isVisibleTo(&about));
    EXPECT_EQ(about.RuntimeOfferButton()->text().toStdString(), "Install deno...");
    EXPECT_NE(about.CheckButton(), nullptr);
  }
  setenv("PATH", oldPath.c_str(), 1);
}

}  // namespace
}  // namespace tw
