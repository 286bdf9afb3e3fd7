#pragma once
// Reading the downloader tool's console output, one chunk (one read of the pipe) at a time.
// Progress lines carry the percent right before "% of" ("[download]  45.9% of 3.2MiB ...");
// a file that is there already is announced with "has already been downloaded"; a failure is a
// line that begins "ERROR: ".
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct ToolOutputSeen {
  bool progress = false;           // at least one "% of"
  bool alreadyDownloaded = false;  // "has already been downloaded"
  // The files of the whole lines "[download] <file> has already been downloaded", as written.
  std::vector<std::string> alreadyThere;
  std::string lastError;    // the last whole line that began "ERROR: "
  std::string partialLine;  // the start of a line whose end has not come yet
};

// Takes the chunk's lines (ended by '\n' or '\r') into `seen`, the start of an unfinished one
// kept for the next chunk, and notes the "ERROR: " lines. A line is kept to its first 4 KiB.
void NoteToolLines(std::string_view chunk, ToolOutputSeen& seen);
// Ends the last line when the output has ended without a line break.
void EndToolLines(ToolOutputSeen& seen);

// The whole percent (0..100) whose text ends at `percentPos`, the position of a '%' in `chunk`.
// The number is read from at most five characters before it; what does not parse counts as 0.
int32_t PercentBefore(std::string_view chunk, size_t percentPos);

// Scans one chunk: calls `onPercent(int32_t)` for every "% of", first to last, and records what
// it saw. A "% of" split between two chunks is seen in neither.
template <class OnPercent>
void ScanToolOutput(std::string_view chunk, ToolOutputSeen& seen, OnPercent&& onPercent) {
  if (chunk.find("has already been downloaded") != std::string_view::npos)
    seen.alreadyDownloaded = true;
  NoteToolLines(chunk, seen);
  size_t at = chunk.find("% of");
  while (at != std::string_view::npos) {
    seen.progress = true;
    onPercent(PercentBefore(chunk, at));
    at = chunk.find("% of", at + 5);
  }
}

}  // namespace tw
