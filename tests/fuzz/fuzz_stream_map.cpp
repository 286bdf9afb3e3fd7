// Page text through the stream map: finding the map, the quality steps with scripted Yes/No
// answers, cutting out one entry and rebuilding its address. The first two bytes steer the run:
// byte 0 the mode (bit 0) and the list entry asked for (bits 1-4), byte 1 the answers to up to
// eight questions (bit set = Yes); the rest is the page.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/quality.h"
#include "analysis/stream_choice.h"
#include "analysis/stream_map.h"
#include "analysis/unescape.h"
#include "core/settings.h"
#include "fuzz_check.h"
#include "support/fake_page.h"

using tw::fuzz::Check;
using tw::fuzz::IsValidUtf8;

namespace {

// The reordering as first written: one "url=" moved per pass, copying the text each time. Too
// slow for a hostile page, but plainly right, so the one-pass form is checked against it.
std::string BringAddressToFrontOneAtATime(std::string url) {
  size_t at;
  while ((at = url.find("url=")) != std::string::npos) {
    std::string left = url.substr(0, at);
    std::string right = url.substr(at + 4);
    if (left.empty() || left[0] != '&') right += '&';
    if (!left.empty() && left.back() == '&') left.pop_back();
    url = std::move(right);
    url += left;
  }
  return url;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return -1;
  const uint8_t control = data[0];
  const uint8_t answers = data[1];
  const std::string page =
      tw::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));

  tw::g_appSettings.m_nType = control & 1;
  const int32_t asked = static_cast<int32_t>((control >> 1) % 9) - 1;  // -1 (none) .. 7
  tw::test::FakePage fake;
  fake.SetSelection(asked);
  std::vector<int> script;
  for (int bit = 0; bit < 8; ++bit) script.push_back((answers >> bit) & 1 ? tw::IDYES : tw::IDNO);
  fake.ScriptAnswers(script);

  int32_t quality = asked;
  std::string mediaUrl;
  const int chosen = tw::ChooseMediaUrl(page, quality, &fake, mediaUrl);
  Check(chosen == 0 || chosen == 1, "ChooseMediaUrl result out of range");
  Check(quality == asked || (quality >= 0 && quality < tw::kQualityCount),
        "selection moved outside the list");
  if (chosen == 1) Check(IsValidUtf8(mediaUrl), "rebuilt address is not valid UTF-8");

  std::string map;
  if (tw::FindStreamMap(page, map)) {
    Check(IsValidUtf8(map), "stream map is not valid UTF-8");
    std::string entry = map;
    tw::CutStreamEntry(entry, answers % (map.size() + 1));
    Check(entry.size() <= map.size(), "an entry is longer than its map");
    Check(IsValidUtf8(tw::RebuildMediaUrl(entry)), "rebuilt entry is not valid UTF-8");
  }
  Check(IsValidUtf8(tw::RebuildMediaUrl(page)), "rebuilt page text is not valid UTF-8");
  Check(tw::BringAddressToFront(page) == BringAddressToFrontOneAtATime(page),
        "the one-pass reordering differs from moving one url= at a time");
  Check(IsValidUtf8(tw::NormaliseWatchUrl(page)), "normalised address is not valid UTF-8");
  tw::ExtensionForContentType(page);
  return 0;
}
