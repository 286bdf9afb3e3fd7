#include "cli/terminal_view.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "cli/cli_translate.h"
#include "cli/printable.h"
#include "core/job_texts.h"
#include "platform/text.h"
#include "platform/translate.h"

namespace tw::cli {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
// Plain output: how often a transfer of unknown length reports, and how far a known one must
// move before it does.
constexpr auto kUnknownLengthInterval = std::chrono::seconds(5);
constexpr auto kVerboseUnknownLengthInterval = std::chrono::seconds(1);
constexpr int kPercentStep = 10;
constexpr int kBarCells = 20;

winsize TerminalSize(FILE* out) {
  winsize ws{};
  if (::ioctl(fileno(out), TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0) ws.ws_col = 80;
  if (ws.ws_row == 0) ws.ws_row = 24;
  return ws;
}

// Whether a code point starts at `i` that takes a column: not a continuation byte, nor one of the
// directional isolates (U+2066 ... U+2069) a right-to-left language sets around a path or number.
bool TakesColumn(const std::string& text, size_t i) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  if ((byte(i) & 0xC0) == 0x80) return false;
  return !(byte(i) == 0xE2 && i + 2 < text.size() && byte(i + 1) == 0x81 && byte(i + 2) >= 0xA6 &&
           byte(i + 2) <= 0xA9);
}

// Cuts UTF-8 text to at most `columns` code points, never inside a sequence.
std::string FitColumns(const std::string& text, size_t columns) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!TakesColumn(text, i)) continue;
    if (count == columns) return text.substr(0, i);
    ++count;
  }
  return text;
}

size_t Columns(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) count += TakesColumn(text, i) ? 1 : 0;
  return count;
}

// At most `columns` columns, with "…" standing for what was cut.
std::string Shorten(const std::string& text, size_t columns) {
  if (Columns(text) <= columns) return text;
  if (columns == 0) return std::string();
  return FitColumns(text, columns - 1) + "\u2026";
}

std::string OneDecimal(double value, const char* unit) {
  char text[48];
  std::snprintf(text, sizeof(text), "%.1f %s", value, unit);
  return text;
}

// The units as the reader's language writes them (French: Ko, Mo/s); --json keeps its own.
std::string SizeText(uint64_t bytes) {
  const double value = static_cast<double>(bytes);
  // TRANSLATORS: kilobytes, as your language abbreviates them (French: Ko).
  if (bytes < (uint64_t{1} << 20)) return OneDecimal(value / 1024.0, Tc("KB"));
  // TRANSLATORS: megabytes, as your language abbreviates them (French: Mo).
  if (bytes < (uint64_t{1} << 30)) return OneDecimal(value / 1048576.0, Tc("MB"));
  // TRANSLATORS: gigabytes, as your language abbreviates them (French: Go).
  return OneDecimal(value / 1073741824.0, Tc("GB"));
}

std::string SpeedText(double kbPerSecond) {
  // TRANSLATORS: kilobytes a second, as your language abbreviates them (French: Ko/s).
  if (kbPerSecond < 1024.0) return OneDecimal(kbPerSecond, Tc("KB/s"));
  // TRANSLATORS: megabytes a second, as your language abbreviates them (French: Mo/s).
  return OneDecimal(kbPerSecond / 1024.0, Tc("MB/s"));
}

// "ETA 0:42", "ETA 1:02:03"; "ETA --:--" while the length or the speed is unknown.
std::string EtaText(uint64_t bytes, uint64_t total, double kbPerSecond) {
  if (total == 0 || bytes > total || !(kbPerSecond > 0.0)) return Tc("ETA --:--");
  const double left = static_cast<double>(total - bytes) / 1024.0 / kbPerSecond;
  if (left > 359999.0) return Tc("ETA --:--");
  const auto seconds = static_cast<unsigned>(left + 0.999);
  char text[64];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof(text), Tc("ETA %u:%02u:%02u"), seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  } else {
    std::snprintf(text, sizeof(text), Tc("ETA %u:%02u"), seconds / 60, seconds % 60);
  }
  return text;
}

const char* OutcomeText(JobOutcome outcome) {
  switch (outcome) {
    case JobOutcome::kDone: return Tc("Done.");
    case JobOutcome::kStopped: return Tc("Stopped.");
    default: return Tc("Failed");
  }
}

}  // namespace

TerminalView::TerminalView(FILE* out, FILE* err, bool live, Verbosity verbosity)
    // A quiet run draws no live lines either: nothing but failures.
    : m_out(out),
      m_err(err),
      m_live(live && verbosity != Verbosity::kQuiet),
      m_verbosity(verbosity) {}

void TerminalView::SetAddress(size_t job, const std::string& url) { m_addresses[job] = url; }

