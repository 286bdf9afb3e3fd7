#pragma once
// When queued jobs may start: a set of daily time windows, each on some days of the week. A
// window whose end is at or before its start runs past midnight into the next day and belongs to
// the day it starts on (Friday 22:00-06:00 holds until Saturday 06:00); one whose end equals its
// start lasts the whole day from its start. No windows at all means always open.
//
// Time comes from a clock the caller hands in, as the local wall time, so a test can set it.

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// The local wall time at minute grain, with the second for how long to wait.
struct LocalTime {
  int weekday = 0;  // 0 = Monday .. 6 = Sunday
  int minute = 0;   // minute of the day, 0..1439
  int second = 0;   // 0..59
};

class ScheduleClock {
 public:
  virtual ~ScheduleClock() = default;
  virtual LocalTime Now() const = 0;
};
// This machine's clock in its time zone.
const ScheduleClock& SystemClock();

inline constexpr int kMinutesPerDay = 24 * 60;
inline constexpr uint8_t kEveryDay = 0x7F;  // bit 0 Monday .. bit 6 Sunday

struct ScheduleWindow {
  uint8_t days = kEveryDay;
  int start = 0;  // minute of the day it opens
  int end = 0;    // minute of the day it closes
};

class Schedule {
 public:
  Schedule() = default;  // always open
  explicit Schedule(std::vector<ScheduleWindow> windows) : m_windows(std::move(windows)) {}

  bool AlwaysOpen() const { return m_windows.empty(); }
  bool Inside(const LocalTime& now) const;
  // Seconds from `now` until Inside changes; -1 when it never does (always open, or no day).
  int64_t SecondsToChange(const LocalTime& now) const;
  // When a window opens next: `now` itself while inside; false when none ever does.
  bool NextStart(const LocalTime& now, LocalTime& at) const;

 private:
  std::vector<ScheduleWindow> m_windows;
};

// `now` moved on by `minutes` (seconds kept), across days and weeks.
LocalTime Later(const LocalTime& now, int minutes);
// "HH:MM", 24-hour.
std::string ClockText(int minute);
// Reads "HH:MM-HH:MM" (H:MM allowed; 24:00 as an end) into a window for every day.
bool ParseScheduleWindow(const std::string& text, ScheduleWindow& window);

}  // namespace tw
