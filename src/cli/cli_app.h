#pragma once
// tarnwick-cli at work: starts one worker per address, shows what they report, answers their
// questions, and turns their outcomes into the exit status.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "cli/job_page.h"
#include "cli/options.h"
#include "cli/terminal_view.h"

namespace tw::cli {

class CliApp : public BoxAnswerer {
 public:
  // `stop` becomes non-zero when the user presses Ctrl+C; `interactive` allows questions on the
  // terminal.
  CliApp(const CliOptions& options, TerminalView& view, const std::atomic<int>& stop,
         bool interactive);

  // Runs every job to its end; 0 when all succeeded, 1 otherwise.
  int Run();

  int Answer(JobPage& page, const std::string& text, uint32_t type) override;
  void RowAdded(JobPage& page, const std::string& name) override;
  // For boxes without an owner window (the tools' own messages).
  int AnswerOwnerless(const std::string& text, uint32_t type);

 private:
  class JobMessages;

  int AnswerQuestion(size_t job, const std::string& question);
  void ReportSavedFiles(JobPage& page);
  void Handle(const PageMessage& message);
  void StopAllJobs();

  const CliOptions& m_options;
  TerminalView& m_view;
  const std::atomic<int>& m_stop;
  const bool m_interactive;
  int m_quality;
  MessageQueue m_queue;
  std::vector<std::unique_ptr<JobPage>> m_pages;
  std::unique_ptr<std::atomic<bool>[]> m_succeeded;
  size_t m_finished = 0;
};

}  // namespace tw::cli
