/*
 * Has ffmpeg turn a generated picture and tone into a DASH manifest with its segments in a
 * temporary folder, then serves that folder over loopback HTTP. The constructor finds the
 * converter, runs it and only then mounts the folder and starts the server, with m_made keeping
 * the outcome. Separately, a media file's picture height can be read back through ffprobe's
 * printed output.
 */
#include "support/dash_site.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/process.h"

namespace tw::test {

DashSite::DashSite(int seconds) {
  const std::string ffmpeg = FindOnPath("ffmpeg");
  EXPECT_FALSE(ffmpeg.empty()) << "the converter is needed to make the presentation";
  // EXPECT only records the failure, so this return is what stops an empty program name from being
  // run; m_made stays false and the server is not started.
  if (ffmpeg.empty()) return;
  // The single picture input is mapped twice and each copy gets its own size. At 10 frames a
  // second, -g 10 puts a key frame at each second, where the one-second segments can be cut.
  m_made = RunAndWait({ffmpeg,
                       "-hide_banner",
                       "-loglevel",
                       "error",
                       "-f",
                       "lavfi",
                       "-i",
                       "testsrc=size=320x240:rate=10",
                       "-f",
                       "lavfi",
                       "-i",
                       "sine=frequency=440:sample_rate=44100",
                       "-t",
                       std::to_string(seconds),
                       "-map",
                       "0:v",
                       "-map",
                       "0:v",
                       "-map",
                       "1:a",
                       "-s:v:0",
                       "320x240",
                       "-s:v:1",
                       "160x120",
                       "-c:v",
                       "libx264",
                       "-preset",
                       "ultrafast",
                       "-g",
                       "10",
                       "-c:a",
                       "aac",
                       "-f",
                       "dash",
                       "-seg_duration",
                       "1",
                       "manifest.mpd"},
                      m_dir.path()) == 0;
  EXPECT_TRUE(m_made);
  m_server.server().set_mount_point("/", m_dir.path());
  m_server.server().set_file_extension_and_mimetype_mapping("mpd", "application/dash+xml");
  m_server.Start();
}

int ProbedHeight(const std::string& file) {
  const std::string probe = FindOnPath("ffprobe");
  if (probe.empty()) return 0;
  ChildProcess child;
  if (!child.Start({probe, "-v", "error", "-select_streams", "v:0", "-show_entries",
                    "stream=height", "-of", "csv=p=0", file},
                   "/", true)) {
    return 0;
  }
  child.CloseInput();
  std::string out;
  char buffer[256];
  // The number may arrive in pieces, so it is collected until a read gives nothing more, and
  // converted only after that.
  for (long n; (n = child.ReadOutput(buffer, sizeof(buffer))) > 0;)
    out.append(buffer, static_cast<size_t>(n));
  child.Wait();
  // Empty output, as from a file without a picture track, becomes 0 here.
  return std::atoi(out.c_str());
}

}  // namespace tw::test
