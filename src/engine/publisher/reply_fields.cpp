/*
 * Picks numbers and '|'-separated fields out of text without allocating or failing: missing input
 * yields 0, the text's size or an empty view.
 */
#include "publisher/reply_fields.h"

#include <limits>

namespace tw {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

int32_t LeadingDecimal(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  // One above the int32_t maximum, so that -2147483648 stays reachable; without a minus sign the
  // value is clamped to 2147483647 below.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kLimit) value = kLimit;  // saturate early so long digit runs cannot overflow
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

size_t FirstNumberOffset(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Zero counts as no number, and the offset may fall on blanks or a sign before the digits: "ab
    // -5" gives 2.
    if (LeadingDecimal(text.substr(i)) != 0) return i;
  }
  return text.size();
}

std::string_view BarField(std::string_view text, size_t index) {
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) return {};
    start = bar + 1;
  }
  // For the last field find returns npos, and substr cuts the oversized count at the end of the
  // text.
  return text.substr(start, text.find('|', start) - start);
}

}  // namespace tw
