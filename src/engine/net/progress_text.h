#pragma once
// The texts of a transfer's block events. They are built for every block of every download, so
// they come from plain integer arithmetic rather than printf, and read exactly as
// "%s..   Read %0.01f KBytes (%0.1f KB/s)" and its siblings would print them.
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

// The seconds a transfer has been running, as its texts count them: whole seconds, each counted
// once it has fully passed, so the first speed figure covers at least one second of transfer.
int64_t WholeSeconds(std::chrono::steady_clock::duration elapsed);

// Appends `value` with one decimal, rounded as printf's "%.1f" rounds it.
void AppendOneDecimal(std::string& out, double value);

}  // namespace tw
