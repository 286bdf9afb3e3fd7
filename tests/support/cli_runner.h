#pragma once
// Runs the real tarnwick-cli as a script would: standard output and standard error apart, a
// given standard input, a chosen environment, in a process group of its own so a test can
// signal the group as `timeout` does.

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw::test {

struct CliResult {
  int status = -1;  // exit status 0..255, 128+signal when killed by one, -1 when not started
  std::string out;
  std::string err;
};

struct CliCall {
  std::string program;                     // the tarnwick-cli to run (TARNWICK_CLI_PATH)
  std::vector<std::string> args;           // after the program's name
  std::string input;                       // written to its stdin, which is then closed
  std::map<std::string, std::string> env;  // set in its environment (over the test's own)
  std::string workingDir = "/";
  // Standard output on a pseudo-terminal (terminalColumns x 24) instead of a pipe, as a person
  // would see it.
  bool outputOnTerminal = false;
  unsigned short terminalColumns = 80;
  // Sees the output as it grows, and again every few milliseconds while none comes, with the
  // child's pid (= its group); returns true when done with its part, after which it is not
  // called again.
  std::function<bool(pid_t, const CliResult&)> whileRunning;
};

CliResult RunCli(const CliCall& call);

// Lines of `text` (without their '\n'); a last line without one is kept.
std::vector<std::string> Lines(const std::string& text);

}  // namespace tw::test
