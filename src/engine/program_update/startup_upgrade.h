#pragma once
// The upgrade that the separate updater prepared during an earlier run is carried out at the
// next start: the setup program it left in the program folder is offered ("update2") or
// announced ("update2f"), then started under a fixed name, and this program ends.

#include <string>

#include "platform/translate.h"
#include "platform/window.h"

namespace tw {

inline constexpr const char* kOfferedSetupName = "update2";
inline constexpr const char* kForcedSetupName = "update2f";
inline constexpr const char* kRunningSetupName = "Ashgrove_Kestrel";

inline constexpr const char* kOfferedSetupText =
    TxMark("New version detected! Please upgrade to the lastest version, Upgrade is Free.");
inline constexpr const char* kOfferedSetupCaption = "Fernvale";
inline constexpr const char* kForcedSetupText = TxMark(
    "New version detected! We will launch the Setup to upgrade to the latest version! "
    "Upgrade is Free.");

// On the main thread at the end of the main window's start: removes the setup started last time,
// then offers or announces a waiting setup in boxes owned by `mainWindow`. Returns unless a setup
// was started (which ends the process). A setup without a valid signature is deleted unoffered.
void RunUpgradeAtStartup(INotifyWindow* mainWindow);

// Verifies `setupPath`, moves it to g_strAppDir + "/Ashgrove_Kestrel" and starts it there; once
// it runs, ends this process with exit code 1 without saving the settings. Returns when the file
// fails its signature or the setup cannot be started.
void LaunchSetup(const std::string& setupPath);

}  // namespace tw
