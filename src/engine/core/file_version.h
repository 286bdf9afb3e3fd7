#pragma once
// The version compiled into this program, in the two words of a Windows file version.
#include <cstdint>

namespace tw {
// The running program's version as two words: high = major << 16 | minor,
// low = build << 16 | revision. Returns 1; 0 (outputs untouched) when it cannot be read.
int GetOwnFileVersion(uint32_t& high, uint32_t& low);
}  // namespace tw
