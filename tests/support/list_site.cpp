/*
 * Builds a small web site in a temporary folder: the constructor has ffmpeg synthesise the clips
 * there, writes a page that lists them in order, then mounts the folder and starts the server. The
 * page order and the numbering of ClipUrl() both come from kClips.
 */
#include "support/list_site.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/process.h"

namespace tw::test {
namespace {

const char* const kClips[] = {"one.mp4", "two.mp4", "three.mp4"};

}  // namespace

ListSite::ListSite() {
  const std::string ffmpeg = FindOnPath("ffmpeg");
  EXPECT_FALSE(ffmpeg.empty()) << "the converter is needed to make the clips";
  // Without ffmpeg nothing is served and Made() stays false.
  if (ffmpeg.empty()) return;
  // One second of picture and sound each, so a music-mode run has a track to extract.
  m_made = true;
  for (const char* clip : kClips) {
    // The && short-circuits: once one run fails, the remaining clips are not attempted.
    m_made = m_made && RunAndWait({ffmpeg,      "-hide_banner",
                                   "-loglevel", "error",
                                   "-f",        "lavfi",
                                   "-i",        "testsrc=size=160x120:rate=10",
                                   "-f",        "lavfi",
                                   "-i",        "sine=frequency=440:sample_rate=22050",
                                   "-t",        "1",
                                   "-c:v",      "libx264",
                                   "-preset",   "ultrafast",
                                   "-c:a",      "aac",
                                   clip},
                                  m_dir.path()) == 0;
  }
  EXPECT_TRUE(m_made);
  std::ofstream page(m_dir / "clips.html");
  page << "<html><head><title>Three clips</title></head><body>\n";
  for (const char* clip : kClips) page << "<video src=\"" << clip << "\"></video>\n";
  page << "</body></html>\n";
  // Closing flushes the page to disk before the server can be asked for it.
  page.close();
  m_server.server().set_mount_point("/", m_dir.path());
  m_server.Start();
}

std::string ListSite::ClipUrl(int index) const {
  // ClipUrl(2) reads kClips[1] and so ends in /two.mp4.
  return m_server.Url(std::string("/") + kClips[index - 1]);
}

}  // namespace tw::test
