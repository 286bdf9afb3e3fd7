#include "tools/run/reason.h"

#include <algorithm>

#include "core/job_texts.h"
#include "platform/text.h"

namespace tw {
namespace {

constexpr std::string_view kErrorPrefix = "ERROR: ";

// The tool's messages change wording between releases; these are the parts that stayed.
struct Marker {
  const char* text;  // lower case
  ToolFailure kind;
};
constexpr Marker kMarkers[] = {
    // A country's block first: YouTube says "Video unavailable" before it says why.
    {"not made this video available in your country", ToolFailure::kGeoBlocked},
    {"not available in your country", ToolFailure::kGeoBlocked},
    {"unavailable in your country", ToolFailure::kGeoBlocked},
    {"not available from your location", ToolFailure::kGeoBlocked},
    {"geo restrict", ToolFailure::kGeoBlocked},
    // First the kinds whose texts also mention a sign-in as a way out ("Private video. Sign in
    // if you've been granted access").
    {"private video", ToolFailure::kNotAvailable},
    {"video is private", ToolFailure::kNotAvailable},
    {"has been removed", ToolFailure::kNotAvailable},
    {"video unavailable", ToolFailure::kNotAvailable},
    {"no longer available", ToolFailure::kNotAvailable},
    {"members-only", ToolFailure::kNotAvailable},
    {"join this channel", ToolFailure::kNotAvailable},
    {"confirm you're not a bot", ToolFailure::kSignIn},
    {"confirm you\xe2\x80\x99re not a bot", ToolFailure::kSignIn},
    {"confirm your age", ToolFailure::kSignIn},
    {"sign in", ToolFailure::kSignIn},
    {"login required", ToolFailure::kSignIn},
    {"use --cookies", ToolFailure::kSignIn},
    {"requested format is not available", ToolFailure::kFormatUnavailable},
    // yt-dlp 2023 extracted the signature and n functions itself; from 2025 on it hands them to
    // a JavaScript runtime and says so when it has none it accepts.
    {"no supported javascript runtime", ToolFailure::kRuntimeMissing},
    {"signature extraction failed", ToolFailure::kRuntimeMissing},
    {"signature solving failed", ToolFailure::kRuntimeMissing},
    {"nsig", ToolFailure::kRuntimeMissing},
    {"n challenge", ToolFailure::kRuntimeMissing},
    {"javascript runtime", ToolFailure::kRuntimeMissing},
    {"http error 403", ToolFailure::kOutdated},
    {"unsupported url", ToolFailure::kUnsupported},
    {"is not a valid url", ToolFailure::kUnsupported},
};

const char* HintFor(ToolFailure kind, const ToolErrorContext& context) {
  switch (kind) {
    case ToolFailure::kSignIn: return kToolSignInHint;
    case ToolFailure::kOutdated: return kToolOutdatedHint;
    case ToolFailure::kUnsupported: return kToolUnsupportedHint;
    case ToolFailure::kNotAvailable: return kToolNotAvailableHint;
    case ToolFailure::kFormatUnavailable:
      return context.formatChosen ? kToolFormatChosenHint : kToolOutdatedHint;
    case ToolFailure::kRuntimeMissing: return kToolRuntimeHint;
    case ToolFailure::kGeoBlocked: return kToolGeoBlockedHint;
    case ToolFailure::kOther: break;
  }
  return "";
}

// How Python's ssl and socket modules and the tool's other ways to the network name such
// failures.
constexpr const char* kConnectionMarkers[] = {
    "[ssl",
    "ssl:",
    "sslerror",
    "certificate verify failed",
    "certificate_verify_failed",
    "tlsv1",
    "ssl handshake",
    "tls handshake",
    "connection refused",
    "errno 111",
};

}  // namespace

bool IsConnectionFailure(const std::string& failure) {
  const std::string lower = ToLowerAscii(failure);
  return std::any_of(std::begin(kConnectionMarkers), std::end(kConnectionMarkers),
                     [&](const char* marker) { return lower.find(marker) != std::string::npos; });
}

ToolFailure ClassifyToolError(const std::string& line) {
  const std::string lower = ToLowerAscii(line);
  for (const Marker& marker : kMarkers) {
    if (lower.find(marker.text) != std::string::npos) return marker.kind;
  }
  return ToolFailure::kOther;
}

ToolFailure ToolFailureIn(const std::string& line, const ToolErrorContext& context) {
  const ToolFailure kind = ClassifyToolError(line);
  if (kind != ToolFailure::kFormatUnavailable) return kind;
  if (context.runtimeWarned) return ToolFailure::kRuntimeMissing;
  // Where the tool chose, a format it cannot find means the site hid them from an old tool.
  return context.formatChosen ? ToolFailure::kFormatUnavailable : ToolFailure::kOutdated;
}

std::string ToolFailureReason(const std::string& errorLine, const ToolErrorContext& context) {
  std::string text = Trim(errorLine);
  if (StartsWith(text, kErrorPrefix)) text.erase(0, kErrorPrefix.size());
  if (text.empty()) return {};
  const ToolFailure kind = ToolFailureIn(text, context);
  if (kind == ToolFailure::kOther) return text;
  return text + " - " + HintFor(kind, context);
}

FailureKind ToolFailureKind(const std::string& errorLine, const ToolErrorContext& context) {
  if (IsConnectionFailure(errorLine)) return FailureKind::kNetwork;
  switch (ToolFailureIn(errorLine, context)) {
    case ToolFailure::kSignIn: return FailureKind::kToolSignIn;
    case ToolFailure::kOutdated: return FailureKind::kToolOutdated;
    case ToolFailure::kUnsupported: return FailureKind::kToolUnsupportedAddress;
    case ToolFailure::kNotAvailable: return FailureKind::kToolNotAvailable;
    case ToolFailure::kFormatUnavailable: return FailureKind::kToolFormatUnavailable;
    case ToolFailure::kRuntimeMissing: return FailureKind::kToolRuntimeMissing;
    case ToolFailure::kGeoBlocked: return FailureKind::kToolGeoBlocked;
    case ToolFailure::kOther: break;
  }
  return FailureKind::kTool;
}

}  // namespace tw
