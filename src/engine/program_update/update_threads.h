#pragma once
// The two threads every start sets going, and the check behind the Update button. Nobody keeps,
// waits for or stops these threads: they end with the process.

#include <chrono>

namespace tw {

inline constexpr std::chrono::milliseconds kStartupCheckDelay{6000};

// Waits `delay`, then runs the silent update check against the version service.
void UpdateCheckThread(std::chrono::milliseconds delay = kStartupCheckDelay);

// Makes sure the updater lies in the program folder (fetching it and its signature when missing),
// checks its signature and runs it hidden as
//   g_strAppDir/update <version high word in hex> <address of the updater service>
// waiting for it to end.
void UpdaterThread();

// Starts UpdateCheckThread, then UpdaterThread after kStartupCheckDelay, both detached.
// g_strAppDir must be set.
void StartUpdateThreads();

// The Update button: an interactive check (the latest-version and failed outcomes show boxes
// too) on a detached thread, so the window stays usable while it runs.
void RunInteractiveUpdateCheck();

}  // namespace tw
