#pragma once
// Taking the sound track out of a downloaded video with the converter.

#include <cstdint>
#include <string>
#include <vector>

#include "core/job_params.h"

namespace tw {

class CWebGrab;

struct AudioFormat {
  const char* extension;  // ".mp3", ".aac" or ".ogg"
  bool reencode;          // true: MP3 encoder at 128 kbit/s; false: the track is copied as it is
};

// The format for an index of the audio quality list; -1 and unknown indexes give ".aac", copied.
AudioFormat AudioFormatFor(int32_t quality);

// The converter's name for the container of an audio extension (".aac" -> "adts").
const char* ConverterFormatFor(const std::string& extension);

// The converter's name for the container a downloaded file's extension stands for (".mp4" ->
// "mp4", ".flv" -> "flv", ".mkv" -> "matroska"); null for any other ending.
const char* ConverterInputFormatFor(const std::string& videoPath);

// The converter's input options that read only `span` of the next input: "-ss FROM -to TO", in
// seconds.
void AppendSpanInput(const TimeSpan& span, std::vector<std::string>& argv);

// The converter's argument list (argv[0] = `converter`), started without a shell. The input is
// read as the container its extension names, from the file system only; the output's container
// is named with -f, so `audioPath` may end in anything. An error while writing fails the run,
// and a progress report goes to stdout.
// With `span`, only that part of the video is converted (read from its start to its end).
std::vector<std::string> ConverterArguments(const std::string& converter,
                                            const std::string& videoPath, int32_t quality,
                                            const std::string& audioPath,
                                            const TimeSpan* span = nullptr);

enum class ConversionResult { kMade, kFailed, kStopped };

// Runs the converter (`argv`, in `folder`) into `tempPath` and renames that onto `finalPath`
// only when it exited with 0 after reporting that everything was written and left a non-empty
// file (and, with `needsMedia`, reported some media time written: a part that lies past the
// input's end makes a file of headers only); otherwise only `tempPath` is removed. Whatever was
// under `tempPath` goes first. A stop of the job (the slot's cancel flag) interrupts the
// converter's group, kills what is left of it after a moment, and gives kStopped. Queues
// "Converting..." on `slot` once the converter runs.
ConversionResult RunConverterInto(const std::vector<std::string>& argv, const std::string& folder,
                                  const std::string& tempPath, const std::string& finalPath,
                                  CWebGrab& slot, bool needsMedia = false);

// Converts `videoPath` into folder/stem + the quality's extension, with the folder as the
// converter's working folder, waiting for it without a time limit. The converter writes to that
// name + ".part", which is renamed onto the audio name only when it exited with 0 after
// reporting that everything was written, and left a non-empty file; otherwise only the ".part"
// file is removed, and an audio file already under the name stays as it was. A stop of the job
// (its slot's cancel flag) interrupts the converter's process group, kills what is left of it
// after a moment, and gives kStopped. Queues "Converting..." on `slot` once the converter runs.
// Only when the audio file was made, and the keep-video setting is off, is the video deleted
// (never with `keepVideo`, which a job converting several parts of one video gives all but the
// last). With `span`, only that part is converted.
ConversionResult ExtractAudio(JobParams& params, CWebGrab& slot, const std::string& videoPath,
                              const std::string& folder, const std::string& stem,
                              const TimeSpan* span = nullptr, bool keepVideo = false);

}  // namespace tw
