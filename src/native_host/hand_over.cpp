#include "native_host/hand_over.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/folders.h"
#include "platform/instance_wire.h"
#include "platform/process.h"

namespace tw::host {
namespace {

constexpr int kAnswerMs = 10000;
// A window that starts cold (its settings, its list, the first paint) listens within a few
// seconds; a loaded machine gets generous room.
constexpr auto kStartWait = std::chrono::seconds(30);

std::string WindowProgram() {
  std::string beside = ProgramFolder() + "/tarnwick";
  if (::access(beside.c_str(), X_OK) == 0) return beside;
  return FindOnPath("tarnwick");
}

// Starts the window in a session of its own, cut off from the browser's pipe (which is this
// host's standard input and output) so that the window outlives the host.
bool StartWindow() {
  const std::string program = WindowProgram();
  if (program.empty()) return false;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  for (int fd = 0; fd <= 2; ++fd) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
  pid_t child = 0;
  const int result =
      posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return result == 0;
}

}  // namespace

bool HandToWindow(const std::string& address, const std::string& cookiesFile,
                  const std::string& appId) {
  InstanceRequest request;
  request.start = true;
  request.addresses.push_back(address);
  request.cookiesFile = cookiesFile;
  const std::string encoded = EncodeInstanceRequest(request);
  const std::string socket = InstanceSocketPath(appId);
  bool answered = false;
  if (SendInstanceRequest(socket, encoded, kAnswerMs, &answered)) return true;
  if (answered || !StartWindow()) return false;
  const auto until = std::chrono::steady_clock::now() + kStartWait;
  while (std::chrono::steady_clock::now() < until) {
    if (SendInstanceRequest(socket, encoded, kAnswerMs, &answered)) return true;
    if (answered) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

}  // namespace tw::host
