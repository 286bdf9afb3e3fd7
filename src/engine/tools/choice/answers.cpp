#include "tools/choice/answers.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "platform/file_read.h"
#include "platform/folders.h"

namespace tw {
namespace {

// Enough for every program a machine offers many times over; the oldest go first.
constexpr size_t kMaxEntries = 64;
constexpr size_t kMaxFileBytes = 256 * 1024;

struct Entry {
  std::string key;
  std::string stamp;
  std::string value;
};

struct Memory {
  std::mutex lock;  // also orders this process's writes of the file
  std::map<std::string, std::pair<std::string, std::string>> byKey;  // key -> (stamp, value)
};
Memory& Remembered() {
  static Memory& memory = *new Memory;
  return memory;
}

// Tabs and line ends separate the file's fields and lines, so they are written escaped.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\\' || at + 1 == text.size()) {
      out += text[at];
      continue;
    }
    const char next = text[++at];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

// The file's entries in their order, oldest first; none when it is missing or unreadable (a
// damaged line is skipped: the cache only ever saves asking).
std::vector<Entry> ReadEntries() {
  std::string bytes;
  if (ReadWholeFile(AnswerCacheFile(), bytes, kMaxFileBytes) != 1) return {};
  std::vector<Entry> entries;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) break;  // a line cut short is no answer
    const std::string line = bytes.substr(start, end - start);
    start = end + 1;
    const size_t tab1 = line.find('\t');
    const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) continue;
    entries.push_back({Unescape(line.substr(0, tab1)),
                       Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1)),
                       Unescape(line.substr(tab2 + 1))});
  }
  return entries;
}

// Written beside the file and renamed over it, so a reader in another process sees the old file
// or the new one, never half of one. Two processes writing at once may lose one's entry; it is
// asked again next time.
void WriteEntry(const Entry& entry) {
  std::vector<Entry> entries = ReadEntries();
  std::erase_if(entries, [&](const Entry& old) { return old.key == entry.key; });
  entries.push_back(entry);
  if (entries.size() > kMaxEntries) {
    entries.erase(entries.begin(), entries.end() - static_cast<long>(kMaxEntries));
  }
  std::string text;
  for (const Entry& e : entries) {
    text += Escape(e.key) + "\t" + Escape(e.stamp) + "\t" + Escape(e.value) + "\n";
  }
  std::error_code ec;
  std::filesystem::create_directories(CacheFolder(), ec);
  static std::atomic<unsigned> counter{0};
  const std::string temp = AnswerCacheFile() + "." + std::to_string(::getpid()) + "." +
                           std::to_string(counter.fetch_add(1)) + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temp.c_str(), AnswerCacheFile().c_str()) != 0) ::unlink(temp.c_str());
}

}  // namespace

std::string AnswerCacheFile() { return CacheFolder() + "/program-answers"; }

std::string RememberedAnswer(const std::string& question, const std::vector<std::string>& files,
                             const std::function<std::string()>& ask) {
  std::string key = question;
  std::string stamp;
  bool allThere = !files.empty();
  for (const std::string& file : files) {
    const std::string one = FileStamp(file);
    allThere = allThere && !one.empty();
    key += "\x1f" + file;
    stamp += one + "|";
  }
  if (!allThere) return ask();
  {
    std::lock_guard<std::mutex> hold(Remembered().lock);
    auto found = Remembered().byKey.find(key);
    if (found != Remembered().byKey.end() && found->second.first == stamp) {
      return found->second.second;
    }
    for (const Entry& entry : ReadEntries()) {
      if (entry.key == key && entry.stamp == stamp) {
        Remembered().byKey[key] = {stamp, entry.value};
        return entry.value;
      }
    }
  }
  std::string value = ask();
  std::lock_guard<std::mutex> hold(Remembered().lock);
  Remembered().byKey[key] = {stamp, value};
  if (!value.empty()) WriteEntry({key, stamp, value});
  return value;
}

}  // namespace tw
