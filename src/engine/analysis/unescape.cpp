#include "analysis/unescape.h"

#include "platform/text.h"

namespace tw {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Utf8ToWide(std::string_view bytes) { return ToValidUtf8(bytes); }

std::string UrlDecode(std::string_view text) {
  // Our text is already in the byte encoding the escapes are read in, so the walk works on it
  // directly; only the decoded bytes need checking again.
  const std::string bytes = ToValidUtf8(text);
  std::string out;
  out.reserve(bytes.size());
  const size_t n = bytes.size();
  for (size_t i = 0; i < n; ++i) {
    char c = bytes[i];
    if (c == '+') {
      out.push_back(' ');
      continue;
    }
    if (c == '%' && i + 2 < n) {
      int hi = HexValue(bytes[i + 1]);
      int lo = HexValue(bytes[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(c);
  }
  return Utf8ToWide(out);
}

void DecodeHtmlEntities(std::string& text) {
  ReplaceAll(text, "&quot;", "\"");
  ReplaceAll(text, "&nbsp;", " ");
  ReplaceAll(text, "&lt;", "<");
  ReplaceAll(text, "&gt;", ">");
  ReplaceAll(text, "&amp;", "&");
  ReplaceAll(text, "&#39;", "'");
}

}  // namespace tw
