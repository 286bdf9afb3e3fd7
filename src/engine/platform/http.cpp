#include "platform/http.h"

#include <curl/curl.h>

#include <strings.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace tw {
namespace {

// Large reads keep the per-byte cost of a fast download near that of curl itself; the grabber
// cuts them into its small progress blocks afterwards.
constexpr long kReceiveBufferBytes = 512 * 1024;

using Clock = std::chrono::steady_clock;

std::string_view TrimLine(std::string_view s) {
  while (!s.empty() &&
         (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

long ParseStatusLine(std::string_view line) {
  // "HTTP/1.1 200 OK", "HTTP/2 404"
  size_t space = line.find(' ');
  if (space == std::string_view::npos) return 0;
  long code = 0;
  for (size_t i = space + 1; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
    code = code * 10 + (line[i] - '0');
  return code;
}

std::mutex& ChoicesLock() {
  static std::mutex* const lock = new std::mutex;
  return *lock;
}
TransferChoices& Choices() {
  static TransferChoices* const choices = new TransferChoices;
  return *choices;
}

}  // namespace

void SetTransferChoices(const TransferChoices& choices) {
  std::lock_guard<std::mutex> hold(ChoicesLock());
  Choices() = choices;
}

TransferChoices CurrentTransferChoices() {
  std::lock_guard<std::mutex> hold(ChoicesLock());
  return Choices();
}

std::string AddressWithoutSecrets(const std::string& url) {
  CURLU* parts = curl_url();
  if (parts == nullptr) return {};
  std::string kept;
  // Tokens and sessions travel in the query as often as in the user part; both go.
  if (curl_url_set(parts, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
      curl_url_set(parts, CURLUPART_USER, nullptr, 0) == CURLUE_OK &&
      curl_url_set(parts, CURLUPART_PASSWORD, nullptr, 0) == CURLUE_OK &&
      curl_url_set(parts, CURLUPART_OPTIONS, nullptr, 0) == CURLUE_OK &&
      curl_url_set(parts, CURLUPART_QUERY, nullptr, 0) == CURLUE_OK &&
      curl_url_set(parts, CURLUPART_FRAGMENT, nullptr, 0) == CURLUE_OK) {
    char* text = nullptr;
    if (curl_url_get(parts, CURLUPART_URL, &text, 0) == CURLUE_OK && text != nullptr) kept = text;
    curl_free(text);
  }
  curl_url_cleanup(parts);
  return kept;
}

bool InitHttp() {
  // Once per process and never undone: worker threads may still be inside libcurl at exit.
  static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ok;
}

// State of the request that is running; the three libcurl callbacks share it.
struct HttpSession::Callbacks {
  HttpSession* session;
  IHttpReceiver* receiver;
  bool headersOnly;
  long blockStatus = 0;         // status line of the header block being read
  bool blockRedirects = false;  // that block names a Location to go on to
  bool announced = false;       // OnResponse was called
  bool endedEarly = false;      // headersOnly: we ended it once the headers were in
  bool stopped = false;         // the receiver ended it
  bool timedOut = false;
  curl_off_t lastReceived = 0;
  Clock::time_point lastActivity = Clock::now();
  int64_t throttled = 0;  // body bytes counted against the receive limit
  Clock::time_point throttleStart = Clock::time_point();

  bool Announce() {
    announced = true;
    receiver->OnResponse();
    if (headersOnly) endedEarly = true;
    return !headersOnly;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Callbacks*>(user);
    size_t bytes = size * count;
    std::string_view line(data, bytes);
    self->lastActivity = Clock::now();
    if (line.substr(0, 5) == "HTTP/") {
      // A new response: an interim one (1xx), a redirect being followed, or the final one.
      self->blockStatus = ParseStatusLine(line);
      self->session->m_status = self->blockStatus;
      self->blockRedirects = false;
      self->announced = false;
      self->session->m_headers.clear();
      return bytes;
    }
    if (self->announced) return bytes;  // trailers after the body
    std::string_view trimmed = TrimLine(line);
    if (trimmed.empty()) {
      bool interim = self->blockStatus >= 100 && self->blockStatus < 200;
      bool redirect = self->blockStatus >= 300 && self->blockStatus < 400 && self->blockRedirects;
      if (interim || redirect) return bytes;
      return self->Announce() ? bytes : 0;
    }
    size_t colon = trimmed.find(':');
    if (colon == std::string_view::npos) return bytes;
    std::string_view name = TrimLine(trimmed.substr(0, colon));
    std::string_view value = TrimLine(trimmed.substr(colon + 1));
    if (SameName(name, "Location")) self->blockRedirects = true;
    self->session->m_headers.emplace_back(std::string(name), std::string(value));
    return bytes;
  }

  // libcurl's own limit is checked only between its rounds of reads, and one round drains
  // whatever the socket holds: on a fast line a short download comes in at full speed. So the
  // body is also held back here until its bytes are due, in short naps that still let the
  // receiver stop the request.
  bool Throttle(size_t bytes) {
    const int64_t limit = session->m_receiveLimit;
    if (limit <= 0) return true;
    if (throttled == 0) throttleStart = Clock::now();
    throttled += bytes;
    const auto due = throttleStart + std::chrono::microseconds(throttled * 1000000 / limit);
    for (Clock::time_point now = Clock::now(); now < due; now = Clock::now()) {
      std::this_thread::sleep_for(
          std::min<Clock::duration>(due - now, std::chrono::milliseconds(100)));
      if (!receiver->KeepGoing()) return false;
      lastActivity = Clock::now();  // held back by us, not silent
    }
    return true;
  }

  static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Callbacks*>(user);
    size_t bytes = size * count;
    if (!self->announced && !self->Announce()) return 0;
    if (!self->Throttle(bytes)) {
      self->stopped = true;
      return bytes == 0 ? 1 : 0;
    }
    if (!self->receiver->OnBody(data, bytes)) {
      self->stopped = true;
      return bytes == 0 ? 1 : 0;  // any count but `bytes` makes libcurl end the transfer
    }
    return bytes;
  }

  static int OnProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto* self = static_cast<Callbacks*>(user);
    Clock::time_point now = Clock::now();
    if (received != self->lastReceived) {
      self->lastReceived = received;
      self->lastActivity = now;
    }
    if (!self->receiver->KeepGoing()) {
      self->stopped = true;
      return 1;
    }
    if (now - self->lastActivity > std::chrono::milliseconds(self->session->m_timeoutMs)) {
      self->timedOut = true;
      return 1;
    }
    return 0;
  }
};

HttpSession* HttpSession::Open(const HttpSessionConfig& config) {
  if (!InitHttp()) return nullptr;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return nullptr;
  auto* session = new HttpSession(curl);
  session->ApplySessionOptions(config);
  return session;
}

HttpSession::HttpSession(void* handle) : m_curl(handle), m_errorBuffer(CURL_ERROR_SIZE + 1, 0) {}

HttpSession::~HttpSession() { curl_easy_cleanup(static_cast<CURL*>(m_curl)); }

void HttpSession::ApplySessionOptions(const HttpSessionConfig& config) {
  CURL* curl = static_cast<CURL*>(m_curl);
  m_timeoutMs = config.receiveTimeoutMs != 0 ? config.receiveTimeoutMs : kDefaultTimeoutMs;
  curl_easy_setopt(curl, CURLOPT_USERAGENT, config.agent.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // many threads; no SIGALRM around lookups
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_timeoutMs));
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  // Cookies set by one response go with the next requests of this session, as a browser's would.
  curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
  curl_easy_setopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  const TransferChoices choices = CurrentTransferChoices();
  m_proxy = config.proxy.empty() ? choices.proxy : config.proxy;
  m_receiveLimit = config.maxReceiveBytesPerSecond > 0 ? config.maxReceiveBytesPerSecond
                                                       : choices.maxReceiveBytesPerSecond;
  if (!m_proxy.empty()) curl_easy_setopt(curl, CURLOPT_PROXY, m_proxy.c_str());
  if (m_receiveLimit > 0) {
    curl_easy_setopt(curl, CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(m_receiveLimit));
    // libcurl holds to the limit between reads; one large read on a fast line can carry more
    // than a second's worth and overshoot it, so reads are kept to a tenth of the budget.
    const long buffer =
        static_cast<long>(std::clamp<int64_t>(m_receiveLimit / 10, 16 * 1024, kReceiveBufferBytes));
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, buffer);
  }
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_errorBuffer.data());
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Callbacks::OnHeader);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Callbacks::OnWrite);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Callbacks::OnProgress);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

