/*
 * Turns job events and job ends into one JSON object per line and flushes after each. Head opens
 * the object with the job's number, address and kind; Show or End appends its own fields and
 * closes it. Running progress first passes ProgressDue, which keeps the last reported percent and
 * time per job, so a dropped event costs no formatting.
 */
#include "cli/json_view.h"

#include <cmath>

#include "cli/printable.h"
#include "core/job_texts.h"

namespace tw::cli {
namespace {

const char* KindName(JobEvent::Kind kind) {
  switch (kind) {
    case JobEvent::Kind::kStart: return "start";
    case JobEvent::Kind::kStatus:
    case JobEvent::Kind::kPageRead:  // a status text to a reader of the lines
      return "status";
    case JobEvent::Kind::kProgress: return "progress";
    case JobEvent::Kind::kToolProgress: return "tool-progress";
    case JobEvent::Kind::kMessage: return "message";
    case JobEvent::Kind::kQuestion: return "question";
    case JobEvent::Kind::kSaved: return "saved";
  }
  // Reached only by a value outside the enumerators, since the switch covers each of them.
  return "status";
}

const char* OutcomeName(JobOutcome outcome) {
  switch (outcome) {
    case JobOutcome::kDone: return "done";
    case JobOutcome::kStopped: return "stopped";
    default: return "failed";
  }
}

}  // namespace

// Leaves the object open: the caller must add the closing brace and line break. A job without a
// SetAddress call gets a bare null as its url. `kind` is inserted unescaped, so it must be a plain
// word.
std::string JsonView::Head(size_t job, const char* kind) const {
  auto address = m_addresses.find(job);
  return "{\"job\":" + std::to_string(job) + ",\"url\":" +
         (address != m_addresses.end() ? JsonString(address->second) : std::string("null")) +
         ",\"kind\":\"" + kind + "\"";
}

bool JsonView::ProgressDue(size_t job, int percent) {
  Reported& last = m_reported[job];
  const auto now = std::chrono::steady_clock::now();
  // A known percent is due when it differs from the last one written: 41, 41, 42 gives two lines,
  // and a fall back to 0 is written too. With -1 only the clock decides.
  const bool due =
      percent >= 0 ? percent != last.percent : now - last.at >= std::chrono::seconds(1);
  // A skipped event leaves the record alone, so the second is counted from the last line written,
  // not from the last event.
  if (due) {
    last.percent = percent;
    last.at = now;
  }
  return due;
}

void JsonView::Show(const JobEvent& event) {
  const bool running = event.kind == JobEvent::Kind::kProgress ||
                       event.kind == JobEvent::Kind::kToolProgress ||
                       event.kind == JobEvent::Kind::kPageRead;
  if (running && !ProgressDue(event.job, event.percent)) return;
  std::string text = event.text;
  if (event.kind == JobEvent::Kind::kToolProgress) text = ToolProgressText(event.percent);
  std::string line = Head(event.job, KindName(event.kind));
  line += ",\"text\":" + JsonString(text);
  line += ",\"percent\":" + std::to_string(event.percent);
  line += ",\"bytes\":" + std::to_string(event.bytes);
  char speed[32];
  // JSON has no infinity or NaN, so such a speed is written as 0.0.
  std::snprintf(speed, sizeof(speed), "%.1f", std::isfinite(event.speed) ? event.speed : 0.0);
  line += ",\"speed\":";
  line += speed;
  if (event.kind == JobEvent::Kind::kQuestion)
    line += event.yes ? ",\"answer\":\"yes\"" : ",\"answer\":\"no\"";
  line += "}\n";
  std::fputs(line.c_str(), m_out);
  std::fflush(m_out);
}

void JsonView::End(const JobSummary& end) {
  std::string line = Head(end.job, "end");
  line += ",\"outcome\":\"";
  line += OutcomeName(end.outcome);
  line += "\",\"paths\":[";
  // A job without paths still gets an empty array, so the field is present in every end line.
  for (size_t i = 0; i < end.paths.size(); ++i) {
    if (i > 0) line += ',';
    line += JsonString(end.paths[i]);
  }
  line += "],\"folder\":" + JsonString(end.folder);
  line += ",\"reason\":" + JsonString(end.reason);
  line += ",\"failure\":" + JsonString(FailureKindName(end.failure)) + "}\n";
  std::fputs(line.c_str(), m_out);
  // A reader following the lines sees each job end as it happens.
  std::fflush(m_out);
}

}  // namespace tw::cli
