// The window in the language the settings name: its own texts, Qt's and the engine's.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/main_window.h"
#include "core/job_texts.h"
#include "core/settings.h"
#include "dialogs/settings_dialog.h"
#include "language/translations.h"
#include "net/progress_text.h"
#include "pages/downloader_page.h"
#include "platform/translate.h"

namespace tw {
namespace {

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* language = std::getenv("LANGUAGE")) m_language = language;
  }
  // Every other test reads English again: the catalogues go, and gettext forgets the language.
  void TearDown() override {
    ui::RemoveTranslations();
    if (m_language) {
      setenv("LANGUAGE", m_language->c_str(), 1);
    } else {
      unsetenv("LANGUAGE");
    }
    std::setlocale(LC_ALL, "C");
    ForgetTranslatedTexts();
    g_appSettings.m_strLanguage.Set("");
    SaveSettings();
  }

  std::optional<std::string> m_language;
};

TEST_F(LanguageTest, LanguageDeShowsTheWindowInGerman) {
  g_appSettings.m_strLanguage.Set("de");
  SaveSettings();
  ASSERT_EQ(ui::InstallTranslations(QString::fromStdString(StoredLanguage())).left(2), "de");

  CBrindleDlg window;
  EXPECT_EQ(window.SinglePage()->StartButton()->text().toStdString(), "Laden und umwandeln!");
  // The engine's texts, shown by the window, follow the same setting.
  EXPECT_EQ(JobEndText(JobOutcome::kFailed, "Download failed."),
            "Fehlgeschlagen: Download fehlgeschlagen.");
  // Numbers keep one form: a progress line never takes a decimal comma.
  EXPECT_EQ(DownloadProgressText(TxMark("Downloading"), 1003315, 2, 979.8),
            "Herunterladen..   979.8 KBytes gelesen (979.8 KB/s)");
  // Qt's own buttons come from Qt's catalogue.
  ui::SettingsDialog dialog;
  const QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().toStdString(), "Abbrechen");
}

// The cookies list's "no browser" entry is shown in the reader's language and stored as
// nothing, in French as in English; a browser's name is stored as it is.
TEST_F(LanguageTest, TheCookiesListsNoneIsShownTranslatedAndStoredAsNothing) {
  ASSERT_EQ(ui::InstallTranslations(QStringLiteral("fr")).left(2), "fr");
  g_appSettings.m_strToolCookiesBrowser.Set("firefox");
  {
    ui::SettingsDialog dialog;
    EXPECT_EQ(dialog.CookiesBrowser()->itemText(0).toStdString(), "(aucun)");
    EXPECT_EQ(dialog.CookiesBrowser()->currentText().toStdString(), "firefox");
    dialog.CookiesBrowser()->setCurrentIndex(0);
    dialog.accept();
  }
  EXPECT_EQ(g_appSettings.m_strToolCookiesBrowser.Get(), "");
  {
    ui::SettingsDialog dialog;
    EXPECT_EQ(dialog.CookiesBrowser()->currentIndex(), 0);
    dialog.CookiesBrowser()->setCurrentText(QStringLiteral("chromium"));
    dialog.accept();
  }
  EXPECT_EQ(g_appSettings.m_strToolCookiesBrowser.Get(), "chromium");
  g_appSettings.m_strToolCookiesBrowser.Set("");
}

TEST_F(LanguageTest, NoLanguageLeavesTheWindowEnglishInTheCLocale) {
  unsetenv("LANGUAGE");
  ui::InstallTranslations(QString());
  CBrindleDlg window;
  EXPECT_EQ(window.SinglePage()->StartButton()->text().toStdString(), "Download and Convert!");
  EXPECT_EQ(JobEndText(JobOutcome::kDone, {}), "Done.");
}

}  // namespace
}  // namespace tw
