// tarnwick-cli in another language: people read German under LANGUAGE=de, while what programs
// read (--json lines, exit codes) stays byte for byte the same in every language.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "support/cli_runner.h"
#include "support/loopback_server.h"
#include "support/mo_catalogue.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

using test::CliCall;
using test::CliResult;

class CliLanguageTest : public ::testing::Test {
 protected:
  // `language` as LANGUAGE over a C.UTF-8 locale; "" leaves the program in the C locale.
  // `path` is the run's PATH: by default no downloader tool, so a failed page read ends the job.
  CliResult Run(std::vector<std::string> args, const std::string& language,
                const std::string& path = "/nonexistent") {
    CliCall call;
    call.program = TARNWICK_CLI_PATH;
    call.args = std::move(args);
    call.env.emplace("PATH", path);
    call.env.emplace("LC_ALL", "");
    call.env.emplace("LC_MESSAGES", "");
    call.env.emplace("LANG", language.empty() ? "C" : "C.UTF-8");
    call.env.emplace("LANGUAGE", language);
    return test::RunCli(call);
  }

  test::ScopedUserDirs m_user;
};

TEST_F(CliLanguageTest, HelpIsGermanUnderLanguageDe) {
  const CliResult german = Run({"--help"}, "de");
  EXPECT_EQ(german.status, 0);
  EXPECT_EQ(german.out.rfind("Aufruf: tarnwick-cli [OPTION]... [--] URL...\n", 0), 0u)
      << german.out;
  // Option names never change with the language.
  EXPECT_NE(german.out.find("  -h, --help              dieser Text\n"), std::string::npos);

  const CliResult english = Run({"--help"}, "");
  EXPECT_EQ(english.out.rfind("usage: tarnwick-cli [OPTION]... [--] URL...\n", 0), 0u)
      << english.out;
}

// --help in some of the languages that ship, each in its own script: the first line says what
// to give, an option's line explains it; option names stay as they are.
TEST_F(CliLanguageTest, HelpSpeaksEachShippedLanguage) {
  const struct {
    const char* language;
    const char* usage;
    const char* help;
  } rows[] = {
      {"ko", "사용법: tarnwick-cli [OPTION]... [--] URL...\n",
       "  -h, --help              이 도움말\n"},
      {"zh_TW", "用法：tarnwick-cli [OPTION]... [--] URL...\n",
       "  -h, --help              此說明\n"},
      {"pl", "użycie: tarnwick-cli [OPTION]... [--] URL...\n",
       "  -h, --help              ten tekst\n"},
      {"uk", "використання: tarnwick-cli [OPTION]... [--] URL...\n",
       "  -h, --help              цей текст\n"},
      {"ar", "الاستخدام: tarnwick-cli [OPTION]... [--] URL...\n",
       "  -h, --help              هذا النص\n"},
      {"he", "שימוש: tarnwick-cli [OPTION]... [--] URL...\n",
       "  -h, --help              טקסט זה\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.language);
    const CliResult result = Run({"--help"}, row.language);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind(row.usage, 0), 0u) << result.out;
    EXPECT_NE(result.out.find(row.help), std::string::npos) << result.out;
  }
}

// A download from a loopback server, start to end: its --json lines are the C locale's, byte for
// byte but for what the clock decides (the speeds, how many steps were reported), in French (its
// own units), Arabic (right to left, with isolates around numbers and paths) and Korean.
TEST_F(CliLanguageTest, JsonDownloadIsTheSameInEveryLanguage) {
  const std::string media(300000, 'v');
  test::LoopbackServer server;
  server.server().Get("/clip.mp4", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(media, "video/mp4");
  });
  server.Start();
  // The lines without the clock: progress steps left out, the numbers in status texts blanked.
  const auto steady = [](const std::string& out, const std::string& folder) {
    std::string kept;
    std::string previous;
    size_t start = 0;
    while (start < out.size()) {
      size_t end = out.find('\n', start);
      if (end == std::string::npos) end = out.size();
      std::string line = out.substr(start, end - start);
      start = end + 1;
      if (line.find("\"kind\":\"progress\"") != std::string::npos) continue;
      for (size_t at; (at = line.find(folder)) != std::string::npos;)
        line.replace(at, folder.size(), "FOLDER");
      line = std::regex_replace(line, std::regex("[0-9]+(\\.[0-9]+)?"), "N");
      if (line != previous) kept += line + "\n";
      previous = line;
    }
    return kept;
  };
  const auto run = [&](const std::string& language) {
    test::TempDir save;
    const CliResult result =
        Run({"--json", "--no-settings", "--yes", "--save-to", save.path(), server.Url("/clip.mp4")},
            language);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(test::ReadFileBytes(save / "clip.mp4"), media);
    return std::make_pair(result, steady(result.out, save.path()));
  };
  const auto [english, englishLines] = run("");
  EXPECT_NE(englishLines.find("\"kind\":\"saved\""), std::string::npos) << english.out;
  for (const char* language : {"fr", "ar", "ko"}) {
    SCOPED_TRACE(language);
    const auto [result, lines] = run(language);
    EXPECT_EQ(lines, englishLines);
    EXPECT_EQ(result.err, english.err);
    EXPECT_EQ(result.out.find("\u2066"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("Ko/s"), std::string::npos) << result.out;
  }
}

