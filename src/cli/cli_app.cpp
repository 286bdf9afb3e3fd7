#include "cli/cli_app.h"

#include <system_error>

#include "cli/cli_translate.h"
#include "core/settings.h"
#include "jobs/audio.h"
#include "jobs/job_control.h"
#include "jobs/naming.h"
#include "net/page_messages.h"
#include "net/web_grab.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "platform/window.h"

namespace tw::cli {

CliApp::CliApp(const CliOptions& options, std::vector<std::string> urls, JobView& view,
               const std::atomic<int>& stop, bool interactive)
    : m_options(options),
      m_view(view),
      m_stop(stop),
      m_interactive(interactive),
      m_mainThread(std::this_thread::get_id()),
      m_folder(g_appSettings.GetSavedDir()) {
  m_quality = options.quality >= 0 ? options.quality : (g_appSettings.m_nType.load() == 1 ? 6 : 1);
  m_jobs.resize(urls.size());
  for (size_t i = 0; i < urls.size(); ++i) {
    m_jobs[i].url = std::move(urls[i]);
    m_jobs[i].page = std::make_unique<JobPage>(i + 1, m_quality, m_queue, *this);
    // Lines and JSON end up in logs, terminals and scripts' output: the password stays out.
    m_view.SetAddress(i + 1, MaskedAddress(m_jobs[i].url));
  }
}

// Prompts only when the options fix no answer (0) and the run is interactive. Otherwise the
// question is shown with the answer taken: Yes for IDYES, No for anything else, including 0 in a
// run that is not interactive.
int CliApp::AnswerQuestion(size_t job, const std::string& question) {
  if (m_options.answer == 0 && m_interactive) {
    return m_view.Ask(job, question, m_stop) ? IDYES : IDNO;
  }
  const bool yes = m_options.answer == IDYES;
  JobEvent event;
  event.job = job;
  event.kind = JobEvent::Kind::kQuestion;
  event.text = question;
  event.yes = yes;
  m_view.Show(event);
  return yes ? IDYES : IDNO;
}

bool CliApp::AnswerAtOnce(const JobEnd* end, uint32_t type, int& answer) const {
  // The same answers Answer gives; only a question for the terminal needs the main thread.
  if (end != nullptr) {
    answer = end->outcome == JobOutcome::kDone ? IDNO : IDOK;
    return true;
  }
  if (!IsYesNo(type)) {
    answer = IDOK;
    return true;
  }
  if (m_options.answer == 0 && m_interactive) return false;
  answer = m_options.answer == IDYES ? IDYES : IDNO;
  return true;
}

int CliApp::Answer(JobPage& page, const std::string& text, uint32_t type, const JobEnd* end) {
  const size_t number = page.number();
  if (end != nullptr) {
    NoteJobEnd(m_jobs[number - 1], *end);
    return AnswerOutcome(m_jobs[number - 1], *end);
  }
  if (!IsYesNo(type)) {
    m_view.Show(JobEvent{number, JobEvent::Kind::kMessage, text});
    return IDOK;
  }
  return AnswerQuestion(number, text);
}

void CliApp::NoteJobEnd(Job& job, const JobEnd& end) {
  job.failure = end.failure;
  if (end.outcome == JobOutcome::kFailed || end.outcome == JobOutcome::kNotRun)
    job.reason = end.reason;
}

// The box that tells how the job ended. The engine said which it is just before it.
int CliApp::AnswerOutcome(Job& job, const JobEnd& end) {
  const size_t number = job.page->number();
  switch (end.outcome) {
    case JobOutcome::kDone: {
      // A terminal program never opens a file manager; it says where the result is instead.
      JobEvent event;
      event.job = number;
      event.kind = JobEvent::Kind::kQuestion;
      event.text = end.text;
      event.doneQuestion = true;
      m_view.Show(event);
      ReportSavedFiles(job, end);
      return IDNO;
    }
    case JobOutcome::kStopped:
      job.reason = end.text;
      m_view.Show(JobEvent{number, JobEvent::Kind::kMessage, end.text});
      return IDOK;
    default:
      // The job's end line says it, with the engine's reason (read when the job is finished).
      return IDOK;
  }
}

int CliApp::AnswerOwnerless(const std::string& text, uint32_t type) {
  const auto answer = [&] {
    if (!IsYesNo(type)) {
      m_view.Show(JobEvent{0, JobEvent::Kind::kMessage, text});
      return IDOK;
    }
    return AnswerQuestion(0, text);
  };
  if (std::this_thread::get_id() == m_mainThread) return answer();
  // The lambda writes result by reference, so CallOnMain has to finish with it before this
  // returns. No stands if the call is never run.
  int result = IDNO;
  m_queue.CallOnMain(nullptr, [&] { result = answer(); });
  return result;
}

void CliApp::RowAdded(JobPage& page, const std::string& name) {
  m_view.SetTitle(page.number(), name);
  m_view.Show(JobEvent{page.number(), JobEvent::Kind::kStatus,
                       StrFormat(Tc("Saving as %s"), Isolated(name).c_str())});
}

void CliApp::ReportSavedFiles(Job& job, const JobEnd& end) {
  const size_t number = job.page->number();
  const std::string name = job.page->RowName();
  const auto saved = [&](const std::string& path) {
    job.paths.push_back(path);
    m_view.Show(JobEvent{number, JobEvent::Kind::kSaved, path});
  };
  if (name.empty()) {
    // The downloader tool names its file itself, and the files it wrote are the job's paths.
    m_view.Show(JobEvent{number, JobEvent::Kind::kStatus,
                         StrFormat(Tc("Saved in %s"), Isolated(m_folder).c_str())});
    for (const std::string& path : end.paths) saved(path);
    return;
  }
  const std::string video = PathInFolder(m_folder, name);
  if (g_appSettings.m_nType.load() == 1) {
    saved(video);
    return;
  }
  const size_t dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  saved(PathInFolder(m_folder, stem + AudioFormatFor(job.page->GetQualitySelection()).extension));
  if (g_appSettings.m_nDelVideoCheck.load() != 0) saved(video);
}

// Turns one job's page messages into events for the view.
class CliApp::JobMessages : public IPageMessageSink {
 public:
  JobMessages(CliApp& app, size_t index) : m_app(app), m_index(index) {}

