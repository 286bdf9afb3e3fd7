/*
 * Asks the downloader tool what an address offers and prints the answer to stdout, one line per
 * item. An address that is a list gives its entries, any other its formats, each as a JSON object
 * or as padded columns. A stop or a failure returns before anything reaches stdout.
 */
#include "cli/format_list.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "cli/cli_translate.h"
#include "cli/options.h"
#include "cli/printable.h"
#include "platform/text.h"
#include "tools/formats/formats.h"

namespace tw::cli {
namespace {

// A number as JSON: shortest form that reads back the same to six digits; null when unknown.
std::string JsonNumber(double value) {
  // Zero and negative values count as unknown. Otherwise six significant digits remain: 29.97003
  // becomes 29.97.
  if (value <= 0) return "null";
  char text[32];
  std::snprintf(text, sizeof(text), "%.6g", value);
  return text;
}

std::string JsonLine(const ToolFormat& f) {
  std::string line = "{\"id\":" + JsonString(f.id) + ",\"ext\":" + JsonString(f.ext) +
                     ",\"width\":" + JsonNumber(f.width) + ",\"height\":" + JsonNumber(f.height) +
                     ",\"fps\":" + JsonNumber(f.fps) + ",\"vcodec\":" + JsonString(f.vcodec) +
                     ",\"acodec\":" + JsonString(f.acodec) + ",";
  // The size where the tool knows it, else the bit rate it would take.
  line += f.filesize > 0 ? "\"filesize\":" + std::to_string(f.filesize)
                         : "\"tbr\":" + JsonNumber(f.tbr);
  return line + ",\"note\":" + JsonString(f.note) + "}\n";
}

// The audio flag is tested first, so any dimensions are ignored then. 1920 by 1080 gives
// 1920x1080, a height of 1080 alone gives 1080p, and a width alone gives "-".
std::string Resolution(const ToolFormat& f) {
  if (f.audioOnly) return Tc("audio only");
  if (f.width > 0 && f.height > 0) return std::to_string(f.width) + "x" + std::to_string(f.height);
  if (f.height > 0) return std::to_string(f.height) + "p";
  return "-";
}

std::string Size(const ToolFormat& f) {
  char text[32];
  if (f.filesize > 0) {
    // 1 << 20 is the bytes in a MiB, so 5242880 prints as 5.00MiB. The "~" form below is a bit
    // rate, not a size.
    std::snprintf(text, sizeof(text), "%.2fMiB", static_cast<double>(f.filesize) / (1 << 20));
  } else if (f.tbr > 0) {
    std::snprintf(text, sizeof(text), "~%.0fk", f.tbr);
  } else {
    return "-";
  }
  return text;
}

std::string TextLine(const ToolFormat& f) {
  std::string fps = f.fps > 0 ? StrFormat("%.0f", f.fps) : std::string("-");
  std::string note = f.note;
  // An empty note becomes just the fixed words; "HD" becomes "HD, video only". The std::string is
  // needed because two plain char pointers cannot be added.
  if (f.videoOnly) note += (note.empty() ? "" : ", ") + std::string(Tc("video only"));
  // Everything but the fixed words comes from the site: it never steers the terminal.
  const auto field = [](const std::string& text) {
    return text.empty() ? std::string("-") : PrintableText(text);
  };
  // The widths are minimums: a longer field is not cut but pushes the rest of its line to the
  // right. The note comes last because it has no width.
  return StrFormat("%-10s %-5s %-11s %4s %-14s %-12s %10s  %s\n", field(f.id).c_str(),
                   field(f.ext).c_str(), Resolution(f).c_str(), fps.c_str(),
                   field(f.vcodec).c_str(), field(f.acodec).c_str(), Size(f).c_str(),
                   PrintableText(note).c_str());
}

// A list's entry: its number, its length and its title, or one JSON object.
std::string EntryLine(const ToolListEntry& entry, bool json) {
  if (json) {
    return "{\"index\":" + std::to_string(entry.index) + ",\"id\":" + JsonString(entry.id) +
           ",\"title\":" + JsonString(entry.title) + ",\"duration\":" + JsonNumber(entry.duration) +
           ",\"url\":" + JsonString(entry.url) + "}\n";
  }
  std::string length = "-";
  if (entry.duration > 0) {
    // Rounded before it is split, so 59.6 shows as 1:00 and not 0:60. 3661 seconds gives 1:01:01.
    const long seconds = std::lround(entry.duration);
    length = seconds >= 3600
                 ? StrFormat("%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60)
                 : StrFormat("%ld:%02ld", seconds / 60, seconds % 60);
  }
  const std::string title = entry.title.empty() ? std::string("-") : PrintableText(entry.title);
  return StrFormat("%4d  %8s  %s\n", entry.index, length.c_str(), title.c_str());
}

}  // namespace

int PrintToolFormats(const std::string& address, bool json, const std::atomic<int>& stop) {
  const ToolFormatList list = ListToolFormats(address, [&stop] { return stop.load() != 0; });
  // Tested before the failure text, so a stopped listing returns kExitStopped even if a failure
  // was noted too.
  if (list.stopped) return kExitStopped;
  if (!list.failure.empty()) {
    std::fprintf(stderr, "tarnwick-cli: %s\n", list.failure.c_str());
    return kExitSomeFailed;
  }
  // A list without entries prints nothing and still counts as done.
  if (list.isList) {
    for (const ToolListEntry& entry : list.entries)
      std::fputs(EntryLine(entry, json).c_str(), stdout);
    return kExitAllDone;
  }
  for (const ToolFormat& format : list.formats) {
    std::fputs((json ? JsonLine(format) : TextLine(format)).c_str(), stdout);
  }
  return kExitAllDone;
}

}  // namespace tw::cli
