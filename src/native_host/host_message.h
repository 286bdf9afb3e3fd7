#pragma once
// What the browser extension may ask of the host, checked before anything is done with it: the
// caller is one of the extensions the host's manifests name, the message has the known fields
// of the known types and sizes, the address is http or https, and only the cookies of the
// address's own host are kept.

#include <string>
#include <vector>

#include "platform/job_cookies.h"

namespace tw::host {

inline constexpr size_t kMaxAddressBytes = 8192;
inline constexpr size_t kMaxCookies = 300;
inline constexpr size_t kMaxCookieBytes = 8192;  // one cookie's name and value together

// The caller as the browser names it on the command line: Chromium passes the extension's
// origin ("chrome-extension://<id>/") first, Firefox the manifest's path and then the
// extension's id. True when that is one of the two allowed.
bool OriginAllowed(int argc, const char* const* argv, const std::string& chromiumId,
                   const std::string& firefoxId);

struct HostRequest {
  std::string address;
  std::vector<BrowserCookie> cookies;  // only those of the address's host
  bool sentCookies = false;            // the message carried a cookies list at all
};

// The address's host, lower-cased, without user, port or brackets; empty when the address is
// not http(s) or has no host.
std::string WebAddressHost(const std::string& address);

// Reads one message. On failure returns false and says why in `error` (an English word the
// extension shows, never a piece of the message).
bool ParseHostRequest(const std::string& json, HostRequest* request, std::string* error);

// True when a cookie set for `domain` (with or without its leading dot) is sent to `host`.
bool CookieDomainMatches(const std::string& domain, bool hostOnly, const std::string& host);

}  // namespace tw::host
