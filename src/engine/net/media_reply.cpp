/*
 * Judges a reply by its bare content type and by the file name cut out of its address. Two tables
 * drive the answers: the known media extensions, matched against that name, and the pairs of type
 * and extension, searched when the name gives none. It works on text alone and unescapes nothing.
 */
#include "net/media_reply.h"

#include <algorithm>

#include "platform/text.h"

namespace tw {
namespace {

// The media type alone: no parameters, no blanks, lower case.
std::string BareType(std::string_view contentType) {
  std::string type = ToLowerAscii(contentType.substr(0, contentType.find(';')));
  type.erase(std::remove_if(type.begin(), type.end(), [](char c) { return c == ' ' || c == '\t'; }),
             type.end());
  return type;
}

// The last segment of the address's path, query and fragment left out, still escaped.
std::string_view FileNamePart(std::string_view url) {
  // Cut first, so that a slash or "://" inside the query cannot be taken for part of the path.
  url = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = url.find("://");
  if (scheme != std::string_view::npos) {
    const size_t path = url.find('/', scheme + 3);
    // A host with no path has no file name; without this its last label could pass for an
    // extension.
    if (path == std::string_view::npos) return {};
    url.remove_prefix(path);
  }
  // With no slash left, rfind gives npos and adding 1 wraps to 0, so the whole text is the name.
  return url.substr(url.rfind('/') + 1);
}

constexpr const char* kMediaExtensions[] = {
    ".mp4",  ".m4v", ".mkv", ".webm", ".mov", ".avi", ".flv",  ".3gp",  ".ts",  ".mpg",
    ".mpeg", ".mp3", ".m4a", ".aac",  ".ogg", ".oga", ".opus", ".flac", ".wav",
};

// The file name's extension, lower case, when it is a media one; else empty.
std::string MediaExtensionOf(std::string_view url) {
  const std::string name = ToLowerAscii(FileNamePart(url));
  const size_t dot = name.rfind('.');
  // A name that is only ".mp4" counts as having no extension.
  if (dot == std::string::npos || dot == 0) return {};
  std::string extension = name.substr(dot);
  for (const char* known : kMediaExtensions)
    if (extension == known) return extension;
  return {};
}

struct TypeExtension {
  const char* type;
  const char* extension;
};
constexpr TypeExtension kTypeExtensions[] = {
    {"video/mp4", ".mp4"},       {"video/webm", ".mkv"},  {"video/x-matroska", ".mkv"},
    {"video/quicktime", ".mov"}, {"video/x-flv", ".flv"}, {"video/mp2t", ".ts"},
    {"video/mpeg", ".mpg"},      {"video/3gpp", ".3gp"},  {"audio/mpeg", ".mp3"},
    {"audio/mp4", ".m4a"},       {"audio/aac", ".aac"},   {"audio/ogg", ".ogg"},
    {"audio/opus", ".opus"},     {"audio/flac", ".flac"}, {"audio/wav", ".wav"},
    {"audio/x-wav", ".wav"},     {"audio/webm", ".webm"},
};

}  // namespace

bool IsMediaReply(std::string_view contentType, std::string_view url) {
  const std::string type = BareType(contentType);
  if (type.rfind("video/", 0) == 0 || type.rfind("audio/", 0) == 0) return true;
  if (type.empty() || type == "application/octet-stream") return !MediaExtensionOf(url).empty();
  // Other types, such as text/html, are refused even when the address ends in ".mp4".
  return false;
}

bool NamesMediaFile(std::string_view url) { return !MediaExtensionOf(url).empty(); }

std::string MediaReplyExtension(std::string_view contentType, std::string_view url) {
  // The address wins: clip.webm sent as video/webm stays ".webm", though the type table would give
  // ".mkv".
  if (std::string own = MediaExtensionOf(url); !own.empty()) return own;
  const std::string_view known = MediaTypeExtension(BareType(contentType));
  return known.empty() ? ".bin" : std::string(known);
}

std::string_view MediaTypeExtension(std::string_view type) {
  for (const TypeExtension& known : kTypeExtensions)
    if (EqualsIgnoreCaseAscii(type, known.type)) return known.extension;
  return {};
}

std::string MediaReplyFileStem(std::string_view url) {
  std::string name(FileNamePart(url));
  const size_t dot = name.rfind('.');
  // Only the last extension goes: a.tar.gz gives a.tar, and a bare ".mp4" stays whole.
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

}  // namespace tw
