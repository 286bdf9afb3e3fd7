#pragma once
// The single-download page's window as the engine sees it: the handle every job of the page
// holds, posts to and asks through. It outlives the page on purpose, as a window handle outlives
// its window: a worker still running when the page is gone posts into the void and gets default
// answers instead of touching freed widgets. One is made per page and never destroyed.
//
// Posted messages never block: they wait in the window's own queue, and one queued Qt event
// delivers every message waiting when it is handled, in the order posted, each on its own. A fast
// download posts a message per 4 KiB block; one Qt event per batch instead of one per message
// keeps the GUI thread's cost per message small. The GUI thread never waits for a lock a worker
// holds: with thirty busy workers on two CPUs, a worker preempted while holding one may stay off
// the CPU for a hundred milliseconds and more, and the window would freeze that long. When a lock
// is taken, the messages not yet delivered wait for the next turn (a millisecond later), in
// order; a blocking call from a worker first delivers everything still waiting, so what a worker
// posted before the call still reaches the page before it. The blocking calls (boxes, the quality
// list, the start button, job rows) are carried out on the GUI thread while the calling worker
// waits; called on the GUI thread they run directly.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/job_end.h"
#include "net/download_page.h"

class QWidget;

namespace tw {
class CWebGrab;
}

namespace tw::ui {

// The page behind a window, as the window reaches it on the GUI thread (the single-download page
// is the one). Named here, so the window needs nothing of the page's own header.
class IPageWindowTarget {
 public:
  virtual void OnMessage(const PostedMessage& message) = 0;
  // False, with nothing done, when the grabber's queue is locked by its worker at this moment.
  virtual bool TryGrabEvent(CWebGrab& grabber) = 0;
  virtual int GetQualitySelection() const = 0;
  virtual void SetQualitySelection(int index) = 0;
  virtual void EnableStartButton(bool enable) = 0;
  virtual void AddJobRow(const std::string& name, int slot) = 0;
  // The job `jobId` of the page's list has taken `slot`.
  virtual void JobSlotTaken(int64_t jobId, int slot) = 0;
  // How a job of the page ended, just before its outcome box.
  virtual void AnnounceJobEnd(const JobEnd& end) = 0;
  // What names the job `jobId` on its boxes until it has a file (its address); empty: unknown.
  virtual std::string JobLabel(int64_t jobId) const = 0;

 protected:
  ~IPageWindowTarget() = default;
};

// Tells the window on the GUI thread that posted messages wait.
class PageMessagesEvent : public QEvent {
 public:
  PageMessagesEvent() : QEvent(EventType()) {}
  static QEvent::Type EventType();
};

class PageWindow final : public QObject, public IDownloadPage, public IJobEndListener {
  Q_OBJECT

 public:
  // Made on the GUI thread; lives for the rest of the process. `widget` is the page itself
  // (`target` as a widget): while it lives the window delivers to `target` and owns its boxes.
  static PageWindow* Create(QWidget* widget, IPageWindowTarget* target);

  void PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
  int MessageBox(const std::string& text, const std::string& caption, uint32_t type) override;
  int GetQualitySelection() override;
  void SetQualitySelection(int index) override;
  void EnableStartButton(bool enable) override;
  void AddJobRow(const std::string& name, int slot) override;
  void JobSlotTaken(int64_t jobId, int slot) override;
  void JobEnded(const JobEnd& end) override;

  // The page is going away: from now on messages are dropped and calls answer by default.
  void Detach();

  // Messages handed to the page so far; read on the GUI thread (the benchmark counts with it).
  uint64_t DeliveredCount() const { return m_delivered; }

 protected:
  bool event(QEvent* event) override;

 private:
  PageWindow(QWidget* widget, IPageWindowTarget* target);
  // The page while it exists; null once it is gone. GUI thread only.
  IPageWindowTarget* Page() const { return m_widget ? m_target : nullptr; }
  void CallOnPage(const std::function<void()>& fn);
  // GUI thread: hands the page every message waiting, in order, and never waits for a worker's
  // lock. Without `mayWait` it stops at a lock held by a worker and tries again a moment later.
  // With `mayWait` (before a blocking call) it goes on past such a lock and delivers everything
  // else; the messages that may be that worker's wait, in order, for the next try.
  void DeliverWaiting(bool mayWait);
  void StartRest();
  void EndRest();

  QPointer<QWidget> m_widget;   // read on the GUI thread only
  IPageWindowTarget* m_target;  // valid while m_widget is set
  std::atomic<bool> m_attached{true};
  // Qt's own hand-over of the posted event between threads is invisible to the thread checker;
  // this release and acquire pair states it in our code (one atomic add per batch).
  std::atomic<uint64_t> m_handoff{0};
  std::mutex m_queueLock;
  // Under m_queueLock; while it is not empty, a Qt event or the end of a rest is on its way.
  std::vector<PostedMessage> m_queued;
  std::vector<PostedMessage> m_spare;  // GUI thread only: room for the next batch
  std::vector<PostedMessage>
      m_waiting;  // GUI thread only: taken, from m_nextWaiting on not delivered
  size_t m_nextWaiting = 0;
  bool m_retrySet = false;  // GUI thread only: a retry of DeliverWaiting is on its way
  // After a batch the window rests for kRestMs: what is posted meanwhile waits without waking
  // the GUI thread and is delivered in one go when the rest ends. Thirty fast downloads would
  // otherwise wake it for every few messages, and the event loop's own cost per wake-up took
  // most of the GUI thread's time. Guarded by m_queueLock.
  bool m_bResting = false;
  QTimer* m_restTimer = nullptr;  // GUI thread only
  uint64_t m_delivered = 0;       // GUI thread only
};

}  // namespace tw::ui
