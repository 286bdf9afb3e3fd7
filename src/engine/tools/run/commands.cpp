#include "tools/run/commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

// The tool would otherwise read a yt-dlp.conf from its working folder, which is the save folder,
// where anything a download or another program left can lie; such a file can run commands
// (--exec). Only the file the user named is read.
void AppendConfigArguments(const ToolOptions& options, std::vector<std::string>& argv) {
  argv.push_back("--ignore-config");
  if (!options.configFile.empty())
    argv.insert(argv.end(), {"--config-locations", options.configFile});
  if (!options.addressFile.empty())
    argv.insert(argv.end(), {"--config-locations", options.addressFile});
}

// The address closes the command line unless it is read from the run's file.
void AppendAddress(const ToolOptions& options, const std::string& address,
                   std::vector<std::string>& argv) {
  argv.push_back("--");
  if (options.addressFile.empty()) argv.push_back(address);
}

// Who the tool is to the site: its cookies and the way out through the proxy.
void AppendAccessArguments(const ToolOptions& options, std::vector<std::string>& argv) {
  if (!options.cookiesBrowser.empty())
    argv.insert(argv.end(), {"--cookies-from-browser", options.cookiesBrowser});
  if (!options.cookiesFile.empty()) argv.insert(argv.end(), {"--cookies", options.cookiesFile});
  if (!options.proxy.empty()) {
    // libcurl reads a bare "host:port" as an HTTP proxy; the tool wants the scheme spelled out.
    const bool hasScheme = options.proxy.find("://") != std::string::npos;
    argv.insert(argv.end(), {"--proxy", hasScheme ? options.proxy : "http://" + options.proxy});
  }
}

// A file's name as the tool reads it in --print-to-file, as an output template, where '%' begins
// a field.
std::string AsTemplate(const std::string& path) {
  std::string file;
  for (char c : path) file += c == '%' ? std::string("%%") : std::string(1, c);
  return file;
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
  if (!password.empty()) argv.push_back("-p" + password);
  argv.push_back("-y");
  argv.push_back(archive);
  return argv;
}

bool WriteAddressFile(const std::string& path, const std::string& address) {
  // The tool splits its configuration files like a shell: inside single quotes nothing is
  // special, and a quote of the address's own closes, escapes and reopens.
  std::string text = "'";
  for (char c : address) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  text += "'\n";
  // O_EXCL: a file someone else put there first is not written to and read back as ours.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool closed = ::close(fd) == 0;
  if (done == text.size() && closed) return true;
  ::unlink(path.c_str());
  return false;
}

std::string SystemDownloaderTool() { return FirstOnPath({"yt-dlp", "youtube-dl"}); }

std::vector<std::string> DownloaderArguments(const std::string& tool, const std::string& address,
                                             bool keepVideo, const std::string& converterFolder) {
  return DownloaderArguments(tool, address, keepVideo, converterFolder, ToolOptions(), false, -1);
}

