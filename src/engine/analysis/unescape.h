#pragma once
// Decoding of page text. All results are valid UTF-8.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif
#include <string>
#include <string_view>

namespace tw {
// Page bytes to text: stops at the first zero byte, invalid sequences become U+FFFD.
std::string Utf8ToWide(std::string_view bytes);
// Form-encoded value to text: '+' is a blank, %XX a byte; malformed escapes are copied.
std::string UrlDecode(std::string_view text);
// The six entities a meta title carries, decoded in place, in a fixed order.
void DecodeHtmlEntities(std::string& text);
}  // namespace tw
