/*
 * Encodes a request as text lines, decodes it again, and carries it over a Unix stream socket to
 * whichever process listens there. The sender connects, checks that the peer runs as the same
 * user, writes the encoded lines plus the end line, then waits for the confirmation. Nothing is
 * shared between calls: the descriptor lives inside one send, and every wait on it is bounded by a
 * deadline. The socket path must be worked out from the same environment on both sides, or they
 * miss each other.
 */
#include "platform/instance_wire.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace tw {
namespace {

constexpr std::string_view kStartLine = "start";
constexpr std::string_view kAddressPrefix = "address ";
constexpr std::string_view kCookiesPrefix = "cookies ";
constexpr int kConnectMs = 1000;

using Clock = std::chrono::steady_clock;

// A break left inside an item would let its tail be read as a line of its own: "a\nstart" must go
// out as the single item "astart", not as an address followed by the start word.
std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    if (c != '\n' && c != '\r') line += c;
  }
  return line;
}

// Closes its descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return m_fd; }

 private:
  int m_fd;
};

// The path has to be shorter than sun_path, because the zeroed struct supplies the closing NUL:
// with Linux's 108 bytes, 107 characters fit and 108 are refused rather than cut to another name.
bool ToAddress(const std::string& path, sockaddr_un* address) {
  *address = {};
  address->sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof(address->sun_path)) return false;
  std::memcpy(address->sun_path, path.data(), path.size());
  return true;
}

// Asks the kernel who is on the other end, so the answer does not depend on anything the peer
// sends.
bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
         peer.uid == ::geteuid();
}

// Until `fd` is ready for `events` (or hung up); false once the deadline has passed.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    // Rounded up, so that 0.3 ms left still polls for 1 ms instead of counting as expired.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
    // A hangup or socket error also counts as ready; the caller's next send or recv finds out
    // which it was.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

}  // namespace

std::string EncodeInstanceRequest(const InstanceRequest& request) {
  std::string text;
  if (request.start) text.append(kStartLine).append("\n");
  for (const std::string& address : request.addresses) {
    text.append(kAddressPrefix).append(OneLine(address)).append("\n");
  }
  if (!request.cookiesFile.empty()) {
    text.append(kCookiesPrefix).append(OneLine(request.cookiesFile)).append("\n");
  }
  return text;
}

InstanceRequest DecodeInstanceRequest(std::string_view text) {
  InstanceRequest request;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The last line may lack its newline. That case is handled apart because npos + 1 wraps to 0,
    // which would keep the same text and loop forever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line == kStartLine) {
      request.start = true;
    } else if (line.starts_with(kAddressPrefix) && line.size() > kAddressPrefix.size()) {
      request.addresses.emplace_back(line.substr(kAddressPrefix.size()));
    } else if (line.starts_with(kCookiesPrefix) && line.size() > kCookiesPrefix.size()) {
      // A repeated cookies line replaces the earlier one, while addresses add up.
      request.cookiesFile = std::string(line.substr(kCookiesPrefix.size()));
    }
  }
  return request;
}

std::string InstanceSocketPath(const std::string& appId) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat folder {};
  if (runtime != nullptr && *runtime != '\0' && ::stat(runtime, &folder) == 0 &&
      S_ISDIR(folder.st_mode)) {
    return std::string(runtime) + '/' + appId + ".socket";
  }
  const char* temporary = std::getenv("TMPDIR");
  std::string base = temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  // The user id keeps users apart in a shared folder: TMPDIR "/tmp/" and id 1000 give
  // "/tmp/<appId>-1000.socket".
  return base + '/' + appId + '-' + std::to_string(::getuid()) + ".socket";
}

bool SendInstanceRequest(const std::string& socketPath, const std::string& encoded, int timeoutMs,
                         bool* answered) {
  if (answered != nullptr) *answered = false;
  sockaddr_un address;
  if (!ToAddress(socketPath, &address)) return false;
  Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (fd.Get() < 0) return false;
  // A full queue (the running one accepts from its event loop) clears within moments.
  const Clock::time_point connectBy = Clock::now() + std::chrono::milliseconds(kConnectMs);
  for (;;) {
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
      break;
    }
    // On a non-blocking Unix socket EAGAIN means the listener's queue is full, so it is worth
    // another try; a missing path or a refused connection ends the attempt at once.
    if (errno != EAGAIN && errno != EINTR) return false;
    if (Clock::now() >= connectBy) return false;
    ::poll(nullptr, 0, 10);
  }
  // Another user's socket under this name (in the shared temporary folder) is told nothing.
  if (!PeerIsThisUser(fd.Get())) return false;
  // Connected: somebody listens, even if it should fail to confirm.
  if (answered != nullptr) *answered = true;

  const std::string message = encoded + std::string(kInstanceEndLine);
  const Clock::time_point sentBy = Clock::now() + std::chrono::milliseconds(timeoutMs);
  size_t sent = 0;
  while (sent < message.size()) {
    // Without MSG_NOSIGNAL a listener that has closed would raise SIGPIPE, which by default ends
    // this process, instead of returning EPIPE.
    const ssize_t n = ::send(fd.Get(), message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!WaitFor(fd.Get(), POLLOUT, sentBy)) return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  // The answer gets a fresh allowance, so with timeoutMs 500 a call can wait about 1000 + 500 +
  // 500 ms in all.
  const Clock::time_point answerBy = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string reply;
  // A stream keeps no message borders: "o" and "k\n" may arrive separately, so chunks are joined
  // until a newline shows up.
  while (reply.find('\n') == std::string::npos) {
    char chunk[64];
    const ssize_t n = ::recv(fd.Get(), chunk, sizeof(chunk), 0);
    if (n > 0) {
      reply.append(chunk, static_cast<size_t>(n));
      continue;
    }
    if (n == 0) return false;  // closed without confirming
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!WaitFor(fd.Get(), POLLIN, answerBy)) return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return reply == kInstanceConfirm;
}

}  // namespace tw
