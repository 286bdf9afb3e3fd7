// What the download list costs the desktop program at start: the time from an empty Multiple tab
// to its rows, for a list file with N finished jobs (default 10,000), and for an empty file (what
// every start pays once the list exists) and a missing one (the first start). Each figure is the
// median of --runs runs, in milliseconds, printed as one JSON object.
//
//   job_list_gui_bench [--rows 10000] [--runs 7]
//
// With --rows above the page's at-once limit the history opens in steps after the call: the bench
// then also gives the time until the last row is in (`all_rows_ms`), the longest the event loop
// was held by one step (`longest_step_ms`, the goal is one frame), the heap the rows take over an
// empty list (`heap_mib`, the download list's jobs included), and a filter keystroke, its
// clearing and a sort by name and by status on the full list (the goal of each is 16 ms).
//
// Offscreen unless QT_QPA_PLATFORM says otherwise.

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>

#include <malloc.h>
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

double Ms(Clock::time_point from, Clock::time_point to = Clock::now()) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

struct Figures {
  double open = 0;         // the call that opens the list
  double allRows = 0;      // until the last row is in the list
  double longestStep = 0;  // the longest the event loop was held after the call
  double heapMiB = 0;
  double filter = 0, unfilter = 0, sortName = 0, sortStatus = 0;
};

// Opens the list at `path` into a fresh Multiple tab and takes its figures.
Figures Measure(const std::string& path, int expectRows, size_t emptyHeap) {
  Figures f;
  tw::ui::MultipleDownPage page;
  page.resize(800, 600);
  page.show();
  QApplication::processEvents();
  auto start = Clock::now();
  page.Queue().Open(path, true);
  f.open = Ms(start);
  while (page.RowCount() < expectRows) {
    const auto step = Clock::now();
    QApplication::processEvents();
    f.longestStep = std::max(f.longestStep, Ms(step));
  }
  f.allRows = Ms(start);
  f.heapMiB = (static_cast<double>(HeapInUse()) - static_cast<double>(emptyHeap)) / 1048576.0;
  auto timed = [](auto&& what) {
    const auto from = Clock::now();
    what();
    QApplication::processEvents();  // the view's answer: its layout and paint
    return Ms(from);
  };
  f.filter = timed([&] { page.FilterBox()->setText(QStringLiteral("404")); });
  f.unfilter = timed([&] { page.FilterBox()->clear(); });
  f.sortName = timed([&] { emit page.JobList()->horizontalHeader()->sectionClicked(0); });
  f.sortStatus = timed([&] { emit page.JobList()->horizontalHeader()->sectionClicked(1); });
  return f;
}

// Opens the list at `path` into a fresh Multiple tab; returns the milliseconds it took.
double OpenList(const std::string& path, int expectRows) {
  tw::ui::MultipleDownPage page;
  const auto start = Clock::now();
  page.Queue().Open(path, true);
  page.FlushRowUpdates();
  while (page.RowCount() < expectRows) QApplication::processEvents();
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
  // The heap of a page with an empty list, then the figures of the full one, run by run.
  size_t emptyHeap = 0;
  {
    tw::ui::MultipleDownPage page;
    page.resize(800, 600);
    page.show();
    page.Queue().Open(empty, true);
    QApplication::processEvents();
    malloc_trim(0);
    emptyHeap = HeapInUse();
  }
  std::vector<Figures> figures;
  for (int run = 0; run < runs; ++run) figures.push_back(Measure(full, rows, emptyHeap));
  auto median = [&](double Figures::*field) {
    std::vector<double> values;
    for (const Figures& f : figures) values.push_back(f.*field);
    return Median(values);
  };
  std::printf(
      "{\"rows\":%d,\"runs\":%d,\"restore_ms\":%.1f,\"empty_list_ms\":%.2f,"
      "\"first_start_ms\":%.2f,\"open_call_ms\":%.1f,\"all_rows_ms\":%.1f,"
      "\"longest_step_ms\":%.1f,\"heap_mib\":%.1f,\"filter_ms\":%.1f,\"unfilter_ms\":%.1f,"
      "\"sort_name_ms\":%.1f,\"sort_status_ms\":%.1f}\n",
      rows, runs, Median(fullTimes), Median(emptyTimes), Median(missingTimes),
      median(&Figures::open), median(&Figures::allRows), median(&Figures::longestStep),
      median(&Figures::heapMiB), median(&Figures::filter), median(&Figures::unfilter),
      median(&Figures::sortName), median(&Figures::sortStatus));
  fs::remove_all(folder);
  return 0;
}
