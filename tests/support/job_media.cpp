/*
 * Supplies media for download tests and measures what comes out of them. One part makes clips with
 * ffmpeg and builds a watch page whose configuration carries a media address; the other asks
 * ffprobe about a finished file. The codec and duration readers share one helper that returns
 * trimmed text, and each turns empty text into its own "unknown" answer.
 */
#include "support/job_media.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/process.h"
#include "platform/text.h"

namespace tw::test {

// Works byte by byte, so a UTF-8 character becomes several escapes; "a/b" becomes "a%2Fb".
std::string PercentEncode(const std::string& text) {
  std::string out;
  // The unsigned type matters: isalnum must not be given a negative value, which a plain char
  // above 127 could be.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '-' || c == '_') {
      out.push_back(static_cast<char>(c));
    } else {
      out += StrFormat("%%%02X", c);
    }
  }
  return out;
}

// The media address is percent-encoded because its own "&" and "=" would otherwise read as
// separators of the stream map, and a quote would end the JSON string. The title goes in as it is,
// so it must not hold markup.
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

// Returns the clip's bytes, not its path, and empty on failure. ffmpeg picks the container from
// the extension of `name`, so both codecs must suit it.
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
  return status == 0 ? ReadFileBytes(path) : std::string();
}

namespace {

// What ffprobe prints for `entries` of `path` (csv, no keys); empty when it cannot run.
std::string Probe(const std::string& path, const std::vector<std::string>& entries) {
  std::vector<std::string> argv = {"ffprobe", "-v", "quiet"};
  argv.insert(argv.end(), entries.begin(), entries.end());
  argv.insert(argv.end(), {"-of", "csv=p=0", path});
  ChildProcess probe;
  if (!probe.Start(argv, "/", true)) return {};
  std::string out;
  char buf[256];
  // Reads to the end before waiting, so the probe cannot stall on a full pipe. Its exit status is
  // not looked at: with -v quiet, a file it cannot read simply leaves the text empty.
  for (long n; (n = probe.ReadOutput(buf, sizeof(buf))) > 0;)
    out.append(buf, static_cast<size_t>(n));
  probe.Wait();
  // Without the trim, the line end would spoil exact comparisons such as the one with "N/A".
  return Trim(out);
}

}  // namespace

std::string AudioCodecOf(const std::string& path) {
  return Probe(path, {"-select_streams", "a:0", "-show_entries", "stream=codec_name"});
}

double DurationOf(const std::string& path) {
  const std::string text = Probe(path, {"-show_entries", "format=duration"});
  // -1 keeps "no answer" apart from a real length of zero.
  return text.empty() ? -1 : std::strtod(text.c_str(), nullptr);
}

double VideoDurationOf(const std::string& path) {
  const std::string text =
      Probe(path, {"-select_streams", "v:0", "-show_entries", "stream=duration"});
  // ffprobe prints "N/A" when the stream itself carries no duration, as some containers leave it
  // out; strtod would make that 0.
  return text.empty() || text == "N/A" ? -1 : std::strtod(text.c_str(), nullptr);
}

// Returns the path, unlike the short clip's maker. The key frame distance is given in frames,
// seconds times the frame rate, and scene-cut detection is off so that no extra key frames appear:
// with keyframeSeconds 5 they fall at 0, 5, 10 and so on.
std::string MakeLongClip(const TempDir& dir, const std::string& name, int seconds,
                         int keyframeSeconds) {
  const std::string path = dir / name;
  const std::string length = std::to_string(seconds);
  const int status =
      RunAndWait({"ffmpeg",
                  "-hide_banner",
                  "-loglevel",
                  "error",
                  "-f",
                  "lavfi",
                  "-i",
                  "sine=frequency=440:duration=" + length,
                  "-f",
                  "lavfi",
                  "-i",
                  "testsrc=s=160x120:r=" + std::to_string(kLongClipRate) + ":d=" + length,
                  "-c:v",
                  "libx264",
                  "-preset",
                  "ultrafast",
                  "-g",
                  std::to_string(keyframeSeconds * kLongClipRate),
                  "-keyint_min",
                  std::to_string(keyframeSeconds * kLongClipRate),
                  "-sc_threshold",
                  "0",
                  "-c:a",
                  "aac",
                  "-ar",
                  "44100",
                  "-shortest",
                  "-y",
                  path},
                 dir.path());
  return status == 0 ? path : std::string();
}

}  // namespace tw::test
