#pragma once
// Reading pieces of a watch page's text: the value after a key, and the video's title.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>
#include <string_view>

namespace tw {

// False when `key` does not occur in `text`. Otherwise `result` is the text after the first
// occurrence of the key, up to the key's next occurrence or the end of the text.
bool ExtractAfterKey(std::string_view text, std::string_view key, std::string& result);
// The same piece as a view into `text`, for callers that transform it while they copy it.
bool ExtractAfterKey(std::string_view text, std::string_view key, std::string_view& result);

// The video's title from a meta title tag or, failing that, the <title> element. A title
// element that still says "Broadcast Yourself" is the site's generic one: the result is then
// false, though `title` has been written. With neither form present `title` is left alone.
bool ExtractTitle(std::string_view pageText, std::string& title);

}  // namespace tw
