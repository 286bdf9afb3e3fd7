#pragma once
// Conversions between our UTF-8 strings and the UTF-16LE byte images that registry texts are
// stored as. Both directions are total: bad input becomes U+FFFD instead of failing.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif
#include <string>
#include <string_view>

namespace tw {

// UTF-8 (made valid first, so it ends at a zero byte) to UTF-16LE bytes, no terminator.
std::string Utf8ToUtf16Le(std::string_view utf8);
// UTF-16LE bytes to UTF-8. Stops at the first zero character; an odd last byte counts as a
// character whose high byte is zero, and unpaired surrogates become U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes);

}  // namespace tw
