#pragma once
// A TCP server on 127.0.0.1 that answers with exactly the bytes a test writes, for the faults an
// HTTP library will not commit on purpose: resets, lying lengths, endless or silent replies,
// broken framing. One thread per connection; each reads the request head, then runs the handler.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tw::test {

class RawConnection {
 public:
  RawConnection(int fd, std::string head, const std::atomic<bool>& stopping)
      : m_fd(fd), m_head(std::move(head)), m_stopping(stopping) {}
  const std::string& head() const { return m_head; }  // request line and headers
  std::string Path() const;                           // from the request line

  // Writes everything; false once the peer has gone or the server is stopping.
  bool Send(std::string_view bytes);
  // Ends the connection with a reset instead of an orderly close.
  void Reset();
  // Says nothing until the peer hangs up or the server stops.
  void Idle();
  // Sleeps for `pause`; false when the server stops meanwhile.
  bool Pause(std::chrono::milliseconds pause);
  bool stopping() const { return m_stopping.load(); }

 private:
  int m_fd;
  std::string m_head;
  const std::atomic<bool>& m_stopping;
};

class RawServer {
 public:
  using Handler = std::function<void(RawConnection&)>;
  explicit RawServer(Handler handler);
  ~RawServer();  // Stop()
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;

  std::string Url(const std::string& path) const;
  int port() const { return m_port; }
  int Connections() const { return m_connections.load(); }  // accepted so far
  int Active() const { return m_active.load(); }            // connections still being served
  // Wakes every handler (Send fails, Idle returns), closes the sockets and joins the threads.
  void Stop();

 private:
  void AcceptLoop();
  void Serve(int fd);

  Handler m_handler;
  int m_listenFd = -1;
  int m_port = 0;
  std::atomic<bool> m_stopping{false};
  std::atomic<int> m_connections{0};
  std::atomic<int> m_active{0};
  std::thread m_acceptor;
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void JoinFinished(bool all);

  std::mutex m_lock;
  std::vector<Worker> m_workers;  // joined as they finish, so a long run holds few
};

}  // namespace tw::test
