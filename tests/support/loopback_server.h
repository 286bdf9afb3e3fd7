#pragma once
// An HTTP server on 127.0.0.1 with an ephemeral port, run on its own thread for one test.
// Register routes on server() before Start(); Url("/path") gives the full address.

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace tw::test {

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();  // stops the server and joins its thread

  httplib::Server& server() { return *m_server; }
  void Start();
  void Stop();
  int port() const { return m_port; }
  std::string Base() const;  // "http://127.0.0.1:PORT"
  std::string Url(const std::string& path) const { return Base() + path; }

 private:
  std::unique_ptr<httplib::Server> m_server;
  std::thread m_thread;
  int m_port = 0;
};

}  // namespace tw::test
