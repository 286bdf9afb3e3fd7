#pragma once
// Work that the first picture of a window does not need, run once that picture is on the screen:
// what a start-up would otherwise do between the program's start and its first paint.

#include <QWidget>

#include <functional>

namespace tw::ui {

// A window that is shown but not painted within this time (started minimised, on a desktop that
// does not show it) runs its actions anyway.
inline constexpr int kFirstPaintWaitMs = 1000;

// Runs `action` once on the GUI thread, from the event loop, after `window` has been painted for
// the first time since this call (the paint and its flush to the screen are done by then), or
// kFirstPaintWaitMs after it was shown without a paint; call it before the window is shown.
// Actions given for one window run in the order given. Nothing runs if the window goes away
// first.
void RunAfterFirstPaint(QWidget* window, std::function<void()> action);

}  // namespace tw::ui
