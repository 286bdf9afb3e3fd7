// The disk side of the registry store: whole-file reads, locked read-modify-write, and the
// temporary-file-and-rename save that leaves either the old file or the new one after a crash.
#include "platform/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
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

bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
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

}  // namespace

std::string RegistryFilePath(HKEY root) {
  const char* name = RootKeyName(root);
  if (name == nullptr) return {};
  return ConfigFolder() + "/" + name + ".reg";
}

RegLoad LoadRegistry(HKEY root, RegHive& out) {
  out.keys.clear();
  const char* name = RootKeyName(root);
  if (name == nullptr) return RegLoad::kMissing;
  std::string text;
  int read = ReadWholeFile(RegistryFilePath(root), text);
  if (read == 0) return RegLoad::kMissing;
  if (read < 0) return RegLoad::kUnreadable;
  return ParseRegFile(text, name, out) ? RegLoad::kClean : RegLoad::kDamaged;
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
