// How far a slot's event queue grows when its receiver is slower than the download, and what one
// queued event costs in heap memory. Downloads from the loopback site of the tests.
//
//   event_queue_bench [MiB, default 64] [microseconds per event taken by the slow receiver, 20]
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "net/web_grab.h"
#include "support/temp_dir.h"
#include "support/watch_site.h"

namespace {

// Counts the posts and remembers the longest the queue ever was behind them.
class CountingWindow : public tw::INotifyWindow {
 public:
  void PostMessage(uint32_t, uintptr_t, intptr_t) override {
    size_t behind = ++m_posted - m_taken.load();
    size_t longest = m_longest.load();
    while (behind > longest && !m_longest.compare_exchange_weak(longest, behind)) {
    }
  }
  int MessageBox(const std::string&, const std::string&, uint32_t) override { return tw::IDOK; }

  std::atomic<size_t> m_posted{0};
  std::atomic<size_t> m_taken{0};
  std::atomic<size_t> m_longest{0};
};

size_t HeapInUse() { return mallinfo2().uordblks; }

}  // namespace

int main(int argc, char** argv) {
  const size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 64;
  const long pauseUs = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 20;
  tw::test::WatchSite site;
  site.SetMediaBytes(mib << 20);
  tw::test::TempDir dir;

  // Nobody takes an event: everything the download queued is still there at its end.
  {
    CountingWindow window;
    tw::CWebGrab grab;
    grab.OpenSession("bench");
    const size_t before = HeapInUse();
    if (grab.SaveUrlToFile(&window, site.MediaUrl(), dir / "a.mp4", "start", "end", "bench",
                           "Downloading") != 1)
      return 1;
    const size_t grown = HeapInUse() - before;
    const size_t events = window.m_posted.load();
    std::printf("undrained: %zu MiB, %zu events queued, heap +%zu bytes, %.1f bytes per event\n",
                mib, events, grown, static_cast<double>(grown) / static_cast<double>(events));
    std::printf("  extrapolated for 1 GiB: %zu events, %.1f MiB\n", (size_t{1} << 30) / 4095 + 2,
                static_cast<double>((size_t{1} << 30) / 4095 + 2) * grown / events / 1048576.0);
  }

  // A receiver that takes one event every `pauseUs`, as a busy user interface might.
  {
    CountingWindow window;
    tw::CWebGrab grab;
    std::atomic<bool> done{false};
    std::thread receiver([&] {
      tw::GrabEvent event;
      while (!done.load() || window.m_taken.load() < window.m_posted.load()) {
        if (grab.TakeEvent(event)) ++window.m_taken;
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
      }
    });
    auto start = std::chrono::steady_clock::now();
    int ok = grab.SaveUrlToFile(&window, site.MediaUrl(), dir / "b.mp4", "start", "end", "bench",
                                "Downloading");
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    done = true;
    receiver.join();
    std::printf(
        "receiver taking one event per %ld us: download %s in %.2f s, %zu events, "
        "longest queue %zu events\n",
        pauseUs, ok == 1 ? "done" : "FAILED", seconds, window.m_posted.load(),
        window.m_longest.load());
  }
  return 0;
}
