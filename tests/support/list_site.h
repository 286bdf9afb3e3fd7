#pragma once
// A page on loopback with three short clips in <video> tags, made by the real converter. The real
// downloader tool's generic reader takes such a page for a list of three entries, titled after
// the page ("Three clips (1)" ...), each entry's address being its clip.

#include <string>

#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace tw::test {

class ListSite {
 public:
  ListSite();  // makes the clips (fails the test when the converter cannot) and starts serving
  bool Made() const { return m_made; }
  std::string PageUrl() const { return m_server.Url("/clips.html"); }
  // The clip of entry `index` (1-3).
  std::string ClipUrl(int index) const;

 private:
  TempDir m_dir;
  bool m_made = false;
  LoopbackServer m_server;  // last: stops before the files go
};

}  // namespace tw::test
