#include "analysis/page_text.h"

#include "analysis/unescape.h"
#include "platform/text.h"

namespace tw {
namespace {

// The text before the first `end`; empty when `end` is missing.
std::string_view Before(std::string_view text, std::string_view end) {
  size_t pos = text.find(end);
  return pos == std::string_view::npos ? std::string_view() : text.substr(0, pos);
}

bool TitleFromMeta(std::string_view pageText, std::string& title) {
  std::string text;
  // The attribute may be written without the usual tag opening before it; then the whole page
  // stands in and its first '>' ends the piece.
  if (!ExtractAfterKey(pageText, "<meta name=\"title\"", text)) text = pageText;
  text = Before(text, ">");
  DecodeHtmlEntities(text);
  RemoveAll(text, "content=\"");
  RemoveAll(text, "\"");
  title = Trim(text);
  return true;
}

bool TitleFromElement(std::string_view pageText, std::string& title) {
  std::string text;
  if (!ExtractAfterKey(pageText, "<title>", text)) text = pageText;
  text = Before(text, "</title>");
  RemoveAll(text, "\t");
  RemoveAll(text, "\r");
  RemoveAll(text, "\n");
  text = TrimLeft(text);
  // Older pages put the site's name in front: "YouTube - <title>".
  if (StartsWith(text, "YouTube")) text = TrimLeft(std::string_view(text).substr(7));
  if (StartsWith(text, "-")) text.erase(0, 1);
  title = text;
  if (Contains(title, "Broadcast Yourself")) return false;
  title = Trim(title);
  return true;
}

}  // namespace

bool ExtractAfterKey(std::string_view text, std::string_view key, std::string_view& result) {
  size_t start = text.find(key);
  if (start == std::string_view::npos) return false;
  std::string_view rest = text.substr(start + key.size());
  result = rest.substr(0, rest.find(key));
  return true;
}

bool ExtractAfterKey(std::string_view text, std::string_view key, std::string& result) {
  std::string_view piece;
  if (!ExtractAfterKey(text, key, piece)) return false;
  result = piece;
  return true;
}

bool ExtractTitle(std::string_view pageText, std::string& title) {
  if (Contains(pageText, "meta name=\"title\"")) return TitleFromMeta(pageText, title);
  if (Contains(pageText, "<title>")) return TitleFromElement(pageText, title);
  return false;
}

}  // namespace tw
