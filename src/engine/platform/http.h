#pragma once
// HttpSession: one libcurl easy handle, opened with a user agent and kept, so that connections
// are reused from one request to the next. Requests run on the calling thread and end on their
// own: a line that stays silent longer than the receive time-out fails the request, and the
// receiver may stop it at any time, also while nothing arrives.
//
// Proxies come from the environment (http_proxy, https_proxy, no_proxy), which libcurl reads,
// unless the session names one. Redirects are followed to http and https addresses only.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Opens libcurl (it is not linked: loading it costs a start-up that may never transfer anything)
// and sets it up for the whole process; later calls do nothing. Safe on any thread, also beside
// others: libcurl 7.84 and later set up thread-safely, and the first caller's set-up is waited
// for by the rest. Opening a session calls it, so callers need not; a program may call it early
// to take the cost where it suits. False when libcurl cannot be opened or set up.
bool InitHttp();

struct HttpSessionConfig {
  std::string agent;
  uint32_t receiveTimeoutMs = 0;         // silence that fails a request; 0 = kDefaultTimeoutMs
  std::string proxy;                     // "host:port" or a proxy URL; empty = the user's choice
  int64_t maxReceiveBytesPerSecond = 0;  // libcurl's receive-speed limit; 0 = the user's choice
};

// What the user chose for every transfer of ours. A session takes them when it is opened, and
// again on ApplyTransferChoices, where its config leaves the field empty; an empty proxy leaves the
// environment's proxies in force.
struct TransferChoices {
  std::string proxy;
  int64_t maxReceiveBytesPerSecond = 0;  // 0 = no limit
  // A request slower than this many bytes per second for lowSpeedSeconds on end fails
  // (TooSlow); 0 = never.
  int64_t lowSpeedBytesPerSecond = 0;
  int32_t lowSpeedSeconds = 0;
  // How many connections one download may fetch its pieces on; 1 = one stream.
  int32_t connections = 1;
};
void SetTransferChoices(const TransferChoices& choices);
TransferChoices CurrentTransferChoices();

// The address as it may be shown or kept where others read it: scheme, host, port and path, with
// the user name, password, query and fragment taken out ("https://host/path"). Empty when the
// text is no absolute address.
std::string AddressWithoutSecrets(const std::string& url);

// Gets the events of one request, on the thread that runs it.
class IHttpReceiver {
 public:
  virtual ~IHttpReceiver() = default;
  // The final response's headers are in; comes before its first body byte.
  virtual void OnResponse() {}
  // A piece of the body as it came off the line. False stops the request (HttpOutcome::Stopped).
  virtual bool OnBody(const char* data, size_t size) = 0;
  // Asked between reads and about once a second while the line is silent; false stops.
  virtual bool KeepGoing() { return true; }
};

// A receive-speed budget that several requests draw on together (the pieces of one download on
// their connections), so that all of them at once keep to its rate rather than each to its own.
// Safe to share between the threads that run those requests.
class SharedReceiveBudget {
 public:
  explicit SharedReceiveBudget(int64_t bytesPerSecond) : m_rate(bytesPerSecond) {}
  int64_t rate() const { return m_rate; }  // bytes per second; 0 = no limit
  // Counts `bytes` as received and says when they are due: a request holds its body back until
  // then.
  std::chrono::steady_clock::time_point Take(size_t bytes);

 private:
  const int64_t m_rate;
  std::mutex m_lock;
  int64_t m_taken = 0;
  std::chrono::steady_clock::time_point m_start;
};

struct HttpRequest {
  std::string_view url;
  bool reload = false;           // ask caches on the way for a fresh copy
  bool failOnHttpError = false;  // a status of 400 or more fails the request, body unread
  bool headersOnly = false;      // end the request once the final response's headers are in
  uint64_t rangeFrom = 0;        // above 0: ask for the body from this byte on (Range)
  uint64_t rangeEnd = 0;         // above rangeFrom: and only up to this byte, not including it
  // Where set, the body keeps to this budget, shared with other requests, instead of the
  // session's own limit (libcurl's limit on the handle stays as an upper bound).
  SharedReceiveBudget* sharedBudget = nullptr;
};

enum class HttpOutcome {
  Complete,  // the whole response was read (headersOnly: its headers were)
  Stopped,   // the receiver stopped it
  Failed,    // ErrorText() says why
};

class HttpSession {
 public:
  static constexpr uint32_t kDefaultTimeoutMs = 60000;
  static constexpr int kMaxRedirects = 10;

  // nullptr when libcurl cannot give a handle.
  static HttpSession* Open(const HttpSessionConfig& config);
  ~HttpSession();
  HttpSession(const HttpSession&) = delete;
  HttpSession& operator=(const HttpSession&) = delete;

  HttpOutcome Get(const HttpRequest& request, IHttpReceiver& receiver);

  // Of the last request: the library's text of its failure, the final response's status
  // (0 when none came) and the first header of that response with this name (any case).
  const std::string& ErrorText() const { return m_error; }
  long StatusCode() const { return m_status; }
  // The last request failed because the line broke under it: the peer reset the connection, or
  // closed it before a reply came. Asking again may well succeed.
  bool ConnectionDropped() const { return m_dropped; }
  // The last request failed because it stayed below the low-speed limit for its time.
  bool TooSlow() const { return m_tooSlow; }
  int64_t LowSpeedLimit() const { return m_lowSpeedLimit; }  // bytes per second; 0 = none
  int32_t LowSpeedTime() const { return m_lowSpeedTime; }    // seconds
  bool Header(std::string_view name, std::string& value) const;
  // Every header of that response with this name, in the order they came.
  std::vector<std::string> HeaderValues(std::string_view name) const;

  // What this session handed to libcurl: the proxy (empty = the environment's) and the
  // receive-speed limit in bytes per second (0 = none).
  const std::string& Proxy() const { return m_proxy; }
  int64_t ReceiveLimit() const { return m_receiveLimit; }

  // Takes the user's current proxy and speed limit (CurrentTransferChoices) for the requests
  // from now on, where this session's config names none of its own. Opening a session does it;
  // a session kept from one job to the next does it again when a job starts, so that a choice
  // changed in between holds from that job on.
  void ApplyTransferChoices();

 private:
  struct Callbacks;
  explicit HttpSession(void* handle);
  void ApplySessionOptions(const HttpSessionConfig& config);

  void* m_curl;  // CURL*
  uint32_t m_timeoutMs = kDefaultTimeoutMs;
  std::vector<char> m_errorBuffer;
  std::string m_error;
  long m_status = 0;
  bool m_dropped = false;
  bool m_tooSlow = false;
  int64_t m_lowSpeedLimit = 0;
  int32_t m_lowSpeedTime = 0;
  std::string m_proxy;
  int64_t m_receiveLimit = 0;
  std::string m_configProxy;  // the config's own choices, which the user's never replace
  int64_t m_configReceiveLimit = 0;
  std::vector<std::pair<std::string, std::string>> m_headers;  // of the response being read
};

}  // namespace tw
