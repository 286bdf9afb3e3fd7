/*
 * Both public functions walk the text by byte offset: DecodeAt reads what stands there, IsControl
 * judges the code point, and each function then writes its own replacement or copies the bytes. A
 * length of 0 is the only sign of a bad byte, because a NUL also returns 0 but with length 1. On a
 * bad byte the caller must step one byte itself, or its loop would never end.
 */
#include "cli/printable.h"

#include <cstdint>
#include <cstdio>

namespace tw::cli {
namespace {

// Decodes one UTF-8 sequence at `at`; its length in `length`, or 0 for a byte that does not
// begin a valid, shortest-form sequence.
uint32_t DecodeAt(const std::string& text, size_t at, size_t& length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  length = 0;
  if (lead < 0x80) {
    length = 1;
    return lead;
  }
  size_t need;
  uint32_t cp, min;
  if ((lead & 0xE0) == 0xC0) {
    need = 2, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    need = 3, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    need = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (at + need > text.size()) return 0;
  for (size_t i = 1; i < need; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  // The minimum refuses overlong forms: C0 AF decodes to 0x2F, below 0x80. Surrogates and values
  // past 0x10FFFF fit the bit patterns too, so they are refused here.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  length = need;
  return cp;
}

bool IsControl(uint32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string PrintableText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    size_t length;
    const uint32_t cp = DecodeAt(text, at, length);
    if (length == 0 || IsControl(cp)) {
      out += '?';
      // A control costs one '?' for its whole sequence, so the three bytes of U+202E give a single
      // mark.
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
    size_t length;
    const uint32_t cp = DecodeAt(text, at, length);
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
    } else if (IsControl(cp)) {
      // Six characters and the terminator fit: IsControl accepts nothing above U+2069, so four hex
      // digits are enough.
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
