#include "support/loopback_server.h"

#include <stdexcept>

namespace tw::test {

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>()) {}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Start() {
  m_port = m_server->bind_to_any_port("127.0.0.1");
  if (m_port <= 0) throw std::runtime_error("cannot bind a loopback port");
  m_thread = std::thread([this] { m_server->listen_after_bind(); });
  // The socket already listens after the bind; wait for the accept loop so Stop() cannot race it.
  while (!m_server->is_running()) std::this_thread::yield();
}

void LoopbackServer::Stop() {
  if (m_thread.joinable()) {
    m_server->stop();
    m_thread.join();
  }
}

std::string LoopbackServer::Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }

}  // namespace tw::test
