#pragma once
// What a run of tarnwick-cli reports, and the two ways of showing it: lines for people (a live
// terminal or plain text, terminal_view.h) and JSON lines for programs (json_view.h). Every
// method is called on the main thread only.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "net/page_messages.h"

namespace tw::cli {

// Job 0 stands for the program itself (the tools' own messages, notes about the run).
struct JobEvent {
  enum class Kind {
    kStart,         // the job starts; `text` is its address
    kStatus,        // a status text of the job's transfer
    kPageRead,      // a page read's running count: text, bytes, speed
    kProgress,      // a block of a download: text, percent (-1: length unknown), bytes, speed
    kToolProgress,  // the downloader tool's whole percent
    kMessage,       // a message box's text
    kQuestion,      // a Yes/No box answered without a person: text and `yes`
    kSaved,         // a file the job left: `text` is its path
  };
  size_t job = 0;
  Kind kind = Kind::kStatus;
  std::string text;
  int percent = -1;
  uint64_t bytes = 0;
  uint64_t total = 0;  // kProgress: the length the download comes to; 0 = unknown
  double speed = 0.0;  // KB/s, average since the transfer began
  bool yes = false;    // kQuestion: the answer given
  // kQuestion: the one a job that is done ends with (whether to open its folder); answered for
  // the user and changes nothing the job does.
  bool doneQuestion = false;
};

struct JobSummary {
  size_t job = 0;
  JobOutcome outcome = JobOutcome::kFailed;
  std::string folder;              // the save folder
  std::vector<std::string> paths;  // the files it left (done jobs; none when the tool named them)
  std::string reason;              // the engine's word on why it failed or stopped; empty when done
  FailureKind failure = FailureKind::kNone;  // the kind of failure; kNone when done
};

class JobView {
 public:
  virtual ~JobView() = default;
  // The job's address, shown with its number.
  virtual void SetAddress(size_t job, const std::string& url) = 0;
  // The name the job saves under, once it is known; views may show it with the progress.
  virtual void SetTitle(size_t /*job*/, const std::string& /*title*/) {}
  virtual void Show(const JobEvent& event) = 0;
  virtual void End(const JobSummary& end) = 0;
  // Asks a Yes/No question of the person at the terminal; gives up with no when `stop` becomes
  // non-zero or the input ends.
  virtual bool Ask(size_t job, const std::string& question, const std::atomic<int>& stop) = 0;
  // Called every turn of the main loop: redraws what changed.
  virtual void Tick() {}
  // The run is over: draws a last time and flushes.
  virtual void Close() {}
};

}  // namespace tw::cli
