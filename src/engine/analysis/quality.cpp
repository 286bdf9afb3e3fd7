#include "analysis/quality.h"

#include <initializer_list>
#include <string_view>

#include "platform/translate.h"
#include "platform/window.h"

namespace tw {
namespace {

struct QualityStep {
  std::initializer_list<int> itags;  // searched in this order; the first one present wins
  const char* prompt;                // asked before descending; nullptr = the chain ends here
  int lower;                         // the step run next, -1 for none
  bool descendsSilently;             // "Best Available": the whole chain without a question
};

// Both lists end in the same bottom step (itags 5 and 0), which never asks.
constexpr QualityStep kVideoSteps[kQualityCount] = {
    {{5, 0}, nullptr, -1, false},
    {{34, 18, 43}, TxMark("This format is not available. Try 240p quality?"), 0, false},
    {{35, 44}, TxMark("This format is not available. Try 360p quality?"), 1, false},
    {{22, 45}, TxMark("This format is not available. Try 480p quality?"), 2, false},
    {{37}, TxMark("This format is not available. Try 720p quality?"), 3, false},
    {{38}, TxMark("This format is not available. Try 1080p quality?"), 4, false},
    {{}, nullptr, 5, true},
};

// The AAC 96 kbps step falls back to the 64 kbps MP3 step, passing over the 128 kbps one.
constexpr QualityStep kAudioSteps[kQualityCount] = {
    {{5, 0}, nullptr, -1, false},
    {{34, 35, 43, 44, 18, 45, 22, 37, 38}, nullptr, -1, false},
    {{18}, TxMark("This format is not available. Try 22KHz MP3, 64kbps?"), 0, false},
    {{43, 44}, TxMark("This format is not available. Try 44KHz AAC, 96kbps?"), 2, false},
    {{34, 35}, TxMark("This format is not available. Try 44KHz Voribs, 128kbps?"), 3, false},
    {{22, 37, 38}, TxMark("This format is not available. Try 44KHz AAC, 128kbps?"), 4, false},
    {{45}, TxMark("This format is not available. Try 44KHz AAC, 192kbps?"), 5, false},
};

// Position of the first itag of the list that occurs at all. A plain substring search on
// purpose: "itag=5" also finds itag 59, as the page's own order of preference expects.
size_t FindFirstItag(const std::string& mapText, std::initializer_list<int> itags) {
  std::string needle;
  for (int itag : itags) {
    needle = "itag=";
    needle += std::to_string(itag);
    size_t pos = mapText.find(needle);
    if (pos != std::string::npos) return pos;
  }
  return std::string::npos;
}

bool UserAcceptsLower(IDownloadPage* owner, const char* prompt) {
  return ShowMessageBox(owner, prompt, "Tarnwick", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

int CutStreamEntry(std::string& mapText, size_t position) {
  std::string_view text = mapText;
  size_t comma = text.find(',', position);
  if (comma != std::string_view::npos) text = text.substr(0, comma);
  if (!text.empty() && text.back() == '"') text.remove_suffix(1);
  size_t previous = text.rfind(',');
  if (previous != std::string_view::npos) text.remove_prefix(previous + 1);
  mapText = std::string(text);
  return 1;
}

int QualitySelector(QualityMode mode, int index, std::string& mapText, IDownloadPage* owner,
                    bool silent) {
  if (index < 0 || index >= kQualityCount) return 0;
  const QualityStep* steps = mode == QualityMode::kVideo ? kVideoSteps : kAudioSteps;
  if (mode != QualityMode::kVideo) silent = false;

  for (int step = index;;) {
    const QualityStep& s = steps[step];
    size_t match = FindFirstItag(mapText, s.itags);
    if (match != std::string::npos) {
      CutStreamEntry(mapText, match);
      if (owner != nullptr) owner->SetQualitySelection(step);
      return 1;
    }
    if (s.lower < 0) return 0;
    silent = silent || s.descendsSilently;
    if (!silent && !UserAcceptsLower(owner, s.prompt)) return 0;
    step = s.lower;
  }
}

}  // namespace tw
