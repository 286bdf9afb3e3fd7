#include "support/wait.h"

#include <chrono>
#include <thread>

namespace tw::test {
namespace {

struct Pump {
  std::function<void()> step;
  std::thread::id thread;  // only this thread's waits run it: Qt's events belong to one thread
};

Pump& ThePump() {
  static Pump pump;
  return pump;
}

}  // namespace

void SetWaitPump(std::function<void()> pump) {
  ThePump() = Pump{std::move(pump), std::this_thread::get_id()};
}

bool WaitUntil(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  const Pump& pump = ThePump();
  const bool pumps = pump.step && pump.thread == std::this_thread::get_id();
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return done();
    if (pumps) {
      pump.step();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return true;
}

}  // namespace tw::test
