#pragma once
// The command line of tarnwick-cli.

#include <string>
#include <vector>

namespace tw::cli {

struct CliOptions {
  int mode = -1;          // -1 = the saved setting; 0 = music; 1 = video
  int quality = -1;       // -1 = the mode's default (6 video, 1 music)
  bool hasSaveTo = false;
  std::string saveTo;
  int keepVideo = -1;     // -1 = the saved setting; 0 or 1
  int resume = -1;        // -1 = the saved setting; 0 = --no-continue
  int answer = 0;         // 0 = ask when there is a terminal, else No; IDYES or IDNO
  bool help = false;
  std::vector<std::string> urls;
};

// Fills `options` from argv[1..]; false with a one-line reason in `error` on a usage error.
bool ParseArguments(int argc, const char* const* argv, CliOptions& options, std::string& error);

// The usage text printed by --help.
const char* UsageText();

}  // namespace tw::cli
