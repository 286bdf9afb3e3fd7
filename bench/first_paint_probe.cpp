// Loaded into a Qt Widgets program with LD_PRELOAD by scripts/bench, so that tarnwick and the
// floor program are timed the same way and neither carries code for it:
//  - when the first top-level window has been painted and flushed, writes CLOCK_MONOTONIC in
//    nanoseconds to the file named by FIRST_PAINT_FILE ("paint_ns N"), and the CPU time the
//    process has used until then ("paint_cpu_ns N"): on a loaded machine the wall time mostly
//    says how long the program waited for a CPU, the CPU time what it did; and the CPU time of
//    the main thread alone ("paint_main_cpu_ns N"), the work that stood on the path itself
//    while other threads worked beside it;
//  - on the way, when every library is loaded ("loaded_ns N") and when QApplication is made
//    ("app_ns N"), so that a difference can be placed;
//  - FIRST_PAINT_IDLE_MS later (default 1500) appends the resident set of the now idle
//    program ("rss_kib N", from /proc/self/status) and ends the process at once.
// The launcher takes CLOCK_MONOTONIC just before it starts the program; the difference is the
// time from exec to the first paint.

#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long ClockNs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

long ResidentKiB() {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) kib = std::strtol(line + 6, nullptr, 10);
  }
  std::fclose(status);
  return kib;
}

void Append(const char* text) {
  const char* path = std::getenv("FIRST_PAINT_FILE");
  if (path == nullptr) return;
  if (FILE* out = std::fopen(path, "a")) {
    std::fputs(text, out);
    std::fclose(out);
  }
}

class FirstPaintFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      m_seen = true;
      // Painting and the flush to the screen happen in one go; the zero timer runs after both.
      QTimer::singleShot(0, [] {
        char text[128];
        std::snprintf(text, sizeof text,
                      "paint_ns %lld\npaint_cpu_ns %lld\npaint_main_cpu_ns %lld\n",
                      ClockNs(CLOCK_MONOTONIC), ClockNs(CLOCK_PROCESS_CPUTIME_ID),
                      ClockNs(CLOCK_THREAD_CPUTIME_ID));
        Append(text);
        const char* idle = std::getenv("FIRST_PAINT_IDLE_MS");
        QTimer::singleShot(idle != nullptr ? std::atoi(idle) : 1500, [] {
          char rss[64];
          std::snprintf(rss, sizeof rss, "rss_kib %ld\n", ResidentKiB());
          Append(rss);
          _exit(0);
        });
      });
    }
    return false;
  }

 private:
  bool m_seen = false;
};

// This library's constructor runs once every library is loaded and relocated, just before main.
long long g_loadedNs = 0;
__attribute__((constructor)) void MarkLoaded() { g_loadedNs = ClockNs(CLOCK_MONOTONIC); }

void InstallProbe() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  char text[96];
  std::snprintf(text, sizeof text, "loaded_ns %lld\napp_ns %lld\n", g_loadedNs,
                ClockNs(CLOCK_MONOTONIC));
  Append(text);
  QCoreApplication::instance()->installEventFilter(new FirstPaintFilter);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
