/*
 * Decides whether a reply's status is worth another request and how long to wait before it. The
 * wait comes from the first reading of Retry-After that fits: a count of seconds, then an HTTP
 * date. A value that is neither is no error but falls through to a delay that grows with the retry
 * number. Nothing is kept between calls, so the caller counts the retries and does the waiting.
 */
#include "net/transient_reply.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <string>

#include "net/http_headers.h"

namespace tw {
namespace {

// "Sun, 06 Nov 1994 08:49:37 GMT" as seconds since the epoch; false for any other form. Servers
// that send a date send this one: the older forms are not worth a wait of their own.
bool ParseHttpDate(std::string_view text, std::time_t& out) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string date(text);
  char month[4] = {};
  int day = 0, year = 0, hour = 0, minute = 0, second = 0;
  char zone[4] = {};
  // The weekday is skipped unchecked and not counted, so a full match is 7 conversions.
  if (std::sscanf(date.c_str(), "%*3s, %2d %3s %4d %2d:%2d:%2d %3s", &day, month, &year, &hour,
                  &minute, &second, zone) != 7 ||
      std::string_view(zone) != "GMT") {
    return false;
  }
  const auto* const found =
      std::find_if(std::begin(kMonths), std::end(kMonths),
                   [&](const char* name) { return std::string_view(month) == name; });
  if (found == std::end(kMonths)) return false;
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = static_cast<int>(found - std::begin(kMonths));
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  // timegm takes the fields as UTC, where mktime would apply the local time zone.
  out = timegm(&parts);
  return out != static_cast<std::time_t>(-1);
}

}  // namespace

bool IsTransientStatus(long status) {
  return status == 408 || status == 429 || status == 500 || status == 502 || status == 503 ||
         status == 504;
}

std::chrono::milliseconds RetryWait(int retry, std::string_view retryAfter, std::time_t now) {
  using std::chrono::milliseconds;
  while (!retryAfter.empty() && (retryAfter.back() == ' ' || retryAfter.back() == '\t'))
    retryAfter.remove_suffix(1);
  while (!retryAfter.empty() && (retryAfter.front() == ' ' || retryAfter.front() == '\t'))
    retryAfter.remove_prefix(1);
  uint64_t seconds = 0;
  if (ParseLength64(retryAfter, seconds)) {
    // The inner cap takes 10000 as seconds, only to keep the product from overflowing; the outer
    // one sets the limit: 120 gives 120000 ms, cut to 10000.
    return std::min<milliseconds>(
        milliseconds(std::min<uint64_t>(seconds, kRetryMaxWait.count()) * 1000), kRetryMaxWait);
  }
  if (std::time_t when = 0; ParseHttpDate(retryAfter, when)) {
    if (when <= now) return milliseconds(0);
    return std::min<milliseconds>(
        milliseconds(std::min<int64_t>(when - now, kRetryMaxWait.count()) * 1000), kRetryMaxWait);
  }
  // Retries 0, 1 and 2 give 250, 500 and 1000 ms; 6 would give 16000, cut to 10000. The clamp
  // keeps the shift defined for any retry number.
  return std::min<milliseconds>(kRetryBaseWait * (int64_t{1} << std::clamp(retry, 0, 20)),
                                kRetryMaxWait);
}

}  // namespace tw
