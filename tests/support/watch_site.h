#pragma once
// A video site on loopback for whole jobs: /watch serves a watch page whose stream map points at
// /media on the same server, and /media answers as a video/mp4 stream. The title, the size of
// the media and the pace of the server can be changed between jobs.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "support/raw_server.h"

namespace tw::test {

class WatchSite {
 public:
  WatchSite();

  // Goes into the page's meta title as it stands (no escaping).
  void SetTitle(const std::string& title);
  void SetMediaBytes(size_t bytes);
  // The media body goes out `piece` bytes at a time with `pause` between pieces.
  void SetPace(size_t piece, std::chrono::milliseconds pause);
  // The status line /media answers with (200 by default); any other status still names the
  // body video/mp4 with a Last-Modified, so the analysis's header query passes and the download
  // itself meets the status.
  void SetMediaStatus(const std::string& statusLine);
  // While held, page requests wait (counted in PagesAsked) until released or the site stops.
  void HoldPages(bool hold) { m_hold = hold; }
  // While held, media bodies wait after their headers and their first `after` bytes (so a
  // download has begun) until released or the site stops.
  void HoldMedia(bool hold, size_t after = 0) {
    m_holdAfter = after;
    m_holdMedia = hold;
  }
  std::string Url(const std::string& path) const { return m_server.Url(path); }

  void SetLastModified(const std::string& lastModified);
  // Range headers of the media requests so far, in order ("" for a request without one);
  // a "bytes=N-" request is answered with 206 and the rest of the body.
  std::vector<std::string> MediaRanges() const;

  std::string WatchUrl() const { return m_server.Url("/watch?v=site1"); }
  std::string MediaUrl() const { return m_server.Url("/media?id=site1"); }
  int PagesAsked() const { return m_pagesAsked.load(); }
  // The most media bodies that were being sent at one time (bodies sent whole, counted from
  // their second piece: pace the site to see it).
  int MostMediaAtOnce() const;
  static std::string MediaBody(size_t bytes);
  void Stop() { m_server.Stop(); }

 private:
  void Answer(RawConnection& c);

  mutable std::mutex m_lock;
  std::string m_title = "Harbour at Dawn";
  std::string m_lastModified = "Wed, 21 Oct 2015 07:28:00 GMT";
  std::vector<std::string> m_ranges;
  size_t m_mediaBytes = 65536;
  size_t m_piece = 0;  // 0 = all at once
  std::chrono::milliseconds m_pause{0};
  std::atomic<bool> m_hold{false};
  std::atomic<bool> m_holdMedia{false};
  std::atomic<size_t> m_holdAfter{0};
  std::atomic<int> m_pagesAsked{0};
  std::string m_mediaStatus = "200 OK";
  // When each body sent whole began and ended.
  std::vector<
      std::pair<std::chrono::steady_clock::time_point, std::chrono::steady_clock::time_point>>
      m_bodies;
  RawServer m_server;
};

// Points the publisher's server of the current test user (set up a ScopedUserDirs first) at a
// loopback port nobody listens on, so a job that goes looking for tools reaches nothing.
void SendPublisherNowhere();

// The list entry whose first step (in either mode) accepts the page's only stream, itag 18.
inline constexpr int kSiteQuality = 1;

}  // namespace tw::test
