#pragma once
// What the transfer tests of CWebGrab share: the texts a download begins and ends with, bodies
// whose every byte depends on its place (so a shifted or repeated block shows), a raw reply
// head, and the grabber's queue drained into a list.

#include <cstddef>
#include <string>
#include <vector>

#include "core/job_texts.h"
#include "net/web_grab.h"

namespace tw::test {

inline constexpr const char* kStart = kDownloadStartText;
inline constexpr const char* kEnd = kDownloadEndText;

// `size` bytes; another `seed` gives other bytes at the same places.
inline std::string Body(size_t size, int seed = 0) {
  std::string body(size, '\0');
  for (size_t i = 0; i < size; ++i)
    body[i] = static_cast<char>((i * 7 + i / 251 + static_cast<size_t>(seed) * 31) & 0xFF);
  return body;
}

// A reply's head: the status line, "Connection: close", `headers` (each ending in CRLF), and the
// blank line.
inline std::string Head(const std::string& status, const std::string& headers) {
  return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers + "\r\n";
}

// Takes every event waiting in the grabber's queue, in order.
inline std::vector<GrabEvent> Drain(CWebGrab& grab) {
  std::vector<GrabEvent> events;
  GrabEvent event;
  while (grab.TakeEvent(event)) events.push_back(event);
  return events;
}

}  // namespace tw::test
