#pragma once
// The version service's answer: "major|minor|address|withdrawn", read the way the program has
// always read it, so that every reply the service ever sent still means what it meant.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstdint>
#include <string>

namespace tw {

struct VersionReply {
  uint32_t announced = 0;   // major << 16 | minor, each cut to its low 16 bits
  std::string infoAddress;  // field 2: where to read about the new version
  std::string withdrawn;    // field 3: "yes" (exactly) when the running version is withdrawn
};

// Parses the reply bytes (already known to be at most 1,024 bytes without 0xFF). Field 0 starts
// at the first offset whose text reads as a non-zero number, so a byte-order mark or blank lines
// in front of it are skipped; fields 1 to 3 are counted from the first byte. Malformed text reads
// as version 0.0.
VersionReply ParseVersionReply(const std::string& bytes);

}  // namespace tw
