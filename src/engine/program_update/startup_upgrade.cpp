#include "program_update/startup_upgrade.h"

#include <unistd.h>
#include <cstdio>

#include "platform/folders.h"
#include "platform/process.h"
#include "program_update/process_end.h"
#include "program_update/signed_program.h"

namespace tw {

void LaunchSetup(const std::string& setupPath) {
  try {
    if (!AcceptSignedProgram(setupPath)) return;
    std::string running = g_strAppDir + "/" + kRunningSetupName;
    // A failed move is not fatal: the start below then fails and the program goes on.
    std::rename(setupPath.c_str(), running.c_str());
    ::unlink((setupPath + kSignatureSuffix).c_str());

    ChildProcess setup;
    if (!setup.Start({running}, g_strAppDir, false)) return;
    EndProcessNow(1);
    // Only reached while a hook keeps the process alive: reap the setup instead of killing it.
    setup.Wait();
  } catch (...) {
  }
}

void RunUpgradeAtStartup(INotifyWindow* mainWindow) {
  try {
    ::unlink((g_strAppDir + "/" + kRunningSetupName).c_str());

    std::string offered = g_strAppDir + "/" + kOfferedSetupName;
    if (FileExists(offered) && AcceptSignedProgram(offered)) {
      if (ShowMessageBox(mainWindow, kOfferedSetupText, kOfferedSetupCaption, MB_YESNO) == IDYES) {
        LaunchSetup(offered);
      }
      return;
    }
    std::string forced = g_strAppDir + "/" + kForcedSetupName;
    if (FileExists(forced) && AcceptSignedProgram(forced)) {
      ShowMessageBox(mainWindow, kForcedSetupText, ApplicationName(), MB_OK);
      LaunchSetup(forced);
    }
  } catch (...) {
  }
}

}  // namespace tw
