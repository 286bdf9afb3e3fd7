#include "jobs/audio.h"

#include <unistd.h>

#include "core/job_texts.h"
#include "core/settings.h"
#include "jobs/naming.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "tools/provision.h"

namespace tw {

AudioFormat AudioFormatFor(int32_t quality) {
  const bool reencode = quality == 1;
  if (quality < 0) return {".aac", reencode};
  if (quality == 0 || quality == 1) return {".mp3", reencode};
  if (quality == 3 || quality == 6) return {".ogg", reencode};
  return {".aac", reencode};
}

std::vector<std::string> ConverterArguments(const std::string& converter,
                                            const std::string& videoPath, int32_t quality,
                                            const std::string& audioPath) {
  std::vector<std::string> argv = {converter, "-i", videoPath, "-y", "-vn", "-acodec"};
  if (AudioFormatFor(quality).reencode) {
    argv.insert(argv.end(), {"libmp3lame", "-ab", "128k"});
  } else {
    argv.push_back("copy");
  }
  argv.push_back(audioPath);
  return argv;
}

bool ExtractAudio(JobParams& params, CWebGrab& slot, const std::string& videoPath,
                  const std::string& folder, const std::string& stem) {
  EnsureConverter(&params);
  const std::string audioPath = PathInFolder(folder, stem + AudioFormatFor(params.m_nQuality).extension);

  ChildProcess converter;
  if (!converter.Start(ConverterArguments(ConverterPath(), videoPath, params.m_nQuality, audioPath),
                       folder, false)) {
    return false;
  }
  slot.QueueStatus(kConvertingText);
  const int status = converter.Wait();
  if (status != 0) {
    // What a failed run leaves behind is no audio file anyone wants.
    ::unlink(audioPath.c_str());
    return false;
  }
  if (!FileExists(audioPath)) return false;

  if (g_appSettings.m_nDelVideoCheck.load() == 0) ::unlink(videoPath.c_str());
  return true;
}

}  // namespace tw
