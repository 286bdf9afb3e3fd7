#pragma once
// Watch pages and media for whole-job tests: a page with a one-entry stream map, short clips made
// by the real ffmpeg, and ffprobe's view of a file's sound track.

#include <string>

#include "support/temp_dir.h"

namespace tw::test {

// Percent-encodes everything but letters, digits and . - _
std::string PercentEncode(const std::string& text);

// A watch page whose stream map holds one entry, `itag` at `mediaUrl`; `title` empty = none.
std::string WatchPage(const std::string& mediaUrl, int itag, const std::string& title);

// One second of sound and picture in the given codecs, written to dir/name; returns its bytes
// (empty when ffmpeg failed).
std::string MakeClip(const TempDir& dir, const std::string& name, const std::string& videoCodec,
                     const std::string& audioCodec);

// The codec of the first sound track as ffprobe names it; empty when there is none.
std::string AudioCodecOf(const std::string& path);

// The length of a media file in seconds as ffprobe reads it; -1 when it reads none.
double DurationOf(const std::string& path);
// The same for its first picture track; -1 when it has none or the container names no length.
double VideoDurationOf(const std::string& path);

// The frame rate of MakeLongClip's picture.
inline constexpr int kLongClipRate = 25;
// `seconds` of a test picture (H.264, kLongClipRate frames a second, a keyframe exactly every
// `keyframeSeconds`) with a tone (AAC), written to dir/name; returns its path, empty when ffmpeg
// failed.
std::string MakeLongClip(const TempDir& dir, const std::string& name, int seconds,
                         int keyframeSeconds);

}  // namespace tw::test
