#include "tools/choice/source.h"

#include <chrono>

#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "tools/choice/answers.h"
#include "tools/run/commands.h"

namespace tw {
namespace {

// A release that hangs on --version must not hang whoever asked.
constexpr std::chrono::seconds kVersionTimeout{20};

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  size_t start = line.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : line.substr(start);
}

}  // namespace

std::string UserToolFolder() {
  // Before a front end has filled the folder texts, the same folder from the environment.
  const std::string data = g_strLocalAppData.empty() ? LocalAppDataFolder() : g_strLocalAppData;
  return data + "/tarnwick/tools";
}
std::string UserToolCopy() { return UserToolFolder() + "/yt-dlp"; }

ToolChoice ChooseDownloaderTool(const std::string& toolFolder) {
  ToolChoice choice;
  if (!toolFolder.empty() && FileExists(toolFolder + "/youtube-dl")) {
    choice.source = ToolSource::kProgramFolder;
    choice.path = toolFolder + "/youtube-dl";
    choice.launch = {choice.path};
  } else if (FileExists(UserToolCopy())) {
    // Run through python3 rather than its own first line: the data folder may be mounted
    // without exec rights, and a zipapp's interpreter line is no promise of ours.
    choice.source = ToolSource::kUserCopy;
    choice.path = UserToolCopy();
    choice.launch = {"python3", choice.path};
  } else if (std::string system = SystemDownloaderTool(); !system.empty()) {
    choice.source = ToolSource::kPath;
    choice.path = system;
    choice.launch = {system};
  }
  return choice;
}

std::vector<std::string> LaunchedAs(const ToolChoice& tool, std::vector<std::string> argv) {
  if (!argv.empty()) argv.erase(argv.begin());
  argv.insert(argv.begin(), tool.launch.begin(), tool.launch.end());
  return argv;
}

std::string ToolOutput(const std::vector<std::string>& argv, int& status) {
  status = -1;
  ChildProcess child;
  // "/" always exists; the data folder may not yet.
  if (argv.empty() || !child.Start(argv, "/", true)) return {};
  child.CloseInput();
  const auto deadline = std::chrono::steady_clock::now() + kVersionTimeout;
  std::string output;
  char buffer[1024];
  // Read until the tool has ended, never past the deadline: a release may leave a helper behind
  // (in a session of its own, out of reach of the group kill) that holds the pipe open, so the
  // end of the output is not what is waited for. Returning early kills and reaps the group.
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    const ChildProcess::Wake wake = child.WaitForOutputOrExit(static_cast<int>(left.count()));
    if (wake == ChildProcess::Wake::kTimedOut) return {};
    if (wake == ChildProcess::Wake::kExited) break;
    const long n = child.ReadOutput(buffer, sizeof(buffer));
    if (n <= 0) {
      child.CloseOutput();  // the end of the output; now only the tool's end is waited for
    } else if (output.size() < 64 * 1024) {
      output.append(buffer, static_cast<size_t>(n));
    }
  }
  // What it printed before it ended is in the pipe already; nothing more is waited for.
  while (output.size() < 64 * 1024 && child.WaitForOutput(0)) {
    const long n = child.ReadOutput(buffer, sizeof(buffer));
    if (n <= 0) break;
    output.append(buffer, static_cast<size_t>(n));
  }
  child.CloseOutput();
  status = child.Wait();
  return output;
}

std::string ToolVersion(const std::vector<std::string>& launch) {
  if (launch.empty()) return {};
  std::vector<std::string> argv = launch;
  argv.push_back("--version");
  int status = -1;
  const std::string output = ToolOutput(argv, status);
  return status == 0 ? FirstLine(output) : std::string();
}

std::string CachedToolVersion(const ToolChoice& tool, const std::function<std::string()>& ask) {
  return RememberedAnswer(
      "--version", {tool.path}, ask ? ask : [&] { return ToolVersion(tool.launch); });
}

std::string DescribeDownloaderTool() {
  // The program folder's tool comes out of its archive only for a run; its version is whatever
  // the publisher last sent.
  if (FileExists(g_strAppDir + "/vozeze.dat")) return Tx("youtube-dl (program folder)");
  ToolChoice choice = ChooseDownloaderTool(std::string());
  if (choice.source == ToolSource::kNone) return Tx("none found");
  std::string version = CachedToolVersion(choice);
  const char* name = choice.path.find("youtube-dl") != std::string::npos ? "youtube-dl" : "yt-dlp";
  std::string text = std::string(name) + (version.empty() ? std::string() : " " + version);
  if (choice.source == ToolSource::kUserCopy)
    return StrFormat(Tx("%s (user-level copy: %s)"), text.c_str(), Isolated(choice.path).c_str());
  return StrFormat(Tx("%s (PATH: %s)"), text.c_str(), Isolated(choice.path).c_str());
}

}  // namespace tw
