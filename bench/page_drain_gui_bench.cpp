// How the desktop program's download page copes with a fast download, offscreen:
//  1. capacity: N progress events queued on one slot, N messages posted from a worker thread as
//     fast as it can, and the time until the page has handled the last one;
//  2. a whole download of SIZE MiB from a loopback server through a job slot into /dev/null with
//     the page and the job list showing it: events handled per second, the time from the last
//     byte to the moment the status line shows the end, and the process's peak memory.
//
//   page_drain_gui_bench [MiB, default 1024] [capacity events, default 1000000]
//
// Run it on an otherwise idle machine; it prints one line per figure.

#include <httplib.h>
#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "bridge/page_window.h"
#include "core/job_table.h"
#include "net/web_grab.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// CPU time of the calling thread: on a busy machine it says more than the wall clock.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

long PeakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Counts the page's messages as they are delivered: sampled after every turn of the event loop,
// so "last" is when the count last grew, to within one turn.
struct MessageCounter {
  const tw::ui::PageWindow* window = nullptr;
  uint64_t base = 0;
  size_t count = 0;
  Clock::time_point last;

  void Reset() {
    base = window->DeliveredCount();
    count = 0;
  }
  void Sample() {
    size_t now = static_cast<size_t>(window->DeliveredCount() - base);
    if (now != count) {
      count = now;
      last = Clock::now();
    }
  }
};

void RunUntil(MessageCounter& counter, const std::function<bool()>& done) {
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    counter.Sample();
  }
}

void Capacity(tw::ui::CDownloaderPage& page, MessageCounter& counter, size_t events) {
  tw::CWebGrab& slot = tw::g_aJobSlots[1];
  slot.m_hNotifyWnd.store(nullptr);
  slot.m_nSlot.store(1);
  slot.m_dwContentLength.store(static_cast<uint32_t>(events));
  tw::g_nCurrentSlot.store(1);
  for (size_t i = 0; i < events; ++i)
    slot.QueueProgress("Downloading..   Read 1.0 MBytes (1.0 KB/s)", static_cast<uint32_t>(i));

  counter.Reset();
  tw::IDownloadPage* window = page.Window();
  Clock::time_point start = Clock::now();
  double cpuStart = ThreadCpuSeconds();
  std::thread poster([&] {
    for (size_t i = 0; i < events; ++i) {
      window->PostMessage(tw::WM_GRAB_EVENT, reinterpret_cast<uintptr_t>(&slot), 0);
    }
  });
  RunUntil(counter, [&] { return counter.count >= events; });
  double cpu = ThreadCpuSeconds() - cpuStart;
  poster.join();
  double seconds = Seconds(counter.last - start);
  std::printf("capacity: %zu events handled in %.3f s = %.0f events/s (%.0f per GUI CPU second)\n",
              events, seconds, events / seconds, events / cpu);
}

void Download(tw::ui::CDownloaderPage& page, MessageCounter& counter, size_t mib) {
  const size_t total = mib << 20;
  const std::string chunk(1 << 20, 'v');
  httplib::Server server;
  server.Get("/big", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(total, "application/octet-stream",
                             [&](size_t offset, size_t, httplib::DataSink& sink) {
                               size_t n = std::min(chunk.size(), total - offset);
                               return sink.write(chunk.data(), n);
                             });
  });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  tw::CWebGrab& slot = tw::g_aJobSlots[0];
  slot.m_nSlot.store(0);
  slot.m_dwContentLength.store(static_cast<uint32_t>(total));
  tw::g_nCurrentSlot.store(0);
  page.AddJobRow("big.bin", 0);
  counter.Reset();

  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/big";
  std::atomic<bool> finished{false};
  Clock::time_point lastByte;
  int result = 0;
  Clock::time_point start = Clock::now();
  double cpuStart = ThreadCpuSeconds();
  std::thread worker([&] {
    result = slot.SaveUrlToFile(page.Window(), url, "/dev/null", "Start of the big one",
                                "End of the big one", "Tarnwick", "Downloading");
    lastByte = Clock::now();
    finished = true;
  });

  // The status line is read the way a person would see it: as painted text, polled each turn.
  QLabel* status = page.StatusLine();
  Clock::time_point shown;
  RunUntil(counter, [&] {
    if (finished && status->text() == QStringLiteral("End of the big one")) {
      shown = Clock::now();
      return true;
    }
    return false;
  });
  double cpu = ThreadCpuSeconds() - cpuStart;
  worker.join();
  server.stop();
  serving.join();

  double wall = Seconds(lastByte - start);
  std::printf("download: %zu MiB, result %d, %.3f s, %.1f MiB/s\n", mib, result, wall, mib / wall);
  std::printf(
      "download: %zu events handled, %.0f events/s over the transfer, GUI thread busy "
      "%.2f s of CPU\n",
      counter.count, counter.count / Seconds(counter.last - start), cpu);
  std::printf("download: last byte to end shown: %.1f ms\n", 1000.0 * Seconds(shown - lastByte));
  std::printf("download: peak memory %ld KiB\n", PeakRssKiB());
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1024;
  size_t events = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1000000;
  QApplication app(argc, argv);
  tw::ui::CDownloaderPage page;
  tw::ui::MultipleDownPage list;
  page.SetJobList(&list);
  page.show();
  list.show();
  MessageCounter counter;
  counter.window = dynamic_cast<tw::ui::PageWindow*>(page.Window());

  Download(page, counter, mib);
  Capacity(page, counter, events);
  return 0;
}
