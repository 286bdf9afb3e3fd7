#include "platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <strings.h>
#include <algorithm>
#include <chrono>
#include <climits>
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

namespace {

// libcurl is opened when the first transfer needs it rather than linked: it brings about thirty
// libraries (two TLS stacks, Kerberos, LDAP, SSH...) whose loading and relocation would otherwise
// sit between the desktop program's start and its first window. Only what this file calls is
// looked up; the names are the library's own, taken with dlsym.
struct CurlLibrary {
  CURLcode (*globalInit)(long flags) = nullptr;
  CURL* (*easyInit)() = nullptr;
  void (*easyCleanup)(CURL* handle) = nullptr;
  CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...) = nullptr;
  CURLcode (*easyPerform)(CURL* handle) = nullptr;
  const char* (*easyStrerror)(CURLcode code) = nullptr;
  curl_slist* (*slistAppend)(curl_slist* list, const char* text) = nullptr;
  void (*slistFreeAll)(curl_slist* list) = nullptr;
  CURLU* (*urlNew)() = nullptr;
  CURLUcode (*urlSet)(CURLU* url, CURLUPart part, const char* content,
                      unsigned int flags) = nullptr;
  CURLUcode (*urlGet)(const CURLU* url, CURLUPart part, char** content,
                      unsigned int flags) = nullptr;
  void (*urlCleanup)(CURLU* url) = nullptr;
  void (*freeText)(void* text) = nullptr;
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Opened and set up once per process and never closed or undone: worker threads may still be
// inside libcurl at exit. Null when the library cannot be opened or set up.
const CurlLibrary* Curl() {
  static const CurlLibrary* const curl = []() -> const CurlLibrary* {
    // The ABI of every libcurl 7 and 8 is libcurl.so.4.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    auto* functions = new CurlLibrary;
    if (!Resolve(library, "curl_global_init", functions->globalInit) ||
        !Resolve(library, "curl_easy_init", functions->easyInit) ||
        !Resolve(library, "curl_easy_cleanup", functions->easyCleanup) ||
        !Resolve(library, "curl_easy_setopt", functions->easySetopt) ||
        !Resolve(library, "curl_easy_perform", functions->easyPerform) ||
        !Resolve(library, "curl_easy_strerror", functions->easyStrerror) ||
        !Resolve(library, "curl_slist_append", functions->slistAppend) ||
        !Resolve(library, "curl_slist_free_all", functions->slistFreeAll) ||
        !Resolve(library, "curl_url", functions->urlNew) ||
        !Resolve(library, "curl_url_set", functions->urlSet) ||
        !Resolve(library, "curl_url_get", functions->urlGet) ||
        !Resolve(library, "curl_url_cleanup", functions->urlCleanup) ||
        !Resolve(library, "curl_free", functions->freeText) ||
        functions->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      delete functions;
      return nullptr;
    }
    return functions;
  }();
  return curl;
}

}  // namespace

std::string AddressWithoutSecrets(const std::string& url) {
  const CurlLibrary* api = Curl();
  if (api == nullptr) return {};
  CURLU* parts = api->urlNew();
  if (parts == nullptr) return {};
  std::string kept;
  // Tokens and sessions travel in the query as often as in the user part; both go.
  if (api->urlSet(parts, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
      api->urlSet(parts, CURLUPART_USER, nullptr, 0) == CURLUE_OK &&
      api->urlSet(parts, CURLUPART_PASSWORD, nullptr, 0) == CURLUE_OK &&
      api->urlSet(parts, CURLUPART_OPTIONS, nullptr, 0) == CURLUE_OK &&
      api->urlSet(parts, CURLUPART_QUERY, nullptr, 0) == CURLUE_OK &&
      api->urlSet(parts, CURLUPART_FRAGMENT, nullptr, 0) == CURLUE_OK) {
    char* text = nullptr;
    if (api->urlGet(parts, CURLUPART_URL, &text, 0) == CURLUE_OK && text != nullptr) kept = text;
    api->freeText(text);
  }
  api->urlCleanup(parts);
  return kept;
}

bool InitHttp() { return Curl() != nullptr; }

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
  int64_t throttled = 0;                  // body bytes counted against the receive limit
  SharedReceiveBudget* shared = nullptr;  // the request's budget shared with others, if any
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
    const int64_t limit = shared != nullptr ? shared->rate() : session->m_receiveLimit;
    if (limit <= 0) return true;
    Clock::time_point due;
    if (shared != nullptr) {
      due = shared->Take(bytes);
    } else {
      if (throttled == 0) throttleStart = Clock::now();
      throttled += static_cast<int64_t>(bytes);
      due = throttleStart + std::chrono::microseconds(throttled * 1000000 / limit);
    }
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
  const CurlLibrary* api = Curl();
  if (api == nullptr) return nullptr;
  CURL* curl = api->easyInit();
  if (curl == nullptr) return nullptr;
  auto* session = new HttpSession(curl);
  session->ApplySessionOptions(config);
  return session;
}

