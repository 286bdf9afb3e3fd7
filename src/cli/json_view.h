#pragma once
// The run as JSON lines for programs (--json): one object per line on `out` for every event and
// one per job at its end, and nothing else on `out`. The fields are described in the README.
// Progress comes once per whole percent, or once a second when the length is unknown.

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "cli/job_view.h"

namespace tw::cli {

class JsonView : public JobView {
 public:
  explicit JsonView(FILE* out) : m_out(out) {}

  void SetAddress(size_t job, const std::string& url) override { m_addresses[job] = url; }
  void Show(const JobEvent& event) override;
  void End(const JobSummary& end) override;
  // There is no person to ask: stdout belongs to the reader of the lines.
  bool Ask(size_t, const std::string&, const std::atomic<int>&) override { return false; }
  void Close() override { std::fflush(m_out); }

 private:
  // The fields every line begins with.
  std::string Head(size_t job, const char* kind) const;

  // Whether a progress line is worth writing: a download reports every block, a reader wants
  // each whole percent (or a line a second when the length is unknown).
  bool ProgressDue(size_t job, int percent);

  struct Reported {
    int percent = -1;
    std::chrono::steady_clock::time_point at{};
  };

  FILE* m_out;
  std::map<size_t, std::string> m_addresses;
  std::map<size_t, Reported> m_reported;
};

}  // namespace tw::cli
