#pragma once
// Texts that the worker and its pages must agree on word for word, kept once.

#include <string>

namespace tw {

// The worker's last question of a job that delivered its file; the CLI answers it for the user.
inline constexpr const char* kJobSucceededQuestion =
    "Job completed successfully. Open the directory?";

// The status line while the downloader tool reports `percent`.
inline std::string ToolProgressText(int percent) {
  return "Please wait.. Downloading in progress: " + std::to_string(percent) + "%";
}

}  // namespace tw
