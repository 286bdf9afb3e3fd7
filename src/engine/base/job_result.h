#pragma once
// The words every floor of the engine and both clients use for how a job ended: its outcome
// and, where it did not deliver, the kind of failure. They sit below everything else, so the
// transfer, the tool's run, the worker and the clients all speak of one result with one set of
// names.

#include <cstdint>

namespace tw {

// How a job ended, as the worker knows it: pages and the CLI never guess it from a box's text.
enum class JobOutcome : intptr_t {
  kDone = 0,     // the file (and its audio) is in place
  kFailed = 1,   // the job could not deliver; its end record says why
  kStopped = 2,  // the user stopped it
  kNotRun = 3,   // no free slot: the job never started
};

// What kind of failure ended a job that did not deliver. Each has one stable name
// (FailureKindName), the word `--json` end lines give as "failure"; a reader may rely on the
// names, so a kind is added, never renamed.
enum class FailureKind : int32_t {
  kNone = 0,                // the job delivered
  kNetwork,                 // the connection failed: refused, reset, timed out, TLS, name lookup
  kHttpStatus,              // the server answered with an error status
  kDiskFull,                // no space left (or the file grew past the size limit)
  kPermission,              // the folder or file may not be written
  kNameTaken,               // something of the user's holds the file's name
  kFolder,                  // the save folder could not be made or used otherwise
  kStopped,                 // the user stopped it
  kNoFreeSlot,              // every job slot was taken: the job did not run
  kToolSignIn,              // the tool needs a sign-in or passes a bot or age check
  kToolOutdated,            // the tool (or its JavaScript runtime) is behind the site
  kToolUnsupportedAddress,  // the tool knows no way to download from the address
  kToolNotAvailable,        // private, removed or members-only
  kTool,                    // the tool failed for another reason
  kConverter,               // the audio conversion failed
  kOther,                   // none of the above
  kTooSlow,                 // the transfer stayed below the user's low-speed limit for its time
  kToolFormatUnavailable,   // the format the user chose is not one the address offers
  kToolRuntimeMissing,      // the tool found no JavaScript runtime it accepts for the site's
                            // signature and n challenges
  kToolGeoBlocked,          // the site does not offer the video in the user's country
};

// The stable name of a kind ("network", "http-status", ...); "" for kNone.
const char* FailureKindName(FailureKind kind);

// The kind a failed system call's errno stands for.
FailureKind FailureKindOfErrno(int error);

}  // namespace tw
