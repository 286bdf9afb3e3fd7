#pragma once
// The downloader tool's process-wide flags, shared by the worker and the tool run; clients set
// them through jobs/job_control.h.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif
#include <atomic>
#include <cstdint>

namespace tw {
// 1 while a tool folder is assembled and not yet removed.
inline std::atomic<int32_t> g_bToolReady{0};
// 1 = the single page's Stop asked the running downloader tool to stop.
inline std::atomic<int32_t> g_bToolCancel{0};
}  // namespace tw