HttpSession::HttpSession(void* handle) : m_curl(handle), m_errorBuffer(CURL_ERROR_SIZE + 1, 0) {}

HttpSession::~HttpSession() { Curl()->easyCleanup(static_cast<CURL*>(m_curl)); }

void HttpSession::ApplySessionOptions(const HttpSessionConfig& config) {
  const CurlLibrary& api = *Curl();
  CURL* curl = static_cast<CURL*>(m_curl);
  m_timeoutMs = config.receiveTimeoutMs != 0 ? config.receiveTimeoutMs : kDefaultTimeoutMs;
  api.easySetopt(curl, CURLOPT_USERAGENT, config.agent.c_str());
  api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);  // many threads; no SIGALRM around lookups
  api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  api.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  api.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  api.easySetopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
  api.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_timeoutMs));
  api.easySetopt(curl, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  // Cookies set by one response go with the next requests of this session, as a browser's would.
  api.easySetopt(curl, CURLOPT_COOKIEFILE, "");
  api.easySetopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  // Asks for the bytes as they are ("Accept-Encoding: identity") and has libcurl undo an
  // encoding a server applies all the same (gzip, deflate, br, zstd); one it does not know fails
  // the request. The file transfer refuses an encoded reply itself: its lengths and ranges count
  // encoded bytes.
  api.easySetopt(curl, CURLOPT_ACCEPT_ENCODING, "identity");
  m_configProxy = config.proxy;
  m_configReceiveLimit = config.maxReceiveBytesPerSecond;
  ApplyTransferChoices();
  api.easySetopt(curl, CURLOPT_ERRORBUFFER, m_errorBuffer.data());
  api.easySetopt(curl, CURLOPT_HEADERFUNCTION, &Callbacks::OnHeader);
  api.easySetopt(curl, CURLOPT_WRITEFUNCTION, &Callbacks::OnWrite);
  api.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, &Callbacks::OnProgress);
  api.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
}

void HttpSession::ApplyTransferChoices() {
  const CurlLibrary& api = *Curl();
  CURL* curl = static_cast<CURL*>(m_curl);
  const TransferChoices choices = CurrentTransferChoices();
  m_proxy = m_configProxy.empty() ? choices.proxy : m_configProxy;
  m_receiveLimit =
      m_configReceiveLimit > 0 ? m_configReceiveLimit : choices.maxReceiveBytesPerSecond;
  // Set or taken back every time: the handle keeps whatever an earlier call gave it.
  api.easySetopt(curl, CURLOPT_PROXY,
                 m_proxy.empty() ? static_cast<const char*>(nullptr) : m_proxy.c_str());
  api.easySetopt(curl, CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(m_receiveLimit));
  long buffer = kReceiveBufferBytes;
  if (m_receiveLimit > 0) {
    // libcurl holds to the limit between reads; one large read on a fast line can carry more
    // than a second's worth and overshoot it, so reads are kept to a tenth of the budget.
    buffer =
        static_cast<long>(std::clamp<int64_t>(m_receiveLimit / 10, 16 * 1024, kReceiveBufferBytes));
  }
  api.easySetopt(curl, CURLOPT_BUFFERSIZE, buffer);
  // libcurl measures the speed over the whole request, the wait for the reply included.
  const bool slowLimit = choices.lowSpeedBytesPerSecond > 0 && choices.lowSpeedSeconds > 0;
  m_lowSpeedLimit = slowLimit ? choices.lowSpeedBytesPerSecond : 0;
  m_lowSpeedTime = slowLimit ? choices.lowSpeedSeconds : 0;
  api.easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT,
                 static_cast<long>(std::min<int64_t>(m_lowSpeedLimit, LONG_MAX)));
  api.easySetopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_lowSpeedTime));
}