void TerminalView::SetTitle(size_t job, const std::string& title) {
  auto line = m_running.find(job);
  if (line == m_running.end()) return;
  line->second.title = title;
  m_dirty = true;
}

std::string TerminalView::Label(size_t job) const {
  return job == 0 ? std::string("tarnwick-cli: ") : "[" + std::to_string(job) + "] ";
}

void TerminalView::PrintLine(FILE* stream, size_t job, const std::string& text) {
  EraseBlock();
  std::fprintf(stream, "%s%s\n", Label(job).c_str(), PrintableText(text).c_str());
  std::fflush(stream);
  if (m_live) DrawBlock();
}

void TerminalView::Show(const JobEvent& event) {
  using Kind = JobEvent::Kind;
  const bool quiet = m_verbosity == Verbosity::kQuiet;
  const bool verbose = m_verbosity == Verbosity::kVerbose;
  switch (event.kind) {
    case Kind::kStart:
      m_running[event.job].text = Tc("Starting Analysis. Please wait..");
      if (!quiet)
        PrintLine(m_out, event.job, StrFormat(Tc("Starting %s"), Isolated(event.text).c_str()));
      m_dirty = true;
      return;
    case Kind::kStatus:
    case Kind::kPageRead: {
      auto line = m_running.find(event.job);
      if (line != m_running.end()) {
        line->second.text = event.text;
        // A new step (the end of the download, the conversion) shows instead of the figures.
        if (event.kind != Kind::kPageRead) line->second.figures = false;
        m_dirty = true;
      }
      if (quiet) return;
      if (event.kind == Kind::kPageRead) {
        if (verbose && !m_live) ShowProgress(event.job, event.text, -1);
        return;
      }
      // On a live terminal the job's line shows the status; a verbose run keeps each one.
      if (!m_live || verbose) PrintLine(m_out, event.job, event.text);
      return;
    }
    case Kind::kProgress: {
      auto line = m_running.find(event.job);
      if (line != m_running.end()) {
        line->second.figures = true;
        line->second.bytes = event.bytes;
        line->second.total = event.total;
        line->second.speed = event.speed;
      }
      if (!quiet) ShowProgress(event.job, event.text, event.percent);
      return;
    }
    case Kind::kToolProgress:
      if (!quiet) ShowProgress(event.job, ToolProgressText(event.percent), event.percent);
      return;
    case Kind::kMessage:
      // The boxes of a job are its warnings and the word on a stop; a failure's own box is said
      // by the job's end line, and the success question is answered for the user and shown as a
      // question.
      PrintLine(m_err, event.job, event.text);
      return;
    case Kind::kQuestion:
      if (quiet) return;
      // Whether to open the folder is asked at the end of every job that is done; its answer is
      // noise unless every step is asked for. Other answers change what the job does.
      if (!verbose && event.doneQuestion) return;
      PrintLine(m_out, event.job, event.text + (event.yes ? Tc(" -> yes") : Tc(" -> no")));
      return;
    case Kind::kSaved:
      if (!quiet)
        PrintLine(m_out, event.job, StrFormat(Tc("Saved %s"), Isolated(event.text).c_str()));
      return;
  }
}

void TerminalView::ShowProgress(size_t job, const std::string& text, int percent) {
  auto found = m_running.find(job);
  if (found == m_running.end()) return;
  Line& line = found->second;
  line.text = text;
  if (percent >= 0) line.percent = percent;
  if (m_live) {
    m_dirty = true;
    return;
  }
  const bool verbose = m_verbosity == Verbosity::kVerbose;
  const auto now = Clock::now();
  bool due;
  if (percent >= 0) {
    const int step = verbose ? 1 : kPercentStep;
    due = percent - line.printedPercent >= step || (percent == 100 && line.printedPercent != 100);
  } else {
    due =
        now - line.printedAt >= (verbose ? kVerboseUnknownLengthInterval : kUnknownLengthInterval);
  }
  if (!due) return;
  if (percent >= 0) line.printedPercent = percent;
  line.printedAt = now;
  PrintLine(m_out, job, percent >= 0 ? text + " " + std::to_string(percent) + "%" : text);
}

void TerminalView::End(const JobSummary& end) {
  auto found = m_running.find(end.job);
  if (found != m_running.end()) {
    m_running.erase(found);
    m_dirty = true;
  }
  if (end.outcome == JobOutcome::kDone) {
    if (m_verbosity != Verbosity::kQuiet) PrintLine(m_out, end.job, Tc("Done."));
    return;
  }
  std::string text = OutcomeText(end.outcome);
  if (end.outcome != JobOutcome::kStopped) {
    text += end.reason.empty() ? std::string(".") : ": " + TranslatedReason(end.reason);
  }
  // Quiet runs still name the address of what failed: the start line was not printed.
  if (m_verbosity == Verbosity::kQuiet) {
    auto address = m_addresses.find(end.job);
    if (address != m_addresses.end()) text += " (" + address->second + ")";
  }
  PrintLine(m_err, end.job, text);
}

