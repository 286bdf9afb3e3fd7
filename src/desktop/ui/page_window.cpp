#include "ui/page_window.h"

#include <QCoreApplication>

#include <vector>

#include "ui/downloader_page.h"
#include "ui/gui_call.h"
#include "ui/message_boxes.h"

namespace tw::ui {

QEvent::Type PageMessagesEvent::EventType() {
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
  bool wakeGui;
  {
    std::lock_guard<std::mutex> hold(m_queueLock);
    wakeGui = m_queued.empty();
    m_queued.push_back(PostedMessage{msg, wParam, lParam});
  }
  // What a worker posts before one of its blocking calls still reaches the page before that call
  // runs: either this post queues the Qt event, or one queued earlier still waits, and either is
  // ahead of the call's own event.
  if (wakeGui) {
    auto* event = new PageMessagesEvent;
    m_handoff.fetch_add(1, std::memory_order_release);
    QCoreApplication::postEvent(this, event);
  }
}

bool PageWindow::event(QEvent* event) {
  m_handoff.load(std::memory_order_acquire);
  if (event->type() != PageMessagesEvent::EventType()) return QObject::event(event);
  // The batch is taken into a list of its own and the spare list's room is handed to the queue,
  // so batches allocate nothing once the lists have grown, and a handler that ran the event
  // loop itself could not disturb the batch being delivered.
  std::vector<PostedMessage> batch = std::move(m_spare);
  batch.clear();
  {
    std::lock_guard<std::mutex> hold(m_queueLock);
    batch.swap(m_queued);
  }
  for (const PostedMessage& message : batch) {
    ++m_delivered;
    if (m_page) m_page->OnMessage(message);
  }
  batch.clear();
  m_spare = std::move(batch);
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
