#pragma once
// --list-formats: the formats the downloader tool offers for one address, one a line (columns:
// id, container, resolution or "audio only", fps, video and audio codec, size or ~bit rate,
// note) or one JSON object a line (--json: id, ext, width, height, fps, vcodec, acodec, filesize
// or tbr, note). An address that names a list prints its entries instead, one a line (number
// from 1, length, title) or one JSON object a line (index, id, title, duration, url).

#include <atomic>
#include <string>

namespace tw::cli {

// Prints the list; 0, 1 with the reason on stderr when the tool gave none, or 130 once `stop`
// became non-zero (the tool is then ended).
int PrintToolFormats(const std::string& address, bool json, const std::atomic<int>& stop);

}  // namespace tw::cli
