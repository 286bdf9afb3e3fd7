#pragma once
// The command line of tarnwick-cli. Every option is one row of one table (options.cpp): the
// parser, the --help text and the bash completion are all made from it, so they cannot drift
// apart.

#include <string>
#include <vector>

#include "core/job_sections.h"
#include "core/schedule.h"

namespace tw::cli {

// What the run prints besides failures.
enum class Verbosity { kQuiet, kNormal, kVerbose };

struct CliOptions {
  int mode = -1;         // -1 = the saved setting; 0 = music; 1 = video
  int quality = -1;      // -1 = the mode's default (6 video, 1 music)
  int qualityMode = -1;  // the mode a quality given by name belongs to; -1 for a number
  bool hasSaveTo = false;
  std::string saveTo;
  int keepVideo = -1;       // -1 = the saved setting; 0 or 1
  int resume = -1;          // -1 = the saved setting; 0 = --no-continue
  int answer = 0;           // 0 = ask when there is a terminal, else No; IDYES or IDNO
  bool noSettings = false;  // the saved settings are not read
  int maxJobs = 30;         // jobs running at once; the rest wait their turn
  bool schedule = false;    // --schedule: jobs start only inside scheduleWindow
  ScheduleWindow scheduleWindow;
  Verbosity verbosity = Verbosity::kNormal;
  bool json = false;                    // one JSON object per line on stdout, nothing else there
  std::vector<std::string> batchFiles;  // -a FILE ("-" = stdin), read before the run
  std::vector<std::string> urls;        // the command line's addresses, in order

  // Things to print instead of downloading; each takes no address.
  bool help = false;
  bool version = false;
  bool listQualities = false;
  bool bashCompletion = false;
  bool history = false;  // --history: the desktop program's download list
  bool doctor = false;   // --doctor: whether the outside programs are ready

  // The downloader tool's options for this run; unset ones keep the saved settings.
  struct Text {
    bool set = false;
    std::string value;
  };
  Text cookiesBrowser;      // --cookies-from-browser NAME
  Text cookiesFile;         // --cookies FILE
  Text proxy;               // --proxy URL (our transfers and the tool's)
  int speedLimitKiB = -1;   // --limit-rate KIB; -1 = the saved setting, 0 = none
  int connections = 0;      // --connections N; 0 = the saved setting
  int lowSpeedKB = -1;      // --low-speed KB; -1 = the saved setting, 0 = never give up
  int lowSpeedS = -1;       // --low-speed-time S; -1 = the saved setting
  int playlists = -1;       // --playlists / --no-playlists
  int followMode = -1;      // --tool-follows-mode / --no-tool-follows-mode
  Text toolArgs;            // --tool-args TEXT
  int embedMetadata = -1;   // --embed-metadata / --no-embed-metadata
  int embedThumbnail = -1;  // --embed-thumbnail / --no-embed-thumbnail
  int embedChapters = -1;   // --embed-chapters / --no-embed-chapters
  Text subLangs;            // --sub-langs LANGS ("" = none)
  int embedSubs = -1;       // --embed-subs / --write-subs
  Text sponsorBlockRemove;  // --sponsorblock-remove CATS ("" = none)
  Text format;              // --format ID: the tool's format selection for every job of the run
  Text listFormats;         // --list-formats URL: print the tool's formats for URL instead
  Text playlistItems;       // --playlist-items ITEMS: these entries of each list address ("1,3-5")
  // The part of each video to download (core/job_sections.h); whole when none is given.
  std::vector<TimeSpan> sections;  // --section FROM-TO, one per flag, in the order given
  Text chapters;                   // --chapter REGEX
  bool exactCuts = false;          // --exact-cuts
  // Following channels and lists in the download list's file, instead of downloading.
  Text follow;                // --follow URL
  Text followFrom;            // --follow-from DATE (with --follow)
  Text unfollow;              // --unfollow URL
  bool follows = false;       // --follows
  bool checkFollows = false;  // --check-follows
  // Keeping the tool current instead of downloading.
  bool updateTool = false;  // --update-tool
  Text toolRelease;         // --tool-release URL
  Text toolKey;             // --tool-key FILE
  // A JavaScript runtime for the tool, fetched only when asked for.
  bool installRuntime = false;  // --install-runtime
  Text runtimeRelease;          // --runtime-release URL
};

// Exit statuses, the same in --help, the README and the program.
inline constexpr int kExitAllDone = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitStopped = 130;

// Fills `options` from argv[1..]; false with a one-line reason in `error` on a usage error.
// Addresses may come from batch files too, so a missing address is checked by the caller.
bool ParseArguments(int argc, const char* const* argv, CliOptions& options, std::string& error);

// The usage text printed by --help.
std::string UsageText();

// A bash completion script for tarnwick-cli (printed by --bash-completion).
std::string BashCompletionScript();

}  // namespace tw::cli
