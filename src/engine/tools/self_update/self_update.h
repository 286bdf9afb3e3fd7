#pragma once
// Keeping the user-level copy of the downloader tool current. A release is three files in one
// folder: "yt-dlp" (a zipapp for python3), "SHA2-256SUMS" and "SHA2-256SUMS.sig". Nothing of a
// release runs before the sums' signature checks against the release key and the file's hash
// matches its line; then `python3 yt-dlp --version` must answer within its time limit and name a
// version not older than the copy installed, than the newest version ever installed here (kept
// as "ToolHighestVersion"), or than the yt-dlp on PATH. Only then does the file replace the copy
// (written beside it, synced, renamed over it), keeping the one before as "yt-dlp.previous" until
// the new one has served a job. Whatever fails, the fetched files are deleted and the installed
// copy stays as it was; a staging folder that a killed update left is deleted by the next one.
//
// Updates of several threads or processes take turns on a lock file in the tools folder.

#include <functional>
#include <string>

namespace tw {

struct ToolUpdateRequest {
  std::string releaseUrl;  // the release folder; no trailing slash needed
  std::string keyText;     // the armored release key
};

// The request the settings make: m_strToolRelease, and the key file m_strToolKey names or the
// shipped key. False with `reason` when the key file cannot be read.
bool ToolUpdateRequestFromSettings(ToolUpdateRequest& request, std::string& reason);

// Reads an armored release key from a file, for a mirror's key given by hand.
bool ReadToolReleaseKey(const std::string& file, std::string& keyText, std::string& reason);

enum class ToolUpdateOutcome { kInstalled, kAlreadyCurrent, kFailed };

struct ToolUpdateResult {
  ToolUpdateOutcome outcome = ToolUpdateOutcome::kFailed;
  std::string oldVersion;  // of the copy installed before; empty when there was none
  std::string newVersion;  // of the release fetched; empty when it never ran
  std::string reason;      // why it failed
};

// Texts for the status line while an update runs ("Downloading yt-dlp.. 1.2 MB").
using ToolUpdateProgress = std::function<void(const std::string& text)>;

ToolUpdateResult UpdateUserTool(const ToolUpdateRequest& request,
                                const ToolUpdateProgress& progress = nullptr);

// One line for the user about a result: "yt-dlp 2024.08.06 installed (was 2023.03.04).",
// "yt-dlp 2024.08.06 is current." or "yt-dlp update failed: <reason>".
std::string DescribeToolUpdate(const ToolUpdateResult& result);

// A job ran the user-level copy to success: the copy before it is no longer needed.
void UserToolCopyServed();

// The check at start-up: when the daily check is on and the last one is a day old or more, notes
// the time and runs an update on a thread of its own; `onInstalled` gets the result only when a
// new copy was installed (on that thread). False when no check was started.
bool StartDailyToolCheck(std::function<void(const ToolUpdateResult&)> onInstalled);

}  // namespace tw
