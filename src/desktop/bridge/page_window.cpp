#include "bridge/page_window.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <future>
#include <memory>
#include <vector>

#include "bridge/gui_call.h"
#include "bridge/job_boxes.h"
#include "bridge/message_boxes.h"
#include "core/job_texts.h"
#include "core/settings.h"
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

// The job the calling worker runs, as its boxes name it: its address once it has a slot, its
// file once named. `ending` is set by the end record, for the box that follows it on the same
// thread: the job's closing box.
struct JobOfThread {
  std::string label;
  bool ending = false;
  JobOutcome outcome = JobOutcome::kDone;
};
thread_local JobOfThread t_job;

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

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
  JobBox box;
  box.text = text;
  if (!t_failureDetail.boxText.empty() && t_failureDetail.boxText == text) {
    box.text += "\n\n" + t_failureDetail.reason;
  }
  t_failureDetail = {};
  box.caption = caption;
  box.type = type;
  box.job = t_job.label;
  box.closing = t_job.ending;
  // The finished job's question whether to open its folder: the one box a user may turn off.
  const bool doneQuestion = t_job.ending && t_job.outcome == JobOutcome::kDone && IsYesNo(type);
  if (t_job.ending) t_job = {};
  if (doneQuestion) {
    if (g_appSettings.m_nAskAtEnd.load() == 0) return IDNO;
    box.offerDontAsk = true;
  }
  if (OnGuiThread()) {
    // Nothing else can run while the caller waits here, so this one box runs its own loop.
    return AskAndWait([this]() -> QWidget* { return m_widget ? m_widget->window() : nullptr; },
                      box.text, caption, type);
  }

  // The promise lives in the callbacks only: a box or request destroyed unanswered (the window
  // is gone, the program closing) breaks it, and the worker gets the default answer.
  auto promise = std::make_shared<std::promise<int>>();
  std::future<int> answer = promise->get_future();
  PostToGui([this, promise, box = std::move(box)]() mutable {
    DeliverWaiting(true);
    QWidget* host = m_widget ? m_widget->window() : nullptr;
    if (host == nullptr) return;
    // "Don't ask again" may have been ticked on another job's box since this worker looked.
    if (box.offerDontAsk && g_appSettings.m_nAskAtEnd.load() == 0) {
      promise->set_value(IDNO);
      return;
    }
    OpenJobBox(host, std::move(box), [promise](int result, bool dontAskAgain) {
      if (dontAskAgain) {
        g_appSettings.m_nAskAtEnd.store(0);
        SaveSettings();
      }
      try {
        promise->set_value(result);
      } catch (const std::future_error&) {
        // Answered once already; the first answer stands.
      }
    });
  });
  promise.reset();
  try {
    return answer.get();
  } catch (const std::future_error&) {
    return DefaultAnswer(type);
  }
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
  t_job.label = name;
  CallOnPage([this, &name, slot] {
    if (IPageWindowTarget* page = Page()) page->AddJobRow(name, slot);
  });
}

void PageWindow::JobSlotTaken(int64_t jobId, int slot) {
  std::string label;
  CallOnPage([this, jobId, slot, &label] {
    if (IPageWindowTarget* page = Page()) {
      page->JobSlotTaken(jobId, slot);
      label = page->JobLabel(jobId);
    }
  });
  t_job = {};
  t_job.label = std::move(label);
}

// A blocking call, like the box that follows it: the page holds the record before anything the
// worker posts after it, its slot message above all, however the window's deliveries are timed.
void PageWindow::JobEnded(const JobEnd& end) {
  t_failureDetail = {};
  t_job.ending = true;
  t_job.outcome = end.outcome;
  if (!end.file.empty()) {
    t_job.label = FileNameOf(end.file);
  } else if (t_job.label.empty()) {
    t_job.label = end.url;
  }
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
