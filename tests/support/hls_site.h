#pragma once
// An HLS presentation on loopback, made by the real converter: a master playlist with one variant
// per height asked for (16:9 pictures with their sound in each), cut into one-second segments
// and served as static files. The real downloader tool lists each variant as a format of its
// own.

#include <string>
#include <vector>

#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace tw::test {

class HlsSite {
 public:
  // Makes the files (fails the test when the converter cannot) and starts serving.
  explicit HlsSite(const std::vector<int>& heights, int seconds = 2);
  bool Made() const { return m_made; }
  std::string MasterUrl() const { return m_server.Url("/master.m3u8"); }
  // Takes segment `segment` (from 0) of the variant `variant` away: the site answers it with 404.
  void LoseSegment(int variant, int segment);

 private:
  TempDir m_dir;
  bool m_made = false;
  LoopbackServer m_server;  // last: stops before the files go
};

}  // namespace tw::test
