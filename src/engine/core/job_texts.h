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

// Why a job that found every slot taken did not run, as its end record and its end line give it
// (after "Failed: ").
inline constexpr const char* kNoFreeSlotReason = TxMark("no free job slot.");

// The status line while the downloader tool reports `percent`, in the reader's language.
inline std::string ToolProgressText(int percent) {
  return StrFormat(Tx("Please wait.. Downloading in progress: %d%%"), percent);
}

// The hints given after the downloader tool's own reason for the failures met most, in the
// order of ToolFailure's kinds (tools/run/reason.h). Kept English in a job's reason and
// translated where the reason is shown (TranslatedReason).
inline constexpr const char* kToolSignInHint = TxMark(
    "give yt-dlp a signed-in browser's cookies (Settings: Cookies from browser; "
    "tarnwick-cli: --cookies-from-browser)");
inline constexpr const char* kToolOutdatedHint = TxMark("update yt-dlp and its JavaScript runtime");
inline constexpr const char* kToolUnsupportedHint =
    TxMark("yt-dlp knows no way to download from this address");
inline constexpr const char* kToolNotAvailableHint =
    TxMark("the video is private, removed, for members only or blocked in this country");
inline constexpr const char* kToolFormatChosenHint = TxMark("see --list-formats");
inline constexpr const char* kToolRuntimeHint = TxMark(
    "yt-dlp needs a JavaScript runtime it accepts for this site (tarnwick-cli --doctor says "
    "which)");
inline constexpr const char* kToolGeoBlockedHint =
    TxMark("the site does not offer this video in your country");

// A job's reason in the reader's language: the whole of it where the catalogue knows it, else
// the hint after the tool's own words (which stay as the tool wrote them, kept left to right in
// a right-to-left language).
inline std::string TranslatedReason(const std::string& reason) {
  std::string whole = Tx(reason);
  if (whole != reason) return whole;
  for (const char* hint :
       {kToolSignInHint, kToolOutdatedHint, kToolUnsupportedHint, kToolNotAvailableHint,
        kToolFormatChosenHint, kToolRuntimeHint, kToolGeoBlockedHint}) {
    const std::string tail = std::string(" - ") + hint;
    if (reason.size() > tail.size() && EndsWith(reason, tail))
      return Isolated(reason.substr(0, reason.size() - tail.size())) + " - " + Tx(hint);
  }
  return reason;
}

// A job's last words, for its row in a job list or its line on a terminal: "Done.", "Stopped.",
// or "Failed: " and the reason in its end record. In the reader's language; the
// reason is kept English and translated here where the catalogue knows it.
inline std::string JobEndText(JobOutcome outcome, const std::string& reason) {
  switch (outcome) {
    case JobOutcome::kDone: return Tx("Done.");
    case JobOutcome::kStopped: return Tx("Stopped.");
    case JobOutcome::kNotRun: return StrFormat(Tx("Failed: %s"), Tx(kNoFreeSlotReason));
    case JobOutcome::kFailed: break;
  }
  return reason.empty() ? std::string(Tx("Failed."))
                        : StrFormat(Tx("Failed: %s"), TranslatedReason(reason).c_str());
}

}  // namespace tw
