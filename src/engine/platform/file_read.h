#pragma once
// Reading a whole file into memory, for the small and middle-sized files the program keeps
// whole (settings, signatures, a file whose signature is checked over its bytes).
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstddef>
#include <cstdint>
#include <string>

namespace tw {

// 1 with the file's bytes in `out`; 0 when the file does not exist; -1 when it cannot be opened,
// is not a regular file (a FIFO, a device: never waited on, never read endlessly), is larger
// than `maxBytes`, or a read fails (`out` then holds what was read before, or nothing). The room
// for the file is taken at once, so a large file is not copied over and over as it grows.
int ReadWholeFile(const std::string& path, std::string& out, size_t maxBytes = SIZE_MAX);

}  // namespace tw
