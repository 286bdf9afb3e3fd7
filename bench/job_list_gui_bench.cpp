// What the download list costs the desktop program at start: the time from an empty Multiple tab
// to its rows, for a list file with N finished jobs (default 10,000), and for an empty file (what
// every start pays once the list exists) and a missing one (the first start). Each figure is the
// median of --runs runs, in milliseconds, printed as one JSON object.
//
//   job_list_gui_bench [--rows 10000] [--runs 7]
//
// Offscreen unless QT_QPA_PLATFORM says otherwise.

#include <QApplication>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "pages/multiple_down_page.h"
#include "store/job_store.h"

namespace {

using Clock = std::chrono::steady_clock;

// Opens the list at `path` into a fresh Multiple tab; returns the milliseconds it took.
double OpenList(const std::string& path, int expectRows) {
  tw::ui::MultipleDownPage page;
  const auto start = Clock::now();
  page.Queue().Open(path, true);
  page.FlushRowUpdates();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (page.RowCount() != expectRows) {
    std::fprintf(stderr, "expected %d rows, got %d\n", expectRows, page.RowCount());
    std::exit(1);
  }
  return ms;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int rows = 10000;
  int runs = 7;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--rows") == 0) rows = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[i + 1]);
  }
  QApplication app(argc, argv);
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("job_list_bench." + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string full = (folder / "full.sqlite").string();
  const std::string empty = (folder / "empty.sqlite").string();

  {
    tw::JobStore store;
    std::vector<tw::StoredJob> none;
    store.Open(full, none, nullptr);
    for (int i = 0; i < rows; ++i) {
      tw::StoredJob job;
      job.address = "https://video.example/watch?v=" + std::to_string(i);
      job.folder = "/home/someone/Videos";
      job.file = job.folder + "/A Title Of Ordinary Length " + std::to_string(i) + ".mp4";
      job.state = i % 10 == 0 ? tw::StoredJobState::kFailed : tw::StoredJobState::kDone;
      job.reason = i % 10 == 0 ? "The requested URL returned error: 404" : "";
      job.bytes = 50'000'000;
      store.Add(job);
    }
    store.Open(empty, none, nullptr);
  }

  std::vector<double> fullTimes, emptyTimes, missingTimes;
  for (int run = 0; run < runs; ++run) {
    fullTimes.push_back(OpenList(full, rows));
    emptyTimes.push_back(OpenList(empty, 0));
    const std::string missing = (folder / ("missing" + std::to_string(run) + ".sqlite")).string();
    missingTimes.push_back(OpenList(missing, 0));
  }
  std::printf(
      "{\"rows\":%d,\"runs\":%d,\"restore_ms\":%.1f,\"empty_list_ms\":%.2f,"
      "\"first_start_ms\":%.2f}\n",
      rows, runs, Median(fullTimes), Median(emptyTimes), Median(missingTimes));
  fs::remove_all(folder);
  return 0;
}
