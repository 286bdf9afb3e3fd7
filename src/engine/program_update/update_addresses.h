#pragma once
// Addresses of the publisher's update services. They were string resources once; the ids stay
// so callers can keep asking for them by number. The host comes from the settings
// (PublisherServer), the paths are fixed.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>

namespace tw {

inline constexpr int kVersionServiceId = 102;  // the version query of the update check
inline constexpr int kUpdaterServiceId = 106;  // handed to the separate updater program

inline constexpr const char* kVersionServicePath = "/php/update.php";
inline constexpr const char* kUpdaterServicePath = "/php/update_s.php";
// The server keeps the historical file name; the local copy is plain "update".
inline constexpr const char* kUpdaterDownloadPath = "/download/updates/update.exe";

// The full address behind a resource id; empty for an id that names no update service.
std::string UpdateServiceAddress(int id);
// Where the updater program is fetched from when the program folder lacks it.
std::string UpdaterDownloadAddress();

}  // namespace tw
