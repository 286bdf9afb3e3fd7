#include "cli/job_page.h"

#include <thread>

#include "net/page_messages.h"
#include "platform/window.h"

namespace tw::cli {

MessageQueue::~MessageQueue() {
  for (const PageMessage& message : m_messages) delete message.batch;
}

void MessageQueue::Push(PageMessage message) {
  // A worker that waits for its call, or a slot that a worker gave back and nobody took yet,
  // ends the gathering at once: a run of short jobs would otherwise spend a gathering's time on
  // each of them. A worker that took the next job itself leaves no slot waiting for the main
  // thread.
  const bool urgent = message.type == PageMessage::Type::kCall ||
                      (message.type == PageMessage::Type::kWorkerLeft && message.started == 0);
  std::lock_guard<std::mutex> guard(m_lock);
  const bool wasEmpty = m_messages.empty();
  m_messages.push_back(std::move(message));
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
  Push(std::move(message));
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
    const CWebGrab* grabber = GrabberOf(PostedMessage{msg, wParam, lParam});
    if (grabber == nullptr) return;
    std::lock_guard<std::mutex> guard(m_batchLock);
    // Taken under the page's lock: two threads announcing for one grabber keep the events'
    // order in the batch. The page only ever takes events, which TakeEvent's lock is for.
    GrabEvent event;
    if (!const_cast<CWebGrab*>(grabber)->TakeEvent(event)) return;
    if (m_openBatch != nullptr && m_openBatch->grabber == wParam) {
      m_openBatch->events.push_back(std::move(event));
      return;
    }
    // Queued under the page's lock, so that the batch is in the queue before anyone may take it.
    auto* batch = new GrabBatch{wParam, {}};
    batch->events.push_back(std::move(event));
    m_openBatch = batch;
    PageMessage message;
    message.type = PageMessage::Type::kGrabBatch;
    message.page = this;
    message.batch = batch;
    m_queue.Push(std::move(message));
    return;
  }
  CloseBatch();
  if (msg == WM_JOB_FINISHED) {
    // The last thing the job posts: it goes with the worker's leaving (TakeFinished), which
    // follows it without anything between.
    std::lock_guard<std::mutex> guard(m_lock);
    m_finished = true;
    m_finishedWParam = wParam;
    m_finishedLParam = lParam;
    return;
  }
  PageMessage message;
  message.page = this;
  message.msg = msg;
  message.wParam = wParam;
  message.lParam = lParam;
  m_queue.Push(std::move(message));
}

bool JobPage::TakeFinished(PageMessage& left) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (!m_finished) return false;
  m_finished = false;
  left.msg = WM_JOB_FINISHED;
  left.wParam = m_finishedWParam;
  left.lParam = m_finishedLParam;
  return true;
}

void JobPage::CloseBatch() {
  std::lock_guard<std::mutex> guard(m_batchLock);
  m_openBatch = nullptr;
}

std::vector<GrabEvent> JobPage::TakeBatch(GrabBatch* batch) {
  std::vector<GrabEvent> events;
  {
    std::lock_guard<std::mutex> guard(m_batchLock);
    events.swap(batch->events);
    if (m_openBatch == batch) m_openBatch = nullptr;
  }
  delete batch;
  return events;
}

int JobPage::MessageBox(const std::string& text, const std::string&, uint32_t type) {
  CloseBatch();
  PageMessage box;
  JobEnd end;
  if (TakeJobEnd(end)) box.end = std::move(end);
  const JobEnd* told = box.end ? &*box.end : nullptr;
  int answer = 0;
  if (m_answerer.AnswerAtOnce(told, type, answer)) {
    // Shown in its place among the job's messages; the worker need not wait for that.
    box.type = PageMessage::Type::kBox;
    box.page = this;
    box.name = text;
    box.boxType = type;
    m_queue.Push(std::move(box));
    return answer;
  }
  m_queue.CallOnMain(this, [&] { answer = m_answerer.Answer(*this, text, type, told); });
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
  m_queue.Push(std::move(message));
}

std::string JobPage::RowName() {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_rowName;
}

// The worker's thread, right before its outcome box, which takes it on the same thread; a job
// without a box leaves it for its WM_JOB_FINISHED, which the queue orders after this.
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
