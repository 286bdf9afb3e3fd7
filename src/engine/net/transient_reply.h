#pragma once
// Answers that say "not now" rather than "no": a server that is busy, restarting or behind a
// gateway that lost it, or a connection that broke before the reply was whole. Such an answer is
// asked again a few times, after a wait the server may name itself (Retry-After).
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <chrono>
#include <ctime>
#include <string_view>

namespace tw {

// How many times an address is asked again after a transient answer, beyond the first request.
inline constexpr int kTransientRetries = 3;
// The first wait where the server names none; each further one is twice as long.
inline constexpr std::chrono::milliseconds kRetryBaseWait{250};
// No wait is longer, whatever the server asks for: a job does not sit silent for minutes.
inline constexpr std::chrono::milliseconds kRetryMaxWait{10000};

// 408, 429, 500, 502, 503 and 504.
bool IsTransientStatus(long status);

// The wait before retry `retry` (0 for the first): the Retry-After value where it is delay
// seconds or an HTTP date (counted from `now`, a date gone by is no wait), else
// kRetryBaseWait doubled `retry` times; never more than kRetryMaxWait.
std::chrono::milliseconds RetryWait(int retry, std::string_view retryAfter, std::time_t now);

}  // namespace tw
