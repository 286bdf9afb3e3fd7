// The schedule's windows on a clock the test sets: which times are inside (also past midnight
// and on chosen days only), when the next change and the next start come, the window as written
// on a command line, and the speed limit each side of the window.

#include "core/schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"

namespace tw {
namespace {

// Weekdays count from Monday as 0 to Sunday as 6, so kMon + 1 in the rows below is Tuesday.
constexpr int kMon = 0, kFri = 4, kSat = 5, kSun = 6;
// Gives a weekday its own bit, so chosen days are joined with |: Saturday and Sunday are 32 | 64 =
// 96.
constexpr uint8_t Day(int day) { return static_cast<uint8_t>(1U << day); }

// The seconds are kept apart from the minutes since midnight: 16:59:59 is minute 1019 and second
// 59.
LocalTime At(int weekday, int hour, int minute, int second = 0) {
  return LocalTime{weekday, hour * 60 + minute, second};
}
// An end that is not later than the start lies on the next day: 22:00 to 06:00 is 1320 to 360. The
// mask names the days on which a window starts, not the days it touches.
ScheduleWindow Window(int fromHour, int fromMinute, int toHour, int toMinute,
                      uint8_t days = kEveryDay) {
  return ScheduleWindow{days, fromHour * 60 + fromMinute, toHour * 60 + toMinute};
}

TEST(Schedule, WindowsHoldTheTimesBetweenTheirStartAndEnd) {
  struct Row {
    const char* name;
    ScheduleWindow window;
    LocalTime now;
    bool inside;
  };
  // The start belongs to the window and the end does not, so 09:00-17:00 holds 16:59:59 but not
  // 17:00. When both are equal the window lasts a full day, which is how 00:00-00:00 covers the
  // whole weekend below.
  const Row rows[] = {
      {"day window, at its start", Window(9, 0, 17, 0), At(kMon, 9, 0), true},
      {"day window, its last minute", Window(9, 0, 17, 0), At(kMon, 16, 59, 59), true},
      {"day window, at its end", Window(9, 0, 17, 0), At(kMon, 17, 0), false},
      {"day window, before it", Window(9, 0, 17, 0), At(kMon, 8, 59, 59), false},
      {"night window, before midnight", Window(22, 0, 6, 0), At(kMon, 23, 30), true},
      {"night window, after midnight", Window(22, 0, 6, 0), At(kMon, 0, 0), true},
      {"night window, just before its end", Window(22, 0, 6, 0), At(kMon, 5, 59), true},
      {"night window, at its end", Window(22, 0, 6, 0), At(kMon, 6, 0), false},
      {"night window, the afternoon", Window(22, 0, 6, 0), At(kMon, 15, 0), false},
      {"end equals start: the whole day", Window(8, 0, 8, 0), At(kMon, 7, 59), true},
      {"until 24:00 (written 00:00)", Window(20, 0, 0, 0), At(kMon, 23, 59), true},
      {"until 24:00, midnight itself", Window(20, 0, 0, 0), At(kMon, 0, 0), false},
      // Friday's night window goes on into Saturday morning, though Saturday is not chosen.
      {"Friday night, into Saturday", Window(22, 0, 6, 0, Day(kFri)), At(kSat, 3, 0), true},
      {"Friday's window, Saturday night", Window(22, 0, 6, 0, Day(kFri)), At(kSat, 23, 0), false},
      {"Friday's window, Friday morning", Window(22, 0, 6, 0, Day(kFri)), At(kFri, 3, 0), false},
      {"Sunday night into Monday", Window(22, 0, 6, 0, Day(kSun)), At(kMon, 1, 0), true},
      {"weekend only, on a Monday", Window(0, 0, 0, 0, Day(kSat) | Day(kSun)), At(kMon, 12, 0),
       false},
      {"weekend only, on a Sunday", Window(0, 0, 0, 0, Day(kSat) | Day(kSun)), At(kSun, 12, 0),
       true},
      {"no day chosen", Window(0, 0, 0, 0, 0), At(kMon, 12, 0), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Schedule({row.window}).Inside(row.now), row.inside);
  }
  // No window at all means open, while a window with an empty days mask, as in the last row, is
  // never open.
  EXPECT_TRUE(Schedule().Inside(At(kMon, 3, 0))) << "no schedule is always open";
  // Two windows: either one holds.
  const Schedule both({Window(1, 0, 2, 0), Window(13, 0, 14, 0)});
  EXPECT_TRUE(both.Inside(At(kMon, 1, 30)));
  EXPECT_TRUE(both.Inside(At(kMon, 13, 30)));
  EXPECT_FALSE(both.Inside(At(kMon, 12, 0)));
}

TEST(Schedule, TheNextChangeAndTheNextStart) {
  struct Row {
    const char* name;
    ScheduleWindow window;
    LocalTime now;
    int64_t seconds;  // until Inside changes; -1 never
    LocalTime start;  // the next start (now while inside)
  };
  // From 21:00:30 to 22:00 is 3600 - 30 = 3570 seconds, so the clock's seconds count too. Friday's
  // window closes on Saturday at 06:00 and opens again 6 days and 16 hours later, which is 160
  // hours or 576000 seconds.
  const Row rows[] = {
      {"before tonight's window", Window(22, 0, 6, 0), At(kMon, 21, 0, 30), 3600 - 30,
       At(kMon, 22, 0)},
      {"inside: until its end, starts now", Window(22, 0, 6, 0), At(kMon, 23, 0), 7 * 3600,
       At(kMon, 23, 0)},
      {"past its end: tonight's", Window(22, 0, 6, 0), At(kMon + 1, 6, 0), 16 * 3600,
       At(kMon + 1, 22, 0)},
      {"after Friday's window: next Friday", Window(22, 0, 6, 0, Day(kFri)), At(kSat, 6, 0),
       (6 * 24 + 16) * 3600, At(kFri, 22, 0)},
      {"Saturday morning, Monday's window", Window(9, 0, 10, 0, Day(kMon)), At(kSat, 9, 0),
       2 * 24 * 3600, At(kMon, 9, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Schedule schedule({row.window});
    EXPECT_EQ(schedule.SecondsToChange(row.now), row.seconds);
    LocalTime start;
    ASSERT_TRUE(schedule.NextStart(row.now, start));
    EXPECT_EQ(start.weekday, row.start.weekday);
    EXPECT_EQ(start.minute, row.start.minute);
  }
  LocalTime start;
  // With no day chosen there is no start to find, so NextStart returns false instead of giving a
  // time.
  EXPECT_FALSE(Schedule({Window(0, 0, 0, 0, 0)}).NextStart(At(kMon, 0, 0), start));
  EXPECT_EQ(Schedule({Window(0, 0, 0, 0, 0)}).SecondsToChange(At(kMon, 0, 0)), -1);
  EXPECT_EQ(Schedule().SecondsToChange(At(kMon, 0, 0)), -1);
  EXPECT_EQ(Schedule({Window(0, 0, 0, 0)}).SecondsToChange(At(kMon, 0, 0)), -1)
      << "a window all day every day never closes";
}

TEST(Schedule, ClockArithmeticWrapsDaysAndWeeks) {
  // 23:30 is minute 1410, and 45 more make 1455, which is 15 past the 1440 of a day; the weekday
  // steps from 6 back to 0. A negative step crosses midnight the other way.
  EXPECT_EQ(Later(At(kSun, 23, 30), 45).weekday, kMon);
  EXPECT_EQ(Later(At(kSun, 23, 30), 45).minute, 15);
  EXPECT_EQ(Later(At(kMon, 0, 10), -20).weekday, kSun);
  EXPECT_EQ(Later(At(kMon, 0, 10), -20).minute, 23 * 60 + 50);
  EXPECT_EQ(Later(At(kMon, 0, 10), 7 * kMinutesPerDay).weekday, kMon);
  EXPECT_EQ(ClockText(0), "00:00");
  EXPECT_EQ(ClockText(22 * 60 + 5), "22:05");
}

TEST(Schedule, AWindowIsReadAsWritten) {
  struct Row {
    const char* text;
    bool ok;
    int start, end;
  };
  // 24:00 is accepted only as an end and is stored as 0, so 00:00-24:00 has equal start and end
  // and covers the whole day. An hour may have one digit, as in 9:30, but minutes need two.
  const Row rows[] = {
      {"22:00-06:00", true, 22 * 60, 6 * 60},
      {"9:30-17:05", true, 9 * 60 + 30, 17 * 60 + 5},
      {"00:00-24:00", true, 0, 0},
      {"18:00-18:00", true, 18 * 60, 18 * 60},
      {"24:00-06:00", false, 0, 0},
      {"22:60-06:00", false, 0, 0},
      {"22:00", false, 0, 0},
      {"22-06", false, 0, 0},
      {" 22:00-06:00", false, 0, 0},
      {"22:00-6:0", false, 0, 0},
      {"+2:00-06:00", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    ScheduleWindow window;
    ASSERT_EQ(ParseScheduleWindow(row.text, window), row.ok);
    if (!row.ok) continue;
    EXPECT_EQ(window.start, row.start);
    EXPECT_EQ(window.end, row.end);
    EXPECT_EQ(window.days, kEveryDay);
  }
}

TEST(Schedule, TheSavedScheduleAndItsSpeedLimits) {
  AppSettings settings;
  settings.m_nSpeedLimit.store(100);
  settings.m_nScheduleSpeedLimit.store(0);
  settings.m_nScheduleStart.store(1 * 60);
  settings.m_nScheduleEnd.store(7 * 60);
  settings.m_nScheduleDays.store(Day(kSat) | Day(kSun));
  // The hours and days are already stored here, but m_nSchedule has not been switched on, so they
  // have no effect and the ordinary limit of 100 applies.
  EXPECT_TRUE(SavedSchedule(settings).AlwaysOpen()) << "off by default";
  EXPECT_EQ(SpeedLimitAt(settings, At(kSat, 3, 0)), 100);

  settings.m_nSchedule.store(1);
  struct Row {
    const char* name;
    LocalTime now;
    bool inside;
    int32_t limit;
  };
  // A window limit of 0 is returned as it stands and does not fall back to the ordinary 100.
  // Monday at 03:00 is within the hours but not the days.
  const Row rows[] = {
      {"inside: the window's (none)", At(kSat, 3, 0), true, 0},
      {"a weekday night: outside", At(kMon, 3, 0), false, 100},
      {"after the window", At(kSun, 8, 0), false, 100},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SavedSchedule(settings).Inside(row.now), row.inside);
    EXPECT_EQ(SpeedLimitAt(settings, row.now), row.limit);
  }
  settings.m_nScheduleSpeedLimit.store(5000);
  EXPECT_EQ(SpeedLimitAt(settings, At(kSat, 3, 0)), 5000);
  // Values edited by hand in the store wrap into the day instead of making an odd window.
  settings.m_nScheduleStart.store(kMinutesPerDay + 60);
  // The stored start of 1440 + 60 = 1500 counts as minute 60, or 01:00, and the end is still
  // 07:00.
  EXPECT_TRUE(SavedSchedule(settings).Inside(At(kSat, 1, 30)));
}

}  // namespace
}  // namespace tw
