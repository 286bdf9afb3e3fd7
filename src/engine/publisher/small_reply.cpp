#include "publisher/small_reply.h"

#include <memory>

#include "platform/http.h"

namespace tw {
namespace {

constexpr const char* kAgent = "Tarnwick";

// The reply ends at its first zero byte as far as the 0xFF test goes, as a text would.
bool HoldsByteFF(const std::string& bytes) {
  for (char c : bytes) {
    if (c == '\0') return false;
    if (static_cast<unsigned char>(c) == 0xFF) return true;
  }
  return false;
}

class SmallReplyReceiver : public IHttpReceiver {
 public:
  bool OnBody(const char* data, size_t size) override {
    if (bytes.size() + size > kSmallReplyLimit) {
      refused = true;
      return false;
    }
    bytes.append(data, size);
    if (HoldsByteFF(bytes)) {
      refused = true;
      return false;
    }
    return true;
  }

  std::string bytes;
  bool refused = false;
};

}  // namespace

int ReadSmallReplyStatus(const std::string& url, std::string& reply) {
  reply.clear();
  HttpSessionConfig config;
  config.agent = kAgent;
  std::unique_ptr<HttpSession> session(HttpSession::Open(config));
  if (!session) return -1;
  HttpRequest request;
  request.url = url;
  request.reload = true;
  // An error page is not the server's answer, however small it is.
  request.failOnHttpError = true;
  SmallReplyReceiver got;
  HttpOutcome outcome = session->Get(request, got);
  if (got.refused) return 0;
  if (outcome != HttpOutcome::Complete) return -1;
  reply = std::move(got.bytes);
  return 1;
}

bool ReadSmallReply(const std::string& url, std::string& reply) {
  return ReadSmallReplyStatus(url, reply) == 1;
}

}  // namespace tw