HttpOutcome HttpSession::Get(const HttpRequest& request, IHttpReceiver& receiver) {
  const CurlLibrary& api = *Curl();
  CURL* curl = static_cast<CURL*>(m_curl);
  Callbacks state{this, &receiver, request.headersOnly};
  state.shared = request.sharedBudget;
  m_error.clear();
  m_status = 0;
  m_dropped = false;
  m_tooSlow = false;
  m_headers.clear();
  m_errorBuffer[0] = '\0';

  std::string url(request.url);
  api.easySetopt(curl, CURLOPT_URL, url.c_str());
  api.easySetopt(curl, CURLOPT_HTTPGET, 1L);
  api.easySetopt(curl, CURLOPT_FAILONERROR, request.failOnHttpError ? 1L : 0L);
  curl_slist* extra = nullptr;
  if (request.reload) {
    extra = api.slistAppend(extra, "Cache-Control: no-cache");
    extra = api.slistAppend(extra, "Pragma: no-cache");
  }
  // Said as a header of our own rather than through libcurl's range option, so that the reply
  // is judged by the caller alone: libcurl would fail a 200 that ignores the range itself.
  std::string range;
  if (request.rangeFrom > 0 || request.rangeEnd > request.rangeFrom) {
    range = "Range: bytes=" + std::to_string(request.rangeFrom) + "-";
    if (request.rangeEnd > request.rangeFrom) range += std::to_string(request.rangeEnd - 1);
    extra = api.slistAppend(extra, range.c_str());
  }
  api.easySetopt(curl, CURLOPT_HTTPHEADER, extra);
  api.easySetopt(curl, CURLOPT_HEADERDATA, &state);
  api.easySetopt(curl, CURLOPT_WRITEDATA, &state);
  api.easySetopt(curl, CURLOPT_XFERINFODATA, &state);

  CURLcode code = api.easyPerform(curl);

  api.easySetopt(curl, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
  api.slistFreeAll(extra);

  if (code == CURLE_OK || state.endedEarly) return HttpOutcome::Complete;
  if (state.stopped) return HttpOutcome::Stopped;
  // Our own silence check reports as timedOut; libcurl's time-out with the low-speed limit set
  // is that limit's, unless the connection itself timed out first.
  m_tooSlow = !state.timedOut && code == CURLE_OPERATION_TIMEDOUT && m_lowSpeedLimit > 0 &&
              std::string_view(m_errorBuffer.data()).rfind("Operation too slow", 0) == 0;
  m_dropped = !state.timedOut &&
              (code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR || code == CURLE_GOT_NOTHING);
  if (state.timedOut) {
    m_error = std::string(api.easyStrerror(CURLE_OPERATION_TIMEDOUT)) + ": nothing received for " +
              std::to_string(m_timeoutMs) + " ms";
  } else if (m_errorBuffer[0] != '\0') {
    m_error = m_errorBuffer.data();
  } else {
    m_error = api.easyStrerror(code);
  }
  return HttpOutcome::Failed;
}

Clock::time_point SharedReceiveBudget::Take(size_t bytes) {
  std::lock_guard<std::mutex> hold(m_lock);
  if (m_taken == 0) m_start = Clock::now();
  m_taken += static_cast<int64_t>(bytes);
  if (m_rate <= 0) return m_start;
  return m_start + std::chrono::microseconds(m_taken * 1000000 / m_rate);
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
