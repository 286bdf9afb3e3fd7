#include "list/follow_run.h"

#include <QCoreApplication>
#include <QEvent>

#include <ctime>

namespace tw::ui {
namespace {

class SystemSeconds : public FollowClock {
 public:
  int64_t Now() const override { return static_cast<int64_t>(std::time(nullptr)); }
};

// Qt's hand-over of an event between threads is invisible to the thread checker; this
// release/acquire pair states it in our code.
std::atomic<uint64_t> g_handoff{0};

QEvent::Type AnsweredType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

class Receiver : public QObject {
 public:
  explicit Receiver(std::function<void()> answered) : m_answered(std::move(answered)) {}

 protected:
  bool event(QEvent* event) override {
    // First of all: the event object itself was built on the worker's thread.
    g_handoff.load(std::memory_order_acquire);
    if (event->type() != AnsweredType()) return QObject::event(event);
    m_answered();
    return true;
  }

 private:
  std::function<void()> m_answered;
};

}  // namespace

const FollowClock& SystemFollowClock() {
  static const SystemSeconds clock;
  return clock;
}

FollowRun::FollowRun() : m_receiver(std::make_unique<Receiver>([this] { Deliver(); })) {}

FollowRun::~FollowRun() { Stop(); }

void FollowRun::Start(const FollowListing& listing, std::vector<StoredFollow> follows, Done done) {
  // The thread of the run before has told what it had (or was stopped): it is only reaped here.
  if (m_worker.joinable()) m_worker.join();
  m_bBusy = true;
  m_done = std::move(done);
  m_stop = std::make_shared<std::atomic<bool>>(false);
  m_worker = std::thread(
      [this, receiver = m_receiver.get(), listing, follows = std::move(follows), stop = m_stop] {
        FollowAnswers answers;
        for (const StoredFollow& follow : follows) {
          ToolFormatList list = listing(follow.address, [stop] { return stop->load(); });
          if (stop->load()) return;
          answers.emplace_back(follow.id, std::move(list));
        }
        {
          const std::lock_guard<std::mutex> hold(m_lock);
          m_answers = std::move(answers);
          m_bReady = true;
        }
        // The receiver outlives this thread: the run joins it before the receiver goes.
        auto* answered = new QEvent(AnsweredType());
        g_handoff.fetch_add(1, std::memory_order_release);
        QCoreApplication::postEvent(receiver, answered);
      });
}

void FollowRun::Deliver() {
  FollowAnswers answers;
  {
    const std::lock_guard<std::mutex> hold(m_lock);
    // A run stopped after its answers were left has none any more.
    if (!m_bReady) return;
    m_bReady = false;
    answers = std::move(m_answers);
    m_answers.clear();
  }
  m_bBusy = false;
  // A copy: what it does may start the next run, which takes a `done` of its own.
  const Done done = m_done;
  if (done) done(std::move(answers));
}

void FollowRun::Stop() {
  if (m_stop) m_stop->store(true);
  // The tool's run looks at the flag several times a second and kills its group when it sees it.
  if (m_worker.joinable()) m_worker.join();
  {
    const std::lock_guard<std::mutex> hold(m_lock);
    m_bReady = false;
    m_answers.clear();
  }
  m_bBusy = false;
}

}  // namespace tw::ui
