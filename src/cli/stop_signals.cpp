#include "cli/stop_signals.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>

#include "cli/options.h"
#include "platform/process.h"

namespace tw::cli {
namespace {

std::atomic<int>* g_stop = nullptr;
std::atomic<int64_t> g_firstSignalMs{0};

int64_t NowMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);  // async-signal-safe
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void OnStopSignal(int) {
  const int64_t now = NowMs();
  if (g_stop->exchange(1) == 0) {
    g_firstSignalMs.store(now);
    return;
  }
  // The same request again, delivered to the group and to us: already being handled.
  if (now - g_firstSignalMs.load() < kSameSignalMilliseconds) return;
  // The tools and converters run in process groups of their own, which no terminal signal
  // reaches; left alone they would go on under init, writing into the user's folder.
  KillAllChildGroups();
  _exit(kExitStopped);
}

}  // namespace

void InstallStopSignals(std::atomic<int>& stop) {
  g_stop = &stop;
  struct sigaction action {};
  action.sa_handler = &OnStopSignal;
  sigemptyset(&action.sa_mask);
  // The three share one handler; none of them may interrupt another half-way.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signal);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace tw::cli
