#pragma once
// Texts that the worker and its pages must agree on word for word, kept once.

#include <string>

#include "net/page_messages.h"

namespace tw {

// The worker's last question of a job that delivered its file; the CLI answers it for the user.
inline constexpr const char* kJobSucceededQuestion =
    "Job completed successfully. Open the directory?";

// The status texts of a job's phases, as the worker hands them to the grabber; they say where a
// job is, never why it failed.
inline constexpr const char* kDownloadStartText =
    "Analysis completed successfully. Now start downloading..";
inline constexpr const char* kDownloadEndText =
    "Download completed, Converting audio.. Please wait.";
inline constexpr const char* kConvertingText = "Converting...";

// The status line while the downloader tool reports `percent`.
inline std::string ToolProgressText(int percent) {
  return "Please wait.. Downloading in progress: " + std::to_string(percent) + "%";
}

// A job's last words, for its row in a job list or its line on a terminal: "Done.", "Stopped.",
// or "Failed: " and the reason the worker gave (JobEndReason).
inline std::string JobEndText(JobOutcome outcome, const std::string& reason) {
  switch (outcome) {
    case JobOutcome::kDone: return "Done.";
    case JobOutcome::kStopped: return "Stopped.";
    case JobOutcome::kNotRun: return "Failed: no free job slot.";
    case JobOutcome::kFailed: break;
  }
  return reason.empty() ? std::string("Failed.") : "Failed: " + reason;
}

}  // namespace tw
