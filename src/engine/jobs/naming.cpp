#include "jobs/naming.h"

#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <vector>

#include "platform/folders.h"
#include "platform/text.h"

namespace tw {

bool EnsureFolder(const std::string& path) {
  if (DirectoryExists(path)) return true;
  if (path.empty()) return false;

  std::string copy = path;
  if (copy.back() != '/') copy.push_back('/');
  std::vector<std::string> levels;
  std::string prefix;
  for (char c : copy) {
    if (c == '/') levels.push_back(prefix);
    prefix.push_back(c);
  }

  // Levels that exist already, and the empty prefix of an absolute path, fail harmlessly; only
  // the full path's attempt decides.
  bool created = false;
  for (const std::string& level : levels) {
    created = ::mkdir(level.c_str(), 0777) == 0;
    // Another job may create the same folder at the same moment; it exists all the same.
    if (!created && errno == EEXIST) created = DirectoryExists(level);
  }
  return created;
}

std::string MakeTimeStampName() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  size_t n = std::strftime(buf, sizeof(buf), "%Y%m%d_%H%M%S", &local);
  return std::string(buf, n);
}

void SanitizeFileName(std::string& text) {
  static constexpr const char* kDeleted[] = {":", "\"", "*", "?", "<", ">", "|", "/", "\\"};
  for (const char* what : kDeleted) RemoveAll(text, what);
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
  return folder + "/" + name;
}

}  // namespace tw
