#include "analysis/stream_map.h"

#include <algorithm>

#include "analysis/page_text.h"
#include "analysis/unescape.h"
#include "net/media_reply.h"
#include "platform/text.h"

namespace tw {

std::string NormaliseWatchUrl(std::string url) {
  std::string host = "http://" + std::string(kVideoSiteHost);
  ReplaceAll(url, host + "/v/", host + "/watch?v=");
  return url;
}

bool FindStreamMap(std::string_view pageText, std::string& mapText) {
  // Inside the JSON string the page escapes '&' as \u0026 and '/' as \/. The piece runs to
  // the end of the page, so it is copied once, without its backslashes, on the way out.
  std::string_view piece;
  for (std::string_view key :
       {"\"url_encoded_fmt_stream_map\": \"", "\"url_encoded_fmt_stream_map\":\""}) {
    if (ExtractAfterKey(pageText, key, piece)) {
      mapText.clear();
      mapText.reserve(piece.size());
      for (size_t at = 0; at < piece.size();) {
        size_t slash = std::min(piece.find('\\', at), piece.size());
        mapText.append(piece, at, slash - at);
        at = slash + 1;
      }
      ReplaceAll(mapText, "u0026", "&");
      return true;
    }
  }
  if (ExtractAfterKey(pageText, "url_encoded_fmt_stream_map=", piece)) {
    mapText = UrlDecode(piece);
    return true;
  }
  return false;
}

std::string RebuildMediaUrl(std::string_view entry) {
  std::string url = UrlDecode(entry);
  ReplaceAll(url, "%3A", ":");

  // The entry's itag parameter has a two-digit value in every map the site sends; the cut is
  // by that fixed length.
  size_t itag = url.find("&itag=");
  if (itag != std::string::npos) {
    url.erase(itag, 8);
  } else if ((itag = url.find("itag=")) != std::string::npos) {
    url.erase(itag, 7);
  }

  ReplaceAll(url, "sig=", "signature=");
  ReplaceAll(url, "&s=", "&signature=");

  url = BringAddressToFront(url);
  RemoveAll(url, "|");
  return EscapeForRequest(url);
}

std::string BringAddressToFront(std::string_view params) {
  // Each joined piece starts with '&', so no "url=" can form where two parts meet: one pass
  // gives what moving one "url=" at a time would, without copying the text once per "url=".
  constexpr std::string_view kUrlKey = "url=";
  const size_t first = params.find(kUrlKey);
  if (first == std::string_view::npos) return std::string(params);
  size_t last = first;
  for (size_t next = params.find(kUrlKey, first + kUrlKey.size()); next != std::string_view::npos;
       next = params.find(kUrlKey, next + kUrlKey.size()))
    last = next;

  std::string out(params.substr(last + kUrlKey.size()));
  out.reserve(params.size());
  for (size_t start = 0, end = first;;) {
    std::string_view piece = params.substr(start, end - start);
    if (!StartsWith(piece, "&")) out += '&';
    if (EndsWith(piece, "&")) piece.remove_suffix(1);
    out += piece;
    if (end == last) break;
    start = end + kUrlKey.size();
    end = params.find(kUrlKey, start);
  }
  return out;
}

std::string EscapeForRequest(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(url.size());
  for (char c : url) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b >= 0x7F || c == '"' || c == '<' || c == '>') {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::string ExtensionForContentType(std::string_view contentType) {
  // The site serves its streams as these three types only; what it names them by is the one
  // table every download uses.
  for (const char* type : {"video/x-flv", "video/mp4", "video/webm"})
    if (EqualsIgnoreCaseAscii(contentType, type)) return std::string(MediaTypeExtension(type));
  return {};
}

}  // namespace tw
