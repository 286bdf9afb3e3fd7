#include "program_update/version_reply.h"

#include <string_view>

#include "platform/text.h"
#include "publisher/reply_fields.h"

namespace tw {
namespace {

uint32_t Low16(int32_t value) { return static_cast<uint32_t>(value) & 0xFFFFu; }

}  // namespace

VersionReply ParseVersionReply(const std::string& bytes) {
  // The first field's start is looked for over every byte received: a zero byte ends the number
  // read from any offset before it, but the search goes on past it.
  size_t start = FirstNumberOffset(bytes);
  std::string fromStart = ToValidUtf8(std::string_view(bytes).substr(start));
  std::string whole = ToValidUtf8(bytes);

  VersionReply reply;
  reply.announced = Low16(LeadingDecimal(BarField(fromStart, 0))) << 16 |
                    Low16(LeadingDecimal(BarField(whole, 1)));
  reply.infoAddress = BarField(whole, 2);
  reply.withdrawn = BarField(whole, 3);
  return reply;
}

}  // namespace tw
