#pragma once
// The JavaScript runtime the downloader tool may use: newer yt-dlp releases solve some sites'
// challenges in JavaScript and run deno, node, bun or quickjs for it. Nothing is fetched here:
// a runtime is found where the user put one, or not at all.

#include <string>
#include <vector>

namespace tw {

struct ToolChoice;

struct JsRuntime {
  std::string name;           // the tool's name for it: "deno", "node", "bun" or "quickjs"
  std::string path;           // its program file
  std::string version;        // its --version line ("v20.19.2"); may be empty
  bool inToolFolder = false;  // found in the user's tools folder rather than on PATH
};

// The first usable runtime, looked for in the user's tools folder (UserToolFolder()) and then on
// PATH, in the order deno, node (20 or newer; Debian also calls it nodejs), bun, quickjs (qjs).
// Empty name when none is found. Each program's version is asked once per file and remembered;
// one that gives no answer within a few seconds is passed over, and remembered on disk as
// unusable until its file changes, so no later run waits for it again.
JsRuntime FindJsRuntime();

// One line for --version and the About box: "node v20.19.2 (PATH: /usr/bin/node)", or "none
// found" with what to install.
std::string DescribeJsRuntime();

// The first release of yt-dlp that takes --js-runtimes.
inline constexpr const char* kToolJsRuntimesSince = "2025.11.12";

// Whether a yt-dlp version line ("2025.11.12", "2025.12.08.232318", "yt-dlp 2026.01.02") is
// `since` or newer; false for a line that names no such date (youtube-dl, a stand-in).
bool ToolVersionAtLeast(const std::string& versionLine, const std::string& since);

// The tool's version as `--version` prints it, asked once per tool file and remembered until the
// file changes, so a job does not pay for it every time. It is asked the way a job runs the tool:
// through the tool's helper where one serves it, which the job then finds ready.
std::string CachedToolVersion(const ToolChoice& tool);

// "NAME:PATH" of the runtime for a tool that takes --js-runtimes, else empty: an older tool
// would refuse the option, so its command line stays as it was.
std::string JsRuntimeArgumentFor(const ToolChoice& tool);

}  // namespace tw
