// The engine's texts in another language: only a shipped language is taken, from whatever names
// it, and a translation is used only where it reads the arguments its English text is given
// (real catalogues in the GNU .mo format, read by the real gettext).
#include "platform/translate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "net/progress_text.h"
#include "support/mo_catalogue.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using test::Entries;
using test::TempDir;
using test::WriteCatalogue;

// The texts of a .mo file the build made, by source (plurals left out).
Entries ReadCatalogue(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Entries entries;
  if (bytes.size() < 20) return entries;
  auto word = [&](size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
  };
  const uint32_t count = word(8), sources = word(12), translations = word(16);
  for (uint32_t i = 0; i < count; ++i) {
    const std::string source(bytes.data() + word(sources + 8 * i + 4), word(sources + 8 * i));
    const std::string translation(bytes.data() + word(translations + 8 * i + 4),
                                  word(translations + 8 * i));
    if (!source.empty() && source.find('\0') == std::string::npos) entries[source] = translation;
  }
  return entries;
}

class TranslateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      if (const char* value = std::getenv(name)) m_saved.emplace_back(name, value);
    }
  }
  // Every other test reads English again.
  void TearDown() override {
    for (const char* name : kNames) unsetenv(name);
    setenv("LC_ALL", "C", 1);
    StartTranslations();
    unsetenv("LC_ALL");
    for (const auto& [name, value] : m_saved) setenv(name.c_str(), value.c_str(), 1);
    std::setlocale(LC_ALL, "C");
    ForgetTranslatedTexts();
  }
  // A UTF-8 locale in which LANGUAGE alone chooses.
  static void UseLanguage(const std::string& language) {
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C.UTF-8", 1);
    if (language.empty()) {
      unsetenv("LANGUAGE");
    } else {
      setenv("LANGUAGE", language.c_str(), 1);
    }
  }

  static constexpr const char* kNames[] = {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES"};
  std::vector<std::pair<std::string, std::string>> m_saved;
};

TEST(ShippedLanguage, OnlyAPlainNameOfAShippedLanguageIsOne) {
  const std::pair<const char*, const char*> rows[] = {
      {"de", "de"},
      {"de_AT", "de"},
      {"de_DE.UTF-8", "de"},
      {"de_DE.UTF-8@euro", "de"},
      {"pt_BR", "pt_BR"},
      {"pt_BR.utf8", "pt_BR"},
      {"zh_CN", "zh_CN"},
      {"pt", ""},  // only Brazil's form ships
      {"zh_TW", "zh_TW"},
      {"zh_TW.UTF-8", "zh_TW"},
      {"zh_HK", ""},  // neither Chinese form is Hong Kong's
      {"nl_BE", "nl"},
      {"ar_EG.UTF-8", "ar"},
      {"he_IL", "he"},
      {"fi", ""},
      {"en_US", ""},
      {"", ""},
      {"../../../../tmp/any/folder", ""},
      {"/tmp/de", ""},
      {"de/../../x", ""},
      {"de.UTF-8/../../x", ""},
      {"de@/../x", ""},
      {"..", ""},
      {"de\n", ""},
  };
  for (const auto& [name, shipped] : rows) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    EXPECT_EQ(ShippedLanguageFor(name), shipped);
  }
}

TEST(Placeholders, ATranslationReadsTheArgumentsItsSourceIsGiven) {
  const std::string twenty = [] {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "%s ";
    return text;
  }();
  struct Row {
    const char* source;
    std::string translation;
    bool same;
  };
  const Row rows[] = {
      {"%s (PATH: %s)", "%s (CHEMIN : %s)", true},
      {"%s (PATH: %s)", twenty, false},
      {"%s (PATH: %s)", "%s", false},
      {"%s (PATH: %s)", "%d (PATH: %s)", false},
      {"%s (PATH: %s)", "%2$s (PATH: %1$s)", true},
      {"%s (PATH: %s)", "%2$s (PATH: %2$s)", false},  // the first is never read: no position 1
      {"%s (PATH: %s)", "%1$s (PATH: %s)", false},    // positions mixed with plain ones
      {"%s (PATH: %s)", "%3$s (PATH: %1$s)", false},
      {"Please wait.. Downloading in progress: %d%%", "Bitte warten: %d %%", true},
      {"%u.%u", "%2$u.%1$u", true},
      {"%u.%u", "%d.%d", false},
      {"%ld bytes", "%ld octets", true},
      {"%ld bytes", "%d octets", false},
      {"%.*s", "%.*s", true},
      {"%.*s", "%s", false},
      {"Done.", "Fertig.", true},
      {"Done.", "Fertig %s.", false},
      {"Done.", "Fertig %n.", false},
      {"%s", "%n", false},
      {"%s", "50 %", false},  // a lone '%' at the end
      {"%s", "%y", false},    // no conversion printf knows
      {"%s failed: %m", "%s: %m", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.source) + " -> " + row.translation);
    EXPECT_EQ(SamePlaceholders(row.source, row.translation), row.same);
  }
}

