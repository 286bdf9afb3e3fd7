#pragma once
// Programs that reach the program folder from the publisher (the updater, the setup programs it
// leaves) run only when their minisign signature, kept beside them as "<file>.minisig", checks
// against the publisher's key. One that fails is deleted together with its signature file, so it
// can neither run nor be offered later.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>

namespace tw {

inline constexpr const char* kSignatureSuffix = ".minisig";

// True when `path` carries a valid signature in `path` + ".minisig"; the file is then made
// executable for its owner. Otherwise deletes both files and returns false.
bool AcceptSignedProgram(const std::string& path);

}  // namespace tw
