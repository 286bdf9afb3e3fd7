#include "jobs/audio.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "core/job_texts.h"
#include "core/settings.h"
#include "jobs/naming.h"
#include "net/web_grab.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "tools/provision/provision.h"

namespace tw {

AudioFormat AudioFormatFor(int32_t quality) {
  const bool reencode = quality == 1;
  if (quality < 0) return {".aac", reencode};
  if (quality == 0 || quality == 1) return {".mp3", reencode};
  if (quality == 3 || quality == 6) return {".ogg", reencode};
  return {".aac", reencode};
}

const char* ConverterFormatFor(const std::string& extension) {
  if (extension == ".mp3") return "mp3";
  if (extension == ".ogg") return "ogg";
  return "adts";  // a bare AAC stream, what ".aac" holds
}

const char* ConverterInputFormatFor(const std::string& videoPath) {
  const size_t dot = videoPath.rfind('.');
  const size_t slash = videoPath.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return nullptr;
  const std::string extension = videoPath.substr(dot);
  if (extension == ".mp4") return "mp4";
  if (extension == ".flv") return "flv";
  if (extension == ".mkv" || extension == ".webm") return "matroska";
  return nullptr;
}

void AppendSpanInput(const TimeSpan& span, std::vector<std::string>& argv) {
  argv.insert(argv.end(), {"-ss", StrFormat("%.3f", span.from), "-to", StrFormat("%.3f", span.to)});
}

std::vector<std::string> ConverterArguments(const std::string& converter,
                                            const std::string& videoPath, int32_t quality,
                                            const std::string& audioPath, const TimeSpan* span) {
  const AudioFormat format = AudioFormatFor(quality);
  // -xerror: an error while writing (a full disk) fails the run; otherwise the converter reports
  // it and exits with 0 over a cut-off file. The progress report on stdout ends with
  // "progress=end" only once everything is written.
  std::vector<std::string> argv = {converter,  "-nostdin",  "-xerror",
                                   "-nostats", "-progress", "pipe:1"};
  // The downloaded file is read as the container the server said it is, from the file system
  // only: a playlist or other reference format in it can never make the converter open another
  // file or address.
  argv.insert(argv.end(), {"-protocol_whitelist", "file"});
  if (const char* input = ConverterInputFormatFor(videoPath))
    argv.insert(argv.end(), {"-f", input});
  // Read from the part's start to its end: sound frames are short, so the part's sound starts
  // and ends within a frame of the asked times, whether it is copied or encoded.
  if (span != nullptr) AppendSpanInput(*span, argv);
  argv.insert(argv.end(), {"-i", videoPath, "-y", "-vn", "-acodec"});
  if (format.reencode) {
    argv.insert(argv.end(), {"libmp3lame", "-ab", "128k"});
  } else {
    argv.push_back("copy");
  }
  // Named, because the converter writes to a temporary name whose ending says nothing.
  argv.insert(argv.end(), {"-f", ConverterFormatFor(format.extension)});
  argv.push_back(audioPath);
  return argv;
}

namespace {

// How often a running conversion looks whether its job was stopped.
constexpr int kStopCheckMs = 100;

// Reads the converter's output to its end, watching for the job being stopped; true when the
// converter printed the end of its progress report (everything written). On a stop the
// converter's group is interrupted, given a moment, then killed; `stopped` says so.
bool FollowConverter(ChildProcess& converter, const CWebGrab& slot, bool& stopped,
                     bool& wroteMedia) {
  stopped = false;
  wroteMedia = false;
  bool ended = false;
  std::chrono::steady_clock::time_point giveUp;
  std::string line;
  char buffer[4096];
  for (;;) {
    if (!stopped && slot.m_bCancel.load() == 1) {
      stopped = true;
      converter.Interrupt();
      giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kInterruptGraceMs);
    }
    if (stopped && std::chrono::steady_clock::now() >= giveUp) break;
    if (!converter.WaitForOutput(kStopCheckMs)) continue;
    const long n = converter.ReadOutput(buffer, sizeof(buffer));
    if (n <= 0) break;
    for (long i = 0; i < n; ++i) {
      if (buffer[i] != '\n') {
        if (line.size() < 256) line += buffer[i];
        continue;
      }
      if (line == "progress=end") ended = true;
      // How far into the output the converter got; a part past the input's end never moves it.
      if (line.rfind("out_time_us=", 0) == 0 && std::atoll(line.c_str() + 12) > 0)
        wroteMedia = true;
      line.clear();
    }
  }
  return ended && !stopped;
}

}  // namespace

ConversionResult RunConverterInto(const std::vector<std::string>& argv, const std::string& folder,
                                  const std::string& tempPath, const std::string& finalPath,
                                  CWebGrab& slot, bool needsMedia) {
  ::unlink(tempPath.c_str());
  ChildProcess converter;
  if (!converter.Start(argv, folder, true)) return ConversionResult::kFailed;
  slot.QueueStatus(kConvertingText);
  bool stopped = false;
  bool wroteMedia = false;
  const bool reportEnded = FollowConverter(converter, slot, stopped, wroteMedia);
  // Whatever is left of the converter's group goes; then it is reaped.
  if (stopped) converter.Terminate();
  const int status = converter.Wait();
  struct stat st;
  const bool made = !stopped && reportEnded && status == 0 && (wroteMedia || !needsMedia) &&
                    ::lstat(tempPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
  if (!made || ::rename(tempPath.c_str(), finalPath.c_str()) != 0) {
    ::unlink(tempPath.c_str());
    return stopped ? ConversionResult::kStopped : ConversionResult::kFailed;
  }
  return ConversionResult::kMade;
}

ConversionResult ExtractAudio(JobParams& params, CWebGrab& slot, const std::string& videoPath,
                              const std::string& folder, const std::string& stem,
                              const TimeSpan* span, bool keepVideo) {
  EnsureConverter(&params);
  const std::string audioPath =
      PathInFolder(folder, stem + AudioFormatFor(params.m_nQuality).extension);
  // The converter writes beside the audio name and its file takes that name only when it is
  // done and holds something: an audio file already there is never lost to a failed run. The
  // stem is leased to this job, so the temporary name is ours; whatever is under it (a link
  // included) goes before the converter starts.
  const std::string tempPath = audioPath + ".part";
  const ConversionResult result = RunConverterInto(
      ConverterArguments(ConverterPath(), videoPath, params.m_nQuality, tempPath, span), folder,
      tempPath, audioPath, slot, span != nullptr);
  if (result != ConversionResult::kMade) return result;
  if (!keepVideo && g_appSettings.m_nDelVideoCheck.load() == 0) ::unlink(videoPath.c_str());
  return ConversionResult::kMade;
}

}  // namespace tw
