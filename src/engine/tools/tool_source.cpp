#include "tools/tool_source.h"

#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/folders.h"
#include "platform/process.h"
#include "tools/tool_commands.h"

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

std::string ToolVersion(const std::vector<std::string>& launch) {
  if (launch.empty()) return {};
  std::vector<std::string> argv = launch;
  argv.push_back("--version");
  ChildProcess child;
  // "/" always exists; the data folder may not yet.
  if (!child.Start(argv, "/", true)) return {};
  std::mutex lock;
  std::condition_variable ended;
  bool done = false;
  const pid_t pid = child.pid();
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> hold(lock);
    // The child is not reaped before `done`, so its group id cannot have been reused.
    if (!ended.wait_for(hold, kVersionTimeout, [&] { return done; })) ::kill(-pid, SIGKILL);
  });
  std::string output;
  char buffer[1024];
  for (long n; (n = child.ReadOutput(buffer, sizeof(buffer))) > 0;) {
    if (output.size() < 64 * 1024) output.append(buffer, static_cast<size_t>(n));
  }
  child.CloseOutput();
  child.CloseInput();
  {
    std::lock_guard<std::mutex> hold(lock);
    done = true;
  }
  ended.notify_one();
  watchdog.join();
  const int status = child.Wait();
  return status == 0 ? FirstLine(output) : std::string();
}

std::string DescribeDownloaderTool() {
  // The program folder's tool comes out of its archive only for a run; its version is whatever
  // the publisher last sent.
  if (FileExists(g_strAppDir + "/vozeze.dat")) return "youtube-dl (program folder)";
  ToolChoice choice = ChooseDownloaderTool(std::string());
  if (choice.source == ToolSource::kNone) return "none found";
  std::string version = ToolVersion(choice.launch);
  const char* name = choice.path.find("youtube-dl") != std::string::npos ? "youtube-dl" : "yt-dlp";
  std::string text = std::string(name) + (version.empty() ? std::string() : " " + version);
  if (choice.source == ToolSource::kUserCopy)
    return text + " (user-level copy: " + choice.path + ")";
  return text + " (PATH: " + choice.path + ")";
}

}  // namespace tw
