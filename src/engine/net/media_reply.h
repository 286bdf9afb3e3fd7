#pragma once
// Whether an address answered with a media file instead of a page: a link straight to a video
// or a song needs no page analysis and no downloader tool, only a download.

#include <string>
#include <string_view>

namespace tw {

// A reply is media when its Content-Type is video/* or audio/*, or when it is the generic
// application/octet-stream (or names none) and the address's file name ends in a media
// extension. Parameters after ';' and the case of the type do not matter.
bool IsMediaReply(std::string_view contentType, std::string_view url);

// The address's file name ends in a media extension (".mp4", ".webm", ".mp3", ...): whatever it
// answers, it was meant to be a file, not a page.
bool NamesMediaFile(std::string_view url);

// The extension (".mp4") a media reply is saved under: the address's file name's own where it is
// a media extension, else its type's (MediaTypeExtension), else ".bin".
std::string MediaReplyExtension(std::string_view contentType, std::string_view url);

// The extension a file of this media type is saved under, from the one table of types every
// download names its file by: "video/mp4" -> ".mp4", "video/webm" -> ".mkv" (WebM is Matroska,
// and the watch page's streams have always been saved so), "audio/mpeg" -> ".mp3". `type` is
// bare (no parameters, no blanks); its case does not matter. Empty for a type not in the table.
std::string_view MediaTypeExtension(std::string_view type);

// The address's file name without its extension, still percent-escaped ("My%20Clip.mp4?x=1"
// -> "My%20Clip"); empty when the path ends in '/'.
std::string MediaReplyFileStem(std::string_view url);

}  // namespace tw
