/*
 * Plays a small video site on loopback. Answer copies the settings under m_lock, then sends a
 * watch page, a 404, an error status or the media; the stream address in the page leads back to
 * /media on the same port. Setters therefore act on later requests, while the atomic holds are
 * read again during a request. Bodies sent to the end leave their times in m_bodies, from which
 * MostMediaAtOnce works out the overlap.
 */
#include "support/watch_site.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/registry.h"
#include "publisher/publisher.h"

namespace tw::test {

// The handler reaches the other members through `this`, so m_server must stay the last member: it
// is built after them and destroyed before them.
WatchSite::WatchSite() : m_server([this](RawConnection& c) { Answer(c); }) {}

void WatchSite::SetTitle(const std::string& title) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_title = title;
}

void WatchSite::SetMediaStatus(const std::string& statusLine) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_mediaStatus = statusLine;
}

void WatchSite::SetMediaBytes(size_t bytes) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_mediaBytes = bytes;
}

void WatchSite::SetLastModified(const std::string& lastModified) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_lastModified = lastModified;
}

std::vector<std::string> WatchSite::MediaRanges() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_ranges;
}

void WatchSite::SetPace(size_t piece, std::chrono::milliseconds pause) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_piece = piece;
  m_pause = pause;
}

// i * 13 alone repeats every 256 bytes; i / 4099 shifts the pattern so that distant blocks differ:
// byte 3 is 39, byte 4099 is 40.
std::string WatchSite::MediaBody(size_t bytes) {
  std::string body(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) body[i] = static_cast<char>((i * 13 + i / 4099) & 0xFF);
  return body;
}

void WatchSite::Answer(RawConnection& c) {
  std::string title, lastModified, port = std::to_string(m_server.port()), mediaStatus;
  size_t mediaBytes, piece;
  std::chrono::milliseconds pause;
  std::string range;
  {
    // The lock covers only this copying; kept through a Send or a Pause, it would block the
    // setters and other requests meanwhile.
    std::lock_guard<std::mutex> guard(m_lock);
    title = m_title;
    mediaStatus = m_mediaStatus;
    lastModified = m_lastModified;
    mediaBytes = m_mediaBytes;
    piece = m_piece;
    pause = m_pause;
    if (c.Path().rfind("/media", 0) == 0) {
      const size_t at = c.head().find("\r\nRange: bytes=");
      if (at != std::string::npos) {
        // The 15 skips the line break and "Range: bytes=", so a header "Range: bytes=100-" leaves
        // "100-".
        range = c.head().substr(at + 15, c.head().find("\r\n", at + 2) - at - 15);
      }
      m_ranges.push_back(range);
    }
  }
  const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
  if (c.Path().rfind("/watch", 0) == 0) {
    // Counted before the wait, so a test can tell from PagesAsked that a request has arrived and
    // is held.
    ++m_pagesAsked;
    while (m_hold.load())
      if (!c.Pause(std::chrono::milliseconds(5))) return;
    const std::string page =
        "<html><head><meta name=\"title\" content=\"" + title +
        "\"></head><body><script>var cfg = {\"args\":{\"video_id\":\"site1\","
        "\"url_encoded_fmt_stream_map\":\"itag=18\\u0026url=http%3A%2F%2F127.0.0.1%3A" +
        port + "%2Fmedia%3Fid%3Dsite1\",\"ptk\":\"none\"}};</script></body></html>";
    c.Send(head + "Content-Type: text/html; charset=utf-8\r\nContent-Length: " +
           std::to_string(page.size()) + "\r\n\r\n" + page);
    return;
  }
  if (c.Path().rfind("/media", 0) != 0) {
    c.Send("HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    return;
  }
  if (mediaStatus != "200 OK") {
    const std::string body = "no such media";
    c.Send("HTTP/1.1 " + mediaStatus +
           "\r\nConnection: close\r\nContent-Type: video/mp4\r\n"
           "Last-Modified: " +
           lastModified + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    return;
  }
  // stoul stops at the dash, so "100-" starts at 100 and an end in the range is ignored. A start
  // at or past the size, such as 65536 of 65536, gets the whole body with status 200.
  size_t from = range.empty() ? 0 : std::stoul(range);
  if (from >= mediaBytes) from = 0;
  const std::string status = from > 0
                                 ? "HTTP/1.1 206 Partial Content\r\nConnection: close\r\n"
                                   "Content-Range: bytes " +
                                       std::to_string(from) + "-" + std::to_string(mediaBytes - 1) +
                                       "/" + std::to_string(mediaBytes) + "\r\n"
                                 : head;
  if (!c.Send(status +
              "Content-Type: video/mp4\r\nContent-Length: " + std::to_string(mediaBytes - from) +
              "\r\nLast-Modified: " + lastModified + "\r\n\r\n"))
    return;
  const std::string body = MediaBody(mediaBytes);
  if (m_holdMedia.load()) {
    const size_t first = std::min(m_holdAfter.load(), body.size() - from);
    if (first > 0 && !c.Send(std::string_view(body).substr(from, first))) return;
    from += first;
    while (m_holdMedia.load())
      if (!c.Pause(std::chrono::milliseconds(5))) return;
  }
  if (piece == 0) piece = body.size();
  // Only bodies sent whole count, from their second piece on: the analysis's header query hangs
  // up after the headers, and the answers it leaves behind never finish.
  std::optional<std::chrono::steady_clock::time_point> began;
  // A body of 100 bytes in pieces of 40 goes out at 0, 40 and 80, the last cut to 20 by substr;
  // its time begins once the piece at 40 is sent.
  for (size_t at = from; at < body.size(); at += piece) {
    if (!c.Send(std::string_view(body).substr(at, piece))) return;
    if (at > from && !began) began = std::chrono::steady_clock::now();
    // No pause after the last piece: the client has it all and its job may end at once.
    if (pause.count() > 0 && at + piece < body.size() && !c.Pause(pause)) return;
  }
  if (began) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_bodies.emplace_back(*began, std::chrono::steady_clock::now());
  }
}

int WatchSite::MostMediaAtOnce() const {
  std::vector<std::pair<std::chrono::steady_clock::time_point, int>> edges;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto& [began, ended] : m_bodies) {
      edges.emplace_back(began, 1);
      edges.emplace_back(ended, -1);
    }
  }
  // An end and a start at the same moment do not overlap.
  std::sort(edges.begin(), edges.end());
  int now = 0, most = 0;
  // Bodies lasting 0 to 10 and 5 to 15 give the sums 1, 2, 1, 0, so 2. For 0 to 5 and 5 to 10 the
  // -1 sorts first and the result is 1.
  for (const auto& edge : edges) most = std::max(most, now += edge.second);
  return most;
}

void SendPublisherNowhere() {
  std::string closed;
  {
    // This server exists only to obtain a port; it is gone after the block, so its address is
    // copied out first.
    RawServer gone([](RawConnection&) {});
    closed = gone.Url("");
  }
  CRegistry registry;
  registry.SetKey(kPublisherKey, 1);
  registry.WriteString("UpdateServer", closed);
}

}  // namespace tw::test
