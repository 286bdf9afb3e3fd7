#pragma once
// Why a downloader-tool run failed, in the tool's own words: its last "ERROR:" line, with a
// hint on what to do for the failures users meet most.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>

#include "base/job_result.h"

namespace tw {

// The kinds of failure a hint is given for; kOther gets the tool's text alone.
enum class ToolFailure {
  kOther,
  kSignIn,             // sign-in, bot or age check: the tool needs the browser's cookies
  kOutdated,           // HTTP 403, or no format left where none was chosen: update tool+runtime
  kUnsupported,        // the tool knows no extractor for the address
  kNotAvailable,       // private, removed or members-only
  kFormatUnavailable,  // "Requested format is not available"; what it means depends on the run
  kRuntimeMissing,     // no JavaScript runtime the tool accepts; signature or n challenge failed
  kGeoBlocked,         // not offered in this country
};

// The kind of failure an "ERROR: ..." line (with or without its prefix) names; for a
// "WARNING: ..." line, kRuntimeMissing says it is the tool's word that it could not solve the
// site's challenges.
ToolFailure ClassifyToolError(const std::string& line);

// What a run knew besides its error line, which decides what a missing format means: the user
// named a format (-f) that the address may simply not have, or the tool warned that it had no
// JavaScript runtime to solve the site's challenges with, which hides formats the site has. The
// runtime goes first: without one, the format list says nothing of what the site offers.
struct ToolErrorContext {
  bool formatChosen = false;
  bool runtimeWarned = false;
};

// The kind a line stands for in a run of `context`: a missing format becomes the runtime's, the
// chosen format's or (with neither) the tool's being outdated.
ToolFailure ToolFailureIn(const std::string& line, const ToolErrorContext& context);

// Whether a failure (an "ERROR:" line, or the reason made of one) is one of the connection
// itself: refused, or its TLS failed (a certificate the tool does not accept, a handshake that
// failed). The same address over plain http (another port, no TLS) may not meet it. A page the
// site does not have, an address no extractor knows, a video that is private or gone fail the
// same way over either.
bool IsConnectionFailure(const std::string& failure);

// The job's reason for a run that ended with `errorLine` (the tool's last "ERROR:" line): the
// text after "ERROR: " and, for a known kind, " - " and a hint. Empty for an empty line.
std::string ToolFailureReason(const std::string& errorLine, const ToolErrorContext& context = {});

// The kind of failure a run that ended with `errorLine` (its last "ERROR:" line) goes under;
// kTool for a line of no known kind or none at all.
FailureKind ToolFailureKind(const std::string& errorLine, const ToolErrorContext& context = {});

}  // namespace tw
