#pragma once
// Each job of tarnwick-cli gets a page of its own: the window its worker posts to and asks its
// questions of, with its own quality selection. Everything a worker hands to the main thread,
// posted messages and blocking calls alike, goes through one queue in the order it was made, so
// every event a job queued before a box is shown before that box.
//
// A download announces one grabber event per block, thousands a second per job. The announcements
// of one job are counted on its page instead of queued one by one: the first opens a batch, which
// is queued, and the ones after it join that batch until the main thread takes it or the page
// queues anything else. The events themselves wait in the grabber's queue in their order, so the
// main thread still takes each one, and nothing the job posted later is seen before them.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "core/job_end.h"
#include "net/download_page.h"

namespace tw::cli {

class JobPage;

// A worker waiting until the main thread has run `work` for it.
struct MainThreadCall {
  std::function<void()> work;
  std::mutex lock;
  std::condition_variable ran;
  bool done = false;
};

// Announcements of one grabber's events, counted while the batch is open.
struct GrabBatch {
  uintptr_t grabber = 0;  // the wParam of WM_GRAB_EVENT
  size_t count = 0;       // guarded by the page's lock
};

struct PageMessage {
  enum class Type { kPosted, kCall, kWorkerLeft, kGrabBatch, kRowAdded };
  Type type = Type::kPosted;
  JobPage* page = nullptr;  // null for the calls of the tools' ownerless boxes
  uint32_t msg = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  MainThreadCall* call = nullptr;  // kCall
  GrabBatch* batch = nullptr;      // kGrabBatch; the taker owns it (JobPage::TakeBatch)
  std::string name;                // kRowAdded: the row's name
};

class MessageQueue {
 public:
  // How long the first message of a batch waits for others to join it.
  static constexpr std::chrono::milliseconds kGatherTime{1};

  MessageQueue() = default;
  ~MessageQueue();  // frees the batches nobody took
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

  void Push(const PageMessage& message);
  // Queues `work` behind everything queued before it and waits until the main thread ran it.
  void CallOnMain(JobPage* page, std::function<void()> work);
  // Waits up to `timeout` for messages and takes all there are (possibly none); once there is
  // one, takes them kGatherTime later, or as soon as a call or a worker's leaving is queued.
  std::deque<PageMessage> TakeAll(std::chrono::milliseconds timeout);
  // The main thread's side of a kCall: runs it and lets its worker go on.
  static void Run(MainThreadCall& call);

 private:
  std::mutex m_lock;
  std::condition_variable m_ready;
  std::deque<PageMessage> m_messages;
  bool m_urgent = false;  // a kCall or kWorkerLeft is queued
};

// Answers the boxes of the jobs on the main thread; implemented by the CLI's application object.
class BoxAnswerer {
 public:
  virtual ~BoxAnswerer() = default;
  virtual int Answer(JobPage& page, const std::string& text, uint32_t type) = 0;
  virtual void RowAdded(JobPage& page, const std::string& name) = 0;
};

// The page is also the job's end listener: the engine tells it how the job ended just before
// the box that says so, and the answerer learns from it which box that is.
class JobPage : public IDownloadPage, public IJobEndListener {
 public:
  JobPage(size_t number, int quality, MessageQueue& queue, BoxAnswerer& answerer)
      : m_number(number), m_selection(quality), m_queue(queue), m_answerer(answerer) {}

  void PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
  int MessageBox(const std::string& text, const std::string& caption, uint32_t type) override;
  int GetQualitySelection() override;
  void SetQualitySelection(int index) override;
  void EnableStartButton(bool) override {}
  void AddJobRow(const std::string& name, int slot) override;
  void JobEnded(const JobEnd& end) override;

  size_t number() const { return m_number; }
  // While a box of this page is answered: true, with how the job ended, when the box is the one
  // that tells the outcome; once per job end.
  bool TakeJobEnd(JobEnd& end);
  std::string RowName();
  // The main thread's side of a kGrabBatch message: how many WM_GRAB_EVENT messages it stands
  // for; frees the batch.
  size_t TakeBatch(GrabBatch* batch);

 private:
  // Anything but a grabber's announcement is about to be queued: announcements after it must
  // come after it, so they go to a batch of their own.
  void CloseBatch();

  const size_t m_number;  // 1-based, in the order of the addresses
  std::mutex m_lock;
  int m_selection;
  std::string m_rowName;
  std::optional<JobEnd> m_end;  // told, and its box not yet answered
  std::mutex m_batchLock;
  GrabBatch* m_openBatch = nullptr;  // queued and still taking announcements
  MessageQueue& m_queue;
  BoxAnswerer& m_answerer;
};

}  // namespace tw::cli
