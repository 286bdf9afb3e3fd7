#include "jobs/audio.h"

#include <sys/stat.h>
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

const char* ConverterFormatFor(const std::string& extension) {
  if (extension == ".mp3") return "mp3";
  if (extension == ".ogg") return "ogg";
  return "adts";  // a bare AAC stream, what ".aac" holds
}

std::vector<std::string> ConverterArguments(const std::string& converter,
                                            const std::string& videoPath, int32_t quality,
                                            const std::string& audioPath) {
  const AudioFormat format = AudioFormatFor(quality);
  std::vector<std::string> argv = {converter, "-i", videoPath, "-y", "-vn", "-acodec"};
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

bool ExtractAudio(JobParams& params, CWebGrab& slot, const std::string& videoPath,
                  const std::string& folder, const std::string& stem) {
  EnsureConverter(&params);
  const std::string audioPath =
      PathInFolder(folder, stem + AudioFormatFor(params.m_nQuality).extension);
  // The converter writes beside the audio name and its file takes that name only when it is
  // done and holds something: an audio file already there is never lost to a failed run. The
  // stem is leased to this job, so the temporary name is ours; whatever is under it (a link
  // included) goes before the converter starts.
  const std::string tempPath = audioPath + ".part";
  ::unlink(tempPath.c_str());

  ChildProcess converter;
  if (!converter.Start(ConverterArguments(ConverterPath(), videoPath, params.m_nQuality, tempPath),
                       folder, false)) {
    return false;
  }
  slot.QueueStatus(kConvertingText);
  const int status = converter.Wait();
  struct stat st;
  const bool made =
      status == 0 && ::lstat(tempPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
  if (!made || ::rename(tempPath.c_str(), audioPath.c_str()) != 0) {
    ::unlink(tempPath.c_str());
    return false;
  }

  if (g_appSettings.m_nDelVideoCheck.load() == 0) ::unlink(videoPath.c_str());
  return true;
}

}  // namespace tw
