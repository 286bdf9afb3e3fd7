#pragma once
// Reading the publisher's small text replies ("2016|6|15|...", "9|1|address|yes"): fields split at
// '|' and numbers read the way the C runtime's atoi reads them, so every reply the services ever
// sent keeps the meaning it always had.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstdint>
#include <string_view>

namespace tw {

// The number at the front of `text` as atoi reads it: leading white space, an optional sign,
// digits; clamped to the 32-bit range; 0 when no digits follow. A zero byte ends the number.
int32_t LeadingDecimal(std::string_view text);

// The offset of the first position from which `text` reads as a non-zero number; text.size()
// when there is none. Lets a reply carry a byte-order mark or blank lines before its first field.
size_t FirstNumberOffset(std::string_view text);

// The `index`-th piece of `text` split at '|'; empty when the text has fewer pieces.
std::string_view BarField(std::string_view text, size_t index);

}  // namespace tw
