// Page and reply bytes of any kind through the text conversions: every result is valid UTF-8,
// and a conversion applied to its own result changes nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/unescape.h"
#include "fuzz_check.h"
#include "platform/text.h"
#include "platform/utf16.h"

using tw::fuzz::Check;
using tw::fuzz::IsValidUtf8;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string valid = tw::ToValidUtf8(bytes);
  Check(IsValidUtf8(valid), "ToValidUtf8 gave invalid UTF-8");
  Check(valid.find('\0') == std::string::npos, "ToValidUtf8 kept a zero byte");
  Check(tw::ToValidUtf8(valid) == valid, "ToValidUtf8 is not idempotent");
  if (IsValidUtf8(bytes) && bytes.find('\0') == std::string_view::npos)
    Check(valid == bytes, "ToValidUtf8 changed valid text");

  Check(tw::Utf8ToWide(bytes) == valid, "Utf8ToWide differs from ToValidUtf8");

  const std::string decoded = tw::UrlDecode(bytes);
  Check(IsValidUtf8(decoded), "UrlDecode gave invalid UTF-8");
  if (bytes.find_first_of("%+") == std::string_view::npos)
    Check(decoded == valid, "UrlDecode changed text without escapes");

  std::string entities = valid;
  tw::DecodeHtmlEntities(entities);
  Check(IsValidUtf8(entities), "DecodeHtmlEntities gave invalid UTF-8");
  Check(entities.size() <= valid.size(), "DecodeHtmlEntities grew the text");

  // The registry keeps texts as UTF-16: whatever goes in valid must come back unchanged.
  Check(tw::Utf16LeToUtf8(tw::Utf8ToUtf16Le(valid)) == valid, "UTF-16 round trip lost text");
  const std::string fromUtf16 = tw::Utf16LeToUtf8(bytes);
  Check(IsValidUtf8(fromUtf16), "Utf16LeToUtf8 gave invalid UTF-8");
  return 0;
}
