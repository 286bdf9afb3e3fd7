#include "jobs/naming.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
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

void NeutraliseNameCharacters(std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    uint32_t cp = 0;
    const size_t length = Utf8SequenceAt(text, at, cp);
    if (length == 0 || IsSteeringCharacter(cp)) {
      out += '_';
      at += length == 0 ? 1 : length;
      continue;
    }
    out.append(text, at, length);
    at += length;
  }
  if (!out.empty() && (out[0] == '-' || out[0] == '.')) out[0] = '_';
  text = std::move(out);
}

size_t NameLimit(const std::string& folder) {
  long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<size_t>(limit) : 255;
}

std::string ShortenAtCharacter(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t cut = maxBytes;
  // Back over continuation bytes to the start of the character that would be split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

std::string PathInFolder(const std::string& folder, const std::string& name) {
  return folder + "/" + name;
}

}  // namespace tw
