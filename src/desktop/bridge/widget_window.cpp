/*
 * Hands box requests to AskAndWait with a callable that reads the owner widget when called.
 */
#include "bridge/widget_window.h"

#include "bridge/message_boxes.h"

namespace tw::ui {

int WidgetWindow::MessageBox(const std::string& text, const std::string& caption, uint32_t type) {
  return AskAndWait([this]() -> QWidget* { return m_widget.data(); }, text, caption, type);
}

}  // namespace tw::ui
