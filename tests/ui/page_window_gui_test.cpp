#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "bridge/message_boxes.h"
#include "core/job_table.h"
#include "gui_test_support.h"
#include "net/web_grab.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "platform/window.h"

namespace tw::ui {
namespace {

using test::Settle;
using test::WaitUntil;

// Another thread holds a grabber's event lock until told to let go, the way a worker preempted
// in the middle of queueing does.
class LockHolder {
 public:
  explicit LockHolder(std::mutex& lock)
      : m_thread([this, &lock] {
          std::unique_lock<std::mutex> held(lock);
          std::unique_lock<std::mutex> state(m_stateLock);
          m_holding = true;
          m_changed.notify_all();
          m_changed.wait(state, [this] { return m_release; });
        }) {
    std::unique_lock<std::mutex> state(m_stateLock);
    m_changed.wait(state, [this] { return m_holding; });
  }
  ~LockHolder() { Release(); }
  void Release() {
    {
      std::lock_guard<std::mutex> state(m_stateLock);
      m_release = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
  }

 private:
  std::mutex m_stateLock;
  std::condition_variable m_changed;
  bool m_holding = false;
  bool m_release = false;
  std::thread m_thread;
};

class PageWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_single.SetJobList(&m_multiple);
    m_single.show();
    m_savedCurrent = g_nCurrentSlot.load();
    m_grab.m_nSlot.store(2);
    g_nCurrentSlot.store(2);
    m_grab.m_hNotifyWnd.store(nullptr);
  }
  void TearDown() override {
    g_nCurrentSlot.store(m_savedCurrent);
    m_grab.ClearEvents();
    SetBoxObserver({});
  }
  std::string Status() {
    m_single.FlushStatus();
    return m_single.StatusLine()->text().toStdString();
  }
  void Post() {
    m_single.Window()->PostMessage(WM_GRAB_EVENT, reinterpret_cast<uintptr_t>(&m_grab), 0);
  }

  CWebGrab& m_grab = g_aJobSlots[2];
  CDownloaderPage m_single;
  MultipleDownPage m_multiple;
  int m_savedCurrent = 0;
};

// While a worker holds its grabber's lock the window goes on serving everything else, and the
// messages of that grabber wait; once the lock is free they arrive, each with its own event, in
// the order posted.
TEST_F(PageWindowFixture, MessagesWaitForAHeldLockWithoutStoppingTheWindow) {
  m_grab.QueueStatus("one");
  m_grab.QueueStatus("two");
  {
    LockHolder holder(m_grab.m_csEvents);
    Post();
    Post();
    bool otherWorkRan = false;
    QTimer::singleShot(0, [&] { otherWorkRan = true; });
    ASSERT_TRUE(WaitUntil([&] { return otherWorkRan; }));
    Settle();
    EXPECT_EQ(Status(), "Ready.") << "an event was taken through a held lock";
  }
  ASSERT_TRUE(WaitUntil([&] { return Status() == "two"; }));
  GrabEvent left;
  EXPECT_FALSE(m_grab.TakeEvent(left)) << "an event was left: " << left.text;
}

// A worker's box opens only after the messages it posted before it. Another worker's lock,
// held (that worker preempted while queueing), holds up neither: the box opens with the lock
// still held, and that worker's messages follow in their order once it lets go.
TEST_F(PageWindowFixture, AWorkersBoxWaitsForItsOwnMessagesButNotForAnotherWorkersLock) {
  CWebGrab& other = g_aJobSlots[3];
  other.m_nSlot.store(3);
  other.m_hNotifyWnd.store(nullptr);
  std::string statusWhenTheBoxOpened;
  SetBoxObserver([&](QMessageBox* box) {
    statusWhenTheBoxOpened = Status();
    QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
  });
  other.QueueStatus("the other's first");
  other.QueueStatus("the other's second");
  LockHolder holder(other.m_csEvents);
  IDownloadPage* window = m_single.Window();
  // The other worker's two messages come first, then the caller's own.
  window->PostMessage(WM_GRAB_EVENT, reinterpret_cast<uintptr_t>(&other), 0);
  window->PostMessage(WM_GRAB_EVENT, reinterpret_cast<uintptr_t>(&other), 0);
  std::atomic<bool> answered{false};
  std::thread worker([&] {
    m_grab.QueueStatus("before the box");
    window->PostMessage(WM_GRAB_EVENT, reinterpret_cast<uintptr_t>(&m_grab), 0);
    window->MessageBox("after the message", "Tarnwick", MB_OK);
    answered = true;
  });
  bool finished = WaitUntil([&] { return answered.load(); });
  worker.join();
  ASSERT_TRUE(finished) << "the box waited for another worker's lock";
  EXPECT_EQ(statusWhenTheBoxOpened, "before the box");
  GrabEvent left;
  EXPECT_EQ(other.TryTakeEvent(left), CWebGrab::Take::kBusy);

  // Let go: both of the other's events are taken, in order (the row of slot 3 is not shown, so
  // what is left in its queue says how far the window got).
  holder.Release();
  ASSERT_TRUE(WaitUntil([&] {
    std::lock_guard<std::mutex> hold(other.m_csEvents);
    return other.m_events.empty();
  }));
  other.ClearEvents();
}

}  // namespace
}  // namespace tw::ui
