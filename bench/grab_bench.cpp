// Downloads one address into one file through CWebGrab, with a second thread taking the events
// the way the download page does: one event per posted message. For grab_vs_curl.sh.
//
//   grab_bench URL FILE
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "net/web_grab.h"

namespace {

// Stands in for the page: a message only counts as pending, and the consumer is woken when the
// count leaves zero, as an event loop is woken once for a batch of queued events.
class DrainingWindow : public tw::INotifyWindow {
 public:
  explicit DrainingWindow(tw::CWebGrab& grab) : m_grab(grab), m_thread([this] { Run(); }) {}
  ~DrainingWindow() override { Finish(); }

  // Takes what is still pending, then stops the consumer.
  void Finish() {
    if (!m_thread.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(m_lock);
      m_quit = true;
    }
    m_wake.notify_one();
    m_thread.join();
  }

  void PostMessage(uint32_t msg, uintptr_t, intptr_t) override {
    if (msg != tw::WM_GRAB_EVENT) return;
    bool wasIdle;
    {
      std::lock_guard<std::mutex> lock(m_lock);
      wasIdle = m_pending++ == 0;
    }
    if (wasIdle) m_wake.notify_one();
  }

  int MessageBox(const std::string& text, const std::string& caption, uint32_t) override {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return tw::IDOK;
  }

  size_t taken() const { return m_taken; }
  const std::string& lastText() const { return m_lastText; }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
      m_wake.wait(lock, [this] { return m_pending > 0 || m_quit; });
      if (m_pending == 0 && m_quit) return;
      size_t batch = m_pending;
      m_pending = 0;
      lock.unlock();
      tw::GrabEvent event;
      for (size_t i = 0; i < batch; ++i) {
        if (!m_grab.TakeEvent(event)) continue;
        ++m_taken;
        m_lastText.swap(event.text);  // what the page would show
      }
      lock.lock();
    }
  }

  tw::CWebGrab& m_grab;
  std::mutex m_lock;
  std::condition_variable m_wake;
  size_t m_pending = 0;
  bool m_quit = false;
  size_t m_taken = 0;
  std::string m_lastText;
  std::thread m_thread;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s URL FILE\n", argv[0]);
    return 2;
  }
  tw::CWebGrab grab;
  int result = 0;
  size_t taken = 0;
  std::string last;
  {
    DrainingWindow window(grab);
    result =
        grab.SaveUrlToFile(&window, argv[1], argv[2], "start", "end", "Tarnwick", "Downloading");
    window.Finish();
    taken = window.taken();
    last = window.lastText();
  }
  std::fprintf(stderr, "result %d, %zu events taken, last \"%s\"\n", result, taken, last.c_str());
  return result == 1 ? 0 : 1;
}
