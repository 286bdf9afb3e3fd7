#include "tools/run/output.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/text.h"
#include "tools/run/reason.h"

namespace tw {

int32_t PercentBefore(std::string_view chunk, size_t percentPos) {
  size_t windowStart = percentPos >= 5 ? percentPos - 5 : 0;
  // Only the digits right before the '%' count: yt-dlp's last line reads "[download] 100% of",
  // whose five characters "] 100" would otherwise give 0 at the very end of a download.
  size_t start = percentPos;
  while (start > windowStart) {
    char c = chunk[start - 1];
    if ((c < '0' || c > '9') && c != '.') break;
    --start;
  }
  double value = 0.0;
  auto [end, ec] = std::from_chars(chunk.data() + start, chunk.data() + percentPos, value,
                                   std::chars_format::fixed);
  (void)end;
  if (ec != std::errc() || !std::isfinite(value)) return 0;
  if (value >= 100.0) return 100;
  return static_cast<int32_t>(value);
}

namespace {

constexpr size_t kMaxLineBytes = 4096;
constexpr std::string_view kError = "ERROR:";

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Where a failure starts on a line: "ERROR:" followed by a blank or the line's end. yt-dlp
// writes it at the line's start, or glued to the progress text it was rewriting ("ETA
// 00:00ERROR: "). A warning that quotes one is still a warning.
size_t ErrorStart(std::string_view line) {
  if (line.rfind("WARNING: ", 0) == 0) return std::string_view::npos;
  for (size_t at = line.find(kError); at != std::string_view::npos;
       at = line.find(kError, at + kError.size())) {
    const size_t after = at + kError.size();
    if (after == line.size() || line[after] == ' ') return at;
  }
  return std::string_view::npos;
}

// "[download] Destination: NAME", "[ExtractAudio] Destination: NAME", "[Merger] Merging formats
// into "NAME"": a file the tool begins to write.
void NoteAnnouncedFile(std::string_view line, ToolOutputSeen& seen) {
  if (line.empty() || line[0] != '[') return;
  constexpr std::string_view kMerging = "] Merging formats into \"";
  constexpr std::string_view kDestination = "Destination: ";
  std::string name;
  if (size_t at = line.find(kMerging); at != std::string_view::npos) {
    name = line.substr(at + kMerging.size());
    if (!name.empty() && name.back() == '"') name.pop_back();
  } else if ((at = line.find(kDestination)) != std::string_view::npos) {
    name = line.substr(at + kDestination.size());
  }
  if (name.empty()) return;
  if (std::find(seen.announced.begin(), seen.announced.end(), name) == seen.announced.end())
    seen.announced.push_back(std::move(name));
}

// "[download] <file> has already been downloaded": a file the tool found in place.
void NoteFileFoundThere(std::string_view line, ToolOutputSeen& seen) {
  constexpr std::string_view kDownloadTag = "[download] ";
  constexpr std::string_view kAlready = " has already been downloaded";
  if (!line.starts_with(kDownloadTag)) return;
  const size_t at = line.rfind(kAlready);
  if (at != std::string_view::npos && at > kDownloadTag.size())
    seen.alreadyThere.emplace_back(line.substr(kDownloadTag.size(), at - kDownloadTag.size()));
}

void TakeError(std::string_view text, ToolOutputSeen& seen) {
  // An "ERROR: " whose reason never came says nothing; an earlier one says more.
  if (IsBlank(text.substr(kError.size()))) return;
  seen.lastError = WithoutBugReportAdvice(std::string(text));
}

// Ends the line in seen.partialLine at `separator`: '\n', '\r' or '\0' for the end of output.
void EndLine(ToolOutputSeen& seen, char separator) {
  std::string& line = seen.partialLine;
  if (seen.inError) {
    if (separator == '\r' && IsBlank(std::string_view(line).substr(kError.size()))) return;
    seen.inError = false;
    TakeError(line, seen);
    line.clear();
    return;
  }
  const size_t at = ErrorStart(line);
  if (at != std::string::npos) {
    line.erase(0, at);
    // yt-dlp ends an "ERROR: " with a carriage return where its reason comes from the retry
    // loop, which rewrites the progress line: the reason is what follows.
    if (separator == '\r' && IsBlank(std::string_view(line).substr(kError.size()))) {
      seen.inError = true;
      return;
    }
    TakeError(line, seen);
  } else {
    if (line.starts_with("WARNING: ") && ClassifyToolError(line) == ToolFailure::kRuntimeMissing)
      seen.runtimeWarned = true;
    NoteAnnouncedFile(line, seen);
    NoteFileFoundThere(line, seen);
  }
  line.clear();
}

}  // namespace

std::string WithoutBugReportAdvice(const std::string& text) {
  // yt-dlp's wording since 2021; its second sentence also stands alone in some messages.
  constexpr std::string_view kStarts[] = {"please report this issue on",
                                          "confirm you are on the latest version using"};
  constexpr std::string_view kEnd = "yt-dlp -u";
  std::string out = text;
  for (std::string_view start : kStarts) {
    for (;;) {
      const std::string lower = ToLowerAscii(out);
      const size_t at = lower.find(start);
      if (at == std::string::npos) break;
      size_t end = lower.find(kEnd, at);
      end = end == std::string::npos ? out.size() : end + kEnd.size();
      // The "; " the tool put before it goes with it; a full stop ends the sentence before.
      size_t cut = at;
      while (cut > 0 && (out[cut - 1] == ' ' || out[cut - 1] == ';' || out[cut - 1] == ',')) --cut;
      out.erase(cut, end - cut);
    }
  }
  return out;
}

void NoteToolLines(std::string_view chunk, ToolOutputSeen& seen) {
  for (;;) {
    const size_t end = chunk.find_first_of("\r\n");
    const std::string_view part = chunk.substr(0, end);
    const size_t room = kMaxLineBytes - std::min(kMaxLineBytes, seen.partialLine.size());
    seen.partialLine.append(part.substr(0, room));
    if (end == std::string_view::npos) return;
    EndLine(seen, chunk[end]);
    chunk.remove_prefix(end + 1);
  }
}

void EndToolLines(ToolOutputSeen& seen) { EndLine(seen, '\0'); }

}  // namespace tw
