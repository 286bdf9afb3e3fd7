#pragma once
// Waiting for what another thread or process brings about: a condition checked again and again
// until a generous deadline, never a fixed sleep that assumes a fast machine.

#include <functional>

namespace tw::test {

// Checks `done` until it holds; false when it still does not after `seconds` (checked once more
// at the deadline). Between two checks the waiter's pump runs when the thread that set it waits,
// else the thread naps 10 ms.
bool WaitUntil(const std::function<bool()>& done, int seconds = 30);

// What a wait on the calling thread does between two checks (test_gui hands Qt's events on, so
// the windows keep working while a test waits for them). Set once, before the tests run.
void SetWaitPump(std::function<void()> pump);

}  // namespace tw::test