std::string TerminalView::Render(const Line& line, size_t job, size_t width) const {
  // One column short of the width, so no line wraps and the cursor arithmetic holds.
  const size_t usable = width > 1 ? width - 1 : width;
  if (line.figures && !line.title.empty()) {
    char pct[16];
    std::snprintf(pct, sizeof(pct), "%3d%%", line.percent >= 0 ? line.percent : 0);
    std::string tail = std::string(" ") + pct + "  " + SizeText(line.bytes);
    if (line.total > 0) tail += StrFormat(Tc(" of %s"), SizeText(line.total).c_str());
    tail += "  " + SpeedText(line.speed) + "  " + EtaText(line.bytes, line.total, line.speed);
    const std::string label = Label(job);
    const std::string title = PrintableText(line.title);
    const size_t fixed = Columns(label) + Columns(tail);
    const size_t room = usable > fixed ? usable - fixed : 0;
    // The title gives way first; the bar goes when it would leave the title too little.
    constexpr size_t kBarColumns = kBarCells + 3;  // " [" ... "]"
    constexpr size_t kLeastTitle = 12;
    std::string bar;
    size_t titleRoom = room;
    if (line.percent >= 0 && room >= kBarColumns + kLeastTitle) {
      const int shown = line.percent > 100 ? 100 : line.percent;
      const int filled = shown * kBarCells / 100;
      bar = " [" + std::string(static_cast<size_t>(filled), '#') +
            std::string(static_cast<size_t>(kBarCells - filled), ' ') + "]";
      titleRoom = room - kBarColumns;
    }
    return FitColumns(label + Shorten(title, titleRoom) + bar + tail, usable);
  }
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
  text += PrintableText(line.text);
  return FitColumns(text, usable);
}

void TerminalView::EraseBlock() {
  if (m_drawnLines == 0) return;
  std::fprintf(m_out, "\x1b[%zuA\r\x1b[J", m_drawnLines);
  std::fflush(m_out);
  m_drawnLines = 0;
}

void TerminalView::DrawBlock() {
  const winsize size = TerminalSize(m_out);
  // The block never scrolls the screen: what does not fit is counted on its last line.
  const size_t room = size.ws_row > 2 ? size.ws_row - 1u : 1u;
  const size_t lines = m_running.size() <= room ? m_running.size() : room;
  if (m_drawnLines > 0) std::fprintf(m_out, "\x1b[%zuA", m_drawnLines);
  size_t drawn = 0;
  for (const auto& [job, line] : m_running) {
    if (drawn + 1 == lines && m_running.size() > lines) {
      const size_t hidden = m_running.size() - drawn;
      const std::string more =
          StrFormat(TcN("... and %zu more", "... and %zu more", hidden), hidden);
      std::fprintf(m_out, "\r\x1b[2K%s\n", more.c_str());
      ++drawn;
      break;
    }
    std::fprintf(m_out, "\r\x1b[2K%s\n", Render(line, job, size.ws_col).c_str());
    ++drawn;
  }
  // Lines the block had before and no longer needs.
  if (m_drawnLines > drawn) std::fputs("\r\x1b[J", m_out);
  std::fflush(m_out);
  m_drawnLines = drawn;
  m_dirty = false;
  m_drawnAt = Clock::now();
}

bool TerminalView::Ask(size_t job, const std::string& question, const std::atomic<int>& stop) {
  EraseBlock();
  std::fprintf(m_out, "%s%s [y/N] ", Label(job).c_str(), PrintableText(question).c_str());
  std::fflush(m_out);

  std::string answer;
  bool ended = false;
  while (!ended && stop.load() == 0) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (::poll(&in, 1, 200) <= 0) continue;
    char c = 0;
    if (::read(STDIN_FILENO, &c, 1) <= 0 || c == '\n') {
      ended = true;
    } else {
      answer.push_back(c);
    }
  }
  const bool yes = stop.load() == 0 && (answer == "y" || answer == "Y" || answer == "yes" ||
                                        answer == "Yes" || answer == "YES");
  if (!ended) std::fputc('\n', m_out);
  std::fflush(m_out);
  if (m_live) DrawBlock();
  return yes;
}

void TerminalView::Tick() {
  if (!m_live || !m_dirty) return;
  if (m_drawnLines > 0 && Clock::now() - m_drawnAt < kRedrawInterval) return;
  DrawBlock();
}

void TerminalView::Close() {
  if (m_live) DrawBlock();
  std::fflush(m_out);
  std::fflush(m_err);
}

}  // namespace tw::cli
