#pragma once
// The run shown to people. Results and progress go to `out`, warnings and failure reasons to
// `err`. On a live terminal every running job has a line with a progress bar below the lines
// that scroll above it; in plain output (a pipe, a file, TERM=dumb) nothing but whole lines is
// written: one when a job starts, its status texts (not the "Read ..." updates), a progress line
// per 10 percent (or every few seconds when the length is unknown), and its end.

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "cli/job_view.h"
#include "cli/options.h"

namespace tw::cli {

class TerminalView : public JobView {
 public:
  TerminalView(FILE* out, FILE* err, bool live, Verbosity verbosity);

  void SetAddress(size_t job, const std::string& url) override;
  void SetTitle(size_t job, const std::string& title) override;
  void Show(const JobEvent& event) override;
  void End(const JobSummary& end) override;
  bool Ask(size_t job, const std::string& question, const std::atomic<int>& stop) override;
  void Tick() override;
  void Close() override;

 private:
  struct Line {
    std::string text;
    std::string title;     // the name the job saves under, once known
    bool figures = false;  // a download block came: bytes, total and speed hold
    uint64_t bytes = 0;
    uint64_t total = 0;  // 0 = unknown
    double speed = 0.0;  // KB/s
    int percent = -1;
    int printedPercent = -100;
    std::chrono::steady_clock::time_point printedAt{};
  };

  void ShowProgress(size_t job, const std::string& text, int percent);
  // A line that stays, on `out` or `err`; the live block is drawn again below it.
  void PrintLine(FILE* stream, size_t job, const std::string& text);
  std::string Label(size_t job) const;
  std::string Render(const Line& line, size_t job, size_t width) const;
  void EraseBlock();
  void DrawBlock();

  FILE* m_out;
  FILE* m_err;
  const bool m_live;
  const Verbosity m_verbosity;
  std::map<size_t, std::string> m_addresses;
  std::map<size_t, Line> m_running;  // the jobs started and not yet ended
  size_t m_drawnLines = 0;           // lines of the live block on the screen now
  bool m_dirty = false;
  std::chrono::steady_clock::time_point m_drawnAt{};
};

}  // namespace tw::cli