  void OnGrabEvent(CWebGrab& grabber) override {
    GrabEvent taken;
    if (grabber.TakeEvent(taken)) Show(std::move(taken));
  }

  void Show(GrabEvent&& taken) {
    JobEvent event;
    event.job = m_index + 1;
    event.kind = taken.kind == 1  ? JobEvent::Kind::kProgress
                 : taken.pageRead ? JobEvent::Kind::kPageRead
                                  : JobEvent::Kind::kStatus;
    event.text = std::move(taken.text);
    event.percent = taken.percent;
    event.bytes = taken.bytes;
    event.speed = taken.speed;
    event.total = taken.total;
    m_app.m_view.Show(event);
  }

  void OnJobProgress(int percent) override {
    JobEvent event;
    event.job = m_index + 1;
    event.kind = JobEvent::Kind::kToolProgress;
    event.percent = percent;
    m_app.m_view.Show(event);
  }

  // The worker let go of its slot. Its end record came before: at its outcome box, or, for a job
  // that got no slot and so had no box, it waits on the page.
  void OnJobFinished(int32_t, JobOutcome outcome) override {
    Job& job = m_app.m_jobs[m_index];
    JobEnd end;
    if (job.page->TakeJobEnd(end)) m_app.NoteJobEnd(job, end);
    m_app.EndJob(m_index, outcome);
  }

