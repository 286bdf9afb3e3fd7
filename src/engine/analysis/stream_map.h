#pragma once
// The pieces of a watch page that lead to a media address: the page's own address form, the
// stream map embedded in the page, one stream entry rebuilt into an address, and the file
// extension a media answer's Content-Type calls for.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>
#include <string_view>

namespace tw {

// The video site's host as it writes its own page addresses.
inline constexpr std::string_view kVideoSiteHost = "www.youtube.com";

// "http://<host>/v/<id>" becomes "http://<host>/watch?v=<id>"; any other address is unchanged.
std::string NormaliseWatchUrl(std::string url);

// The stream map of a page: its comma-separated entries followed by whatever comes after them
// up to the map key's next occurrence. Tries the JSON member (with and without the blank after
// the colon) before the form-encoded parameter. False when the page has none.
bool FindStreamMap(std::string_view pageText, std::string& mapText);

// One stream entry (form-encoded parameters, one of them url=) as a plain media address with
// the signature passed on as signature= and the entry's own itag parameter dropped. Decoding
// the entry leaves blanks and quotes in it (the type parameter's codecs list); those leave
// escaped (EscapeForRequest), since the HTTP layer refuses an address that holds them.
std::string RebuildMediaUrl(std::string_view entry);

// The reordering step of the rebuild. Parameters that read piece0 url= piece1 ... url= pieceN
// become pieceN followed by piece0 to pieceN-1 in order, each brought in by one '&' (a piece's
// own trailing '&' is dropped, a piece that starts with '&' gets none added). Text without
// "url=" is returned unchanged. Linear in the text's length however many "url=" it holds.
std::string BringAddressToFront(std::string_view params);

// Percent-escapes the bytes a request line cannot carry: controls, the blank, '"', '<', '>',
// DEL and every non-ASCII byte. Everything else, '%' included, stays as it is.
std::string EscapeForRequest(std::string_view url);

// ".flv", ".mp4" or ".mkv" for the three media types the site serves (video/x-flv, video/mp4,
// video/webm; compared whole, ignoring case), as net/media_reply.h's table names them; empty for
// anything else.
std::string ExtensionForContentType(std::string_view contentType);

}  // namespace tw
