#pragma once
// Removing a tool folder with everything in it.

#include <string>

namespace tw {

// Removes a folder and everything in it; true when the folder itself was removed. Symbolic
// links are removed, never followed.
bool DeleteTree(const std::string& path);

}  // namespace tw
