#include "ui/page_window.h"

#include <QCoreApplication>

#include <vector>

#include "ui/downloader_page.h"
#include "ui/gui_call.h"
#include "ui/message_boxes.h"

namespace tw::ui {

QEvent::Type PageMessageEvent::EventType() {
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

PageWindow::PageWindow(CDownloaderPage* page) : m_page(page) {}

PageWindow* PageWindow::Create(CDownloaderPage* page) {
  // Every window made stays listed until the process ends, as a window system keeps its
  // handles. Only the GUI thread makes them, so the list needs no lock.
  static auto* const windows = new std::vector<PageWindow*>;
  windows->push_back(new PageWindow(page));
  return windows->back();
}

void PageWindow::Detach() { m_bAttached.store(false); }

void PageWindow::PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  if (!m_bAttached.load(std::memory_order_relaxed)) return;
  auto* event = new PageMessageEvent(msg, wParam, lParam);
  m_handoff.fetch_add(1, std::memory_order_release);
  QCoreApplication::postEvent(this, event);
}

bool PageWindow::event(QEvent* event) {
  if (event->type() != PageMessageEvent::EventType()) return QObject::event(event);
  m_handoff.load(std::memory_order_acquire);
  if (m_page) {
    auto* message = static_cast<PageMessageEvent*>(event);
    m_page->OnMessage(message->m_msg, message->m_wParam, message->m_lParam);
  }
  return true;
}

void PageWindow::CallOnPage(const std::function<void()>& fn) {
  if (m_bAttached.load()) CallOnGui(fn);
}

// Each control call runs on the GUI thread while the worker waits; once the page is gone it is
// skipped and the worker gets the default.
int PageWindow::MessageBox(const std::string& text, const std::string& caption, uint32_t type) {
  if (!m_bAttached.load()) return DefaultAnswer(type);
  return AskAndWait(
      [this]() -> QWidget* { return m_page ? m_page->window() : nullptr; }, text, caption, type);
}

int PageWindow::GetQualitySelection() {
  int selection = -1;
  CallOnPage([this, &selection] {
    if (m_page) selection = m_page->GetQualitySelection();
  });
  return selection;
}

void PageWindow::SetQualitySelection(int index) {
  CallOnPage([this, index] {
    if (m_page) m_page->SetQualitySelection(index);
  });
}

void PageWindow::EnableStartButton(bool enable) {
  CallOnPage([this, enable] {
    if (m_page) m_page->EnableStartButton(enable);
  });
}

void PageWindow::AddJobRow(const std::string& name, int slot) {
  CallOnPage([this, &name, slot] {
    if (m_page) m_page->AddJobRow(name, slot);
  });
}

}  // namespace tw::ui
