#include "bridge/gui_call.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace tw::ui {
namespace {

// Set when a waiting caller may go on.
struct Completion {
  std::mutex lock;
  std::condition_variable signal;
  bool done = false;

  void Finish() {
    {
      std::lock_guard<std::mutex> hold(lock);
      done = true;
    }
    signal.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> hold(lock);
    signal.wait(hold, [this] { return done; });
  }
};

// Qt's own hand-over between threads is invisible to the thread checker; this release/acquire
// pair states it in our code.
std::atomic<uint64_t> g_handoff{0};

class CallEvent : public QEvent {
 public:
  CallEvent(std::function<void()> fn, std::shared_ptr<Completion> completion)
      : QEvent(Type()), m_fn(std::move(fn)), m_completion(std::move(completion)) {}
  // Run or discarded, the waiter is released once the event is gone. An event still queued when
  // the application ends is destroyed without being handled, so the destructor takes the
  // hand-over too before it touches what the posting thread built.
  ~CallEvent() override {
    g_handoff.load(std::memory_order_acquire);
    if (m_completion) m_completion->Finish();
  }
  static QEvent::Type Type() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  void Run() {
    if (m_fn) m_fn();
  }

 private:
  std::function<void()> m_fn;
  std::shared_ptr<Completion> m_completion;
};

class Receiver : public QObject {
 protected:
  bool event(QEvent* event) override {
    // First of all: the event object itself was built on the posting thread.
    g_handoff.load(std::memory_order_acquire);
    if (event->type() != CallEvent::Type()) return QObject::event(event);
    static_cast<CallEvent*>(event)->Run();
    return true;
  }
};

// Built on first use on whichever thread, then handed to the GUI thread; never destroyed.
Receiver* TheReceiver() {
  static Receiver* receiver = [] {
    auto* r = new Receiver;
    if (QCoreApplication* app = QCoreApplication::instance()) r->moveToThread(app->thread());
    return r;
  }();
  return receiver;
}

void Post(std::function<void()> fn, std::shared_ptr<Completion> completion) {
  Receiver* receiver = TheReceiver();
  auto* event = new CallEvent(std::move(fn), std::move(completion));
  g_handoff.fetch_add(1, std::memory_order_release);
  QCoreApplication::postEvent(receiver, event);
}

}  // namespace

bool OnGuiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

void PostToGui(std::function<void()> fn) {
  if (QCoreApplication::instance() == nullptr) return;
  Post(std::move(fn), nullptr);
}

void CallOnGui(const std::function<void()>& fn) {
  if (OnGuiThread()) {
    fn();
    return;
  }
  if (QCoreApplication::instance() == nullptr) return;
  auto completion = std::make_shared<Completion>();
  Post(fn, completion);
  completion->Wait();
}

}  // namespace tw::ui
