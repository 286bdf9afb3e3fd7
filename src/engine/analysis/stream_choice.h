#pragma once
// The part of the watch-page analysis that needs no network: from the page's text to the media
// address of the stream that the quality list asks for.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstdint>
#include <string>
#include <string_view>

#include "net/download_page.h"

namespace tw {

// 1 with `mediaUrl` set to the rebuilt address of the chosen stream entry; 0 when the page has
// no "video_id", no stream map, or no stream that the quality steps accept. `qualityIndex` is
// the list entry asked for and, once the steps have run, the list's selection read back from
// `page` (unchanged when `page` is null or the page has no map). `type` is the job's mode
// (JobParams::m_nType; -1 the settings').
int ChooseMediaUrl(std::string_view pageText, int32_t& qualityIndex, IDownloadPage* page,
                   std::string& mediaUrl, int32_t type = -1);

}  // namespace tw
