#pragma once
// A job's own cookies file: the site's cookies a browser handed over for one download, in the
// Netscape format the tool reads with --cookies. Each lives in a folder of the user's alone and
// goes once its job has ended; nothing else (the list's file, a log, a notification) ever holds
// their content.

#include <string>
#include <vector>

namespace tw {

struct BrowserCookie {
  std::string name;
  std::string value;
  std::string domain;  // as the browser gives it, with or without its leading dot
  std::string path = "/";
  bool secure = false;
  bool hostOnly = false;  // sent to this very host only, not to its subdomains
  long long expires = 0;  // seconds since 1970; 0 = for the session
};

// $XDG_RUNTIME_DIR/tarnwick-cookies (else a per-user folder in the temporary folder), made with
// mode 0700 when missing. Empty when it cannot be made or is not this user's own.
std::string JobCookiesFolder();

// The cookies as the tool reads them, one a line.
std::string NetscapeCookieText(const std::vector<BrowserCookie>& cookies);

// Writes `text` to <folder>/<job>.txt, created new with mode 0600. The path, or empty on failure.
std::string WriteJobCookiesFile(const std::string& job, const std::string& text);

// True for a path WriteJobCookiesFile makes: directly in JobCookiesFolder(), named <hex>.txt.
// Anything else a request names is never read or removed.
bool IsJobCookiesFile(const std::string& path);

// Removes a job's cookies file; paths IsJobCookiesFile refuses are left alone.
void RemoveJobCookiesFile(const std::string& path);

}  // namespace tw
