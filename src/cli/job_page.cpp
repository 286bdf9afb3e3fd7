#include "cli/job_page.h"

#include <thread>

#include "platform/window.h"

namespace tw::cli {

MessageQueue::~MessageQueue() {
  for (const PageMessage& message : m_messages) delete message.batch;
}

void MessageQueue::Push(const PageMessage& message) {
  std::lock_guard<std::mutex> guard(m_lock);
  const bool wasEmpty = m_messages.empty();
  m_messages.push_back(message);
  // A worker that waits for its call, or a slot that a worker gave back, ends the gathering at
  // once: a run of short jobs would otherwise spend a gathering's time on each of them.
  const bool urgent =
      message.type == PageMessage::Type::kCall || message.type == PageMessage::Type::kWorkerLeft;
  const bool wake = wasEmpty || (urgent && !m_urgent);
  m_urgent = m_urgent || urgent;
  // The taker waits for an empty queue to fill, or for an urgent message while it gathers.
  // Notified under the lock: a worker's last message may let the main thread end the run and
  // destroy the queue, which must not happen while this call still touches it.
  if (wake) m_ready.notify_one();
}

void MessageQueue::CallOnMain(JobPage* page, std::function<void()> work) {
  MainThreadCall call;
  call.work = std::move(work);
  PageMessage message;
  message.type = PageMessage::Type::kCall;
  message.page = page;
  message.call = &call;
  Push(message);
  std::unique_lock<std::mutex> hold(call.lock);
  call.ran.wait(hold, [&call] { return call.done; });
}

void MessageQueue::Run(MainThreadCall& call) {
  call.work();
  std::lock_guard<std::mutex> hold(call.lock);
  call.done = true;
  // Notified under the lock: the waiter's `call` lives on its stack and goes as soon as it sees
  // `done`.
  call.ran.notify_one();
}

std::deque<PageMessage> MessageQueue::TakeAll(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(m_lock);
  if (m_ready.wait_for(lock, timeout, [this] { return !m_messages.empty(); })) {
    // A download posts a message every few microseconds. Waking for each would cost both
    // threads a system call and a switch per block; a moment's delay gathers hundreds.
    m_ready.wait_for(lock, kGatherTime, [this] { return m_urgent; });
  }
  std::deque<PageMessage> taken;
  taken.swap(m_messages);
  m_urgent = false;
  return taken;
}

void JobPage::PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  if (msg == WM_GRAB_EVENT && lParam == 0) {
    std::lock_guard<std::mutex> guard(m_batchLock);
    if (m_openBatch != nullptr && m_openBatch->grabber == wParam) {
      ++m_openBatch->count;
      return;
    }
    // Queued under the page's lock, so that the batch is in the queue before anyone may take it.
    auto* batch = new GrabBatch{wParam, 1};
    m_openBatch = batch;
    PageMessage message;
    message.type = PageMessage::Type::kGrabBatch;
    message.page = this;
    message.batch = batch;
    m_queue.Push(message);
    return;
  }
  CloseBatch();
  PageMessage message;
  message.page = this;
  message.msg = msg;
  message.wParam = wParam;
  message.lParam = lParam;
  m_queue.Push(message);
}

void JobPage::CloseBatch() {
  std::lock_guard<std::mutex> guard(m_batchLock);
  m_openBatch = nullptr;
}

size_t JobPage::TakeBatch(GrabBatch* batch) {
  size_t count = 0;
  {
    std::lock_guard<std::mutex> guard(m_batchLock);
    count = batch->count;
    if (m_openBatch == batch) m_openBatch = nullptr;
  }
  delete batch;
  return count;
}

int JobPage::MessageBox(const std::string& text, const std::string&, uint32_t type) {
  CloseBatch();
  int answer = 0;
  m_queue.CallOnMain(this, [&] { answer = m_answerer.Answer(*this, text, type); });
  return answer;
}

int JobPage::GetQualitySelection() {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_selection;
}

void JobPage::SetQualitySelection(int index) {
  std::lock_guard<std::mutex> guard(m_lock);
  // Both lists have seven entries; anything else clears the selection, as a list control does.
  m_selection = (index >= 0 && index < 7) ? index : -1;
}

void JobPage::AddJobRow(const std::string& name, int) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_rowName = name;
  }
  CloseBatch();
  // The row is only a line of the view here: nothing the worker does next depends on it being
  // shown, and what the job queues after it is shown after it, so the worker need not wait.
  PageMessage message;
  message.type = PageMessage::Type::kRowAdded;
  message.page = this;
  message.name = name;
  m_queue.Push(message);
}

std::string JobPage::RowName() {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_rowName;
}

// The worker's thread, right before its outcome box: the box reads it on the main thread, and
// the queue's hand-over of that box orders the two.
void JobPage::JobEnded(const JobEnd& end) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_end = end;
}

bool JobPage::TakeJobEnd(JobEnd& end) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (!m_end) return false;
  end = std::move(*m_end);
  m_end.reset();
  return true;
}

}  // namespace tw::cli
