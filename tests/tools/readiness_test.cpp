// The downloader tool's age as its version line gives it, and what the tool's check makes of it.

#include "tools/choice/readiness.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <ctime>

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
