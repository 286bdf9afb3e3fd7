#include "jobs/cut.h"

#include "tools/provision/provision.h"

namespace tw {

const char* CutContainerFor(const std::string& videoPath) {
  const size_t dot = videoPath.rfind('.');
  const size_t slash = videoPath.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "matroska";
  const std::string extension = videoPath.substr(dot);
  if (extension == ".mp4" || extension == ".m4v") return "mp4";
  if (extension == ".webm") return "webm";
  if (extension == ".flv") return "flv";
  if (extension == ".mov") return "mov";
  if (extension == ".ts") return "mpegts";
  return "matroska";
}

std::vector<std::string> CutArguments(const std::string& converter, const std::string& videoPath,
                                      const TimeSpan& span, bool exact,
                                      const std::string& container, const std::string& partPath) {
  // The same guards as a conversion: a write error fails the run, the end of the progress
  // report says everything was written, and the input is read from the file system only.
  std::vector<std::string> argv = {converter,  "-nostdin",  "-xerror",
                                   "-nostats", "-progress", "pipe:1"};
  argv.insert(argv.end(), {"-protocol_whitelist", "file"});
  if (const char* input = ConverterInputFormatFor(videoPath))
    argv.insert(argv.end(), {"-f", input});
  AppendSpanInput(span, argv);
  argv.insert(argv.end(), {"-i", videoPath, "-y", "-map", "0:v?", "-map", "0:a?"});
  if (exact) {
    argv.insert(argv.end(), {"-c:v", "libx264", "-preset", "veryfast", "-crf", "18", "-c:a", "aac",
                             "-b:a", "160k"});
  } else {
    // A copy that starts before zero (the keyframe ahead of the start) is moved to begin at
    // zero, so players show the part's own length.
    argv.insert(argv.end(), {"-c", "copy", "-avoid_negative_ts", "make_zero"});
  }
  argv.insert(argv.end(), {"-f", container, partPath});
  return argv;
}

ConversionResult CutSpan(JobParams& params, CWebGrab& slot, const std::string& videoPath,
                         const TimeSpan& span, const std::string& folder,
                         const std::string& partPath) {
  EnsureConverter(&params);
  const std::string tempPath = partPath + ".part";
  return RunConverterInto(
      CutArguments(ConverterPath(), videoPath, span, params.m_sections.exactCuts,
                   CutContainerFor(partPath), tempPath),
      folder, tempPath, partPath, slot, true);
}

}  // namespace tw
