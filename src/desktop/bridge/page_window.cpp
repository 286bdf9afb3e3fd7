#include "bridge/page_window.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "bridge/gui_call.h"
#include "bridge/message_boxes.h"
#include "core/job_texts.h"
#include "net/page_messages.h"
#include "net/web_grab.h"

namespace tw::ui {

QEvent::Type PageMessagesEvent::EventType() {
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

namespace {
// A failed job's worker tells its end record and then, on the same thread, opens its box: the
// box shows the reason the record carries beneath its own text, so the user reads why without
// looking for the row. Kept per thread, as each worker asks for its own box.
struct FailureDetail {
  std::string boxText;  // the box the reason belongs to (the record's text)
  std::string reason;   // the row's text, whole
};
thread_local FailureDetail t_failureDetail;

// Well under the pages' display tick, so a rest never holds back what the next tick shows.
constexpr int kRestMs = 10;

// Whether `message` may come from the worker of one of `grabbers`: a grab event names its
// grabber, a job's end names its slot, and the tool's percent names nothing (so it may).
bool MaybeFrom(const PostedMessage& message, const std::vector<const CWebGrab*>& grabbers) {
  if (grabbers.empty()) return false;
  if (const CWebGrab* grabber = GrabberOf(message)) {
    return std::find(grabbers.begin(), grabbers.end(), grabber) != grabbers.end();
  }
  if (message.msg == WM_JOB_FINISHED) {
    const auto slot = static_cast<int32_t>(message.wParam);
    return std::any_of(grabbers.begin(), grabbers.end(), [slot](const CWebGrab* grabber) {
      return grabber->m_nSlot.load(std::memory_order_relaxed) == slot;
    });
  }
  return true;
}
}  // namespace

PageWindow::PageWindow(QWidget* widget, IPageWindowTarget* target)
    : m_widget(widget), m_target(target), m_restTimer(new QTimer(this)) {
  m_restTimer->setSingleShot(true);
  m_restTimer->setInterval(kRestMs);
  connect(m_restTimer, &QTimer::timeout, this, &PageWindow::EndRest);
}

PageWindow* PageWindow::Create(QWidget* widget, IPageWindowTarget* target) {
  // Every window made stays listed until the process ends, as a window system keeps its
  // handles. Only the GUI thread makes them, so the list needs no lock.
  static auto* const windows = new std::vector<PageWindow*>;
  windows->push_back(new PageWindow(widget, target));
  return windows->back();
}

void PageWindow::Detach() { m_attached.store(false); }

void PageWindow::PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  if (!m_attached.load(std::memory_order_relaxed)) return;
  bool wakeGui;
  {
    std::lock_guard<std::mutex> hold(m_queueLock);
    wakeGui = m_queued.empty() && !m_bResting;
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
  DeliverWaiting(false);
  StartRest();
  return true;
}

void PageWindow::StartRest() {
  {
    std::lock_guard<std::mutex> hold(m_queueLock);
    m_bResting = true;
  }
  m_restTimer->start();
}

void PageWindow::EndRest() {
  bool waiting;
  {
    std::lock_guard<std::mutex> hold(m_queueLock);
    m_bResting = false;
    waiting = !m_queued.empty();
  }
  // Posted during the rest: no Qt event announced it, so it is delivered from here, and another
  // rest follows. A quiet rest ends for good; the next post wakes the window at once.
  if (waiting) {
    DeliverWaiting(false);
    StartRest();
  }
}

void PageWindow::DeliverWaiting(bool mayWait) {
  bool queueTaken = true;
  {
    std::unique_lock<std::mutex> hold(m_queueLock, std::defer_lock);
    if (mayWait) {
      hold.lock();
    } else {
      queueTaken = hold.try_lock();
    }
    if (queueTaken && !m_queued.empty()) {
      if (m_nextWaiting == m_waiting.size()) {
        // The common case: what was taken before is all delivered, so the queue's list is taken
        // whole and the spare room goes to the queue; batches allocate nothing once the lists
        // have grown.
        m_waiting.clear();
        m_nextWaiting = 0;
        m_waiting.swap(m_queued);
        m_queued.swap(m_spare);
        m_queued.clear();
      } else {
        m_waiting.insert(m_waiting.end(), m_queued.begin(), m_queued.end());
        m_queued.clear();
      }
    }
  }
  // The index moves on before a message is handled, so a handler that ran the event loop itself
  // (and so came back here) could not deliver one message twice.
  //
  // A grabber's events are taken under its worker's lock, and a worker can be preempted while it
  // holds it: with thirty of them on two cores the GUI thread would sleep until that worker ran
  // again (tens of milliseconds). So that lock is only ever tried. Before a blocking call
  // (`mayWait`) the calling worker's own messages must all be delivered; its lock cannot be busy,
  // since it waits for this call. A busy grabber is another worker's: its messages, and the
  // messages that may belong to it, are set aside in their order and tried again shortly.
  std::vector<const CWebGrab*> busyGrabbers;
  std::vector<PostedMessage> setAside;
  while (m_nextWaiting < m_waiting.size()) {
    const PostedMessage message = m_waiting[m_nextWaiting++];
    const CWebGrab* grabber = GrabberOf(message);
    IPageWindowTarget* page = Page();
    if (page && mayWait && MaybeFrom(message, busyGrabbers)) {
      setAside.push_back(message);
      continue;
    }
    if (page && grabber != nullptr) {
      if (!page->TryGrabEvent(*const_cast<CWebGrab*>(grabber))) {
        if (!mayWait) {
          --m_nextWaiting;
          break;
        }
        busyGrabbers.push_back(grabber);
        setAside.push_back(message);
        continue;
      }
    } else if (page) {
      page->OnMessage(message);
    }
    ++m_delivered;
  }
  m_waiting.insert(m_waiting.begin() + static_cast<std::ptrdiff_t>(m_nextWaiting), setAside.begin(),
                   setAside.end());
  const bool left = m_nextWaiting < m_waiting.size();
  if (!left) {
    m_waiting.swap(m_spare);  // the delivered list's room becomes the spare
    m_waiting.clear();
    m_nextWaiting = 0;
  }
  // Whatever could not be had now (the queue, or a grabber's events) is tried again shortly:
  // no worker posts another Qt event while its queue still holds messages.
  if ((!queueTaken || left) && !m_retrySet) {
    m_retrySet = true;
    QTimer::singleShot(1, this, [this] {
      m_retrySet = false;
      DeliverWaiting(false);
    });
  }
}

void PageWindow::CallOnPage(const std::function<void()>& fn) {
  if (!m_attached.load()) return;
  CallOnGui([this, &fn] {
    DeliverWaiting(true);
    fn();
  });
}

// Each control call runs on the GUI thread while the worker waits; once the page is gone it is
// skipped and the worker gets the default.
int PageWindow::MessageBox(const std::string& text, const std::string& caption, uint32_t type) {
  if (!m_attached.load()) return DefaultAnswer(type);
  std::string shown = text;
  if (!t_failureDetail.boxText.empty() && t_failureDetail.boxText == text) {
    shown += "\n\n" + t_failureDetail.reason;
  }
  t_failureDetail = {};
  return AskAndWait(
      [this]() -> QWidget* {
        DeliverWaiting(true);
        return m_widget ? m_widget->window() : nullptr;
      },
      shown, caption, type);
}

int PageWindow::GetQualitySelection() {
  int selection = -1;
  CallOnPage([this, &selection] {
    if (IPageWindowTarget* page = Page()) selection = page->GetQualitySelection();
  });
  return selection;
}

void PageWindow::SetQualitySelection(int index) {
  CallOnPage([this, index] {
    if (IPageWindowTarget* page = Page()) page->SetQualitySelection(index);
  });
}

void PageWindow::EnableStartButton(bool enable) {
  CallOnPage([this, enable] {
    if (IPageWindowTarget* page = Page()) page->EnableStartButton(enable);
  });
}

void PageWindow::AddJobRow(const std::string& name, int slot) {
  CallOnPage([this, &name, slot] {
    if (IPageWindowTarget* page = Page()) page->AddJobRow(name, slot);
  });
}

void PageWindow::JobSlotTaken(int64_t jobId, int slot) {
  CallOnPage([this, jobId, slot] {
    if (IPageWindowTarget* page = Page()) page->JobSlotTaken(jobId, slot);
  });
}

// A blocking call, like the box that follows it: the page holds the record before anything the
// worker posts after it, its slot message above all, however the window's deliveries are timed.
void PageWindow::JobEnded(const JobEnd& end) {
  t_failureDetail = {};
  if (end.outcome == JobOutcome::kFailed && !end.text.empty()) {
    std::string reason = JobEndText(end.outcome, end.reason);
    // A failure whose reason is the box's own text says nothing more beneath it.
    if (TranslatedReason(end.reason) != end.text) t_failureDetail = {end.text, std::move(reason)};
  }
  CallOnPage([this, &end] {
    if (IPageWindowTarget* page = Page()) page->AnnounceJobEnd(end);
  });
}

}  // namespace tw::ui
