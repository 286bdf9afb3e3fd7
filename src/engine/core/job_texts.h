#pragma once
// Texts that the worker and its pages must agree on word for word, kept once. The constants are
// English and marked for the catalogue; whoever shows one passes it through Tx.

#include <string>

#include "net/page_messages.h"
#include "platform/text.h"
#include "platform/translate.h"

namespace tw {

// The worker's last question of a job that delivered its file; the CLI answers it for the user.
inline constexpr const char* kJobSucceededQuestion =
    TxMark("Job completed successfully. Open the directory?");

// The status texts of a job's phases, as the worker hands them to the grabber; they say where a
// job is, never why it failed.
inline constexpr const char* kDownloadStartText =
    TxMark("Analysis completed successfully. Now start downloading..");
inline constexpr const char* kDownloadEndText =
    TxMark("Download completed, Converting audio.. Please wait.");
inline constexpr const char* kConvertingText = TxMark("Converting...");

// The status line while the downloader tool reports `percent`, in the reader's language.
inline std::string ToolProgressText(int percent) {
  return StrFormat(Tx("Please wait.. Downloading in progress: %d%%"), percent);
}

// A job's last words, for its row in a job list or its line on a terminal: "Done.", "Stopped.",
// or "Failed: " and the reason in its end record. In the reader's language; the
// reason is kept English and translated here where the catalogue knows it.
inline std::string JobEndText(JobOutcome outcome, const std::string& reason) {
  switch (outcome) {
    case JobOutcome::kDone: return Tx("Done.");
    case JobOutcome::kStopped: return Tx("Stopped.");
    case JobOutcome::kNotRun: return Tx("Failed: no free job slot.");
    case JobOutcome::kFailed: break;
  }
  return reason.empty() ? std::string(Tx("Failed."))
                        : StrFormat(Tx("Failed: %s"), Tx(reason).c_str());
}

}  // namespace tw
