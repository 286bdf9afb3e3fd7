#pragma once
// Asking the publisher's server for the newest downloader-tool archive.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <ctime>
#include <string>

namespace tw {

// Reads "year|month|day|hour|minute|address" from `queryUrl`: the archive's address and its
// local time stamp. False when the reply cannot be read or a field is out of range.
bool QueryToolUpdate(const std::string& queryUrl, std::string& address, std::time_t& stamp);

}  // namespace tw
