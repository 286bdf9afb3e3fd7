// The downloader tool's age as its version line gives it, and what the tool's check makes of it.

#include "tools/choice/readiness.h"

#include <gtest/gtest.h>

#include <ctime>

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

}  // namespace
}  // namespace tw
