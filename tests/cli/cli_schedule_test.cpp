// A batch under --schedule: with the window open it starts at once; with the window ahead it
// says until when it waits, fetches nothing meanwhile, and a stop leaves the batch as it was.
// The windows are picked around the real time (in UTC, the run's time zone here), so the run
// waits without the test waiting for a time of day.

#include <gtest/gtest.h>
#include <signal.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "core/schedule.h"
#include "platform/folders.h"
#include "support/cli_fixture.h"
#include "support/cli_runner.h"
#include "support/output_checks.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw {
namespace {

using test::CliCall;
using test::CliResult;
using test::Has;

class CliScheduleTest : public test::CliFixture {
 protected:
  // The minute of the day in UTC, `ahead` minutes from now.
  static int MinuteFromNow(int ahead) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return ((utc.tm_hour * 60 + utc.tm_min + ahead) % kMinutesPerDay + kMinutesPerDay) %
           kMinutesPerDay;
  }
  static std::string Window(int fromAhead, int toAhead) {
    return ClockText(MinuteFromNow(fromAhead)) + "-" + ClockText(MinuteFromNow(toAhead));
  }
  static CliCall InUtc() {
    CliCall call;
    call.env["TZ"] = "UTC";
    return call;
  }

  test::WatchSite m_site;
};

TEST_F(CliScheduleTest, AWindowThatIsOpenStartsTheBatchAtOnce) {
  m_site.SetMediaBytes(4096);
  // Open from an hour ago to an hour ahead, and one across midnight whenever the test runs:
  // closed only for one minute, seven minutes from now.
  for (const std::string& window : {Window(-60, 60), Window(8, 7)}) {
    SCOPED_TRACE(window);
    test::TempDir save;
    const CliResult run = Run(
        {"--video", "--schedule", window, "--save-to", save.path(), m_site.WatchUrl()}, InUtc());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_FALSE(Has(run.err, "Waiting for the schedule")) << run.err;
    EXPECT_TRUE(FileExists(save / "Harbour at Dawn.mp4"));
  }
}

TEST_F(CliScheduleTest, AWindowAheadWaitsAndAStopLeavesTheBatchAsItWas) {
  const std::string list = m_save / "list.txt";
  const std::string batch = m_site.WatchUrl() + "&n=1\n" + m_site.WatchUrl() + "&n=2\n";
  test::WriteFileBytes(list, batch);
  test::TempDir save;
  const int opens = MinuteFromNow(120);
  CliCall call = InUtc();
  bool waited = false;
  call.whileRunning = [&](pid_t pid, const CliResult& seen) {
    if (!Has(seen.err, "Waiting for the schedule")) return false;
    waited = true;
    ::kill(pid, SIGINT);
    return true;
  };
  const CliResult run =
      Run({"--video", "--schedule", ClockText(opens) + "-" + ClockText(MinuteFromNow(180)), "-a",
           list, "--save-to", save.path()},
          call);
  EXPECT_TRUE(waited);
  EXPECT_EQ(run.status, 130) << run.out << run.err;
  EXPECT_TRUE(Has(run.err, "tarnwick-cli: Waiting for the schedule: the next jobs start at " +
                               ClockText(opens) + ".\n"))
      << run.err;
  EXPECT_TRUE(Has(run.err, "[1] Stopped.\n[2] Stopped.\n")) << run.err;
  EXPECT_EQ(m_site.PagesAsked(), 0) << "nothing was fetched before the window";
  EXPECT_EQ(test::ReadFileBytes(list), batch);
  EXPECT_TRUE(std::filesystem::is_empty(save.path()));
}

TEST_F(CliScheduleTest, AWindowThatDoesNotReadIsAUsageError) {
  for (const char* window : {"22:00", "25:00-06:00", "22:00-06:60", "night"}) {
    SCOPED_TRACE(window);
    const CliResult run = Run({"--schedule", window, m_site.WatchUrl()});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, "--schedule must be a window such as 22:00-06:00")) << run.err;
  }
}

}  // namespace
}  // namespace tw
