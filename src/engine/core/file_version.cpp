#include "core/file_version.h"

#include "tarnwick_version.h"

namespace tw {

int GetOwnFileVersion(uint32_t& high, uint32_t& low) {
  // A version with fewer than four parts leaves the missing ones empty; "+ 0" makes them zero.
  constexpr uint32_t major = TARNWICK_VERSION_MAJOR + 0;
  constexpr uint32_t minor = TARNWICK_VERSION_MINOR + 0;
  constexpr uint32_t build = TARNWICK_VERSION_PATCH + 0;
  constexpr uint32_t revision = TARNWICK_VERSION_TWEAK + 0;
  high = (major << 16) | (minor & 0xFFFF);
  low = (build << 16) | (revision & 0xFFFF);
  return 1;
}

}  // namespace tw
