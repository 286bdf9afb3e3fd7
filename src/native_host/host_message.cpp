/*
 * Decides whether a caller may talk to the host and turns one message's raw text into a checked
 * request. ParseHostRequest works from the outside in: the JSON's shape, its keys, the address,
 * then each cookie through ReadCookie, stopping at the first failure with a fixed word. The host
 * that WebAddressHost takes from the address is what CookieDomainMatches holds each cookie
 * against, so the address must pass before the cookies are read. One malformed cookie refuses the
 * whole message, while a well-formed one of another host is just dropped.
 */
#include "native_host/host_message.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace tw::host {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Control characters and blanks have no place in an address or a cookie's words: a tab or a
// line break would split the cookies file's lines.
bool HasControlOrBlank(const std::string& text) {
  // The bytes are compared as unsigned, so UTF-8 bytes from 128 up pass instead of counting as
  // negative control characters.
  return std::any_of(text.begin(), text.end(),
                     [](unsigned char c) { return c <= ' ' || c == 127; });
}

bool HasControl(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < ' ' || c == 127; });
}

bool ReadCookie(const nlohmann::json& item, BrowserCookie* cookie) {
  if (!item.is_object()) return false;
  // The types are settled before the reads below, because get() and value() throw on a value of
  // the wrong type.
  for (const auto& [key, value] : item.items()) {
    if (key == "name" || key == "value" || key == "domain" || key == "path") {
      if (!value.is_string()) return false;
    } else if (key == "secure" || key == "hostOnly") {
      if (!value.is_boolean()) return false;
    } else if (key == "expirationDate") {
      if (!value.is_number()) return false;
    }
    // The browser's cookie objects carry more (httpOnly, sameSite, storeId, ...): not needed.
  }
  if (!item.contains("name") || !item.contains("value") || !item.contains("domain")) return false;
  cookie->name = item["name"].get<std::string>();
  cookie->value = item["value"].get<std::string>();
  cookie->domain = Lower(item["domain"].get<std::string>());
  cookie->path = item.value("path", std::string("/"));
  cookie->secure = item.value("secure", false);
  cookie->hostOnly = item.value("hostOnly", false);
  const double expires = item.value("expirationDate", 0.0);
  // A missing, zero or negative date becomes 0, and so does one from 1e12 up, which keeps the cast
  // within range; 1700000000.9 becomes 1700000000.
  cookie->expires = expires > 0 && expires < 1e12 ? static_cast<long long>(expires) : 0;
  if (cookie->name.size() + cookie->value.size() > kMaxCookieBytes || cookie->domain.size() > 255 ||
      cookie->path.size() > 1024 || cookie->name.empty() || cookie->domain.empty()) {
    return false;
  }
  // The value may hold blanks; the name, domain and path never do.
  return !HasControlOrBlank(cookie->name) && !HasControl(cookie->value) &&
         !HasControlOrBlank(cookie->domain) && !HasControlOrBlank(cookie->path);
}

}  // namespace

bool OriginAllowed(int argc, const char* const* argv, const std::string& chromiumId,
                   const std::string& firefoxId) {
  if (argc < 2 || argv[1] == nullptr) return false;
  const std::string first = argv[1];
  if (first.starts_with("chrome-extension://")) {
    return !chromiumId.empty() && first == "chrome-extension://" + chromiumId + "/";
  }
  return argc >= 3 && argv[2] != nullptr && !firefoxId.empty() && argv[2] == firefoxId;
}

std::string WebAddressHost(const std::string& address) {
  const size_t scheme = address.find("://");
  if (scheme == std::string::npos) return std::string();
  const std::string name = Lower(address.substr(0, scheme));
  if (name != "http" && name != "https") return std::string();
  const size_t from = scheme + 3;
  const size_t to = address.find_first_of("/?#", from);
  std::string authority =
      address.substr(from, to == std::string::npos ? std::string::npos : to - from);
  const size_t at = authority.rfind('@');
  if (at != std::string::npos) authority.erase(0, at + 1);
  std::string host;
  // A bracketed IPv6 address has colons of its own, so "[::1]:80" is cut at the bracket to "::1"
  // rather than at the first colon.
  if (authority.starts_with("[")) {
    const size_t close = authority.find(']');
    if (close == std::string::npos) return std::string();
    host = authority.substr(1, close - 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  return Lower(host);
}

bool CookieDomainMatches(const std::string& domain, bool hostOnly, const std::string& host) {
  std::string bare = Lower(domain);
  while (!bare.empty() && bare.front() == '.') bare.erase(0, 1);
  if (bare.empty() || host.empty()) return false;
  if (host == bare) return true;
  return !hostOnly && host.size() > bare.size() &&
         host.compare(host.size() - bare.size(), bare.size(), bare) == 0 &&
         host[host.size() - bare.size() - 1] == '.';
}

bool ParseHostRequest(const std::string& json, HostRequest* request, std::string* error) {
  // With exceptions switched off by the last argument, malformed text comes back as a discarded
  // value.
  const nlohmann::json message = nlohmann::json::parse(json, nullptr, false);
  if (message.is_discarded()) {
    *error = "bad-json";
    return false;
  }
  if (!message.is_object()) {
    *error = "not-an-object";
    return false;
  }
  for (const auto& [key, value] : message.items()) {
    if (key != "url" && key != "cookies") {
      *error = "unknown-field";
      return false;
    }
  }
  if (!message.contains("url") || !message["url"].is_string()) {
    *error = "no-url";
    return false;
  }
  // The request is filled as the checks go on, so after a false return it may be half set and must
  // not be used.
  request->address = message["url"].get<std::string>();
  if (request->address.size() > kMaxAddressBytes || HasControlOrBlank(request->address)) {
    *error = "bad-url";
    return false;
  }
  const std::string host = WebAddressHost(request->address);
  if (host.empty()) {
    *error = "not-http";
    return false;
  }
  request->cookies.clear();
  // Stays true when the list is empty or every cookie is dropped below; the caller goes by this
  // flag, not the list, when it writes a cookies file.
  request->sentCookies = message.contains("cookies");
  if (request->sentCookies) {
    const nlohmann::json& cookies = message["cookies"];
    if (!cookies.is_array() || cookies.size() > kMaxCookies) {
      *error = "bad-cookies";
      return false;
    }
    for (const nlohmann::json& item : cookies) {
      BrowserCookie cookie;
      if (!ReadCookie(item, &cookie)) {
        *error = "bad-cookies";
        return false;
      }
      // Another site's cookies never reach the tool, whatever the extension sent.
      if (CookieDomainMatches(cookie.domain, cookie.hostOnly, host)) {
        request->cookies.push_back(std::move(cookie));
      }
    }
  }
  return true;
}

}  // namespace tw::host
