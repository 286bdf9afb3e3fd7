#pragma once
// Which downloader tool a run uses and where it came from: the copy unpacked from the program
// folder's verified archive, else the user-level copy kept current by the tool update, else
// yt-dlp or youtube-dl on PATH.

#include <functional>
#include <string>
#include <vector>

namespace tw {

enum class ToolSource { kNone, kProgramFolder, kUserCopy, kPath };

struct ToolChoice {
  ToolSource source = ToolSource::kNone;
  std::string path;                 // the tool's file
  std::vector<std::string> launch;  // what goes before the tool's own arguments
};

// $XDG_DATA_HOME/tarnwick/tools (g_strLocalAppData/tarnwick/tools).
std::string UserToolFolder();
// The user-level copy: UserToolFolder()/yt-dlp, a zipapp that python3 runs.
std::string UserToolCopy();

// The tool for a run whose tool folder is `toolFolder` (empty: no program-folder copy).
ToolChoice ChooseDownloaderTool(const std::string& toolFolder);
// `argv`, whose first word is the tool's own path, as it is started: the tool's launch words
// (an interpreter in front of it, where it needs one) in place of that path.
std::vector<std::string> LaunchedAs(const ToolChoice& tool, std::vector<std::string> argv);

// The tool's version as `--version` prints it (first line, trimmed); empty when it does not run
// or prints nothing within a few seconds.
std::string ToolVersion(const std::vector<std::string>& launch);

// Everything `argv` prints (stdout and stderr, the first 64 KiB) until it ends, with its exit
// status in `status`; empty with status -1 when it does not start or is still running after 20
// seconds (it is killed then).
std::string ToolOutput(const std::vector<std::string>& argv, int& status);

// The tool's version as `--version` prints it, asked once per tool file and remembered, on disk
// too, until the file changes (tools/choice/answers.h): a run of a few seconds pays nothing for
// it. `ask` (when given) asks it another way than ToolVersion(tool.launch), e.g. through the
// tool's helper, which a job then finds ready.
std::string CachedToolVersion(const ToolChoice& tool, const std::function<std::string()>& ask = {});

// One line for --version and the About box: "yt-dlp 2024.08.06 (user-level copy: PATH)",
// "youtube-dl (program folder)", "yt-dlp 2023.03.04 (PATH: /usr/bin/yt-dlp)" or "none found".
// Runs the tool unless its version is remembered, so it may take a moment; call it off the GUI
// thread where that matters.
std::string DescribeDownloaderTool();

}  // namespace tw
