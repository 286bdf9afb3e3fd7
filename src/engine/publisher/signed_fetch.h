#pragma once
// One fetch from the publisher's server with its detached signature. The file is kept only when
// the signature at the same address + ".minisig" checks against the publisher's key; otherwise
// it is deleted and the failure is queued on the grabber as a status text.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>

#include "core/job_table.h"

namespace tw {

// The process-wide grabbers of tool provisioning, built on first use and never destroyed, so the
// page can still take their events after the job that used them has ended.
enum class ToolGrabber { kExtractor, kConverter, kProbe, kToolArchive, kEnsureConverter };
CWebGrab& ToolGrabberFor(ToolGrabber which);

struct FetchTexts {
  const char* progressLabel;
  const char* startText;
  const char* endText;
};

inline constexpr const char* kSignatureFailedText =
    "The downloaded file failed its signature check and was deleted.";

// Saves `url` into `path` with the grabber's progress texts (labelled as the current job's), then
// checks it. With a non-empty `keepSignatureAs` the signature text is written there as well.
// True when the file is in place and verified.
bool FetchSigned(CWebGrab& grabber, JobParams* params, const std::string& url,
                 const std::string& path, const FetchTexts& texts,
                 const std::string& keepSignatureAs = std::string());

// Adds the owner's execute permission (fetched and unpacked programs arrive without it).
void MakeExecutable(const std::string& path);

}  // namespace tw
