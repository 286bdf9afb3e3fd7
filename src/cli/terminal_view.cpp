#include "cli/terminal_view.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tw::cli {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
constexpr auto kUnknownLengthInterval = std::chrono::seconds(1);
constexpr int kBarCells = 20;

size_t TerminalWidth(FILE* out) {
  winsize ws{};
  if (::ioctl(fileno(out), TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) return ws.ws_col;
  return 80;
}

// Cuts UTF-8 text to at most `columns` code points, never inside a sequence.
std::string FitColumns(const std::string& text, size_t columns) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (count == columns) return text.substr(0, i);
    ++count;
  }
  return text;
}

}  // namespace

std::string PrintableText(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = '?';
  }
  return out;
}

TerminalView::TerminalView(FILE* out, bool live, size_t jobs)
    : m_out(out), m_live(live), m_lines(jobs + 1) {}

std::string TerminalView::Label(size_t job) const {
  return job == 0 ? std::string("[tarnwick] ") : "[" + std::to_string(job) + "] ";
}

std::string TerminalView::Render(const Line& line, size_t job, size_t width) const {
  std::string text = Label(job);
  if (line.percent >= 0) {
    const int shown = line.percent > 100 ? 100 : line.percent;
    const int filled = shown * kBarCells / 100;
    text += '[';
    text.append(static_cast<size_t>(filled), '#');
    text.append(static_cast<size_t>(kBarCells - filled), ' ');
    char pct[16];
    std::snprintf(pct, sizeof(pct), "] %3d%% ", line.percent);
    text += pct;
  }
  text += line.text;
  // One column short of the width, so no line wraps and the cursor arithmetic holds.
  return FitColumns(text, width > 1 ? width - 1 : width);
}

void TerminalView::PrintLineLocked(size_t job, const std::string& text) {
  std::fprintf(m_out, "%s%s\n", Label(job).c_str(), PrintableText(text).c_str());
}

void TerminalView::EraseBlockLocked() {
  if (!m_drawn) return;
  std::fprintf(m_out, "\x1b[%zuA\r\x1b[J", m_lines.size() - 1);
  m_drawn = false;
}

void TerminalView::DrawBlockLocked() {
  const size_t width = TerminalWidth(m_out);
  if (m_drawn) std::fprintf(m_out, "\x1b[%zuA", m_lines.size() - 1);
  for (size_t job = 1; job < m_lines.size(); ++job) {
    std::fprintf(m_out, "\r\x1b[2K%s\n", Render(m_lines[job], job, width).c_str());
  }
  std::fflush(m_out);
  m_drawn = true;
  m_dirty = false;
  m_drawnAt = Clock::now();
}

void TerminalView::Status(size_t job, const std::string& text) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (job >= m_lines.size()) return;
  Line& line = m_lines[job];
  line.text = PrintableText(text);
  if (m_live) {
    m_dirty = true;
    return;
  }
  PrintLineLocked(job, text);
  std::fflush(m_out);
}

void TerminalView::Progress(size_t job, const std::string& text, int percent) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (job >= m_lines.size()) return;
  Line& line = m_lines[job];
  line.text = PrintableText(text);
  line.percent = percent;
  if (m_live) {
    m_dirty = true;
    return;
  }
  const auto now = Clock::now();
  const bool moved = percent >= 0 ? percent != line.printedPercent
                                  : now - line.printedAt >= kUnknownLengthInterval;
  if (!moved) return;
  line.printedPercent = percent;
  line.printedAt = now;
  PrintLineLocked(job, text);
  std::fflush(m_out);
}

void TerminalView::Message(size_t job, const std::string& text) {
  std::lock_guard<std::mutex> guard(m_lock);
  EraseBlockLocked();
  PrintLineLocked(job, text);
  if (m_live) {
    DrawBlockLocked();
  } else {
    std::fflush(m_out);
  }
}

void TerminalView::Finished(size_t job, bool succeeded, const std::string& outcome) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (job >= m_lines.size()) return;
  m_lines[job].text = outcome;
  if (succeeded && m_lines[job].percent >= 0) m_lines[job].percent = 100;
  if (m_live) {
    m_dirty = true;
  } else {
    PrintLineLocked(job, outcome);
    std::fflush(m_out);
  }
}

bool TerminalView::Ask(size_t job, const std::string& question, const std::atomic<int>& stop) {
  std::lock_guard<std::mutex> guard(m_lock);
  EraseBlockLocked();
  std::fprintf(m_out, "%s%s [y/N] ", Label(job).c_str(), PrintableText(question).c_str());
  std::fflush(m_out);

  std::string answer;
  bool ended = false;
  while (!ended && stop.load() == 0) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    int ready = ::poll(&in, 1, 200);
    if (ready <= 0) continue;
    char c = 0;
    ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n <= 0 || c == '\n') {
      ended = true;
    } else {
      answer.push_back(c);
    }
  }
  const bool yes = stop.load() == 0 && (answer == "y" || answer == "Y" || answer == "yes" ||
                                        answer == "Yes" || answer == "YES");
  if (!ended) std::fputc('\n', m_out);
  if (m_live) {
    DrawBlockLocked();
  } else {
    std::fflush(m_out);
  }
  return yes;
}

void TerminalView::Tick() {
  std::lock_guard<std::mutex> guard(m_lock);
  if (!m_live || !m_dirty) return;
  if (m_drawn && Clock::now() - m_drawnAt < kRedrawInterval) return;
  DrawBlockLocked();
}

void TerminalView::Close() {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_live) DrawBlockLocked();
  std::fflush(m_out);
}

}  // namespace tw::cli
