#pragma once
// Removing a tool folder with everything in it.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>

namespace tw {

// Removes a folder and everything in it; true when the folder itself was removed. Symbolic
// links are removed, never followed.
bool DeleteTree(const std::string& path);

}  // namespace tw
