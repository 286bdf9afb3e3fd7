#pragma once
// A loopback server for fuzz targets that read over HTTP: it lives as long as the process and
// answers every request with whatever the current input says. Requests whose target contains
// "/page" get `page` as the body of a 200 reply; every other request gets `other` as it stands,
// headers and all. Every address goes through it: it is also the proxy for http and https, so
// nothing an input names can reach past 127.0.0.1.
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "support/raw_server.h"

namespace tw::fuzz {

class LoopbackReply {
 public:
  static LoopbackReply& Get() {
    static LoopbackReply& instance = *new LoopbackReply;
    return instance;
  }

  void Set(std::string page, std::string other) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_page = std::move(page);
    m_other = std::move(other);
  }
  std::string Url(const std::string& path) const { return m_server.Url(path); }
  // Waits until every request of the input has been answered, so nothing the server holds is
  // taken for a leak of the input that is ending.
  void WaitIdle() const {
    while (m_server.Active() != 0) std::this_thread::yield();
  }

 private:
  LoopbackReply() : m_server([this](test::RawConnection& c) { Answer(c); }) {
    const std::string proxy = "http://127.0.0.1:" + std::to_string(m_server.port());
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
      setenv(name, proxy.c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
  }

  void Answer(test::RawConnection& c) {
    std::string reply;
    {
      std::lock_guard<std::mutex> guard(m_lock);
      size_t lineEnd = c.head().find("\r\n");
      if (c.head().substr(0, lineEnd).find("/page") != std::string::npos) {
        reply = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                std::to_string(m_page.size()) + "\r\n\r\n" + m_page;
      } else {
        reply = m_other;
      }
    }
    c.Send(reply);
  }

  std::mutex m_lock;
  std::string m_page;
  std::string m_other;
  test::RawServer m_server;
};

}  // namespace tw::fuzz
