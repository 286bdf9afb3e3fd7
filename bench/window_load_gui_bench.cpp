// The desktop program's main window under load: N jobs started from the "Video Recorder" page the
// way a person does it (address typed, "Download and Convert!" pressed), then watched on the
// "Multiple" tab until all have ended. Measures, while they run:
//  - aggregate throughput: the bytes in the save folder over the time from the first start to
//    the last job's end;
//  - the GUI thread's CPU time (and the whole process's) per GiB moved;
//  - how long the event loop keeps work waiting: a no-op posted from another thread every 10 ms
//    (the time until it runs), and a 10 ms precise timer (how late it fires); p50, p99, max;
//  - how soon a click on the Multiple page's Stop takes effect: a mouse press and release are
//    posted to the button once the jobs are about `--stop-at` of the way, with the row of one
//    job selected; the figures are the time until that job's file stops growing and until its
//    "Download canceled by user." box opens.
// The boxes a person would answer are answered by the bench ("No" to opening the folder, OK to
// the rest). Prints one JSON object on stdout.
//
//   window_load_gui_bench --base http://127.0.0.1:PORT --out DIR [--parts 30] [--part-bytes N]
//                         [--stop-at 0.4 (0 = no Stop click)]
//
// The watch pages are BASE/partNN.html, NN from 01, titled "Bench Part NN" (scripts/bench makes
// them). Offscreen unless QT_QPA_PLATFORM says otherwise (scripts/bench runs it once under Xvfb).

#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "bridge/message_boxes.h"
#include "core/job_table.h"
#include "core/settings.h"
#include "layout/control_id.h"
#include "look/skin.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// A job writes into "<name>.part" and renames it once the file is whole.
long long FileSize(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) return static_cast<long long>(st.st_size);
  return stat((path + ".part").c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

std::string Arg(int argc, char** argv, const char* name, const char* fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  }
  return fallback;
}

