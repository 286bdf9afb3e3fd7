/*
 * Chooses which external extractor or downloader to run and builds the argument vector for it. The
 * path functions return an empty string when nothing is found, and the argument builders put
 * whatever path they get into argv[0], so an empty one has to be caught before them.
 */
#include "tools/tool_commands.h"

#include "platform/folders.h"
#include "platform/process.h"

namespace tw {
namespace {

std::string FirstOnPath(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    std::string path = FindOnPath(name);
    if (!path.empty()) return path;
  }
  return {};
}

}  // namespace

std::string ExtractorPath() {
  std::string own = g_strAppDir + "/unrar";
  if (FileExists(own)) return own;
  return FirstOnPath({"7zz", "7z", "unrar"});
}

std::vector<std::string> UnpackArguments(const std::string& extractor, const std::string& archive,
                                         const std::string& password) {
  std::vector<std::string> argv = {extractor, "e"};
  // Joined to the switch as one argument, because a separate word would be taken for an archive or
  // file name.
  if (!password.empty()) argv.push_back("-p" + password);
  argv.push_back("-y");
  argv.push_back(archive);
  return argv;
}

std::string SystemDownloaderTool() { return FirstOnPath({"yt-dlp", "youtube-dl"}); }

std::vector<std::string> DownloaderArguments(const std::string& tool, const std::string& address,
                                             bool keepVideo, const std::string& converterFolder) {
  std::vector<std::string> argv = {tool, "--no-playlist", "-x", "--audio-format", "mp3",
                                   "-o", "%(title)s.%(ext)s"};
  if (keepVideo) argv.push_back("-k");
  if (!converterFolder.empty()) {
    argv.push_back("--ffmpeg-location");
    argv.push_back(converterFolder);
  }
  // Ends the options, so an address that starts with '-' is still read as an address.
  argv.push_back("--");
  argv.push_back(address);
  return argv;
}

}  // namespace tw
