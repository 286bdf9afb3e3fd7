#pragma once
// The header values the transfers act on, read strictly: a length or a range that is not plain
// digits is a lie from the server and is refused, never read as far as it looks like a number.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstdint>
#include <string_view>

namespace tw {

// Content-Length for a file: digits only, below 2^63 (at most 18 digits); false otherwise.
bool ParseLength64(std::string_view text, uint64_t& length);

// Content-Length as the header query reports it: digits only and at most UINT32_MAX.
bool ParseLength32(std::string_view text, uint32_t& length);

// Content-Range "bytes first-last/total" with first <= last < total; the unknown total ("*")
// and unsatisfied ranges ("bytes */1000") are refused.
bool ParseContentRange(std::string_view text, uint64_t& first, uint64_t& last, uint64_t& total);

}  // namespace tw
