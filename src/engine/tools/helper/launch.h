#pragma once
// Whether the downloader tool's helper (tool_helper.py) can serve a tool, and how it is started
// for it: a yt-dlp zipapp, or an entry script that does no more than import the yt_dlp package
// and run its main(), each under the Python the tool itself would run under. The program
// folder's youtube-dl, a shell script or anything else keeps a process per job.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>
#include <vector>

namespace tw {

struct ToolChoice;

struct HelperLaunch {
  // The interpreter's words, the helper's script and its arguments; the helper reads its
  // requests from descriptor 3. Empty: no helper for this tool.
  std::vector<std::string> argv;
  // Equal for two launches of the same interpreter and helper on the same tool file, unchanged.
  std::string key;
};

// The helper's script: the build tree's copy for a program run from the build tree, else
// share/tarnwick/tool_helper.py beside the program's bin folder; empty when there is none.
std::string ToolHelperScript();

// How a helper would serve `tool` (argv empty when it cannot).
HelperLaunch HelperLaunchFor(const ToolChoice& tool);

}  // namespace tw