HttpOutcome HttpSession::Get(const HttpRequest& request, IHttpReceiver& receiver) {
  CURL* curl = static_cast<CURL*>(m_curl);
  Callbacks state{this, &receiver, request.headersOnly};
  m_error.clear();
  m_status = 0;
  m_headers.clear();
  m_errorBuffer[0] = '\0';

  std::string url(request.url);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, request.failOnHttpError ? 1L : 0L);
  curl_slist* extra = nullptr;
  if (request.reload) {
    extra = curl_slist_append(extra, "Cache-Control: no-cache");
    extra = curl_slist_append(extra, "Pragma: no-cache");
  }
  // Said as a header of our own rather than through libcurl's range option, so that the reply
  // is judged by the caller alone: libcurl would fail a 200 that ignores the range itself.
  std::string range;
  if (request.rangeFrom > 0) {
    range = "Range: bytes=" + std::to_string(request.rangeFrom) + "-";
    extra = curl_slist_append(extra, range.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, extra);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &state);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);

  CURLcode code = curl_easy_perform(curl);

  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
  curl_slist_free_all(extra);

  if (code == CURLE_OK || state.endedEarly) return HttpOutcome::Complete;
  if (state.stopped) return HttpOutcome::Stopped;
  if (state.timedOut) {
    m_error = std::string(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)) +
              ": nothing received for " + std::to_string(m_timeoutMs) + " ms";
  } else if (m_errorBuffer[0] != '\0') {
    m_error = m_errorBuffer.data();
  } else {
    m_error = curl_easy_strerror(code);
  }
  return HttpOutcome::Failed;
}

bool HttpSession::Header(std::string_view name, std::string& value) const {
  for (const auto& [headerName, headerValue] : m_headers) {
    if (SameName(headerName, name)) {
      value = headerValue;
      return true;
    }
  }
  return false;
}

std::vector<std::string> HttpSession::HeaderValues(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [headerName, headerValue] : m_headers) {
    if (SameName(headerName, name)) values.push_back(headerValue);
  }
  return values;
}

}  // namespace tw
