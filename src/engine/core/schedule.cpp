#include "core/schedule.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace tw {
namespace {

class WallClock : public ScheduleClock {
 public:
  LocalTime Now() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalTime time;
    time.weekday = (local.tm_wday + 6) % 7;  // tm counts from Sunday
    time.minute = local.tm_hour * 60 + local.tm_min;
    time.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second waits one less
    return time;
  }
};

int LengthOf(const ScheduleWindow& window) {
  const int length =
      ((window.end - window.start) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
  return length == 0 ? kMinutesPerDay : length;
}

// One more week than the longest wait, so a window on one day of the week is always found.
constexpr int kLookAheadMinutes = 8 * kMinutesPerDay;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "H:MM" or "HH:MM"; "24:00" only as an end.
bool ParseClock(const std::string& text, bool isEnd, int& minute) {
  const size_t colon = text.find(':');
  if (colon < 1 || colon > 2 || text.size() != colon + 3) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i != colon && !IsDigit(text[i])) return false;
  }
  const int hours = std::stoi(text.substr(0, colon));
  const int minutes = std::stoi(text.substr(colon + 1));
  if (minutes > 59) return false;
  if (hours == 24 && minutes == 0 && isEnd) {
    minute = 0;  // the end of the day is the next day's start
    return true;
  }
  if (hours > 23) return false;
  minute = hours * 60 + minutes;
  return true;
}

}  // namespace

const ScheduleClock& SystemClock() {
  static const WallClock clock;
  return clock;
}

LocalTime Later(const LocalTime& now, int minutes) {
  const int total = now.minute + minutes;
  const int days =
      total >= 0 ? total / kMinutesPerDay : -((-total + kMinutesPerDay - 1) / kMinutesPerDay);
  LocalTime later = now;
  later.minute = total - days * kMinutesPerDay;
  later.weekday = ((now.weekday + days) % 7 + 7) % 7;
  return later;
}

bool Schedule::Inside(const LocalTime& now) const {
  if (m_windows.empty()) return true;
  for (const ScheduleWindow& window : m_windows) {
    // Today's window, or yesterday's still running past midnight.
    for (int back = 0; back <= 1; ++back) {
      const int day = (now.weekday - back + 7) % 7;
      if ((window.days & (1U << day)) == 0) continue;
      const int into = back * kMinutesPerDay + now.minute - window.start;
      if (into >= 0 && into < LengthOf(window)) return true;
    }
  }
  return false;
}

int64_t Schedule::SecondsToChange(const LocalTime& now) const {
  if (m_windows.empty()) return -1;
  const bool inside = Inside(now);
  // Minute by minute: a week holds ten thousand of them, and the answer is plain to check.
  for (int ahead = 1; ahead <= kLookAheadMinutes; ++ahead) {
    if (Inside(Later(now, ahead)) != inside) return static_cast<int64_t>(ahead) * 60 - now.second;
  }
  return -1;
}

bool Schedule::NextStart(const LocalTime& now, LocalTime& at) const {
  if (Inside(now)) {
    at = now;
    return true;
  }
  const int64_t seconds = SecondsToChange(now);
  if (seconds < 0) return false;
  at = Later(now, static_cast<int>((seconds + now.second) / 60));
  at.second = 0;
  return true;
}

std::string ClockText(int minute) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", (minute / 60) % 24, minute % 60);
  return text;
}

bool ParseScheduleWindow(const std::string& text, ScheduleWindow& window) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  ScheduleWindow parsed;
  if (!ParseClock(text.substr(0, dash), false, parsed.start) ||
      !ParseClock(text.substr(dash + 1), true, parsed.end)) {
    return false;
  }
  window = parsed;
  return true;
}

}  // namespace tw
