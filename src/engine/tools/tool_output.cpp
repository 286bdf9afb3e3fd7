/*
 * Reads a downloader's output as it arrives in chunks. PercentBefore looks at one chunk alone,
 * while NoteToolLines keeps the unfinished line in ToolOutputSeen between calls and EndLine sorts
 * each finished one. EndToolLines has to follow the last chunk, or a final line without a line end
 * is never looked at.
 */
#include "tools/tool_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tw {

int32_t PercentBefore(std::string_view chunk, size_t percentPos) {
  // Five characters are enough for "100.0". " 42.7%" gives 42, the fraction being cut off; a '%'
  // with no number before it gives 0.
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

void EndLine(ToolOutputSeen& seen) {
  static constexpr std::string_view kDownloadTag = "[download] ";
  static constexpr std::string_view kAlready = " has already been downloaded";
  const std::string& line = seen.partialLine;
  if (line.rfind("ERROR: ", 0) == 0) seen.lastError = line;
  if (line.rfind(kDownloadTag, 0) == 0) {
    // The last match counts, so a file name containing the same phrase stays whole; the size test
    // below skips an empty name.
    const size_t at = line.rfind(kAlready);
    if (at != std::string::npos && at > kDownloadTag.size())
      seen.alreadyThere.push_back(line.substr(kDownloadTag.size(), at - kDownloadTag.size()));
  }
  seen.partialLine.clear();
}

}  // namespace

void NoteToolLines(std::string_view chunk, ToolOutputSeen& seen) {
  for (;;) {
    const size_t end = chunk.find_first_of("\r\n");
    const std::string_view part = chunk.substr(0, end);
    // Past 4096 bytes the rest of a line is dropped, so output without line ends cannot grow the
    // buffer.
    const size_t room = kMaxLineBytes - std::min(kMaxLineBytes, seen.partialLine.size());
    seen.partialLine.append(part.substr(0, room));
    if (end == std::string_view::npos) return;
    EndLine(seen);
    chunk.remove_prefix(end + 1);
  }
}

void EndToolLines(ToolOutputSeen& seen) { EndLine(seen); }

}  // namespace tw
