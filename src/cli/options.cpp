#include "cli/options.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "core/job_table.h"
#include "platform/window.h"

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
    const bool takesValue = arg == "--quality" || arg == "--save-to";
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
    } else {
      error = "unknown option " + arg;
      return false;
    }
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
