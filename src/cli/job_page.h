#pragma once
// Each job of tarnwick-cli gets a page of its own: the window its worker posts to and asks its
// questions of, with its own quality selection. Everything a worker hands to the main thread,
// posted messages and blocking calls alike, goes through one queue in the order it was made, so
// every event a job queued before a box is shown before that box.
//
// A download announces one grabber event per block, thousands a second per job. The page takes
// each announced event from the grabber at once, on the worker's thread, into a batch instead
// of queueing the announcements one by one: the first opens a batch, which is queued, and the
// ones after it join that batch until the main thread takes it or the page queues anything
// else, so nothing the job posted later is seen before them. Taken at once, the events are the
// job's even when the worker goes on without waiting for the main thread (its boxes answered on
// its own thread) and the grabber's slot serves the next job before the main thread looks.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/job_end.h"
#include "net/download_page.h"
#include "net/web_grab.h"

namespace tw::cli {

class JobPage;

// A worker waiting until the main thread has run `work` for it.
struct MainThreadCall {
  std::function<void()> work;
  std::mutex lock;
  std::condition_variable ran;
  bool done = false;
};

// One grabber's announced events, in their order, gathered while the batch is open.
struct GrabBatch {
  uintptr_t grabber = 0;          // the wParam of WM_GRAB_EVENT
  std::vector<GrabEvent> events;  // guarded by the page's lock
};

struct PageMessage {
  enum class Type { kPosted, kCall, kWorkerLeft, kGrabBatch, kRowAdded, kBox };
  Type type = Type::kPosted;
  JobPage* page = nullptr;  // null for the calls of the tools' ownerless boxes
  uint32_t msg = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  MainThreadCall* call = nullptr;  // kCall
  GrabBatch* batch = nullptr;      // kGrabBatch; the taker owns it (JobPage::TakeBatch)
  std::string name;                // kRowAdded: the row's name; kBox: the box's text
  uint32_t boxType = 0;            // kBox
  std::optional<JobEnd> end;       // kBox: how the job ended, when the box is the one that tells
  // kWorkerLeft: the job the worker took next itself (1-based; 0 for none); `msg`, `wParam` and
  // `lParam` carry the job's WM_JOB_FINISHED when it posted one.
  size_t started = 0;
};

class MessageQueue {
 public:
  // How long the first message of a batch waits for others to join it.
  static constexpr std::chrono::milliseconds kGatherTime{1};

  MessageQueue() = default;
  ~MessageQueue();  // frees the batches nobody took
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

  void Push(PageMessage message);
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

// Answers the boxes of the jobs; implemented by the CLI's application object.
class BoxAnswerer {
 public:
  virtual ~BoxAnswerer() = default;
  // The worker's thread: true, with the answer, when nobody needs to be asked (the answer is
  // the run's own, or the box only tells). The box is then only shown, on the main thread, in
  // its place among the job's messages (Answer, its answer unused); the worker goes on at once.
  virtual bool AnswerAtOnce(const JobEnd* end, uint32_t type, int& answer) const = 0;
  // The main thread: shows the box and answers it. `end` is how the job ended when the box is
  // the one that tells it.
  virtual int Answer(JobPage& page, const std::string& text, uint32_t type, const JobEnd* end) = 0;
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
  // How the job ended, once per job end; a box takes it when it is the one that tells the
  // outcome, the job's WM_JOB_FINISHED otherwise (a job that got no slot has no box).
  bool TakeJobEnd(JobEnd& end);
  // The worker's side, once the job is over: the WM_JOB_FINISHED it posted, kept back so that it
  // goes to the main thread with the worker's leaving, in one message.
  bool TakeFinished(PageMessage& left);
  std::string RowName();
  // The main thread's side of a kGrabBatch message: the events it gathered; frees the batch.
  std::vector<GrabEvent> TakeBatch(GrabBatch* batch);

 private:
  // Anything but a grabber's announcement is about to be queued: announcements after it must
  // come after it, so they go to a batch of their own.
  void CloseBatch();

  const size_t m_number;  // 1-based, in the order of the addresses
  std::mutex m_lock;
  int m_selection;
  std::string m_rowName;
  std::optional<JobEnd> m_end;  // told, and its box not yet answered
  bool m_finished = false;      // the job posted WM_JOB_FINISHED; kept until its worker leaves
  uintptr_t m_finishedWParam = 0;
  intptr_t m_finishedLParam = 0;
  std::mutex m_batchLock;
  GrabBatch* m_openBatch = nullptr;  // queued and still taking announcements
  MessageQueue& m_queue;
  BoxAnswerer& m_answerer;
};

}  // namespace tw::cli
