#pragma once
// Cutting parts out of a video the job downloaded whole (the page's own streams, direct links),
// with the converter.

#include <string>
#include <vector>

#include "core/job_params.h"
#include "jobs/audio.h"

namespace tw {

class CWebGrab;

// The converter's argument list that writes `span` of `videoPath` to `partPath` in the container
// named by `container` (the converter's muxer name). Stream copy (the default) starts at the
// keyframe at or before the span's start, so the part may begin up to one keyframe interval
// early and takes no time to make; `exact` encodes the picture (H.264) and sound (AAC) again, so
// the part starts and ends within a frame of the asked times, at the cost of a full encode.
std::vector<std::string> CutArguments(const std::string& converter, const std::string& videoPath,
                                      const TimeSpan& span, bool exact,
                                      const std::string& container, const std::string& partPath);

// The converter's muxer for a file's extension (".mp4" -> "mp4", ".webm" -> "webm"); Matroska,
// which holds anything, for an ending it does not know.
const char* CutContainerFor(const std::string& videoPath);

// Writes `span` of `videoPath` to `partPath`, whole or not at all: the converter writes
// `partPath` + ".part", which takes the name only when it is complete (RunConverterInto).
// The converter runs in `folder`.
ConversionResult CutSpan(JobParams& params, CWebGrab& slot, const std::string& videoPath,
                         const TimeSpan& span, const std::string& folder,
                         const std::string& partPath);

}  // namespace tw
