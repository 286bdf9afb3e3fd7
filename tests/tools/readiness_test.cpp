// The downloader tool's age as its version line gives it, and what the tool's check makes of it.

#include "tools/choice/readiness.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "support/temp_dir.h"

#include "support/temp_dir.h"
#include "tools/choice/source.h"
#include "tools/helper/launch.h"
#include "tools/helper/pool.h"

namespace tw {
namespace {

// 2027-01-03 12:00 UTC.
constexpr std::time_t kNow = 1798977600;

TEST(ReadinessTest, ToolReleaseAgeFromItsVersionLine) {
  struct Case {
    const char* line;
    int days;
  };
  const Case cases[] = {
      {"2027.01.03", 0},
      {"2026.12.31", 3},
      {"2026.10.05", 90},
      {"2026.10.04", 91},
      {"2026.08.19", 137},
      {"2024.02.29", 1039},           // a leap day
      {"2025.12.08.232318", 391},     // a nightly build's time after the date
      {"yt-dlp 2026.01.02", 366},     // the name in front
      {"stable@2027.01.01 from", 2},  // within the verbose header's words
      {"2028.01.01", 0},              // a clock behind the release is no negative age
      {"2026.13.01", -1},             // no month 13
      {"12026.01.01", -1},            // no five-digit year
      {"2026.1.2", -1},
      {"youtube-dl", -1},
      {"", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ToolReleaseAgeDays(c.line, kNow), c.days);
  }
}

TEST(ReadinessTest, ToolCheckWarnsPastNinetyDaysAndNamesTheUpdate) {
  struct Case {
    const char* line;
    const char* where;
    CheckStatus status;
    bool fix;
  };
  const Case cases[] = {
      {"yt-dlp 2026.10.05", "/usr/bin/yt-dlp", CheckStatus::kOk, false},
      {"yt-dlp 2026.10.04", "/usr/bin/yt-dlp", CheckStatus::kWarn, true},
      {"youtube-dl 2021.12.17", "/usr/bin/youtube-dl", CheckStatus::kWarn, true},
      {"youtube-dl", "/opt/youtube-dl", CheckStatus::kOk, false},  // no date to judge by
      {"", "/usr/bin/yt-dlp", CheckStatus::kWarn, true},           // it did not answer
      {"", "", CheckStatus::kFail, true},                          // no tool at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " at " + c.where);
    const ReadinessCheck check = CheckToolVersion(c.line, c.where, kNow);
    EXPECT_EQ(check.check, "tool");
    EXPECT_EQ(check.status, c.status) << check.detail;
    EXPECT_EQ(check.fix, c.fix ? "tarnwick-cli --update-tool" : "") << check.detail;
    if (*c.where != '\0') {
      EXPECT_NE(check.detail.find(c.where), std::string::npos) << check.detail;
    }
  }
  EXPECT_STREQ(CheckStatusName(CheckStatus::kOk), "ok");
  EXPECT_STREQ(CheckStatusName(CheckStatus::kWarn), "warn");
  EXPECT_STREQ(CheckStatusName(CheckStatus::kFail), "fail");
}

// The version lines yt-dlp 2026 gives: a stable date, a nightly's time after it, the verbose
// header's channel label. Its own warning comes once the release is more than 90 days old.
TEST(ReadinessTest, ToolAgeWarningReadsTheCurrentVersionLines) {
  struct Case {
    const char* line;
    CheckStatus status;
  };
  const Case cases[] = {
      {"yt-dlp 2026.08.19", CheckStatus::kWarn},  // 137 days before kNow
      {"yt-dlp 2026.10.05", CheckStatus::kOk},    // 90 days: the tool does not warn yet
      {"yt-dlp 2026.10.05.232318", CheckStatus::kOk},
      {"yt-dlp 2026.10.04.232318", CheckStatus::kWarn},
      {"yt-dlp nightly@2026.12.30.232318", CheckStatus::kOk},
      {"yt-dlp stable@2026.08.19", CheckStatus::kWarn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ReadinessCheck check = CheckToolVersion(c.line, "/home/u/.local/bin/yt-dlp", kNow);
    EXPECT_EQ(check.status, c.status) << check.detail;
    EXPECT_EQ(check.fix.empty(), c.status == CheckStatus::kOk);
  }
}

// The tool's optional parts as its verbose header lists them: curl_cffi or not, a release too
// old to pass for a browser at all, a header that named none.
TEST(ReadinessTest, ImpersonationNeedsARecentToolWithCurlCffi) {
  const std::string withCurl =
      "[debug] Optional libraries: Cryptodome-3.23.0, brotli-1.1.0, certifi-2025.07.14, "
      "curl_cffi-0.11.4, mutagen-1.47.0, requests-2.32.5, sqlite3-3.45.1, urllib3-2.5.0, "
      "websockets-15.0.1\n";
  const std::string zipapp =
      "[debug] Optional libraries: Cryptodome-3.20.0, brotli-1.1.0, certifi-2025.08.03, "
      "mutagen-1.47.0, requests-2.32.3, sqlite3-3.46.1, urllib3-2.3.0, websockets-15.0.1\n";
  struct Case {
    const char* name;
    std::string version;
    std::string header;
    CheckStatus status;
    const char* detailHas;
    const char* fixHas;  // "" for none
  };
  const Case cases[] = {
      {"2026 with curl_cffi", "yt-dlp 2026.08.19", withCurl, CheckStatus::kOk, "curl_cffi-0.11.4",
       ""},
      {"2026 zipapp", "yt-dlp 2026.08.19", zipapp, CheckStatus::kWarn,
       "curl_cffi is missing, so the tool cannot pass for a browser: sites", "yt-dlp_linux"},
      {"nothing optional at all", "yt-dlp 2026.08.19", "[debug] Optional libraries: none\n",
       CheckStatus::kWarn, "curl_cffi is missing", "curl-cffi"},
      {"a header that named none", "yt-dlp 2026.08.19", "(no libraries line)", CheckStatus::kWarn,
       "did not say", ""},
      {"Debian's 2023 release", "yt-dlp 2023.03.04", zipapp, CheckStatus::kWarn,
       "yt-dlp 2023.03.04 cannot pass for a browser", "tarnwick-cli --update-tool"},
      {"the first that can", "yt-dlp 2024.03.10", withCurl, CheckStatus::kOk, "curl_cffi", ""},
      {"youtube-dl", "youtube-dl 2021.12.17", "", CheckStatus::kWarn, "cannot pass for a browser",
       "tarnwick-cli --update-tool"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadinessCheck check = CheckToolImpersonation(c.version, c.header);
    EXPECT_EQ(check.check, "impersonation");
    EXPECT_EQ(check.status, c.status) << check.detail;
    EXPECT_NE(check.detail.find(c.detailHas), std::string::npos) << check.detail;
    if (*c.fixHas == '\0') {
      EXPECT_EQ(check.fix, "");
    } else {
      EXPECT_NE(check.fix.find(c.fixHas), std::string::npos) << check.fix;
    }
  }
}

void MakeFile(const std::string& path, std::time_t written) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  test::WriteFileBytes(path, "SQLite format 3");
  const timespec times[2] = {{written, 0}, {written, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// The browser's cookie store where the tool takes the cookies from a browser: the newest store
// of the browser's profiles, a named profile's, a profile given as a folder; none found, and a
// browser the tool reads nothing of here.
TEST(ReadinessTest, BrowserCookieStoreIsFoundWhereTheBrowserKeepsIt) {
  test::TempDir home;
  const std::string config = home / "config";
  const std::time_t now = std::time(nullptr);
  const std::string oldFox = home / ".mozilla/firefox/ab12.default/cookies.sqlite";
  const std::string newFox = home / ".mozilla/firefox/cd34.default-release/cookies.sqlite";
  const std::string chrome = config + "/google-chrome/Default/Cookies";
  const std::string chromeWork = config + "/google-chrome/Profile 1/Network/Cookies";
  MakeFile(oldFox, now - 40 * 86400);
  MakeFile(newFox, now - 2 * 86400);
  MakeFile(chrome, now - 9 * 86400);
  MakeFile(chromeWork, now - 5 * 86400);
  std::filesystem::create_directories(config + "/chromium/Default/Cookies");  // no file

  const std::string profileFolder =
      "firefox:" + (home / ".mozilla/firefox/ab12.default") + "::Work";
  struct Case {
    const char* setting;
    CheckStatus status;
    std::string detailHas;
  };
  const Case cases[] = {
      {"", CheckStatus::kOk, "not taken from a browser"},
      {"firefox", CheckStatus::kOk, newFox + ", written 2 days ago"},
      {"firefox:ab12.default", CheckStatus::kOk, oldFox + ", written 40 days ago"},
      {profileFolder.c_str(), CheckStatus::kOk, oldFox},
      {"chrome", CheckStatus::kOk, chromeWork},
      {"chrome+gnomekeyring:Default", CheckStatus::kOk, chrome + ", written 9 days ago"},
      {"chromium", CheckStatus::kFail,
       "no cookie store of chromium found (looked in " + config + "/chromium)"},
      {"brave", CheckStatus::kFail, "no cookie store of brave found"},
      {"safari", CheckStatus::kFail, "reads no cookies of safari"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const ReadinessCheck check = CheckBrowserCookieStore(c.setting, home.path(), config, now);
    EXPECT_EQ(check.check, "browser-cookies");
    EXPECT_EQ(check.status, c.status) << check.detail;
    EXPECT_NE(check.detail.find(c.detailHas), std::string::npos) << check.detail;
    EXPECT_EQ(check.fix.empty(), c.status == CheckStatus::kOk) << check.fix;
  }
}

// The helper's check starts a real helper on Debian's yt-dlp; a tool no helper serves, or helpers
// turned off, is no fault: each job then starts the tool afresh.
TEST(ReadinessTest, TheHelperCheckStartsTheHelper) {
  test::TempDir bin;
  const std::string script = bin / "yt-dlp";
  test::WriteFileBytes(script, "#!/bin/sh\necho 2026.08.19\n");
  ::chmod(script.c_str(), 0755);
  const ToolChoice stand_in{ToolSource::kPath, script, {}};
  const ReadinessCheck plain = CheckToolHelper(stand_in);
  EXPECT_EQ(plain.check, "helper");
  EXPECT_EQ(plain.status, CheckStatus::kOk);
  EXPECT_EQ(plain.detail, "no helper serves this tool: each job starts the tool afresh");
  EXPECT_EQ(plain.fix, "");

  const ToolChoice debian = ChooseDownloaderTool(std::string());
  if (debian.source != ToolSource::kPath || HelperLaunchFor(debian).argv.empty())
    GTEST_SKIP() << "no yt-dlp on PATH that a helper can serve";
  const char* saved = std::getenv("TARNWICK_TOOL_HELPER");
  const std::string was = saved != nullptr ? saved : "";
  ::unsetenv("TARNWICK_TOOL_HELPER");
  const ReadinessCheck ready = CheckToolHelper(debian);
  EXPECT_EQ(ready.status, CheckStatus::kOk) << ready.detail;
  EXPECT_EQ(ready.detail, "starts and takes the tool in");
  ::setenv("TARNWICK_TOOL_HELPER", "0", 1);
  const ReadinessCheck off = CheckToolHelper(debian);
  EXPECT_EQ(off.status, CheckStatus::kOk);
  EXPECT_EQ(off.detail.rfind("turned off", 0), 0u) << off.detail;
  if (saved != nullptr) {
    ::setenv("TARNWICK_TOOL_HELPER", was.c_str(), 1);
  } else {
    ::unsetenv("TARNWICK_TOOL_HELPER");
  }
}

// What a client may do in one click: install deno for a runtime that is not ok, update the tool
// where the tool's fix is the update; nothing for the rest, nor for what is ok.
TEST(ReadinessTest, TheFixAClientCanDoItself) {
  struct Case {
    ReadinessCheck check;
    CheckFix fix;
  };
  const Case cases[] = {
      {{"js-runtime", CheckStatus::kFail, "node 20 is too old", "x"}, CheckFix::kInstallRuntime},
      {{"js-runtime", CheckStatus::kWarn, "none found", "x"}, CheckFix::kInstallRuntime},
      {{"js-runtime", CheckStatus::kOk, "deno 2.9.10", ""}, CheckFix::kNone},
      {{"tool", CheckStatus::kWarn, "old", "tarnwick-cli --update-tool"}, CheckFix::kUpdateTool},
      {{"tool", CheckStatus::kOk, "new", ""}, CheckFix::kNone},
      {{"converter", CheckStatus::kFail, "none", "apt install ffmpeg"}, CheckFix::kNone},
      {{"cookies", CheckStatus::kFail, "unreadable", "export"}, CheckFix::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check.check + " " + CheckStatusName(c.check.status));
    EXPECT_EQ(FixKindOf(c.check), c.fix);
  }
}

}  // namespace
}  // namespace tw
