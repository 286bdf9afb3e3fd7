/*
 * Starts a program with the given arguments, environment and folder, writes its whole input, then
 * gathers both outputs until they end and waits for its exit. Between reads the caller's callback
 * sees the result so far and may signal the child. A failure before the start returns early with
 * the status still -1. A small helper splits the gathered text into lines.
 */
#include "support/cli_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace tw::test {

CliResult RunCli(const CliCall& call) {
  CliResult result;
  int in[2], out[2], err[2];
  // Close-on-exec keeps these ends out of the child. Holding the write end of its own input, it
  // would never see that input end.
  if (::pipe2(in, O_CLOEXEC) != 0) return result;
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return result;
  if (call.outputOnTerminal) {
    ::close(out[0]);
    ::close(out[1]);
    // out[0] becomes the controlling side and out[1] the child's side, so the code below treats
    // the terminal like a pipe.
    out[0] = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (out[0] < 0 || ::grantpt(out[0]) != 0 || ::unlockpt(out[0]) != 0) return result;
    out[1] = ::open(::ptsname(out[0]), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (out[1] < 0) return result;
    winsize size{};
    size.ws_row = 24;
    size.ws_col = call.terminalColumns;
    ::ioctl(out[0], TIOCSWINSZ, &size);
    // Raw, so the terminal hands over exactly what the program wrote ("\n" stays "\n").
    termios mode{};
    ::tcgetattr(out[1], &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(out[1], TCSANOW, &mode);
  }

  std::vector<std::string> argv = {call.program};
  argv.insert(argv.end(), call.args.begin(), call.args.end());
  std::vector<char*> argp;
  // These pointers reach into argv's strings, so argv must stay unchanged until the spawn.
  for (std::string& a : argv) argp.push_back(a.data());
  argp.push_back(nullptr);

  std::map<std::string, std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const char* eq = std::strchr(*e, '=');
    if (eq != nullptr) env[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
  }
  // Applied after the inherited variables, so a name found in both takes the caller's value.
  for (const auto& [name, value] : call.env) env[name] = value;
  std::vector<std::string> envText;
  for (const auto& [name, value] : env) envText.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 do not carry close-on-exec, so 0, 1 and 2 stay open in the program.
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addchdir_np(&actions, call.workingDir.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  // Group 0 means a new group whose id is the child's pid.
  posix_spawnattr_setpgroup(&attr, 0);
  sigset_t none, defaults;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  sigemptyset(&defaults);
  // Ignored signals stay ignored across exec, and this function ignores SIGPIPE itself further
  // down.
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&defaults, s);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  pid_t pid = -1;
  // Does no PATH search, so the program must be given as a path.
  const int spawned = posix_spawn(&pid, argp[0], &actions, &attr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  if (spawned != 0) {
    ::close(in[1]);
    ::close(out[0]);
    ::close(err[0]);
    return result;
  }

  // The input goes in whole first: batch lists are small, and the program reads all of it
  // before it prints much.
  signal(SIGPIPE, SIG_IGN);
  for (size_t at = 0; at < call.input.size();) {
    const ssize_t n = ::write(in[1], call.input.data() + at, call.input.size() - at);
    // A child that quits without reading makes the write fail, since SIGPIPE is ignored; the rest
    // of the input is dropped.
    if (n <= 0) break;
    at += static_cast<size_t>(n);
  }
  ::close(in[1]);

  auto whileRunning = call.whileRunning;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open = 2;
  while (open > 0) {
    // A test that waits for something besides output (a file a child writes) is asked again
    // every little while, since the program's standard output may come only in blocks.
    const int ready = ::poll(fds, 2, whileRunning ? 20 : -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (ready == 0) {
      if (whileRunning && whileRunning(pid, result)) whileRunning = nullptr;
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof(buffer));
      // A pipe ends with 0, a terminal with an error once the child's side is closed; both count
      // as the end.
      if (n <= 0) {
        ::close(fds[i].fd);
        // poll skips negative descriptors, so the other output can go on alone.
        fds[i].fd = -1;
        --open;
        continue;
      }
      (i == 0 ? result.out : result.err).append(buffer, static_cast<size_t>(n));
      if (whileRunning && whileRunning(pid, result)) whileRunning = nullptr;
    }
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by SIGTERM (15) gives 143, as a shell reports it.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a", and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace tw::test
