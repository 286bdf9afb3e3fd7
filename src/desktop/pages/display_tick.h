#pragma once
// The pace of the pages' display: one constant shared by both download pages.
namespace tw::ui {
// How often the pages write collected progress into their widgets: often enough to look live,
// rarely enough that a download posting hundreds of thousands of events a second costs the GUI
// thread next to nothing beyond taking them.
inline constexpr int kDisplayTickMs = 25;
}  // namespace tw::ui
