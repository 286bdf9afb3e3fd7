#pragma once
// --follow, --unfollow, --follows and --check-follows: the followed channels and lists in the
// desktop program's download list, and their checks. A check's new entries wait in the list as
// queued jobs; the desktop program runs them.

#include "cli/options.h"

namespace tw::cli {

// Runs the one follow command `options` names, with the settings of this run (mode, quality,
// save folder) already applied. The exit status: 0, 1 when a check failed or the list could not
// be changed, 2 for a bad date.
int RunFollowCommand(const CliOptions& options);

}  // namespace tw::cli
