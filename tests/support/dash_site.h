#pragma once
// A DASH presentation on loopback, made by the real converter: two picture tracks (320x240 and
// 160x120) and one sound track, two seconds long unless asked otherwise, with a keyframe and a
// segment every second, served as static files. The real downloader
// tool lists them as three formats and merges a picture track with the sound.

#include <string>

#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace tw::test {

class DashSite {
 public:
  explicit DashSite(int seconds = 2);  // makes the files (fails the test when the converter cannot)
                                       // and starts serving
  bool Made() const { return m_made; }
  std::string ManifestUrl() const { return m_server.Url("/manifest.mpd"); }

 private:
  TempDir m_dir;
  bool m_made = false;
  LoopbackServer m_server;  // last: stops before the files go
};

// The height of the first picture track of a media file, as the real probe reads it; 0 when it
// reads none.
int ProbedHeight(const std::string& file);

}  // namespace tw::test
