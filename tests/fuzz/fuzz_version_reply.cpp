// Replies of the version service, as the update check hands them over (at most 1,024 bytes,
// no 0xFF): parsing never fails hard and every text it returns is valid UTF-8.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "fuzz_check.h"
#include "program_update/version_reply.h"
#include "publisher/reply_fields.h"

using tw::fuzz::Check;
using tw::fuzz::IsValidUtf8;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024 || std::find(data, data + size, 0xFF) != data + size) return -1;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  tw::VersionReply reply = tw::ParseVersionReply(bytes);
  Check(IsValidUtf8(reply.infoAddress), "info address is not valid UTF-8");
  Check(IsValidUtf8(reply.withdrawn), "withdrawn field is not valid UTF-8");
  Check(reply.infoAddress.find('|') == std::string::npos, "a field ran into the next");
  // Numbers read as the C runtime reads them, clamped to 32 bits.
  long expected = std::strtol(bytes.c_str(), nullptr, 10);
  expected = std::clamp<long>(expected, std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max());
  Check(tw::LeadingDecimal(bytes) == expected, "a number read differently from strtol");
  return 0;
}
