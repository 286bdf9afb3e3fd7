#pragma once
// Taking the sound track out of a downloaded video with the converter.

#include <cstdint>
#include <string>
#include <vector>

#include "core/job_table.h"
#include "net/web_grab.h"

namespace tw {

struct AudioFormat {
  const char* extension;  // ".mp3", ".aac" or ".ogg"
  bool reencode;          // true: MP3 encoder at 128 kbit/s; false: the track is copied as it is
};

// The format for an index of the audio quality list; -1 and unknown indexes give ".aac", copied.
AudioFormat AudioFormatFor(int32_t quality);

// The converter's name for the container of an audio extension (".aac" -> "adts").
const char* ConverterFormatFor(const std::string& extension);

// The converter's argument list (argv[0] = `converter`), started without a shell; the output's
// container is named with -f, so `audioPath` may end in anything.
std::vector<std::string> ConverterArguments(const std::string& converter,
                                            const std::string& videoPath, int32_t quality,
                                            const std::string& audioPath);

// Converts `videoPath` into folder/stem + the quality's extension, with the folder as the
// converter's working folder, waiting for it without a time limit and without a way to stop it.
// The converter writes to that name + ".part", which is renamed onto the audio name only when
// it exited with 0 and left a non-empty file; otherwise only the ".part" file is removed, and an
// audio file already under the name stays as it was. Queues "Converting..." on `slot` once the
// converter runs. Returns true when the audio file was made; only then, and when the keep-video
// setting is off, is the video deleted. On false the video stays where it is.
bool ExtractAudio(JobParams& params, CWebGrab& slot, const std::string& videoPath,
                  const std::string& folder, const std::string& stem);

}  // namespace tw
