/*
 * Accepts loopback connections on one thread and gives each its own worker, which reads the
 * request head and then lets the handler write raw bytes through a RawConnection. Waits are cut
 * into short slices that check m_stopping, so setting that flag releases them. Stop() builds on
 * this: it sets the flag, joins the acceptor so that no worker can be added, joins the workers and
 * closes the listening socket last.
 */
#include "support/raw_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace tw::test {
namespace {

constexpr int kPollMs = 20;  // how soon a stop is noticed

// Waits for `events` on `fd`; false when the server stops first.
bool WaitFor(int fd, short events, const std::atomic<bool>& stopping) {
  while (!stopping.load()) {
    pollfd p{fd, events, 0};
    int n = ::poll(&p, 1, kPollMs);
    // A hang-up or socket error also counts as ready; the caller's next send or recv reports it.
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
  return false;
}

}  // namespace

std::string RawConnection::Path() const {
  size_t start = m_head.find(' ');
  if (start == std::string::npos) return "";
  size_t end = m_head.find(' ', start + 1);
  // For "GET /a/b HTTP/1.1" start is 3 and end is 8, so 4 characters are taken: "/a/b".
  return m_head.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

bool RawConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    if (!WaitFor(m_fd, POLLOUT, m_stopping)) return false;
    // MSG_NOSIGNAL makes a write to a closed peer return an error instead of raising SIGPIPE.
    // MSG_DONTWAIT takes what fits now, and the loop sends the rest.
    ssize_t n = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void RawConnection::Reset() {
  // Linger with a zero timeout only arms the reset; it goes out when Serve() closes the socket
  // after the handler returns.
  linger hard{1, 0};
  ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  ::shutdown(m_fd, SHUT_RD);
}

void RawConnection::Idle() {
  char sink[4096];
  while (WaitFor(m_fd, POLLIN, m_stopping)) {
    // Input is read and thrown away, because a hang-up shows as a zero read only once earlier
    // bytes are drained.
    ssize_t n = ::recv(m_fd, sink, sizeof sink, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return;
  }
}

bool RawConnection::Pause(std::chrono::milliseconds pause) {
  auto until = std::chrono::steady_clock::now() + pause;
  while (!m_stopping.load()) {
    auto left = until - std::chrono::steady_clock::now();
    if (left <= std::chrono::milliseconds(0)) return true;
    // A pause of 50 ms sleeps about 20, 20 and 10 ms, checking for a stop between them.
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(kPollMs)));
  }
  return false;
}

RawServer::RawServer(Handler handler) : m_handler(std::move(handler)) {
  m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays zero, so the kernel picks a free one and getsockname() reads it back.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(m_listenFd, 64) != 0 ||
      ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    // The destructor does not run when the constructor throws, so the socket is closed here.
    if (m_listenFd >= 0) ::close(m_listenFd);
    throw std::runtime_error("cannot listen on a loopback port");
  }
  m_port = ntohs(addr.sin_port);
  m_acceptor = std::thread([this] { AcceptLoop(); });
}

RawServer::~RawServer() { Stop(); }

std::string RawServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void RawServer::Stop() {
  m_stopping = true;
  if (m_acceptor.joinable()) m_acceptor.join();
  JoinFinished(true);
  if (m_listenFd >= 0) ::close(m_listenFd);
  m_listenFd = -1;
}

void RawServer::JoinFinished(bool all) {
  std::vector<Worker> finished;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<Worker> running;
    for (Worker& w : m_workers)
      (all || w.done->load() ? finished : running).push_back(std::move(w));
    m_workers.swap(running);
  }
  // Joined after m_lock is released, so a slow worker does not hold the lock.
  for (Worker& w : finished) w.thread.join();
}

void RawServer::AcceptLoop() {
  while (WaitFor(m_listenFd, POLLIN, m_stopping)) {
    int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++m_connections;
    ++m_active;
    JoinFinished(false);
    // Shared, since the Worker entry can move between vectors while its thread still has to set
    // the flag.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard<std::mutex> guard(m_lock);
    m_workers.push_back({std::thread([this, fd, done] {
                           Serve(fd);
                           --m_active;
                           *done = true;
                         }),
                         done});
  }
}

void RawServer::Serve(int fd) {
  std::string head;
  char buf[4096];
  while (head.find("\r\n\r\n") == std::string::npos && WaitFor(fd, POLLIN, m_stopping)) {
    ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) break;
    head.append(buf, static_cast<size_t>(n));
  }
  // A peer that leaves before finishing its head is closed without reaching the handler.
  if (head.find("\r\n\r\n") != std::string::npos) {
    RawConnection connection(fd, head.substr(0, head.find("\r\n\r\n")), m_stopping);
    m_handler(connection);
  }
  ::close(fd);
}

}  // namespace tw::test
