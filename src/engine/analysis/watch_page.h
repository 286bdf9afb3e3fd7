#pragma once
// Turns a watch-page address into a media address, an extension, a length and a title.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstdint>
#include <string>

#include "net/download_page.h"
#include "net/web_grab.h"

namespace tw {

// 0 = no usable media address; 1 = found, no usable title; 2 = found with a title. An address
// that answers with media itself (a direct link to a file) is that media address, titled after
// its file name, with no page analysis and no quality choice.
// `pageUrl` is the job's address as the worker holds it (trimmed).
// -1 = the address failed in a way the downloader tool cannot mend, `grabber.m_strError` says
// how: a page read whose transient answer stayed after every retry, or an address of media
// (one that names a media file, or whose answer announced media) that the server refused.
// `qualityIndex` is read on entry and, on return, holds the quality list's selection. `type` is
// the job's mode (JobParams::m_nType).
// With a `target`, an address that answers with media is downloaded by that very reply, into
// the file the target names (see CWebGrab::ReadPage): 3 = saved or stopped, -1 = failed.
int AnalyseWatchPage(std::string pageUrl, int32_t& qualityIndex, IDownloadPage* notify,
                     CWebGrab& grabber, std::string& mediaUrl, std::string& extension,
                     std::string& title, uint32_t& contentLength, int32_t type = -1,
                     IMediaTarget* target = nullptr);

// The address as AnalyseWatchPage reads it.
std::string WatchPageRequestUrl(std::string pageUrl);

// The title of a direct link, after its file name ("My%20Clip.mp4" -> "My Clip"); empty when it
// has none.
std::string DirectMediaTitle(const std::string& url);

}  // namespace tw
