/*
 * Works out where the program, its data, its settings and the user's videos live, from environment
 * variables, /proc and the xdg-user-dir tool. Paths are only put together as text; no folder is
 * created here. InitProcessFolders stores two of them in globals, and UpdaterThread builds on
 * g_strAppDir, so it has to run before StartUpdateThreads.
 */
#include "platform/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tw {
namespace {

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home != nullptr ? std::string(home) : std::string("/tmp");
}

// An unset, empty or relative value gives the fallback, so the result does not hang on the working
// directory.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return (value != nullptr && value[0] == '/') ? std::string(value) : fallback;
}

}  // namespace

std::string ExecutablePath() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return {};
  return std::string(buf, static_cast<size_t>(n));
}

std::string ProgramFolder() {
  std::string exe = ExecutablePath();
  size_t slash = exe.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // For /tool the slash is at 0 and substr would give an empty string, hence the root itself.
  return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

std::string LocalAppDataFolder() { return EnvOr("XDG_DATA_HOME", HomeFolder() + "/.local/share"); }

std::string ConfigFolder() { return EnvOr("XDG_CONFIG_HOME", HomeFolder() + "/.config") + "/tarnwick"; }

std::string VideosFolder() {
  std::string home = HomeFolder();
  // xdg-user-dir is a tiny shell script reading ~/.config/user-dirs.dirs; popen with a fixed
  // command line carries no outside input.
  if (FILE* pipe = popen("xdg-user-dir VIDEOS 2>/dev/null", "r")) {
    char line[4096] = {0};
    bool got = std::fgets(line, sizeof(line), pipe) != nullptr;
    pclose(pipe);
    if (got) {
      std::string dir(line);
      while (!dir.empty() && (dir.back() == '\n' || dir.back() == '\r')) dir.pop_back();
      // xdg-user-dir prints the home folder when no videos folder is set; that answer falls
      // through to home/Videos.
      if (!dir.empty() && dir != home && dir != home + "/") return dir;
    }
  }
  return home + "/Videos";
}

void InitProcessFolders() {
  g_strAppDir = ProgramFolder();
  g_strLocalAppData = LocalAppDataFolder();
}

// True for folders too; a link whose target is missing counts as absent.
bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace tw
