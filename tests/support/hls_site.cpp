/*
 * Builds an HLS presentation with ffmpeg from one generated picture and tone, scaled to each
 * height asked for, and serves the resulting folder over loopback HTTP. The variants are numbered
 * by their place in the heights list, and that number ties together the scaling options, the
 * stream map and the folder names. Taking a segment away relies on the same folder layout, so the
 * file name patterns and the path built there must change together.
 */
#include "support/hls_site.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/process.h"

namespace tw::test {

HlsSite::HlsSite(const std::vector<int>& heights, int seconds) {
  const std::string ffmpeg = FindOnPath("ffmpeg");
  EXPECT_FALSE(ffmpeg.empty()) << "the converter is needed to make the presentation";
  // With no heights there would be no streams to map; as with a missing converter, the site stays
  // unmade and its server is not started.
  if (ffmpeg.empty() || heights.empty()) return;
  std::vector<std::string> argv = {ffmpeg,      "-hide_banner",
                                   "-loglevel", "error",
                                   "-f",        "lavfi",
                                   "-i",        "testsrc=size=1280x720:rate=10",
                                   "-f",        "lavfi",
                                   "-i",        "sine=frequency=440:sample_rate=44100",
                                   "-t",        std::to_string(seconds)};
  std::string streamMap;
  for (size_t i = 0; i < heights.size(); ++i) {
    // The 16:9 width, with an odd result raised to the next even number: height 480 gives 853,
    // then 854, while 360 gives 640 and stays so.
    const int width = (heights[i] * 16 / 9 + 1) / 2 * 2;
    const std::string n = std::to_string(i);
    argv.insert(argv.end(), {"-map", "0:v", "-map", "1:a", "-s:v:" + n,
                             std::to_string(width) + "x" + std::to_string(heights[i])});
    // Pairs the picture and sound mapped in this round into one variant; groups are parted by
    // spaces, so two heights give "v:0,a:0 v:1,a:1".
    streamMap += (i == 0 ? "" : " ") + std::string("v:") + n + ",a:" + n;
  }
  // A key frame every second, so that every segment is one second long.
  argv.insert(argv.end(), {"-c:v",
                           "libx264",
                           "-preset",
                           "ultrafast",
                           "-g",
                           "10",
                           "-c:a",
                           "aac",
                           "-f",
                           "hls",
                           "-hls_time",
                           "1",
                           "-hls_playlist_type",
                           "vod",
                           "-hls_segment_filename",
                           "v%v/seg%d.ts",
                           "-master_pl_name",
                           "master.m3u8",
                           "-var_stream_map",
                           streamMap,
                           "v%v/index.m3u8"});
  m_made = RunAndWait(argv, m_dir.path()) == 0;
  EXPECT_TRUE(m_made);
  m_server.server().set_mount_point("/", m_dir.path());
  m_server.server().set_file_extension_and_mimetype_mapping("m3u8",
                                                            "application/vnd.apple.mpegurl");
  m_server.Start();
}

// The playlist still names the segment afterwards, since only its file goes. Variant 1, segment 0
// is v1/seg0.ts; a number that was never made, or one already taken away, fails the test.
void HlsSite::LoseSegment(int variant, int segment) {
  const std::string path =
      m_dir / ("v" + std::to_string(variant) + "/seg" + std::to_string(segment) + ".ts");
  EXPECT_EQ(::unlink(path.c_str()), 0) << path;
}

}  // namespace tw::test
