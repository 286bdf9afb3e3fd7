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

  // The downloader tool's options for this run; unset ones keep the saved settings.
  struct Text {
    bool set = false;
    std::string value;
  };
  Text cookiesBrowser;   // --cookies-from-browser NAME
  Text cookiesFile;      // --cookies FILE
  Text proxy;            // --proxy URL (our transfers and the tool's)
  int speedLimitKiB = -1;  // --limit-rate KIB; -1 = the saved setting, 0 = none
  int playlists = -1;    // --playlists / --no-playlists
  int followMode = -1;   // --tool-follows-mode / --no-tool-follows-mode
  Text toolArgs;         // --tool-args TEXT
  // Keeping the tool current instead of downloading.
  bool updateTool = false;  // --update-tool
  Text toolRelease;         // --tool-release URL
  Text toolKey;             // --tool-key FILE
  bool version = false;     // --version
};

// Fills `options` from argv[1..]; false with a one-line reason in `error` on a usage error.
bool ParseArguments(int argc, const char* const* argv, CliOptions& options, std::string& error);

// The usage text printed by --help.
const char* UsageText();

}  // namespace tw::cli
