#pragma once
// What tarnwick-cli does about the downloader tool: this run's tool options and --update-tool.

#include "cli/options.h"

namespace tw::cli {

// Puts the tool options given on the command line into this run's settings (never saved).
void ApplyToolOptions(const CliOptions& options);

// Fetches, checks and installs the newest yt-dlp for this user, printing the old and the new
// version; 0 when installed or already current, 1 when it failed (the reason on stderr).
int RunToolUpdate(const CliOptions& options);

// Fetches, checks and installs the offered deno in the tools folder, then names the runtime the
// tool will use; 0 when installed or already current, 1 when it failed (the reason on stderr).
int RunRuntimeInstall(const CliOptions& options);

}  // namespace tw::cli
