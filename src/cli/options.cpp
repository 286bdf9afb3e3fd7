#include "cli/options.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "core/job_table.h"
#include "platform/window.h"
#include "tools/tool_options.h"

namespace tw::cli {
namespace {

bool ParseQuality(const std::string& text, int& quality) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < 0 || value > 6) return false;
  quality = static_cast<int>(value);
  return true;
}

bool ParseKiB(const std::string& text, int& kib) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < 0 || value > 10 * 1024 * 1024) return false;
  kib = static_cast<int>(value);
  return true;
}

// The tool's options and the tool update: true when `arg` was one of them (`error` set when its
// value is refused).
bool ParseToolOption(const std::string& arg, const std::function<bool()>& takeValue,
                     const std::string& value, CliOptions& options, std::string& error) {
  auto text = [&](CliOptions::Text& field) {
    if (!takeValue()) return;
    field.set = true;
    field.value = value;
  };
  if (arg == "--cookies-from-browser") {
    text(options.cookiesBrowser);
    if (error.empty() && !IsToolCookieBrowser(options.cookiesBrowser.value)) {
      error = "--cookies-from-browser: unknown browser \"" + options.cookiesBrowser.value + "\"";
    }
  } else if (arg == "--cookies") {
    text(options.cookiesFile);
  } else if (arg == "--proxy") {
    text(options.proxy);
  } else if (arg == "--limit-rate") {
    if (takeValue() && !ParseKiB(value, options.speedLimitKiB))
      error = "--limit-rate must be a number of KiB/s (0 = no limit), not \"" + value + "\"";
  } else if (arg == "--playlists") {
    options.playlists = 1;
  } else if (arg == "--no-playlists") {
    options.playlists = 0;
  } else if (arg == "--tool-follows-mode") {
    options.followMode = 1;
  } else if (arg == "--no-tool-follows-mode") {
    options.followMode = 0;
  } else if (arg == "--tool-args") {
    text(options.toolArgs);
    std::vector<std::string> words;
    std::string why;
    if (error.empty() && !SplitLikeShell(options.toolArgs.value, words, why))
      error = "--tool-args: " + why;
  } else if (arg == "--update-tool") {
    options.updateTool = true;
  } else if (arg == "--tool-release") {
    text(options.toolRelease);
  } else if (arg == "--tool-key") {
    text(options.toolKey);
  } else if (arg == "--version") {
    options.version = true;
  } else {
    return false;
  }
  return true;
}

bool ToolOptionTakesValue(const std::string& arg) {
  return arg == "--cookies-from-browser" || arg == "--cookies" || arg == "--proxy" ||
         arg == "--limit-rate" || arg == "--tool-args" || arg == "--tool-release" ||
         arg == "--tool-key";
}

}  // namespace

const char* UsageText() {
  return "usage: tarnwick-cli [--video | --music] [--quality N] [--save-to DIR]\n"
         "                    [--keep-video | --no-keep-video] [--no-continue] [--yes | --no]\n"
         "                    [--] URL...\n"
         "  --video, --music     what to keep (default: the saved mode)\n"
         "  --quality N          entry 0-6 of the mode's quality list (default 6 video, 1 music)\n"
         "  --save-to DIR        save folder (default: the saved folder)\n"
         "  --keep-video         in music mode keep the downloaded video too\n"
         "  --no-continue        start every download afresh instead of continuing the\n"
         "                       .part file an earlier run left\n"
         "  --yes, --no          answer every question this way (default: ask on a terminal,\n"
         "                       otherwise no)\n"
         "  --                   everything after it is an address\n"
         "Downloader tool (each overrides the saved setting for this run):\n"
         "  --cookies-from-browser NAME  cookies of a browser (brave, chrome, chromium, edge,\n"
         "                       firefox, opera, safari, vivaldi, whale)\n"
         "  --cookies FILE       cookies from a Netscape cookies file\n"
         "  --proxy URL          proxy for the tool and for Tarnwick's own transfers\n"
         "  --limit-rate KIB     download speed limit in KiB/s, 0 = none\n"
         "  --playlists, --no-playlists  whole playlists, or the one video\n"
         "  --tool-follows-mode, --no-tool-follows-mode  in video mode the tool keeps the video\n"
         "  --tool-args TEXT     extra tool arguments, split like a shell (never run by one)\n"
         "  --update-tool        fetch, check and install the newest yt-dlp for this user\n"
         "  --tool-release URL   with --update-tool: the release folder to fetch from\n"
         "  --tool-key FILE      with --update-tool: the armored OpenPGP key that signs it\n"
         "  --version            this program's version and the downloader tool in use\n"
         "Up to 30 addresses, downloaded at once. Exit status: 0 all done, 1 any failed or\n"
         "stopped, 2 usage error.\n";
}

bool ParseArguments(int argc, const char* const* argv, CliOptions& options, std::string& error) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      options.urls.push_back(arg);
      continue;
    }
    std::string value;
    bool hasInlineValue = false;
    if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg.resize(eq);
      hasInlineValue = true;
    }
    auto takeValue = [&]() -> bool {
      if (hasInlineValue) return true;
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      value = argv[++i];
      return true;
    };
    const bool takesValue = arg == "--quality" || arg == "--save-to" || ToolOptionTakesValue(arg);
    if (hasInlineValue && !takesValue) {
      error = arg + " takes no value";
      return false;
    }

    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--video") {
      options.mode = 1;
    } else if (arg == "--music") {
      options.mode = 0;
    } else if (arg == "--quality") {
      if (!takeValue()) return false;
      if (!ParseQuality(value, options.quality)) {
        error = "--quality must be a number from 0 to 6, not \"" + value + "\"";
        return false;
      }
    } else if (arg == "--save-to") {
      if (!takeValue()) return false;
      options.hasSaveTo = true;
      options.saveTo = value;
    } else if (arg == "--keep-video") {
      options.keepVideo = 1;
    } else if (arg == "--no-keep-video") {
      options.keepVideo = 0;
    } else if (arg == "--no-continue") {
      options.resume = 0;
    } else if (arg == "--yes") {
      options.answer = IDYES;
    } else if (arg == "--no") {
      options.answer = IDNO;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
      return true;
    } else if (ParseToolOption(arg, takeValue, value, options, error)) {
      if (!error.empty()) return false;
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  if ((options.toolRelease.set || options.toolKey.set) && !options.updateTool) {
    error = "--tool-release and --tool-key go with --update-tool";
    return false;
  }
  if (options.version || options.updateTool) {
    if (!options.urls.empty()) {
      error = std::string(options.version ? "--version" : "--update-tool") + " takes no address";
      return false;
    }
    return true;
  }
  if (options.urls.empty()) {
    error = "no address given";
    return false;
  }
  if (options.urls.size() > static_cast<size_t>(MAX_JOBS)) {
    error = "at most " + std::to_string(MAX_JOBS) + " addresses at once";
    return false;
  }
  return true;
}

}  // namespace tw::cli
