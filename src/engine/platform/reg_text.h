#pragma once
// The `.reg` text format ("Windows Registry Editor Version 5.00") of one hive: written whole,
// read as far as it can be understood.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>
#include <string_view>

#include "platform/registry_hive.h"

namespace tw {

// The file text for a hive under the root named `root_name` ("HKEY_CURRENT_USER").
std::string FormatRegFile(const RegHive& hive, std::string_view root_name);
// Parses a file text into `out` (cleared first). Returns true when every line was understood;
// false when anything was skipped, while `out` still holds every value that could be read.
bool ParseRegFile(std::string_view text, std::string_view root_name, RegHive& out);

}  // namespace tw
