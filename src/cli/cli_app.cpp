#include "cli/cli_app.h"

#include <thread>

#include "core/job_texts.h"
#include "core/settings.h"
#include "jobs/audio.h"
#include "core/job_table.h"
#include "jobs/download_worker.h"
#include "jobs/naming.h"
#include "net/page_messages.h"
#include "net/web_grab.h"
#include "platform/window.h"
#include "core/tool_flags.h"

namespace tw::cli {

CliApp::CliApp(const CliOptions& options, TerminalView& view, const std::atomic<int>& stop,
               bool interactive)
    : m_options(options),
      m_view(view),
      m_stop(stop),
      m_interactive(interactive),
      m_succeeded(new std::atomic<bool>[options.urls.size()]) {
  m_quality = options.quality >= 0 ? options.quality : (g_appSettings.m_nType.load() == 1 ? 6 : 1);
  for (size_t i = 0; i < options.urls.size(); ++i) {
    m_succeeded[i].store(false);
    m_pages.push_back(std::make_unique<JobPage>(i + 1, m_quality, m_queue, *this));
  }
}

int CliApp::AnswerQuestion(size_t job, const std::string& question) {
  if (m_options.answer == 0 && m_interactive) {
    return m_view.Ask(job, question, m_stop) ? IDYES : IDNO;
  }
  const int answer = m_options.answer == IDYES ? IDYES : IDNO;
  m_view.Message(job, question + (answer == IDYES ? " -> yes" : " -> no"));
  return answer;
}

int CliApp::Answer(JobPage& page, const std::string& text, uint32_t type) {
  const size_t job = page.number();
  if (!IsYesNo(type)) {
    m_view.Message(job, text);
    return IDOK;
  }
  if (text == kJobSucceededQuestion) {
    // A terminal program never opens a file manager; it says where the result is instead.
    m_view.Message(job, text + " -> no");
    ReportSavedFiles(page);
    return IDNO;
  }
  return AnswerQuestion(job, text);
}

int CliApp::AnswerOwnerless(const std::string& text, uint32_t type) {
  if (!IsYesNo(type)) {
    m_view.Message(0, text);
    return IDOK;
  }
  return AnswerQuestion(0, text);
}

void CliApp::RowAdded(JobPage& page, const std::string& name) {
  m_view.Message(page.number(), "Saving as " + name);
}

void CliApp::ReportSavedFiles(JobPage& page) {
  const std::string folder = g_appSettings.GetSavedDir();
  const std::string name = page.RowName();
  if (name.empty()) {
    // The downloader tool names its file itself.
    m_view.Message(page.number(), "Saved in " + folder);
    return;
  }
  const std::string video = PathInFolder(folder, name);
  if (g_appSettings.m_nType.load() == 1) {
    m_view.Message(page.number(), "Saved " + video);
    return;
  }
  const size_t dot = name.find_last_of('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const char* extension = AudioFormatFor(page.GetQualitySelection()).extension;
  m_view.Message(page.number(), "Saved " + PathInFolder(folder, stem + extension));
  if (g_appSettings.m_nDelVideoCheck.load() != 0) m_view.Message(page.number(), "Kept " + video);
}

// Turns one job's page messages into lines on the terminal.
class CliApp::JobMessages : public IPageMessageSink {
 public:
  JobMessages(CliApp& app, size_t job) : m_app(app), m_job(job) {}

  void OnGrabEvent(CWebGrab& grabber) override {
    GrabEvent event;
    if (!grabber.TakeEvent(event)) return;
    if (event.kind == 1) {
      m_app.m_view.Progress(m_job, event.text, event.percent);
    } else {
      m_app.m_view.Status(m_job, event.text);
    }
  }

  void OnJobProgress(int percent) override {
    m_app.m_view.Progress(m_job, ToolProgressText(percent), percent);
  }

  void OnJobFinished(int32_t, JobOutcome outcome) override {
    ++m_app.m_finished;
    if (outcome == JobOutcome::kNotRun) {
      m_app.m_view.Message(m_job, "No free job slot: the job did not run.");
    }
    const bool ok = outcome == JobOutcome::kDone;
    m_app.m_succeeded[m_job - 1].store(ok);
    m_app.m_view.Finished(m_job, ok,
                          ok ? "Done." : (outcome == JobOutcome::kStopped ? "Stopped." : "Failed."));
  }

 private:
  CliApp& m_app;
  const size_t m_job;
};

void CliApp::Handle(const PageMessage& message) {
  JobMessages sink(*this, message.page->number());
  DispatchPageMessage(PostedMessage{message.msg, message.wParam, message.lParam}, sink);
}

void CliApp::StopAllJobs() {
  // Every slot of this process belongs to one of its jobs. Repeated on every turn of the loop:
  // a worker clears its slot's flag when it starts, and its tool run clears the tool flag.
  CancelAllJobs();
  g_bToolCancel.store(1);
}

int CliApp::Run() {
  size_t started = 0;
  for (size_t i = 0; i < m_pages.size(); ++i) {
    JobParams params;
    params.m_strUrl = m_options.urls[i];
    params.m_nQuality = m_quality;
    params.m_nStartQuality = m_quality;
    params.m_hPageWnd = m_pages[i].get();
    if (StartDownloadWorker(params)) {
      ++started;
      m_view.Status(i + 1, "Starting Analysis. Please wait..");
    } else {
      m_view.Finished(i + 1, false, "Failed: the job could not be started.");
    }
  }

  bool stopAnnounced = false;
  while (m_finished < started) {
    for (const PageMessage& message : m_queue.TakeAll(std::chrono::milliseconds(100))) {
      Handle(message);
    }
    if (m_stop.load() != 0) {
      StopAllJobs();
      if (!stopAnnounced) {
        m_view.Message(0, "Stopping every job...");
        stopAnnounced = true;
      }
    }
    m_view.Tick();
  }
  // The workers post their end before they leave the job table; let them leave before exiting.
  for (int i = 0; i < 500 && g_nActiveJobs.load() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  m_view.Close();

  for (size_t i = 0; i < m_pages.size(); ++i) {
    if (!m_succeeded[i].load()) return 1;
  }
  return 0;
}

}  // namespace tw::cli
