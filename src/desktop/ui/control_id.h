#pragma once
// Controls keep the numeric ids of their templates, so code, tests and the layout tables speak
// of "1004" the same way.

#include <QWidget>

namespace tw::ui {

inline constexpr const char* kControlIdProperty = "controlId";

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
