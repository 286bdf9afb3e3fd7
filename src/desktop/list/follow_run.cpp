#include "list/follow_run.h"

#include <QMetaObject>

#include <ctime>

namespace tw::ui {
namespace {

class SystemSeconds : public FollowClock {
 public:
  int64_t Now() const override { return static_cast<int64_t>(std::time(nullptr)); }
};

}  // namespace

const FollowClock& SystemFollowClock() {
  static const SystemSeconds clock;
  return clock;
}

FollowRun::~FollowRun() { Stop(); }

void FollowRun::Start(QObject* context, const FollowListing& listing,
                      std::vector<StoredFollow> follows, Done done) {
  // The thread of the run before has told what it had (or was stopped): it is only reaped here.
  if (m_worker.joinable()) m_worker.join();
  m_bBusy = true;
  m_stop = std::make_shared<std::atomic<bool>>(false);
  m_worker = std::thread([this, context, listing, follows = std::move(follows),
                          done = std::move(done), stop = m_stop] {
    FollowAnswers answers;
    for (const StoredFollow& follow : follows) {
      ToolFormatList list = listing(follow.address, [stop] { return stop->load(); });
      if (stop->load()) return;
      answers.emplace_back(follow.id, std::move(list));
    }
    // The answers reach the context's thread through its queue, and `this` is only touched
    // there. The context outlives the thread (its owner stops the run first); a run stopped
    // meanwhile tells nothing.
    QMetaObject::invokeMethod(
        context,
        [this, stop, done, answers = std::move(answers)]() mutable {
          if (stop->load()) return;
          m_bBusy = false;
          done(std::move(answers));
        },
        Qt::QueuedConnection);
  });
}

void FollowRun::Stop() {
  if (m_stop) m_stop->store(true);
  // The tool's run looks at the flag several times a second and kills its group when it sees it.
  if (m_worker.joinable()) m_worker.join();
  m_bBusy = false;
}

}  // namespace tw::ui
