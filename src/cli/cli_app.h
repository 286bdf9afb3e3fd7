#pragma once
// tarnwick-cli at work: starts the jobs in order, at most --max-jobs at a time, shows what they
// report, answers their questions, and turns their outcomes into the exit status.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cli/job_page.h"
#include "cli/job_view.h"
#include "cli/options.h"
#include "core/job_params.h"
#include "jobs/job_line.h"

namespace tw::cli {

class CliApp : public BoxAnswerer {
 public:
  // `stop` becomes non-zero when the user asks the run to stop (a signal); `interactive` allows
  // questions on the terminal.
  CliApp(const CliOptions& options, std::vector<std::string> urls, JobView& view,
         const std::atomic<int>& stop, bool interactive);
  ~CliApp() override;  // lets the workers go
  CliApp(const CliApp&) = delete;
  CliApp& operator=(const CliApp&) = delete;

  // Runs every job to its end: kExitAllDone, kExitSomeFailed or kExitStopped.
  int Run();

  // Any thread; only reads the options.
  bool AnswerAtOnce(const JobEnd* end, uint32_t type, int& answer) const override;
  // Main thread only (the workers' calls reach it through the queue).
  int Answer(JobPage& page, const std::string& text, uint32_t type, const JobEnd* end) override;
  void RowAdded(JobPage& page, const std::string& name) override;
  // For boxes without an owner window (the tools' own messages); any thread.
  int AnswerOwnerless(const std::string& text, uint32_t type);

 private:
  class JobMessages;

  struct Job {
    std::unique_ptr<JobPage> page;
    std::string url;
    bool ended = false;
    JobOutcome outcome = JobOutcome::kFailed;
    std::string reason;  // why it failed or stopped: the engine's word, or the run's own
    FailureKind failure = FailureKind::kNone;
    std::vector<std::string> paths;
  };

  bool StartJob(size_t index);
  // What the worker runs for the job; any thread (reads what the run never changes).
  JobParams ParamsFor(size_t index) const;
  // Hands the job to an idle worker, starting one where none is idle; false when no thread
  // could be started and none is there to take it.
  bool HandToWorker(JobParams params, JobPage* page);
  void WorkerLoop();
  void StopWorkers();
  int AnswerQuestion(size_t job, const std::string& question);
  int AnswerOutcome(Job& job, const JobEnd& end);
  // Takes what the job's end record says that its end line gives.
  void NoteJobEnd(Job& job, const JobEnd& end);
  void ReportSavedFiles(Job& job, const JobEnd& end);
  void Handle(const PageMessage& message);
  void EndJob(size_t index, JobOutcome outcome);

  const CliOptions& m_options;
  JobView& m_view;
  const std::atomic<int>& m_stop;
  const bool m_interactive;
  const std::thread::id m_mainThread;
  int m_quality;
  std::string m_folder;
  MessageQueue m_queue;
  std::vector<Job> m_jobs;
  // The jobs in line, by number (index + 1); a started one counts until its worker is out of the
  // job table, so that the next one never finds every slot still taken. A worker that ends a job
  // takes the next one in line itself, so the main thread and the workers share it.
  std::mutex m_lineLock;
  JobLine m_line;  // guarded by m_lineLock
  // Jobs a worker took whose start the main thread has not printed yet; guarded by m_lineLock.
  size_t m_workerStarts = 0;
  // Main thread only: jobs started whose worker's leaving the main thread has not handled yet
  // (the run lasts until every one is in), and whether the closed window was announced.
  size_t m_inFlight = 0;
  bool m_waitAnnounced = false;

  // Workers kept from job to job: a run of many short jobs would otherwise pay a thread's start
  // and end (its stack mapped and unmapped, every other thread's TLB flushed) for each.
  struct Handed {
    JobParams params;
    JobPage* page;
  };
  std::mutex m_poolLock;
  std::condition_variable m_poolReady;
  std::deque<Handed> m_handed;  // guarded by m_poolLock, as are the two below
  size_t m_idleWorkers = 0;
  bool m_poolClosing = false;
  std::vector<std::thread> m_workers;  // main thread only
};

}  // namespace tw::cli
