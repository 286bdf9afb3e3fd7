#pragma once
// Reading the downloader tool's console output, one chunk (one read of the pipe) at a time.
// Progress lines carry the percent right before "% of" ("[download]  45.9% of 3.2MiB ...");
// a file that is there already is announced with "has already been downloaded".
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstdint>
#include <string_view>

namespace tw {

struct ToolOutputSeen {
  bool progress = false;           // at least one "% of"
  bool alreadyDownloaded = false;  // "has already been downloaded"
};

// The whole percent (0..100) whose text ends at `percentPos`, the position of a '%' in `chunk`.
// The number is read from at most five characters before it; what does not parse counts as 0.
int32_t PercentBefore(std::string_view chunk, size_t percentPos);

// Scans one chunk: calls `onPercent(int32_t)` for every "% of", first to last, and records what
// it saw. A "% of" split between two chunks is seen in neither.
template <class OnPercent>
void ScanToolOutput(std::string_view chunk, ToolOutputSeen& seen, OnPercent&& onPercent) {
  if (chunk.find("has already been downloaded") != std::string_view::npos)
    seen.alreadyDownloaded = true;
  size_t at = chunk.find("% of");
  while (at != std::string_view::npos) {
    seen.progress = true;
    onPercent(PercentBefore(chunk, at));
    at = chunk.find("% of", at + 5);
  }
}

}  // namespace tw
