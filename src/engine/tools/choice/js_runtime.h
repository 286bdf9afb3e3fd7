#pragma once
// The JavaScript runtime the downloader tool may use: newer yt-dlp releases solve some sites'
// challenges in JavaScript and run deno, node, bun or quickjs for it. Which of those a release
// accepts changes from release to release, so the tool itself is asked (its verbose header names
// each runtime it was offered and whether it finds it unsupported); a runtime it refuses is never
// handed to it. Nothing is fetched here: a runtime is found where the user put one, or not at all.

#include <map>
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

// What the tool said about the runtimes it was offered.
struct ToolRuntimeVerdict {
  bool told = false;  // its header has a "JS runtimes:" line; without one it says nothing
  // Each runtime the line names: whether the tool accepts it, and its version as the tool read
  // it ("20.20.2"). A runtime offered but not named there is not accepted.
  std::map<std::string, bool> accepted;
  std::map<std::string, std::string> versions;
  // The lowest and highest version of each runtime the tool takes, where its output says so
  // ("node >= 22.0.0", "bun <= 1.3.14").
  std::map<std::string, std::string> minimum, maximum;
};

// Reads the tool's verbose output (`yt-dlp -v`: "[debug] JS runtimes: node-20.20.2
// (unsupported), deno-2.4.1", or "... JS runtimes: none").
ToolRuntimeVerdict ReadToolRuntimeVerdict(const std::string& output);

// The runtime to hand to `tool`, or why there is none.
struct JsRuntimeChoice {
  JsRuntime runtime;  // empty name when there is none to hand over
  // With no runtime: what the tool needs instead, as a sentence ("node 20.20.2 is too old for
  // yt-dlp 2026.08.19: it needs node 22, deno 2.3 or bun 1.2.11-1.3.14"); empty when nothing is
  // known of what it needs (a tool that says nothing, or no tool).
  std::string needed;
  bool refused = false;  // the tool refused a runtime it was offered
};

// The first runtime `tool` accepts, looked for in the user's tools folder (UserToolFolder()) and
// then on PATH, in the order deno, node (Debian also calls it nodejs), bun, quickjs (qjs). A tool
// that takes --js-runtimes is asked which of the runtimes found (the first of each name) it
// accepts; a tool that says nothing about runtimes (or an older one, or none) gets today's rule:
// node 20 or newer, any deno, bun or quickjs. Every answer (each runtime's --version, the tool's
// verdict) is asked once per set of program files and remembered on disk (tools/choice/answers.h).
// A runtime that gives no --version within a few seconds is passed over, and remembered on disk
// as unusable until its file changes, so no later run waits for it again.
JsRuntimeChoice ChooseJsRuntime(const ToolChoice& tool);
// The same for the tool a run would choose now (ChooseDownloaderTool with no program folder).
JsRuntimeChoice ChooseJsRuntime();

// One line for --version and the About box: "node v22.1.0 (PATH: /usr/bin/node)", or "none
// found" with what to install, or, when the tool refuses what is there, what it needs instead.
// A runtime the tool refuses is never named as the one in use.
std::string DescribeJsRuntime();

// The first release of yt-dlp that takes --js-runtimes.
inline constexpr const char* kToolJsRuntimesSince = "2025.11.12";
// The first release that dropped node 20 and deno before 2.3 and took bun only up to 1.3.14;
// what it needs is known here for when its output does not say.
inline constexpr const char* kToolNewRuntimeRulesSince = "2026.06.09";

// Whether a yt-dlp version line ("2025.11.12", "2025.12.08.232318", "yt-dlp 2026.01.02") is
// `since` or newer; false for a line that names no such date (youtube-dl, a stand-in).
bool ToolVersionAtLeast(const std::string& versionLine, const std::string& since);

// "NAME:PATH" of the runtime for a tool that takes --js-runtimes and accepts it, else empty: an
// older tool would refuse the option, so its command line stays as it was. The tool's version is
// asked the way a job runs the tool: through the tool's helper where one serves it, which the
// job then finds ready.
std::string JsRuntimeArgumentFor(const ToolChoice& tool);

}  // namespace tw
