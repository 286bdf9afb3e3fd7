/*
 * Runs the version checks and the fetched updater program on detached threads, so callers return
 * at once and get no result back. Each thread body catches everything, because an exception
 * leaving a thread would end the process. UpdaterThread fetches what is missing, checks the
 * signature, and only then starts the program.
 */
#include "update/update_threads.h"

#include <thread>

#include "app/file_version.h"
#include "net/web_grab.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "update/signed_program.h"
#include "update/update_addresses.h"
#include "update/update_check.h"

namespace tw {
namespace {

inline constexpr const char* kUpdaterName = "update";
inline constexpr const char* kAgent = "Tarnwick";

void CheckVersion(int32_t interactive) {
  CUpdateCheck check;
  check.m_bInteractive = interactive;
  check.CheckById(kVersionServiceId);
}

// The fetches' results are not checked: a file that did not arrive fails its signature check.
void FetchMissing(CWebGrab& grab, const std::string& url, const std::string& path) {
  if (!FileExists(path)) grab.SaveUrlToFile(nullptr, url, path, "", "", kAgent, "");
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
    std::string address = UpdaterDownloadAddress();
    {
      CWebGrab grab;
      FetchMissing(grab, address, updater);
      FetchMissing(grab, address + kSignatureSuffix, updater + kSignatureSuffix);
    }
    // A rejected updater is deleted together with its signature, so that FetchMissing gets both
    // afresh at the next run.
    if (!AcceptSignedProgram(updater)) return;

    uint32_t high = 0;
    uint32_t low = 0;
    GetOwnFileVersion(high, low);
    ChildProcess run;
    // %x prints no leading zeros: a high of 0x00020001 is passed as 20001.
    if (run.Start({updater, StrFormat("%x", high), UpdateServiceAddress(kUpdaterServiceId)},
                  g_strAppDir, false)) {
      run.Wait();
    }
  } catch (...) {
  }
}

void StartUpdateThreads() {
  // The lambda lets the delay's default argument apply; a thread given the bare function would
  // need it passed.
  std::thread([] { UpdateCheckThread(); }).detach();
  std::thread(UpdaterThread).detach();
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
