// Page text through the title extraction and the key reader: a title found is valid UTF-8 and
// a value read after a key is a piece of the page. The first byte gives the key's length, the
// key comes from the front of the rest.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/page_text.h"
#include "analysis/unescape.h"
#include "fuzz_check.h"

using tw::fuzz::Check;
using tw::fuzz::IsValidUtf8;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return -1;
  const std::string page =
      tw::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  std::string title = "unchanged";
  tw::ExtractTitle(page, title);
  Check(IsValidUtf8(title), "title is not valid UTF-8");

  const std::string key = page.substr(0, std::min<size_t>(data[0] % 16, page.size()));
  std::string value;
  if (!key.empty() && tw::ExtractAfterKey(page, key, value)) {
    Check(page.find(value) != std::string::npos, "value after a key is not from the page");
  }
  return 0;
}
