#pragma once
// What tarnwick-cli prints. On a terminal every job has a live line with a progress bar below the
// messages that scroll above it; otherwise every status text and message is a plain line, and
// progress lines are printed only when their figure moves. All methods are thread-safe.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace tw::cli {

class TerminalView {
 public:
  // `jobs` lines, numbered from 1; job 0 stands for the program itself.
  TerminalView(FILE* out, bool live, size_t jobs);

  void Status(size_t job, const std::string& text);
  void Progress(size_t job, const std::string& text, int percent);
  // A line that stays: message-box texts, saved paths, notes.
  void Message(size_t job, const std::string& text);
  // The job's last word; a job that succeeded shows a full bar (its last progress events may have
  // been dropped when it ended).
  void Finished(size_t job, bool succeeded, const std::string& outcome);
  // Asks a Yes/No question on the terminal (stdin) and returns true for yes. Gives up with no
  // when `stop` becomes non-zero or the input ends.
  bool Ask(size_t job, const std::string& question, const std::atomic<int>& stop);
  // Redraws the live lines when they changed and the last drawing is not too recent.
  void Tick();
  // Draws the live lines a last time.
  void Close();

 private:
  struct Line {
    std::string text;
    int percent = -1;
    int printedPercent = -2;
    std::chrono::steady_clock::time_point printedAt{};
  };

  std::string Label(size_t job) const;
  std::string Render(const Line& line, size_t job, size_t width) const;
  void PrintLineLocked(size_t job, const std::string& text);
  void EraseBlockLocked();
  void DrawBlockLocked();

  FILE* m_out;
  const bool m_live;
  std::mutex m_lock;
  std::vector<Line> m_lines;  // index 0 unused
  bool m_drawn = false;
  bool m_dirty = false;
  std::chrono::steady_clock::time_point m_drawnAt{};
};

// Text from outside (titles, server errors) must not steer the terminal: control characters are
// shown as '?'.
std::string PrintableText(const std::string& text);

}  // namespace tw::cli