// A language named by a path (in LANGUAGE, or asked for as the registry's Language value)
// reaches no catalogue: the one planted there would hand vsnprintf twenty %s for two arguments.
TEST_F(TranslateTest, ALanguageNamedByAPathLoadsNoCatalogue) {
  TempDir dir;
  WriteCatalogue(dir / "any/folder/LC_MESSAGES/tarnwick-engine.mo",
                 {{"Download failed.", "PLANTED"}, {"%s (PATH: %s)", "%s %s %s %s %s %s %s %s"}});
  std::string up;
  for (int i = 0; i < 40; ++i) up += "../";
  const std::string planted = up + dir.path().substr(1) + "/any/folder";
  struct Row {
    const char* name;
    std::string language;  // LANGUAGE
    std::string asked;     // StartTranslations' argument, as from the registry
    const char* taken;
    const char* failedText;
  };
  const Row rows[] = {
      {"LANGUAGE a path", planted, "", "", "Download failed."},
      {"the registry's Language a path", "", planted, "", "Download failed."},
      {"a path before a shipped language", planted + ":de", "", "de", "Download fehlgeschlagen."},
      {"an absolute path", dir / "any/folder", "", "", "Download failed."},
      {"the shipped language, as a check", "de", "", "de", "Download fehlgeschlagen."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UseLanguage(row.language);
    StartTranslations(row.asked);
    EXPECT_EQ(TranslationLanguage(), row.taken);
    EXPECT_STREQ(Tx("Download failed."), row.failedText);
    EXPECT_STREQ(Tx("%s (PATH: %s)"), "%s (PATH: %s)");
  }
}

// Checked when the catalogue is read: each text whose translation would read other arguments
// than its source's is shown in English, the rest of the catalogue still in its language.
TEST_F(TranslateTest, ATranslationWithOtherPlaceholdersFallsBackToEnglishAlone) {
  TempDir dir;
  const std::string twenty = [] {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "%s";
    return text;
  }();
  WriteCatalogue(
      dir / "de/LC_MESSAGES/tarnwick-check.mo",
      {
          {"Failed: %s", "Fehlgeschlagen: %s"},
          {"%s (PATH: %s)", twenty},
          {"Read %s of %s", "%2$s: %1$s gelesen"},
          {"Done.", "Fertig %s."},
          {"Stopped.", "Angehalten."},
          {std::string("%d file\0%d files", 16), std::string("eine Datei\0%d Dateien", 21)},
          {std::string("%d job\0%d jobs", 14), std::string("%d Auftrag\0%s Auftr\xc3\xa4ge", 22)},
      });
  UseLanguage("");
  StartTranslations("de");
  BindTextDomainAt("tarnwick-check", dir.path());
  const std::pair<const char*, const char*> rows[] = {
      {"Failed: %s", "Fehlgeschlagen: %s"},
      {"%s (PATH: %s)", "%s (PATH: %s)"},
      {"Read %s of %s", "%2$s: %1$s gelesen"},
      {"Done.", "Done."},
      {"Stopped.", "Angehalten."},
  };
  for (const auto& [source, shown] : rows) {
    SCOPED_TRACE(source);
    EXPECT_STREQ(TxIn("tarnwick-check", source), shown);
  }
  EXPECT_STREQ(TxNIn("tarnwick-check", "%d file", "%d files", 1), "eine Datei");
  EXPECT_STREQ(TxNIn("tarnwick-check", "%d file", "%d files", 3), "%d Dateien");
  // One form reading a text where a number is given: the whole entry is English.
  EXPECT_STREQ(TxNIn("tarnwick-check", "%d job", "%d jobs", 1), "%d job");
  EXPECT_STREQ(TxNIn("tarnwick-check", "%d job", "%d jobs", 3), "%d jobs");
}

// Right to left in Arabic and Hebrew only: there an address, a path or a number set into a text
// goes between LEFT-TO-RIGHT ISOLATE and POP DIRECTIONAL ISOLATE; elsewhere it is left alone.
TEST_F(TranslateTest, AddressesStayLeftToRightInsideRightToLeftTexts) {
  const struct {
    const char* language;
    bool rightToLeft;
  } rows[] = {{"", false}, {"de", false}, {"ja", false}, {"ar", true}, {"he", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("LANGUAGE=") + row.language);
    UseLanguage(row.language);
    StartTranslations();
    EXPECT_EQ(RightToLeftLanguage(), row.rightToLeft);
    const std::string path = "/home/user/Videos";
    EXPECT_EQ(Isolated(path), row.rightToLeft ? "\u2066/home/user/Videos\u2069" : path);
    EXPECT_EQ(Isolated(""), "");
    // The download's status text, built apart for speed, sets its numbers apart the same way.
    const std::string text = DownloadProgressText("Downloading", 524288, 1, 853.3);
    const bool isolated = text.find("\u2066512.0\u2069") != std::string::npos &&
                          text.find("\u2066853.3\u2069") != std::string::npos;
    EXPECT_EQ(isolated, row.rightToLeft && !LocaleFolder().empty()) << text;
    if (!row.rightToLeft) {
      EXPECT_EQ(text.find("\u2066"), std::string::npos) << text;
    }
  }
}

// The check keeps every translation that ships: none of them is shown in English for it.
TEST_F(TranslateTest, EveryShippedTranslationPassesTheCheck) {
  if (LocaleFolder().empty()) GTEST_SKIP() << "no catalogues built (msgfmt missing)";
  for (const std::string& language : ShippedLanguageNames()) {
    for (const char* domain : {kEngineTextDomain, "tarnwick-cli"}) {
      SCOPED_TRACE(language + " " + domain);
      const Entries entries =
          ReadCatalogue(LocaleFolder() + "/" + language + "/LC_MESSAGES/" + domain + ".mo");
      EXPECT_FALSE(entries.empty());
      UseLanguage(language);
      StartTranslations();
      BindTextDomain(domain);
      ASSERT_EQ(TranslationLanguage(), language);
      for (const auto& [source, translation] : entries) {
        if (translation.empty()) continue;
        EXPECT_EQ(TxIn(domain, source.c_str()), translation) << source;
      }
    }
  }
}

}  // namespace
}  // namespace tw