std::vector<std::string> DownloaderArguments(const std::string& tool, const std::string& address,
                                             bool keepVideo, const std::string& converterFolder,
                                             const ToolOptions& options, bool videoMode,
                                             int videoQuality) {
  std::vector<std::string> argv = {tool};
  AppendConfigArguments(options, argv);
  // Entries picked from a list are the list's: the tool has to read the list to find them.
  if (!options.playlists && options.playlistItems.empty()) argv.push_back("--no-playlist");
  if (!options.playlistItems.empty())
    argv.insert(argv.end(), {"--playlist-items", options.playlistItems});
  // Each part is a file of its own, named after its chapter or its span (the same ending the
  // page's own cuts give: " (00h02m00s-00h02m30s)"), so no part overwrites another.
  const std::string name =
      options.sections.Whole() ? "%(title)s.%(ext)s"
      : options.sections.spans.empty()
          ? "%(title)s (%(section_title)s).%(ext)s"
          : "%(title)s (%(section_start>%Hh%Mm%Ss)s-%(section_end>%Hh%Mm%Ss)s).%(ext)s";
  bool keepsVideo = false;  // -k: the downloaded video stays beside the music made of it
  if (!options.format.empty() && videoMode) {
    argv.insert(argv.end(), {"-f", options.format, "-o", name});
  } else if (options.followMode && videoMode) {
    argv.insert(argv.end(), {"-f", VideoFormatFor(videoQuality)});
    const std::string sort = VideoSortFor(videoQuality);
    if (!sort.empty()) argv.insert(argv.end(), {"-S", sort});
    argv.insert(argv.end(), {"-o", name});
  } else {
    if (!options.format.empty()) argv.insert(argv.end(), {"-f", options.format});
    argv.insert(argv.end(), {"-x", "--audio-format", "mp3", "-o", name});
    keepsVideo = keepVideo;
    if (keepsVideo) argv.push_back("-k");
  }
  // By default the tool skips a fragment it cannot get and still names the short result as the
  // finished file; a failed run must leave no such file behind.
  argv.push_back("--abort-on-unavailable-fragments");
  for (const std::string& section : ToolSectionArguments(options.sections))
    argv.insert(argv.end(), {"--download-sections", section});
  // Cutting at any other place than a keyframe means encoding the picture around the cut again.
  if (options.sections.exactCuts && !options.sections.Whole())
    argv.push_back("--force-keyframes-at-cuts");
  if (!converterFolder.empty()) {
    argv.push_back("--ffmpeg-location");
    argv.push_back(converterFolder);
  }
  AppendAccessArguments(options, argv);
  if (options.speedLimitKiB > 0)
    argv.insert(argv.end(), {"--limit-rate", std::to_string(options.speedLimitKiB) + "K"});
  // The tool fetches the fragments of a DASH or HLS stream this many at a time; a single file
  // it fetches on one connection whatever this says.
  if (options.connections > 1)
    argv.insert(argv.end(), {"--concurrent-fragments", std::to_string(options.connections)});
  if (options.embedMetadata) argv.push_back("--embed-metadata");
  if (options.embedThumbnail) argv.push_back("--embed-thumbnail");
  if (options.embedChapters) argv.push_back("--embed-chapters");
  if (!options.subLangs.empty()) {
    argv.insert(argv.end(), {"--sub-langs", options.subLangs,
                             options.embedSubs ? "--embed-subs" : "--write-subs"});
  }
  if (!options.sponsorBlockRemove.empty())
    argv.insert(argv.end(), {"--sponsorblock-remove", options.sponsorBlockRemove});
  if (!options.jsRuntime.empty()) argv.insert(argv.end(), {"--js-runtimes", options.jsRuntime});
  if (!options.pathsFile.empty())
    argv.insert(argv.end(),
                {"--print-to-file", "after_move:filepath", AsTemplate(options.pathsFile)});
  if (keepsVideo && !options.keptPathsFile.empty()) {
    argv.insert(argv.end(),
                {"--print-to-file", "post_process:filepath", AsTemplate(options.keptPathsFile)});
  }
  if (keepsVideo && !options.piecesFile.empty()) {
    argv.insert(argv.end(), {"--print-to-file", "post_process:%(requested_formats.:.filepath)j",
                             AsTemplate(options.piecesFile)});
  }
  std::vector<std::string> extra;
  std::string error;
  if (SplitLikeShell(options.extraArguments, extra, error))
    argv.insert(argv.end(), extra.begin(), extra.end());
  AppendAddress(options, address, argv);
  return argv;
}

bool ChoosesFormat(const std::string& extraArguments) {
  std::vector<std::string> words;
  std::string error;
  if (!SplitLikeShell(extraArguments, words, error)) return false;
  for (const std::string& word : words) {
    if (word == "--") break;
    if (word.starts_with("--format") && (word.size() == 8 || word[8] == '=')) return true;
    if (word.starts_with("-f") && !word.starts_with("--")) return true;
  }
  return false;
}

std::vector<std::string> FormatListArguments(const std::string& tool, const std::string& address,
                                             const ToolOptions& options, bool isList) {
  std::vector<std::string> argv = {tool};
  AppendConfigArguments(options, argv);
  argv.insert(argv.end(), {"-J", "--no-playlist"});
  if (isList) argv.push_back("--flat-playlist");
  AppendAccessArguments(options, argv);
  if (!options.jsRuntime.empty()) argv.insert(argv.end(), {"--js-runtimes", options.jsRuntime});
  AppendAddress(options, address, argv);
  return argv;
}

}  // namespace tw