// LANGUAGE counts over a UTF-8 locale and where no locale is named at all (a bare shell); a C
// locale that is named keeps English, as gettext has it.
TEST_F(CliLanguageTest, LanguageCountsUnlessACLocaleIsNamed) {
  struct Row {
    const char* lang;
    const char* start;
  };
  const Row rows[] = {
      {.lang = "C.UTF-8", .start = "使い方: tarnwick-cli"},
      {.lang = "", .start = "使い方: tarnwick-cli"},
      {.lang = "C", .start = "usage: tarnwick-cli"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("LANG=") + row.lang);
    CliCall call;
    call.program = TARNWICK_CLI_PATH;
    call.args = {"--help"};
    call.env = {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", row.lang}, {"LANGUAGE", "ja"}};
    const CliResult result = test::RunCli(call);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind(row.start, 0), 0u) << result.out;
  }
}

TEST_F(CliLanguageTest, UsageErrorsAreGermanButJsonRunsAreNot) {
  const CliResult german = Run({"--max-jobs=x"}, "de");
  EXPECT_EQ(german.status, 2);
  EXPECT_EQ(german.err,
            "tarnwick-cli: --max-jobs muss eine Zahl von 1 bis 30 sein, nicht \"x\" (siehe "
            "--help)\n");
  const CliResult json = Run({"--json", "--max-jobs=x"}, "de");
  EXPECT_EQ(json.status, 2);
  EXPECT_EQ(json.err,
            "tarnwick-cli: --max-jobs must be a number from 1 to 30, not \"x\" (see "
            "--help)\n");
}

// LANGUAGE naming a folder by a path (or a path before a shipped language) reaches no catalogue
// there: the one planted would hand printf twenty %s for the one argument given.
TEST_F(CliLanguageTest, ALanguageNamedByAPathLoadsNoCatalogue) {
  test::TempDir dir;
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += "%s";
  for (const char* domain : {"tarnwick-cli", "tarnwick-engine"}) {
    test::WriteCatalogue(dir / ("any/folder/LC_MESSAGES/" + std::string(domain) + ".mo"),
                         {{"tarnwick-cli: %s (see --help)\n", twenty + "\n"},
                          {"--max-jobs must be a number from 1 to 30, not \"%s\"", "PLANTED"}});
  }
  std::string planted;
  for (int i = 0; i < 40; ++i) planted += "../";
  planted += dir.path().substr(1) + "/any/folder";
  struct Row {
    std::string language;
    const char* err;
  };
  const Row rows[] = {
      {planted, "tarnwick-cli: --max-jobs must be a number from 1 to 30, not \"x\" (see --help)\n"},
      {dir / "any/folder",
       "tarnwick-cli: --max-jobs must be a number from 1 to 30, not \"x\" (see --help)\n"},
      {planted + ":de",
       "tarnwick-cli: --max-jobs muss eine Zahl von 1 bis 30 sein, nicht \"x\" (siehe "
       "--help)\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("LANGUAGE=" + row.language);
    const CliResult result = Run({"--max-jobs=x"}, row.language);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, row.err);
  }
}

// A whole job, failing where nothing listens: its --json lines are the same in German and in
// the C locale (but for libcurl's count of milliseconds, which no language decides).
TEST_F(CliLanguageTest, JsonRunIsTheSameInEveryLanguage) {
  const std::vector<std::string> args = {"--json", "--no-settings", "--no",
                                         "http://127.0.0.1:1/watch?v=abcdefghijk"};
  const std::regex millis(" after [0-9]+ ms");
  const CliResult english = Run(args, "");
  const CliResult german = Run(args, "de");
  EXPECT_EQ(german.status, english.status);
  EXPECT_EQ(std::regex_replace(german.out, millis, " after N ms"),
            std::regex_replace(english.out, millis, " after N ms"));
  EXPECT_EQ(german.err, english.err);
  EXPECT_NE(english.out.find("\"reason\":\"Download failed.\""), std::string::npos) << english.out;

  // The same job shown to a person speaks German.
  const CliResult shown =
      Run({"--no-settings", "--no", "http://127.0.0.1:1/watch?v=abcdefghijk"}, "de");
  EXPECT_NE(shown.err.find("Fehlgeschlagen: Download fehlgeschlagen."), std::string::npos)
      << shown.err;
}

// The hint after the tool's own reason is the reader's; the tool's words and the --json reason
// stay as they are.
TEST_F(CliLanguageTest, TheHintAfterTheToolsReasonSpeaksTheReadersLanguage) {
  test::TempDir bin;
  test::WriteFileBytes(bin / "yt-dlp",
                       "#!/bin/sh\n[ \"$1\" = --version ] && exec echo 2023.03.04\n"
                       "echo 'ERROR: Unsupported URL: http://127.0.0.1:1/x' >&2\nexit 1\n");
  ::chmod((bin / "yt-dlp").c_str(), 0755);
  const std::vector<std::string> args = {"--no-settings", "--no", "http://127.0.0.1:1/x"};
  const CliResult german = Run(args, "de", bin.path());
  EXPECT_NE(german.err.find("Unsupported URL: http://127.0.0.1:1/x - yt-dlp kennt keinen Weg, von "
                            "dieser Adresse herunterzuladen"),
            std::string::npos)
      << german.err;
  std::vector<std::string> json = args;
  json.insert(json.begin(), "--json");
  const CliResult lines = Run(json, "de", bin.path());
  EXPECT_NE(lines.out.find("\"reason\":\"Unsupported URL: http://127.0.0.1:1/x - yt-dlp knows no "
                           "way to download from this address\""),
            std::string::npos)
      << lines.out;
  EXPECT_NE(lines.out.find("\"failure\":\"tool-unsupported-address\""), std::string::npos);
}

}  // namespace
}  // namespace tw
