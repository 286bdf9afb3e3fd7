#pragma once
// Reading the downloader tool's console output, one chunk (one read of the pipe) at a time.
// Progress lines carry the percent right before "% of" ("[download]  45.9% of 3.2MiB ...");
// a file that is there already is announced with "has already been downloaded"; a failure is
// "ERROR: " and the rest of its line, wherever on the line it starts; the files the tool begins
// to write are announced with "Destination: NAME" or "Merging formats into "NAME"".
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
  // The last "ERROR: " text, from its "ERROR: " to the end of its line, without the tool's
  // advice to report a bug or to update itself. A carriage return right after "ERROR: " does
  // not end it: the tool's reason follows on the rewritten line.
  std::string lastError;
  // The files the tool said it was about to write (downloads, merges, conversions), each once,
  // in its order, as it named them (relative to its working folder unless absolute).
  std::vector<std::string> announced;
  // A "WARNING: " said the tool has no JavaScript runtime it accepts, or could not solve the
  // site's signature or n challenge: formats it would otherwise find may be missing.
  bool runtimeWarned = false;
  std::string partialLine;  // the start of a line whose end has not come yet
  bool inError = false;     // partialLine is an "ERROR: " whose reason is still to come
};

// Takes the chunk's lines (ended by '\n' or '\r') into `seen`, the start of an unfinished one
// kept for the next chunk, and notes the "ERROR: " texts and the announced files. A line, and an
// error text, is kept to its first 4 KiB. A line that begins "WARNING: " is a warning whatever
// it quotes.
void NoteToolLines(std::string_view chunk, ToolOutputSeen& seen);
// Ends the last line when the output has ended without a line break.
void EndToolLines(ToolOutputSeen& seen);

// `text` without yt-dlp's request to report a bug ("please report this issue on https://... ,
// filling out the appropriate issue template. Confirm you are on the latest version using
// yt-dlp -U"), which it adds to failures it did not foresee, a plain 404 among them, and which
// says nothing about this failure; the separator before it goes too.
std::string WithoutBugReportAdvice(const std::string& text);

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
