#include "update/version_reply.h"

#include <cstring>
#include <limits>

#include "platform/text.h"

namespace tw {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The `index`-th piece of `text` split at '|', empty when the text has fewer pieces.
std::string Piece(const std::string& text, int index) {
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    size_t bar = text.find('|', start);
    if (bar == std::string::npos) return std::string();
    start = bar + 1;
  }
  size_t end = text.find('|', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

uint32_t Low16(int32_t value) { return static_cast<uint32_t>(value) & 0xFFFFu; }

}  // namespace

int32_t LeadingDecimal(const char* text) {
  while (IsBlank(*text)) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  int64_t value = 0;
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    if (value > kLimit) value = kLimit;  // saturate early so long digit runs cannot overflow
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

VersionReply ParseVersionReply(const std::string& bytes) {
  // Offsets are scanned over every byte received, as C text: an embedded zero byte ends the text
  // seen from any offset before it, but the scan goes on past it.
  const char* base = bytes.c_str();
  size_t start = bytes.size();
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (LeadingDecimal(base + i) != 0) {
      start = i;
      break;
    }
  }
  std::string fromStart = ToValidUtf8(std::string_view(base + start, bytes.size() - start));
  std::string whole = ToValidUtf8(bytes);

  VersionReply reply;
  std::string field0 = Piece(fromStart, 0);
  std::string field1 = Piece(whole, 1);
  reply.announced = Low16(LeadingDecimal(field0.c_str())) << 16 | Low16(LeadingDecimal(field1.c_str()));
  reply.infoAddress = Piece(whole, 2);
  reply.withdrawn = Piece(whole, 3);
  return reply;
}

}  // namespace tw