std::string TwoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// p50, p99 and max of a list of milliseconds, as a JSON object.
std::string Percentiles(std::vector<double> values) {
  if (values.empty()) return "null";
  std::sort(values.begin(), values.end());
  auto at = [&](double q) {
    size_t i = static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(i, values.size() - 1)];
  };
  char text[160];
  std::snprintf(text, sizeof text, "{\"n\": %zu, \"p50\": %.3f, \"p99\": %.3f, \"max\": %.3f}",
                values.size(), at(0.5), at(0.99), values.back());
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string base = Arg(argc, argv, "--base", "");
  const std::string out = Arg(argc, argv, "--out", "");
  const int parts = std::atoi(Arg(argc, argv, "--parts", "30").c_str());
  const long long partBytes = std::atoll(Arg(argc, argv, "--part-bytes", "0").c_str());
  const double stopAt = std::atof(Arg(argc, argv, "--stop-at", "0.4").c_str());
  if (base.empty() || out.empty() || parts < 1 || parts > tw::MAX_JOBS) {
    std::fprintf(stderr,
                 "usage: window_load_gui_bench --base URL --out DIR [--parts N] "
                 "[--part-bytes N] [--stop-at F]\n");
    return 2;
  }
  std::atomic<int> stopJob{0};  // the job whose row gets the Stop click, once chosen
  auto fileOf = [&](int job) { return out + "/Bench Part " + TwoDigits(job) + ".mp4"; };

  QApplication app(argc, argv);
  tw::ui::InstallOwnerlessBoxHandler();
  tw::ui::Skin::Instance().Install();
  tw::g_appSettings.m_nType.store(1);  // "Video", "Best Available"
  tw::g_appSettings.SetSavedDir(out);

  tw::CBrindleDlg window;
  window.show();
  tw::ui::CDownloaderPage* single = window.SinglePage();
  tw::ui::MultipleDownPage* multiple = window.MultiplePage();
  QPushButton* rowStop = tw::ui::FindControl<QPushButton>(multiple, 1009);

  std::atomic<bool> running{true};
  std::atomic<bool> stopPosted{false};
  Clock::time_point stopClick{};
  std::atomic<long long> stopFileLastGrowthNs{0};
  std::atomic<bool> stopFileStopped{false};
  std::atomic<bool> cancelBoxSeen{false};

  // The person at the boxes: "No" to opening the folder, OK to everything else. The box of the
  // stopped job marks the moment the Stop click became visible.
  int boxes = 0;
  Clock::time_point cancelBoxShown{};
  int otherBoxes = 0;
  tw::ui::SetBoxObserver([&](QMessageBox* box) {
    ++boxes;
    if (box->text() == QStringLiteral("Download canceled by user.")) {
      cancelBoxShown = Clock::now();
      cancelBoxSeen = true;
    } else if (box->text() != QStringLiteral("Job completed successfully. Open the directory?")) {
      ++otherBoxes;
      std::fprintf(stderr, "box: %s\n", box->text().toUtf8().constData());
    }
    QAbstractButton* answer = box->button(QMessageBox::No);
    if (answer == nullptr) answer = box->button(QMessageBox::Ok);
    QTimer::singleShot(0, box, [answer] { answer->click(); });
  });

  // Latency probes, both recorded on the GUI thread.
  std::vector<double> postedWait, timerLate;
  std::vector<std::pair<Clock::time_point, double>> longWaits;  // (posted, waited ms) over 50 ms
  postedWait.reserve(1 << 16);
  timerLate.reserve(1 << 16);
  QObject probeTarget;
  QTimer precise;
  precise.setTimerType(Qt::PreciseTimer);
  precise.setSingleShot(true);
  Clock::time_point armed;
  QObject::connect(&precise, &QTimer::timeout, [&] {
    timerLate.push_back(Ms(Clock::now() - armed) - 10.0);
    armed = Clock::now();
    precise.start(10);
  });

  // The prober: posts a no-op every 10 ms, and once the jobs are far enough along, selects the
  // row of one job and posts the click on Stop. After the click it watches that job's file every
  // millisecond.
  const long long totalBytes = partBytes * parts;
  std::thread prober([&] {
    Clock::time_point next = Clock::now();
    Clock::time_point lastPost = next, lastLook = next;
    long long lastSize = -1;
    Clock::time_point lastGrowth{};
    while (running.load()) {
      const bool watching = stopJob.load() != 0 && !stopFileStopped.load();
      next += std::chrono::milliseconds(watching ? 1 : 10);
      std::this_thread::sleep_until(next);
      Clock::time_point now = Clock::now();
      if (watching) {
        long long size = FileSize(fileOf(stopJob));
        if (size != lastSize) {
          lastSize = size;
          lastGrowth = now;
          stopFileLastGrowthNs =
              std::chrono::duration_cast<std::chrono::nanoseconds>(lastGrowth.time_since_epoch())
                  .count();
        } else if (Ms(now - lastGrowth) > 500 && cancelBoxSeen.load()) {
          stopFileStopped = true;
        }
      }
      if (Ms(now - lastPost) >= 9.5) {
        lastPost = now;
        QMetaObject::invokeMethod(
            &probeTarget,
            [&postedWait, &longWaits, now] {
              double waited = Ms(Clock::now() - now);
              postedWait.push_back(waited);
              if (waited > 50) longWaits.emplace_back(now, waited);
            },
            Qt::QueuedConnection);
      }
      if (stopAt <= 0 || stopPosted.load() || totalBytes <= 0 || Ms(now - lastLook) < 100) {
        continue;
      }
      lastLook = now;
      long long done = 0;
      for (int job = 1; job <= parts; ++job) done += std::max(0LL, FileSize(fileOf(job)));
      if (static_cast<double>(done) < stopAt * static_cast<double>(totalBytes)) continue;
      stopPosted = true;
      QMetaObject::invokeMethod(
          &probeTarget,
          [&] {
            // The row of a job that is still far from its end, so that the click has work to stop.
            for (int row = 0; row < multiple->RowCount() && stopJob.load() == 0; ++row) {
              int job = multiple->CellText(row, 0).mid(11, 2).toInt();  // "Bench Part NN.mp4"
              if (job >= 1 && job <= parts && FileSize(fileOf(job)) < partBytes / 2) {
                multiple->SelectRow(row);
                stopJob = job;
              }
            }
            if (stopJob.load() == 0) return;  // nothing left to stop: no figure this run
            // A real click: press and release through the event queue, behind whatever waits there.
            QPoint centre = rowStop->rect().center();
            QPointF global = rowStop->mapToGlobal(QPointF(centre));
            stopClick = Clock::now();
            QCoreApplication::postEvent(
                rowStop, new QMouseEvent(QEvent::MouseButtonPress, QPointF(centre), global,
                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(
                rowStop, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(centre), global,
                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
          },
          Qt::QueuedConnection);
    }
  });

  // Let the window settle, then start the jobs one after another as fast as a script can press.
  Clock::time_point settle = Clock::now() + std::chrono::milliseconds(300);
  while (Clock::now() < settle) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

  QLineEdit* address = single->AddressEdit();
  Clock::time_point start = Clock::now();
  double guiCpuStart = ThreadCpuSeconds();
  double processCpuStart = ProcessCpuSeconds();
  for (int job = 1; job <= parts; ++job) {
    address->setText(QString::fromStdString(base + "/part" + TwoDigits(job) + ".html"));
    single->StartButton()->click();
  }
  window.PageHost()->setCurrentIndex(1);
  armed = Clock::now();
  precise.start(10);

  // Every job ends with exactly one box; then the table is free again.
  // Sleeps until something happens, as the program's own event loop does; the 10 ms timer wakes
  // it at least that often to look at the two conditions. (The overload with a time limit never
  // sleeps: this thread would spin, and its spinning would count as the window's CPU time.)
  while (boxes < parts || tw::g_nActiveJobs.load() != 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  Clock::time_point end = Clock::now();
  double guiCpu = ThreadCpuSeconds() - guiCpuStart;
  double processCpu = ProcessCpuSeconds() - processCpuStart;
  precise.stop();
  // The watcher of the stopped file gets its half second of quiet before the end (a click that
  // came too late to stop anything gives up after three seconds).
  Clock::time_point giveUp = Clock::now() + std::chrono::seconds(3);
  while (stopJob.load() != 0 && !stopFileStopped.load() && Clock::now() < giveUp) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  running = false;
  prober.join();
  QCoreApplication::processEvents();

  // Where in the run the long waits fell, for the person reading the figures.
  for (const auto& [posted, waited] : longWaits) {
    std::fprintf(stderr, "long wait: posted at %.1f ms after the first start, waited %.1f ms\n",
                 Ms(posted - start), waited);
  }

  long long moved = 0;
  for (int job = 1; job <= parts; ++job) moved += std::max(0LL, FileSize(fileOf(job)));
  double seconds = Ms(end - start) / 1000.0;
  double gib = static_cast<double>(moved) / (1024.0 * 1024.0 * 1024.0);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);

  double stopToLastByte = -1, stopToBox = -1;
  if (stopJob.load() != 0 && stopClick != Clock::time_point{}) {
    Clock::time_point lastGrowth{std::chrono::duration_cast<Clock::duration>(
        std::chrono::nanoseconds(stopFileLastGrowthNs.load()))};
    stopToLastByte = std::max(0.0, Ms(lastGrowth - stopClick));
    if (cancelBoxShown != Clock::time_point{}) stopToBox = Ms(cancelBoxShown - stopClick);
  }

  std::printf(
      "{\"platform\": \"%s\", \"parts\": %d, \"bytes\": %lld, \"seconds\": %.4f, "
      "\"mib_per_s\": %.2f, \"gui_cpu_s\": %.4f, \"process_cpu_s\": %.4f, "
      "\"gui_cpu_s_per_gib\": %.4f, \"process_cpu_s_per_gib\": %.4f, "
      "\"peak_rss_kib\": %ld, \"posted_wait_ms\": %s, \"timer_late_ms\": %s, "
      "\"stop_to_last_byte_ms\": %.2f, \"stop_to_box_ms\": %.2f, "
      "\"unexpected_boxes\": %d}\n",
      QGuiApplication::platformName().toUtf8().constData(), parts, moved, seconds,
      static_cast<double>(moved) / 1048576.0 / seconds, guiCpu, processCpu,
      gib > 0 ? guiCpu / gib : 0.0, gib > 0 ? processCpu / gib : 0.0, usage.ru_maxrss,
      Percentiles(postedWait).c_str(), Percentiles(timerLate).c_str(), stopToLastByte, stopToBox,
      otherBoxes);
  std::fflush(stdout);
  tw::ui::SetBoxObserver({});
  // The window and the job table go down with the process, as in the program itself.
  std::_Exit(otherBoxes == 0 ? 0 : 1);
}
