/*
 * Two stateless lookups: one gives a failure kind its fixed word, the other sorts the errno of a
 * failed system call into a kind, so that a file error can be reported in the same words.
 */
#include "base/job_result.h"

#include <cerrno>

namespace tw {

// The switch has no default, so a compiler can warn when a new kind lacks its word. A number
// outside the enum drops past it to "other". The results are literals: callers never free them.
const char* FailureKindName(FailureKind kind) {
  switch (kind) {
    case FailureKind::kNone: return "";
    case FailureKind::kNetwork: return "network";
    case FailureKind::kHttpStatus: return "http-status";
    case FailureKind::kDiskFull: return "disk-full";
    case FailureKind::kPermission: return "permission";
    case FailureKind::kNameTaken: return "name-taken";
    case FailureKind::kFolder: return "folder";
    case FailureKind::kStopped: return "stopped";
    case FailureKind::kNoFreeSlot: return "no-free-slot";
    case FailureKind::kToolSignIn: return "tool-sign-in";
    case FailureKind::kToolOutdated: return "tool-outdated";
    case FailureKind::kToolUnsupportedAddress: return "tool-unsupported-address";
    case FailureKind::kToolNotAvailable: return "tool-not-available";
    case FailureKind::kTool: return "tool";
    case FailureKind::kConverter: return "converter";
    case FailureKind::kOther: return "other";
    case FailureKind::kTooSlow: return "too-slow";
    case FailureKind::kToolFormatUnavailable: return "tool-format-unavailable";
    case FailureKind::kToolRuntimeMissing: return "tool-runtime-missing";
    case FailureKind::kToolGeoBlocked: return "tool-geo-blocked";
  }
  return "other";
}

FailureKind FailureKindOfErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FailureKind::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return FailureKind::kPermission;
    // With EISDIR a folder holds the name, which blocks the file as an existing one does.
    case EEXIST:
    case EISDIR: return FailureKind::kNameTaken;
    default: return FailureKind::kOther;
  }
}

}  // namespace tw
