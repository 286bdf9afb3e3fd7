#pragma once
// The texts of a transfer's block events. They are built for every block of every download, so
// they come from plain integer arithmetic rather than printf, and read exactly as
// "%s..   Read %0.01f KBytes (%0.1f KB/s)" and its siblings would print them; the words around
// the numbers are the reader's language's, looked up once per thread, not per block.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <chrono>
#include <cstdint>
#include <string>

namespace tw {

// A download's block: "<prefix>..   Read N Bytes" while `elapsedSeconds` is 0, then the amount
// in KBytes (below 1,048,576 bytes) or MBytes with the speed.
std::string DownloadProgressText(const std::string& prefix, uint64_t total, int64_t elapsedSeconds,
                                 double speedKBs);

// A page read's block: "Analyse the video page..  Read N Bytes", with " (S KB/s)" once
// `elapsedSeconds` is above 0.
std::string PageProgressText(uint64_t total, int64_t elapsedSeconds, double speedKBs);

// The seconds a transfer has been running, as its texts count them: rounded to the nearest whole
// second. They decide only the text's form (no speed while they are 0), never the speed itself.
int64_t WholeSeconds(std::chrono::steady_clock::duration elapsed);

// The average speed in KB/s (1 KB = 1024 bytes) of `total` bytes over `elapsed`, taken as
// exactly as the clock gives it: a speed over whole seconds is off by up to half in the first
// seconds. 0 when no time has passed.
double AverageSpeedKBs(uint64_t total, std::chrono::steady_clock::duration elapsed);

// Appends `value` with one decimal, rounded as printf's "%.1f" rounds it.
void AppendOneDecimal(std::string& out, double value);

}  // namespace tw
