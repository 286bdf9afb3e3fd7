#include "platform/text.h"

#include <cstdio>
#include <cstring>

namespace tw {

size_t ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return 0;
  size_t count = 0;
  size_t pos = text.find(from);
  if (pos == std::string::npos) return 0;
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (pos != std::string::npos) {
    out.append(text, start, pos - start);
    out.append(to);
    start = pos + from.size();
    ++count;
    pos = text.find(from, start);
  }
  out.append(text, start);
  text.swap(out);
  return count;
}

bool Contains(std::string_view text, std::string_view what) {
  return text.find(what) != std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size test must come first: with a longer suffix the subtraction would wrap and substr
  // would throw.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

namespace {
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
}  // namespace

std::string TrimLeft(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  return std::string(text.substr(i));
}

std::string TrimRight(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && IsSpace(text[n - 1])) --n;
  return std::string(text.substr(0, n));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string StrFormatV(const char* format, va_list args) {
  char small[256];
  va_list copy;
  // The first pass uses up `copy`, leaving `args` intact for a second pass when the text does not
  // fit.
  va_copy(copy, args);
  int n = std::vsnprintf(small, sizeof(small), format, copy);
  va_end(copy);
  if (n < 0) return {};
  // `n` leaves out the terminator, so 255 bytes still fit here and 256 take the second pass.
  if (static_cast<size_t>(n) < sizeof(small)) return std::string(small, static_cast<size_t>(n));
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string StrFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = StrFormatV(format, args);
  va_end(args);
  return out;
}

std::string ToValidUtf8(std::string_view bytes) {
  size_t end = bytes.find('\0');
  if (end != std::string_view::npos) bytes = bytes.substr(0, end);
  static const char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size(), i = 0;
  while (i < n) {
    unsigned char c = p[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    size_t len = 0;
    uint32_t min = 0, cp = 0;
    // Lead bytes 0xC0, 0xC1 and 0xF5 upwards, like stray continuation bytes, match no branch and
    // leave `len` at 0, which marks them invalid.
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
      min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
      min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
      min = 0x10000;
    }
    bool ok = len != 0 && i + len <= n;
    for (size_t k = 1; ok && k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80)
        ok = false;
      else
        cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // `min` rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (ok) {
      out.append(bytes.substr(i, len));
      i += len;
    } else {
      // Skip the lead byte plus whatever continuation bytes follow it, as one bad sequence.
      out.append(kReplacement);
      ++i;
      // `len` caps the skip at the bytes the lead byte called for: E2 82 41 becomes one U+FFFD and
      // "A", while two stray continuation bytes become two U+FFFD.
      while (i < n && (p[i] & 0xC0) == 0x80 && len > 1) {
        ++i;
        --len;
      }
    }
  }
  return out;
}

namespace {

// The user part of the address whose "://" is at `scheme`: [start, at), or at == npos. The
// authority ends at the first '/', '?', '#', white space, '"', '<' or '>' after "://" (none of
// them can stand in it unescaped, but a single quote can); its last '@' ends the user part (an
// unescaped '@' in a password is common enough to allow).
size_t UserPartEnd(std::string_view text, size_t scheme, size_t& start) {
  start = scheme + 3;
  const size_t end = text.find_first_of("/?#\"<> \t\r\n", start);
  const std::string_view authority =
      text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  const size_t at = authority.rfind('@');
  return at == std::string_view::npos ? std::string_view::npos : start + at;
}

}  // namespace

std::string MaskedAddress(std::string_view url) {
  std::string shown;
  size_t copied = 0;
  for (size_t scheme = url.find("://"); scheme != std::string_view::npos;
       scheme = url.find("://", scheme + 3)) {
    size_t start = 0;
    const size_t at = scheme == 0 ? std::string_view::npos : UserPartEnd(url, scheme, start);
    if (at == std::string_view::npos) continue;
    const size_t colon = url.substr(start, at - start).find(':');
    if (colon == std::string_view::npos) continue;
    shown += url.substr(copied, start + colon + 1 - copied);
    shown += "***";
    copied = at;
    scheme = at;
  }
  shown += url.substr(copied);
  return shown;
}

bool HasCredentials(std::string_view url) {
  const size_t scheme = url.find("://");
  size_t start = 0;
  return scheme != std::string_view::npos && scheme > 0 &&
         UserPartEnd(url, scheme, start) != std::string_view::npos;
}

size_t Utf8SequenceAt(std::string_view text, size_t at, uint32_t& cp) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  size_t need = 0;
  uint32_t min = 0;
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
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return need;
}

bool IsSteeringCharacter(uint32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace tw
