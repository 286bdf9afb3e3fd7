#pragma once
// CUpdateCheck asks the publisher's version service whether a newer version of the program
// exists and turns the answer into one of three outcomes. The outcomes are virtual so a derived
// class can react differently; the reactions here are the program's own.
//
// Everything runs on the calling thread: a blocking query, then boxes without owner window
// (tw::ShowMessageBox(nullptr, ...)), so the main window stays usable meanwhile.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstdint>
#include <string>

#include "platform/translate.h"

namespace tw {

class CUpdateCheck {
 public:
  // Sends "<base>?m=<high>&s=<low>" (the running version's words in lower-case hex), reads the
  // reply and calls one outcome: none when the own version cannot be read or the reply breaks
  // the size or byte rules; OnCheckFailed when nothing could be read.
  virtual void Check(const std::string& base);
  // Check against the update service with this id (kVersionServiceId for the usual check).
  virtual void CheckById(int id);
  virtual ~CUpdateCheck() = default;

  // `announced` and the current high word have the form major << 16 | minor.
  virtual void OnNewVersion(uint32_t currentHigh, uint32_t currentLow, uint32_t announced,
                            const std::string& infoAddress, const std::string& withdrawn);
  virtual void OnLatestVersion(uint32_t currentHigh, uint32_t currentLow);
  virtual void OnCheckFailed(uint32_t currentHigh, uint32_t currentLow);

  // 0: only a newer version is reported. Otherwise the other two outcomes show a box as well.
  int32_t m_bInteractive = 0;
};

inline constexpr const char* kUpdateCaption = "Tarnwick";
inline constexpr const char* kLatestVersionText =
    TxMark("You already have the latest version installed.");
inline constexpr const char* kCheckFailedText = TxMark("Unable to check for updates.");
// The box in front of the end of a withdrawn version has always been empty.
inline constexpr const char* kWithdrawnText = "";

// The newer-version question with both versions filled in.
std::string NewVersionQuestion(uint32_t currentHigh, uint32_t announced);

// Opens the information address in the desktop's browser, but only an http or https address:
// the text comes from the network and must not pick a local program or file.
bool OpenInfoAddress(const std::string& address);

}  // namespace tw
