#pragma once
// How tarnwick-cli is stopped: SIGINT (Ctrl+C), SIGTERM and SIGHUP all ask every job to stop;
// the run then ends with status 130 once the jobs have closed their files. A second signal quits
// at once, ending the process groups of the programs it started first. A signal sent to the whole
// process group (`timeout -s INT`, a terminal's hang-up) reaches the program more than once within
// a moment; those count as one.

#include <atomic>

namespace tw::cli {

// Signals closer together than this are one request.
inline constexpr int kSameSignalMilliseconds = 500;

// Installs the handlers; `stop` becomes 1 at the first signal.
void InstallStopSignals(std::atomic<int>& stop);

}  // namespace tw::cli
