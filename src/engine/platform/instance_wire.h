#pragma once
// The words a later start (or the browsers' host) and the running window speak over the
// per-user socket: one UTF-8 line per item, an "end" line, and "ok" back once the window took
// the request. Plain C++ and system sockets, so a program without Qt speaks it as the window does.

#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct InstanceRequest {
  std::vector<std::string> addresses;  // in the order given
  bool start = false;                  // one job per address, as if the button were pressed
  // A cookies file that belongs to these jobs alone (the browser handed the site's cookies
  // over): given to the tool as --cookies and removed once the job has ended.
  std::string cookiesFile;

  bool operator==(const InstanceRequest&) const = default;
};

// The request's lines, without the closing "end" line. Line breaks inside an item are dropped
// (an address or a path the sender made has none).
std::string EncodeInstanceRequest(const InstanceRequest& request);
// Unknown lines are skipped, so an older or newer sender is still understood as far as possible.
InstanceRequest DecodeInstanceRequest(std::string_view text);

// Where the running window listens: $XDG_RUNTIME_DIR/<appId>.socket where that folder exists,
// else a per-user name in the temporary folder.
std::string InstanceSocketPath(const std::string& appId);

// Sends the encoded request and its end line; true once the listener confirmed it. `answered`
// says whether one of this user's processes took the connection at all (false: nobody listens).
bool SendInstanceRequest(const std::string& socketPath, const std::string& encoded, int timeoutMs,
                         bool* answered = nullptr);

// The lines that close a request and confirm it.
inline constexpr std::string_view kInstanceEndLine = "end\n";
inline constexpr std::string_view kInstanceConfirm = "ok\n";

}  // namespace tw
