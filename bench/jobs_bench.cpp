// Runs N whole download jobs at once through the job table (analysis of the watch page, header
// query, download), with the main thread taking every event as a front end would, and reports
// the wall time, the bytes saved, the peak memory and the most threads seen. For
// jobs_vs_curl.sh.
//
//   jobs_bench WATCH_URL SAVE_FOLDER JOBS
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "core/job_table.h"
#include "core/settings.h"
#include "jobs/download_worker.h"
#include "net/download_page.h"
#include "net/web_grab.h"
#include "platform/folders.h"

namespace {

// A page whose posted messages queue for the main thread.
class BenchPage : public tw::IDownloadPage {
 public:
  // Runs on whichever thread posts, so the queue is touched only under the lock. The inner scope
  // releases the lock before the notify, so the woken main thread does not block on it at once.
  void PostMessage(uint32_t msg, uintptr_t wParam, intptr_t) override {
    {
      std::lock_guard<std::mutex> lock(m_lock);
      m_queue.push_back({msg, wParam});
    }
    m_ready.notify_one();
  }
  int MessageBox(const std::string& text, const std::string&, uint32_t type) override {
    // A job counts as a success only through this exact text. Any other box goes to stderr and
    // leaves the count short, which makes the program exit with 1.
    if (text == "Job completed successfully. Open the directory?") {
      ++m_succeeded;
    } else {
      std::fprintf(stderr, "box: %s\n", text.c_str());
    }
    // The low four bits of the type hold the button set. A yes/no question gets No and everything
    // else OK, without waiting for a person, so no job is held up here.
    return (type & 0xF) == tw::MB_YESNO ? tw::IDNO : tw::IDOK;
  }
  int GetQualitySelection() override { return m_selection.load(); }
  void SetQualitySelection(int index) override {
    // Keeps 0 to 6 as given; 7 or -3, for example, becomes -1.
    m_selection = index >= 0 && index < 7 ? index : -1;
  }
  void EnableStartButton(bool) override {}
  void AddJobRow(const std::string&, int) override {}

  // Takes events until `jobs` jobs have finished; returns the events taken.
  size_t Drain(int jobs) {
    size_t taken = 0;
    int finished = 0;
    std::unique_lock<std::mutex> lock(m_lock);
    while (finished < jobs) {
      // The predicate covers messages posted before the wait as well as spurious wake-ups. There
      // is no timeout, so each awaited job must post its finish message.
      m_ready.wait(lock, [this] { return !m_queue.empty(); });
      std::deque<std::pair<uint32_t, uintptr_t>> batch;
      // Swapping the whole queue out lets workers go on posting while the batch is handled
      // unlocked. A batch of two grab events and one finish adds at most 2 to the taken events and
      // 1 to the finished jobs.
      batch.swap(m_queue);
      lock.unlock();
      tw::GrabEvent event;
      for (const auto& [msg, wParam] : batch) {
        if (msg == tw::WM_GRAB_EVENT) {
          // The message carries the address of the grabber that holds the event, so that object
          // must outlive its queued messages.
          taken += reinterpret_cast<tw::CWebGrab*>(wParam)->TakeEvent(event) ? 1 : 0;
        } else if (msg == tw::WM_JOB_FINISHED) {
          ++finished;
        }
      }
      lock.lock();
    }
    return taken;
  }

  std::atomic<int> m_succeeded{0};

 private:
  std::mutex m_lock;
  std::condition_variable m_ready;
  std::deque<std::pair<uint32_t, uintptr_t>> m_queue;
  std::atomic<int> m_selection{6};
};

int ThreadCount() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // Matches only at the start of a line; the number follows the 8 characters of the label, and
    // atoi skips the blanks between.
    if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s WATCH_URL SAVE_FOLDER JOBS\n", argv[0]);
    return 2;
  }
  const int jobs = std::atoi(argv[3]);
  tw::InitProcessFolders();
  tw::g_appSettings.SetSavedDir(argv[2]);
  tw::g_appSettings.m_nType = 1;

  std::atomic<bool> done{false};
  std::atomic<int> peakThreads{0};
  std::thread sampler([&] {
    while (!done) {
      int now = ThreadCount();
      // Only this thread writes the peak, so the separate compare and store lose nothing. The
      // figure includes the sampler itself, and a peak shorter than the 5 ms pause can be missed.
      if (now > peakThreads) peakThreads = now;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });

  BenchPage page;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < jobs; ++i) {
    tw::JobParams params;
    params.m_strUrl = argv[1];
    params.m_nQuality = params.m_nStartQuality = 6;
    params.m_hPageWnd = &page;
    if (!tw::StartDownloadWorker(params)) return 1;
  }
  const size_t events = page.Drain(jobs);
  // Taken before the sampler is joined, so its last sleep does not count as download time.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  done = true;
  sampler.join();
  while (tw::g_nActiveJobs.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  uintmax_t bytes = 0;
  // Adds up whatever the folder holds, so files from an earlier run would count too.
  for (const auto& entry : std::filesystem::directory_iterator(argv[2])) bytes += entry.file_size();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("jobs %d succeeded %d seconds %.3f bytes %ju events %zu peak_kib %ld threads %d\n",
              jobs, page.m_succeeded.load(), seconds, bytes, events, usage.ru_maxrss,
              peakThreads.load());
  return page.m_succeeded.load() == jobs ? 0 : 1;
}
