// The disk side of the registry store: whole-file reads, locked read-modify-write, and the
// temporary-file-and-rename save that leaves either the old file or the new one after a crash.
#include "platform/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/file_read.h"
#include "platform/folders.h"

namespace tw {
namespace {

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Only ever called under the lock, so one fixed temporary name serves and a copy left behind
// by a killed writer is simply replaced by the next save.
bool ReplaceFile(const std::string& folder, const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself must reach the disk too, or a crash could bring the old file back.
  SyncFolder(folder);
  return true;
}

// Holds an exclusive flock on <file>.lock for its lifetime. The lock file is never removed:
// removing it would let a waiting copy lock a file that a newcomer no longer sees.
class FileLock {
 public:
  explicit FileLock(const std::string& path) {
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) return;
    while (::flock(m_fd, LOCK_EX) != 0) {
      if (errno != EINTR) {
        ::close(m_fd);
        m_fd = -1;
        return;
      }
    }
  }
  ~FileLock() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool held() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
};

// What a file held when it was last read, by its identity: a file that is only ever replaced by
// a rename gets a new inode with every change, so an unchanged identity means unchanged bytes and
// the settings are read off the disk once per run however many values are asked for.
struct FileIdentity {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  struct timespec mtime {};
  bool operator==(const FileIdentity& o) const {
    return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
           mtime.tv_nsec == o.mtime.tv_nsec;
  }
};

struct CachedHive {
  FileIdentity identity;
  RegHive hive;
  RegLoad result = RegLoad::kMissing;
};

struct HiveCache {
  std::mutex lock;
  std::map<std::string, CachedHive> byPath;
};

// Never destroyed: a worker may still read a setting while the process exits.
HiveCache& Cache() {
  static HiveCache& cache = *new HiveCache;
  return cache;
}

std::atomic<uint64_t> g_fileReads{0};

}  // namespace

uint64_t RegistryFileReads() { return g_fileReads.load(); }

std::string RegistryFilePath(HKEY root) {
  const char* name = RootKeyName(root);
  if (name == nullptr) return {};
  return ConfigFolder() + "/" + name + ".reg";
}

RegLoad LoadRegistry(HKEY root, RegHive& out) {
  out.keys.clear();
  const char* name = RootKeyName(root);
  if (name == nullptr) return RegLoad::kMissing;
  const std::string path = RegistryFilePath(root);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT ? RegLoad::kMissing : RegLoad::kUnreadable;
  // Anything else (a FIFO, a device, a link to one) is refused without being opened for long.
  if (!S_ISREG(st.st_mode)) return RegLoad::kUnreadable;
  const FileIdentity identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
  HiveCache& cache = Cache();
  {
    std::lock_guard<std::mutex> guard(cache.lock);
    auto it = cache.byPath.find(path);
    if (it != cache.byPath.end() && it->second.identity == identity) {
      out = it->second.hive;
      return it->second.result;
    }
  }
  std::string text;
  ++g_fileReads;
  int read = ReadWholeFile(path, text, kMaxRegistryFileBytes);
  if (read == 0) return RegLoad::kMissing;
  // Too large, or unreadable: the defaults serve, and no write will replace the file.
  if (read < 0) return RegLoad::kUnreadable;
  const RegLoad result = ParseRegFile(text, name, out) ? RegLoad::kClean : RegLoad::kDamaged;
  // File times are coarse: a file changed within the same tick as the one we read could keep
  // its identity. Only a file that has been quiet for a second is trusted to stay as read.
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::lock_guard<std::mutex> guard(cache.lock);
  if (st.st_mtim.tv_sec + 1 < now.tv_sec) {
    cache.byPath[path] = CachedHive{identity, out, result};
  } else {
    cache.byPath.erase(path);
  }
  return result;
}

int UpdateRegistry(HKEY root, const std::function<bool(RegHive&)>& edit) {
  const char* name = RootKeyName(root);
  if (name == nullptr) return 0;
  const std::string folder = ConfigFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = RegistryFilePath(root);
  FileLock lock(path + ".lock");
  if (!lock.held()) return 0;

  RegHive hive;
  // A file we cannot read at all may still be perfectly good; writing ours over it would lose it.
  if (LoadRegistry(root, hive) == RegLoad::kUnreadable) return 0;
  const RegHive before = hive;
  if (!edit(hive)) return 0;
  if (hive == before) return 1;
  return ReplaceFile(folder, path, FormatRegFile(hive, name)) ? 1 : 0;
}

}  // namespace tw
