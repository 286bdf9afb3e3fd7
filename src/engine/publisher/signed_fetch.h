#pragma once
// One fetch from the publisher's server with its detached signature. The file is kept only when
// the signature at the same address + ".minisig" checks against the publisher's key; otherwise
// it is deleted and the failure is queued on the grabber as a status text.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>

#include "net/web_grab.h"
#include "platform/translate.h"
#include "platform/window.h"

namespace tw {

struct FetchTexts {
  const char* progressLabel;
  const char* startText;
  const char* endText;
};

inline constexpr const char* kSignatureFailedText =
    TxMark("The downloaded file failed its signature check and was deleted.");

// Saves `url` into `path` with the grabber's progress texts (labelled as the current job's, sent
// to `page`; none without one), then checks it. With a non-empty `keepSignatureAs` the signature
// text is written there as well. True when the file is in place and verified. Nothing is asked of
// a placeholder server (PublisherServerIsPlaceholder): that is false at once, without a text.
bool FetchSigned(CWebGrab& grabber, INotifyWindow* page, const std::string& url,
                 const std::string& path, const FetchTexts& texts,
                 const std::string& keepSignatureAs = std::string());

}  // namespace tw
