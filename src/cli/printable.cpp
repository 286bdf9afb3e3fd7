/*
 * Both functions walk the text one UTF-8 sequence at a time, copying harmless sequences whole and
 * replacing or escaping the rest. A length of 0 from Utf8SequenceAt marks a byte that starts no
 * valid sequence.
 */
#include "cli/printable.h"

#include <cstdint>
#include <cstdio>

#include "platform/text.h"

namespace tw::cli {

std::string PrintableText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    uint32_t cp = 0;
    const size_t length = Utf8SequenceAt(text, at, cp);
    if (length == 0 || IsSteeringCharacter(cp)) {
      out += '?';
      // Stepping one byte past a bad one keeps the loop moving and retries at the next byte; a
      // three-byte U+202E is skipped whole, leaving one '?'.
      at += length == 0 ? 1 : length;
      continue;
    }
    out.append(text, at, length);
    at += length;
  }
  return out;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  out.reserve(text.size() + 2);
  for (size_t at = 0; at < text.size();) {
    uint32_t cp = 0;
    const size_t length = Utf8SequenceAt(text, at, cp);
    if (length == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD
      ++at;
      continue;
    }
    if (cp == '"' || cp == '\\') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\n') {
      out += "\\n";
    } else if (cp == '\t') {
      out += "\\t";
    } else if (IsSteeringCharacter(cp)) {
      char escape[8];
      std::snprintf(escape, sizeof(escape), "\\u%04X", static_cast<unsigned>(cp));
      out += escape;
    } else {
      out.append(text, at, length);
    }
    at += length;
  }
  out += '"';
  return out;
}

}  // namespace tw::cli
