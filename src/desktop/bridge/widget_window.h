#pragma once
// A top-level window as the engine's owner of boxes (the main window for the start-up upgrade).
// Used on the GUI thread while the window exists; posted messages have no receiver and are
// dropped.

#include <QPointer>
#include <QWidget>

#include "platform/window.h"

namespace tw::ui {

class WidgetWindow final : public INotifyWindow {
 public:
  explicit WidgetWindow(QWidget* widget) : m_widget(widget) {}
  void PostMessage(uint32_t, uintptr_t, intptr_t) override {}
  int MessageBox(const std::string& text, const std::string& caption, uint32_t type) override;

 private:
  QPointer<QWidget> m_widget;
};

}  // namespace tw::ui
