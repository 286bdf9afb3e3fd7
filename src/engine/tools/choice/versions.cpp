#include "tools/choice/versions.h"

#include <poll.h>

#include <chrono>

#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "tools/choice/answers.h"
#include "tools/provision/provision.h"

namespace tw {
namespace {

// A tool that hangs on --version must not hang the one who asked.
constexpr std::chrono::seconds kVersionTimeout{10};

std::string FirstLine(const std::string& text) { return Trim(text.substr(0, text.find('\n'))); }

}  // namespace

std::string ProgramVersionLine(const std::vector<std::string>& argv) {
  bool answered = false;
  return ProgramVersionLine(argv, kVersionTimeout, answered);
}

std::string ProgramVersionLine(const std::vector<std::string>& argv,
                               std::chrono::milliseconds timeout, bool& answered) {
  answered = false;
  std::vector<std::string> command = argv;
  command.push_back("--version");
  ChildProcess child;
  if (!child.Start(command, "/", true)) return {};
  child.CloseInput();
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string output;
  char buffer[1024];
  // Only the first line is wanted: once it is complete the child is not waited for.
  while (output.find('\n') == std::string::npos && output.size() < 64 * 1024) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};  // the destructor kills and reaps it
    // ReadOutput blocks; the pipe is polled first so the time limit holds.
    if (!child.WaitForOutput(static_cast<int>(left.count()))) return {};
    const long n = child.ReadOutput(buffer, sizeof(buffer));
    if (n <= 0) break;
    output.append(buffer, static_cast<size_t>(n));
  }
  answered = true;
  return FirstLine(output);
}

std::string DescribeConverter() {
  const std::string path = ConverterPath();
  if (!FileExists(path)) return Tx("none found");
  const bool own = path.rfind(g_strAppDir + "/", 0) == 0 && !g_strAppDir.empty();
  std::string version =
      RememberedAnswer("--version", {path}, [&] { return ProgramVersionLine({path}); });
  // "ffmpeg version 5.1.6-0+deb12u1 Copyright (c) 2000-2024 the FFmpeg developers"
  if (size_t copyright = version.find(" Copyright"); copyright != std::string::npos) {
    version.resize(copyright);
  }
  if (version.empty()) version = Tx("ffmpeg (version unknown)");
  return StrFormat(own ? Tx("%s (program folder: %s)") : Tx("%s (PATH: %s)"), version.c_str(),
                   Isolated(path).c_str());
}

}  // namespace tw
