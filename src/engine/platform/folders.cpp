/*
 * Works out the program's folders from environment variables and /proc/self/exe, and offers small
 * path and disk helpers. The XDG lookups share one rule, an absolute value from the environment or
 * else a default under the home folder, and read the environment afresh on each call. Only
 * InitProcessFolders keeps results, in two global strings that no lock guards, so it has to finish
 * before other threads read them.
 */
#include "platform/folders.h"

#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tw {
namespace {

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home != nullptr ? std::string(home) : std::string("/tmp");
}

// An unset, empty or relative value gives the fallback, so a relative XDG path never depends on
// the working folder.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return (value != nullptr && value[0] == '/') ? std::string(value) : fallback;
}

}  // namespace

std::string ExecutablePath() {
  char buf[4096];
  // readlink adds no terminating zero, so the text is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return {};
  return std::string(buf, static_cast<size_t>(n));
}

std::string ProgramFolder() {
  std::string exe = ExecutablePath();
  size_t slash = exe.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // For "/tool" the slash is at 0 and substr would give empty text, hence the explicit root.
  return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

std::string LocalAppDataFolder() { return EnvOr("XDG_DATA_HOME", HomeFolder() + "/.local/share"); }

std::string ConfigFolder() {
  return EnvOr("XDG_CONFIG_HOME", HomeFolder() + "/.config") + "/tarnwick";
}

std::string CacheFolder() {
  return EnvOr("XDG_CACHE_HOME", HomeFolder() + "/.cache") + "/tarnwick";
}

std::string VideosFolder() {
  // The same answer `xdg-user-dir VIDEOS` gives, read straight from user-dirs.dirs: the settings
  // record is built before main, and starting a shell there for every binary is too much.
  std::string home = HomeFolder();
  std::string config = EnvOr("XDG_CONFIG_HOME", home + "/.config");
  if (FILE* file = std::fopen((config + "/user-dirs.dirs").c_str(), "r")) {
    char line[4096];
    std::string found;
    while (std::fgets(line, sizeof(line), file) != nullptr) {
      std::string text(line);
      const std::string key = "XDG_VIDEOS_DIR=\"";
      if (text.compare(0, key.size(), key) != 0) continue;
      size_t close = text.find('"', key.size());
      if (close == std::string::npos) continue;
      // The loop reads on after a match, so the last complete entry wins, as when a shell reads
      // the file.
      found = text.substr(key.size(), close - key.size());
    }
    std::fclose(file);
    // With home "/home/u", "$HOME/Clips" becomes "/home/u/Clips".
    if (found.compare(0, 5, "$HOME") == 0) found = home + found.substr(5);
    // A videos folder equal to the home folder means "not configured" for xdg-user-dir too.
    if (!found.empty() && found[0] == '/' && found != home && found != home + "/") return found;
  }
  return home + "/Videos";
}

void InitProcessFolders() {
  g_strAppDir = ProgramFolder();
  g_strLocalAppData = LocalAppDataFolder();
}

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  std::error_code ec;
  const std::filesystem::path cwd = std::filesystem::current_path(ec);
  // Without a working folder to speak of the path stays as it was given.
  return ec ? path : (cwd / path).string();
}

std::string FolderAgainstHome(const std::string& folder) {
  if (folder.empty() || folder[0] == '/') return folder;
  std::string home = HomeFolder();
  if (folder == "~") return home;
  // substr(1) drops only the tilde and keeps the slash: "~/Clips" adds "/Clips" to home.
  if (folder.compare(0, 2, "~/") == 0) return home + folder.substr(1);
  return home + "/" + folder;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

std::string FileStamp(const std::string& path) {
  // Meant for comparing as a whole: the nanoseconds are not zero-padded, so the middle part is no
  // decimal number.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return std::to_string(info.st_size) + ":" + std::to_string(info.st_ctim.tv_sec) + "." +
         std::to_string(info.st_ctim.tv_nsec) + ":" + std::to_string(info.st_ino);
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

void MakeExecutable(const std::string& path) {
  struct stat st;
  // The mask drops the file type bits and keeps the permissions: 0644 becomes 0744.
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR) == 0)
    ::chmod(path.c_str(), (st.st_mode & 07777) | S_IXUSR);
}

}  // namespace tw
