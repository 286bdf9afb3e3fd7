#include "analysis/stream_choice.h"

#include "analysis/quality.h"
#include "analysis/stream_map.h"
#include "core/settings.h"
#include "platform/text.h"

namespace tw {

int ChooseMediaUrl(std::string_view pageText, int32_t& qualityIndex, IDownloadPage* page,
                   std::string& mediaUrl) {
  // Error pages and channel pages carry no video at all.
  if (!Contains(pageText, "video_id")) return 0;

  std::string entry;
  if (!FindStreamMap(pageText, entry)) return 0;

  const QualityMode mode =
      g_appSettings.m_nType.load() == 1 ? QualityMode::kVideo : QualityMode::kAudio;
  // An index outside the list (nothing selected) runs no step and so chooses nothing.
  const int chosen = QualitySelector(mode, qualityIndex, entry, page);
  // The steps may have moved the list to a lower quality; the job goes on with what it shows.
  if (page != nullptr) qualityIndex = page->GetQualitySelection();
  if (chosen == 0) return 0;

  mediaUrl = RebuildMediaUrl(entry);
  return 1;
}

}  // namespace tw
