#pragma once
// Control ids: controls keep the numeric ids of their templates, named once here, so code,
// tests and the layout tables speak of the same control the same way.

#include <QWidget>

namespace tw::ui {

inline constexpr const char* kControlIdProperty = "controlId";

// The ids, by window. Values are the templates' and never change.
namespace id {
// Main window.
inline constexpr int kBanner = 1014;
inline constexpr int kSkinButton = 1015;
inline constexpr int kUpdateButton = 1011;
inline constexpr int kPageHost = 1023;
// About box.
inline constexpr int kAboutLink = 1020;
// Single-download page.
inline constexpr int kQualityList = 1001;
inline constexpr int kUrlEdit = 1002;
inline constexpr int kSaveFolderEdit = 1003;
inline constexpr int kStartButton = 1004;
inline constexpr int kProgressBar = 1006;
inline constexpr int kStatusText = 1007;
inline constexpr int kStopButton = 1009;  // also the multiple page's Stop
inline constexpr int kHelpButton = 1010;
inline constexpr int kKeepVideoCheck = 1019;
inline constexpr int kMusicRadio = 1021;
inline constexpr int kVideoRadio = 1022;
// Multiple-downloads page.
inline constexpr int kJobList = 1024;
inline constexpr int kDeleteButton = 1026;
inline constexpr int kOpenButton = 1027;
inline constexpr int kFollowedButton = 1040;  // "Followed...": the follows' own dialog
// Theme dialog.
inline constexpr int kHueSlider = 1017;
inline constexpr int kSaturationSlider = 1018;
}  // namespace id

void SetControlId(QWidget* control, int id);
int ControlId(const QWidget* control);  // 0 when the widget has none

// The first descendant of `parent` with this id and type, nullptr when there is none.
template <typename T>
T* FindControl(const QWidget* parent, int id) {
  for (T* child : parent->findChildren<T*>()) {
    if (ControlId(child) == id) return child;
  }
  return nullptr;
}

}  // namespace tw::ui
