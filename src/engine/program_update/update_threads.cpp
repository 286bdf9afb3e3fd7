#include "program_update/update_threads.h"

#include <thread>

#include "core/file_version.h"
#include "net/web_grab.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "program_update/signed_program.h"
#include "program_update/update_addresses.h"
#include "program_update/update_check.h"
#include "publisher/signed_fetch.h"

namespace tw {
namespace {

inline constexpr const char* kUpdaterName = "update";

void CheckVersion(int32_t interactive) {
  CUpdateCheck check;
  check.m_bInteractive = interactive;
  check.CheckById(kVersionServiceId);
}

}  // namespace

void UpdateCheckThread(std::chrono::milliseconds delay) {
  try {
    std::this_thread::sleep_for(delay);
    CheckVersion(0);
  } catch (...) {
  }
}

void UpdaterThread() {
  try {
    std::string updater = g_strAppDir + "/" + kUpdaterName;
    if (!FileExists(updater)) {
      // Its signature is kept beside it, so the copy can be checked again at every start.
      CWebGrab grab;
      FetchSigned(grab, nullptr, UpdaterDownloadAddress(), updater, FetchTexts{"", "", ""},
                  updater + kSignatureSuffix);
    }
    if (!AcceptSignedProgram(updater)) return;

    uint32_t high = 0;
    uint32_t low = 0;
    GetOwnFileVersion(high, low);
    ChildProcess run;
    if (run.Start({updater, StrFormat("%x", high), UpdateServiceAddress(kUpdaterServiceId)},
                  g_strAppDir, false)) {
      run.Wait();
    }
  } catch (...) {
  }
}

void StartUpdateThreads() {
  std::thread([] { UpdateCheckThread(); }).detach();
  // The updater waits as long as the check: the first seconds of a start belong to what the user
  // came for, and a program that has transferred nothing yet need not carry libcurl.
  std::thread([] {
    std::this_thread::sleep_for(kStartupCheckDelay);
    UpdaterThread();
  }).detach();
}

void RunInteractiveUpdateCheck() {
  std::thread([] {
    try {
      CheckVersion(1);
    } catch (...) {
    }
  }).detach();
}

}  // namespace tw
