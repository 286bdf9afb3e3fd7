/*
 * Converts between UTF-8 and little-endian UTF-16 held as raw bytes in a std::string. Going out,
 * the input passes through ToValidUtf8 first, so the decoder needs no checks of its own. Coming
 * back, units are read one at a time, surrogate pairs are joined, and PutUtf8 writes each
 * resulting code point.
 */
#include "platform/utf16.h"

#include <cstdint>

#include "platform/text.h"

namespace tw {
namespace {

void PutUnit(std::string& out, uint32_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

void PutUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::string Utf8ToUtf16Le(std::string_view utf8) {
  const std::string valid = ToValidUtf8(utf8);
  std::string out;
  out.reserve(valid.size() * 2);
  const auto* p = reinterpret_cast<const unsigned char*>(valid.data());
  const size_t n = valid.size();
  // Reading p[i + k] without a bounds test is sound only because `valid` holds nothing but
  // complete sequences.
  for (size_t i = 0; i < n;) {
    unsigned char c = p[i];
    uint32_t cp;
    size_t len;
    if (c < 0x80) {
      cp = c;
      len = 1;
    } else if (c < 0xE0) {
      cp = c & 0x1F;
      len = 2;
    } else if (c < 0xF0) {
      cp = c & 0x0F;
      len = 3;
    } else {
      cp = c & 0x07;
      len = 4;
    }
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
    i += len;
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600 here, whose upper bits give 0xD83D and whose low ten bits give
      // 0xDE00.
      cp -= 0x10000;
      PutUnit(out, 0xD800 | (cp >> 10));
      PutUnit(out, 0xDC00 | (cp & 0x3FF));
    } else {
      PutUnit(out, cp);
    }
  }
  return out;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // Rounding up counts an odd last byte as a unit, so unit_at has to test for the missing high
  // byte.
  const size_t units = (bytes.size() + 1) / 2;
  auto unit_at = [&](size_t u) -> uint32_t {
    uint32_t lo = p[2 * u];
    uint32_t hi = 2 * u + 1 < bytes.size() ? p[2 * u + 1] : 0;
    return lo | (hi << 8);
  };
  for (size_t u = 0; u < units; ++u) {
    uint32_t cp = unit_at(u);
    if (cp == 0) break;
    if (cp >= 0xD800 && cp <= 0xDBFF && u + 1 < units) {
      uint32_t low = unit_at(u + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        ++u;
      }
    }
    // A surrogate still here found no partner. Only its own unit is consumed, so the unit after it
    // is decoded normally.
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
    PutUtf8(out, cp);
  }
  return out;
}

}  // namespace tw
