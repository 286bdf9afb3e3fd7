/*
 * Builds the inputs of whole-job tests and inspects their results. A media address is
 * percent-encoded into the stream map of a made-up watch page, ffmpeg makes the clip to be served,
 * and ffprobe names the sound codec of a file.
 */
#include "support/job_media.h"

#include <cctype>

#include "platform/process.h"
#include "platform/text.h"

namespace tw::test {

std::string PercentEncode(const std::string& text) {
  std::string out;
  // Unsigned, because isalnum must not be given a negative value. Bytes are encoded singly: ":"
  // becomes %3A, and a two-byte UTF-8 letter becomes two escapes.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '-' || c == '_') {
      out.push_back(static_cast<char>(c));
    } else {
      out += StrFormat("%%%02X", c);
    }
  }
  return out;
}

std::string WatchPage(const std::string& mediaUrl, int itag, const std::string& title) {
  std::string page = "<html><head>";
  if (!title.empty()) page += "<title>YouTube - " + title + "</title>";
  // The map as a page's configuration object carries it: a JSON string with escaped ampersands.
  page +=
      "</head><body><script>var config = {\"video_id\": \"x1\", "
      "\"url_encoded_fmt_stream_map\": \"itag=" +
      std::to_string(itag) + "\\u0026url=" + PercentEncode(mediaUrl) +
      "\", \"length\": 1};</script></body></html>";
  return page;
}

std::string MakeClip(const TempDir& dir, const std::string& name, const std::string& videoCodec,
                     const std::string& audioCodec) {
  const std::string path = dir / name;
  const int status =
      RunAndWait({"ffmpeg", "-hide_banner", "-loglevel", "error",
                  "-f",     "lavfi",        "-i",        "sine=frequency=440:duration=1",
                  "-f",     "lavfi",        "-i",        "color=c=black:s=32x32:d=1:r=10",
                  "-c:v",   videoCodec,     "-c:a",      audioCodec,
                  "-ar",    "44100",        "-shortest", "-y",
                  path},
                 dir.path());
  // The bytes are read back only after success, so a partly written clip is never returned.
  return status == 0 ? ReadFileBytes(path) : std::string();
}

std::string AudioCodecOf(const std::string& path) {
  ChildProcess probe;
  if (!probe.Start({"ffprobe", "-v", "quiet", "-select_streams", "a:0", "-show_entries",
                    "stream=codec_name", "-of", "csv=p=0", path},
                   "/", true)) {
    return {};
  }
  std::string out;
  char buf[256];
  for (long n; (n = probe.ReadOutput(buf, sizeof(buf))) > 0;)
    out.append(buf, static_cast<size_t>(n));
  probe.Wait();
  // ffprobe ends its line with a newline; trimming turns "aac\n" into "aac" for direct comparison.
  return Trim(out);
}

}  // namespace tw::test
