/*
 * Strict readers of header numbers that refuse signs, blanks and empty text, with the range reader
 * built on the 64-bit one.
 */
#include "net/http_headers.h"

namespace tw {

bool ParseLength64(std::string_view text, uint64_t& length) {
  // Eighteen nines stay below 2^63, so the loop cannot overflow; leading zeros count towards the
  // limit.
  if (text.empty() || text.size() > 18) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  length = value;
  return true;
}

bool ParseLength32(std::string_view text, uint32_t& length) {
  if (text.empty()) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    // Checked after each digit, so `value` cannot overflow however long the text is.
    if (value > UINT32_MAX) return false;
  }
  length = static_cast<uint32_t>(value);
  return true;
}

bool ParseContentRange(std::string_view text, uint64_t& first, uint64_t& last, uint64_t& total) {
  if (text.substr(0, 6) != "bytes ") return false;
  text.remove_prefix(6);
  const size_t dash = text.find('-');
  const size_t slash = text.find('/');
  if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash)
    return false;
  // "0-499/1000" gives 0, 499 and 1000; the outputs may be partly written on false.
  return ParseLength64(text.substr(0, dash), first) &&
         ParseLength64(text.substr(dash + 1, slash - dash - 1), last) &&
         ParseLength64(text.substr(slash + 1), total) && first <= last && last < total;
}

}  // namespace tw
