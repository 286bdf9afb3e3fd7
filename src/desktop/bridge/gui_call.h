#pragma once
// Work handed from any thread to the GUI thread. Both forms never run a nested event loop and
// work before, during and after any modal dialog. A call whose event is discarded unrun (the
// program is closing) releases its waiter all the same.

#include <functional>

namespace tw::ui {

// True on the thread that runs the application's event loop; false before there is an
// application.
bool OnGuiThread();

// Runs `fn` on the GUI thread later; returns at once.
void PostToGui(std::function<void()> fn);

// Runs `fn` on the GUI thread and returns when it has run (or was discarded). Called on the GUI
// thread itself, runs it directly.
void CallOnGui(const std::function<void()>& fn);

}  // namespace tw::ui