 private:
  CliApp& m_app;
  const size_t m_index;
};

void CliApp::EndJob(size_t index, JobOutcome outcome) {
  Job& job = m_jobs[index];
  if (job.ended) return;
  job.ended = true;
  job.outcome = outcome == JobOutcome::kNotRun ? JobOutcome::kFailed : outcome;
  JobSummary end;
  end.job = index + 1;
  end.outcome = job.outcome;
  end.failure = job.outcome == JobOutcome::kDone ? FailureKind::kNone : job.failure;
  end.folder = m_folder;
  if (job.outcome == JobOutcome::kDone) {
    end.paths = job.paths;
  } else {
    end.reason = job.reason;
  }
  m_view.End(end);
}

void CliApp::Handle(const PageMessage& message) {
  switch (message.type) {
    case PageMessage::Type::kCall: MessageQueue::Run(*message.call); return;
    case PageMessage::Type::kWorkerLeft: {
      // The worker is out of the line already; its job's end comes with its leaving.
      if (message.msg == WM_JOB_FINISHED) {
        JobMessages sink(*this, message.page->number() - 1);
        DispatchPageMessage(PostedMessage{message.msg, message.wParam, message.lParam}, sink);
      }
      --m_inFlight;
      if (message.started != 0) {
        {
          std::lock_guard<std::mutex> line(m_lineLock);
          --m_workerStarts;
        }
        ++m_inFlight;
        m_waitAnnounced = false;
        const size_t index = message.started - 1;
        m_view.Show(JobEvent{index + 1, JobEvent::Kind::kStart, MaskedAddress(m_jobs[index].url)});
      }
      return;
    }
    case PageMessage::Type::kBox:
      Answer(*message.page, message.name, message.boxType, message.end ? &*message.end : nullptr);
      return;
    case PageMessage::Type::kPosted: {
      JobMessages sink(*this, message.page->number() - 1);
      DispatchPageMessage(PostedMessage{message.msg, message.wParam, message.lParam}, sink);
      return;
    }
    case PageMessage::Type::kRowAdded: RowAdded(*message.page, message.name); return;
    case PageMessage::Type::kGrabBatch: {
      JobMessages sink(*this, message.page->number() - 1);
      for (GrabEvent& event : message.page->TakeBatch(message.batch)) sink.Show(std::move(event));
      return;
    }
  }
}

JobParams CliApp::ParamsFor(size_t index) const {
  JobParams params;
  params.m_strUrl = m_jobs[index].url;
  params.m_nQuality = m_quality;
  params.m_nStartQuality = m_quality;
  if (m_options.format.set) params.m_strFormat = m_options.format.value;
  if (m_options.playlistItems.set) params.m_strPlaylistItems = m_options.playlistItems.value;
  params.m_sections.spans = m_options.sections;
  if (m_options.chapters.set) params.m_sections.chapters = m_options.chapters.value;
  params.m_sections.exactCuts = m_options.exactCuts;
  params.m_hPageWnd = m_jobs[index].page.get();
  params.m_pEndListener = m_jobs[index].page.get();
  return params;
}

bool CliApp::StartJob(size_t index) {
  m_view.Show(JobEvent{index + 1, JobEvent::Kind::kStart, MaskedAddress(m_jobs[index].url)});
  if (!HandToWorker(ParamsFor(index), m_jobs[index].page.get())) {
    m_jobs[index].reason = Tc("The job could not be started.");
    m_jobs[index].failure = FailureKind::kOther;
    {
      std::lock_guard<std::mutex> line(m_lineLock);
      m_line.Ended(static_cast<int64_t>(index + 1));
    }
    EndJob(index, JobOutcome::kFailed);
    return false;
  }
  ++m_inFlight;
  return true;
}

CliApp::~CliApp() { StopWorkers(); }

bool CliApp::HandToWorker(JobParams params, JobPage* page) {
  std::unique_lock<std::mutex> hold(m_poolLock);
  m_handed.push_back(Handed{std::move(params), page});
  // Each idle worker takes one handed job; only jobs beyond them need a thread of their own.
  if (m_handed.size() > m_idleWorkers) {
    try {
      m_workers.emplace_back([this] { WorkerLoop(); });
    } catch (const std::system_error&) {
      // The workers there are take it in turn; with none, nobody would.
      if (m_workers.empty()) {
        m_handed.pop_back();
        return false;
      }
    }
  }
  m_poolReady.notify_one();
  return true;
}

void CliApp::WorkerLoop() {
  std::unique_lock<std::mutex> hold(m_poolLock);
  for (;;) {
    ++m_idleWorkers;
    m_poolReady.wait(hold, [this] { return m_poolClosing || !m_handed.empty(); });
    --m_idleWorkers;
    if (m_handed.empty()) return;  // closing, and nothing left to run
    Handed job = std::move(m_handed.front());
    m_handed.pop_front();
    hold.unlock();
    for (;;) {
      RunJob(job.params);
      // The worker leaves the job table only after its last message; the next job may start
      // only then, or it could find every slot still taken. It takes that job itself, in the
      // line's order and within the limit, rather than wait for the main thread to hand it over.
      PageMessage left;
      left.type = PageMessage::Type::kWorkerLeft;
      left.page = job.page;
      job.page->TakeFinished(left);
      int64_t next = 0;
      {
        std::lock_guard<std::mutex> line(m_lineLock);
        m_line.Ended(static_cast<int64_t>(job.page->number()));
        if (m_stop.load() != 0 || m_line.TakeNext(m_options.maxJobs, next) != JobLine::Next::kStart)
          next = 0;
        if (next != 0) {
          job = Handed{ParamsFor(static_cast<size_t>(next - 1)),
                       m_jobs[static_cast<size_t>(next - 1)].page.get()};
          ++m_workerStarts;
        }
        left.started = static_cast<size_t>(next);
        // Queued under the line's lock: the start lines are printed in the order the jobs were
        // taken from the line, whichever worker took them. The last push of a run may let the
        // main thread end it; the workers are joined before the queue and this lock go.
        m_queue.Push(std::move(left));
      }
      if (next == 0) break;
    }
    hold.lock();
  }
}

void CliApp::StopWorkers() {
  {
    std::lock_guard<std::mutex> hold(m_poolLock);
    m_poolClosing = true;
  }
  m_poolReady.notify_all();
  for (std::thread& worker : m_workers) worker.join();
  m_workers.clear();
}

int CliApp::Run() {
  {
    std::lock_guard<std::mutex> line(m_lineLock);
    for (size_t i = 0; i < m_jobs.size(); ++i) m_line.Wait(static_cast<int64_t>(i + 1));
    if (m_options.schedule) m_line.SetSchedule(Schedule({m_options.scheduleWindow}), SystemClock());
  }
  const auto waiting = [this] {
    std::lock_guard<std::mutex> line(m_lineLock);
    return m_line.WaitingCount();
  };
  bool stopAnnounced = false;
  m_waitAnnounced = false;  // said once per closed window
  while (m_inFlight > 0 || (waiting() > 0 && m_stop.load() == 0)) {
    // Every slot still held, or the schedule's window closed: the loop's next turn asks again.
    JobLine::Next taken = JobLine::Next::kNothing;
    while (m_stop.load() == 0) {
      int64_t next = 0;
      {
        std::lock_guard<std::mutex> line(m_lineLock);
        // A job a worker took is not yet printed as started: a job taken now would be printed
        // before it, out of the line's order. The main thread takes the next job after it has
        // printed that one.
        taken =
            m_workerStarts > 0 ? JobLine::Next::kNothing : m_line.TakeNext(m_options.maxJobs, next);
      }
      if (taken != JobLine::Next::kStart) break;
      StartJob(static_cast<size_t>(next - 1));
      m_waitAnnounced = false;
    }
    if (taken == JobLine::Next::kScheduled && !m_waitAnnounced) {
      LocalTime at;
      bool opens = false;
      {
        std::lock_guard<std::mutex> line(m_lineLock);
        opens = m_line.GetSchedule().NextStart(SystemClock().Now(), at);
      }
      if (opens) {
        m_view.Show(JobEvent{0, JobEvent::Kind::kMessage,
                             StrFormat(Tc("Waiting for the schedule: the next jobs start at %s."),
                                       ClockText(at.minute).c_str())});
      }
      m_waitAnnounced = true;
    }
    for (const PageMessage& message : m_queue.TakeAll(std::chrono::milliseconds(100))) {
      Handle(message);
    }
    if (m_stop.load() != 0) {
      // Every slot of this process belongs to one of its jobs. Repeated on every turn of the
      // loop: a worker clears its slot's flag when it starts, and its tool run clears the tool's.
      StopEveryJob();
      if (!stopAnnounced) {
        m_view.Show(JobEvent{0, JobEvent::Kind::kMessage, Tc("Stopping every job...")});
        stopAnnounced = true;
      }
    }
    m_view.Tick();
  }
  // The jobs a stop came before.
  for (size_t i = 0; i < m_jobs.size(); ++i) {
    bool stillWaiting = false;
    {
      std::lock_guard<std::mutex> line(m_lineLock);
      stillWaiting = m_line.IsWaiting(static_cast<int64_t>(i + 1));
    }
    if (!stillWaiting) continue;
    m_jobs[i].reason = Tc("The run was stopped before this job started.");
    m_jobs[i].failure = FailureKind::kStopped;
    EndJob(i, JobOutcome::kStopped);
  }
  m_view.Close();

  if (m_stop.load() != 0) return kExitStopped;
  for (const Job& job : m_jobs) {
    if (job.outcome != JobOutcome::kDone) return kExitSomeFailed;
  }
  return kExitAllDone;
}

}  // namespace tw::cli
