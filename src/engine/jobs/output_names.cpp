#include "jobs/output_names.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#include "jobs/naming.h"
#include "platform/translate.h"

namespace tw {
namespace {

struct LeaseRegistry {
  std::mutex lock;
  std::set<std::string> keys;
};

// Never destroyed: a worker may still release its lease while the process exits.
LeaseRegistry& Registry() {
  static LeaseRegistry& registry = *new LeaseRegistry;
  return registry;
}

// "dir", "dir/", "./dir" and a link to it must meet under one key: the folder's device and
// inode say that in one call, where resolving its path would read every component as a link.
std::string ResolvedFolder(const std::string& folder) {
  struct stat st;
  if (::stat(folder.c_str(), &st) == 0) {
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  }
  return folder;
}

enum class LockResult { kHeld, kTaken, kNoLockFile, kFailed };

// The folder cannot take a lock file at all: nothing is under the name and none can be made
// there (the folder is missing, read-only, or full). Only then may a job go on without one.
bool FolderTakesNoLockFile(const std::string& path, int openErrno) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 || errno != ENOENT) return false;
  switch (openErrno) {
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOSPC:
    case EDQUOT: return true;
    default: return false;
  }
}

// Takes the lock file at `path` without waiting. The holder removes the file when it is done,
// so a lock got on a file that is no longer the one under the name is worth nothing: try again.
// Anything else under the name (a folder, a link, a socket) counts as taken. Out of descriptors
// or memory nothing can be told about the name, so that fails the lease (errno says why).
LockResult TryLock(const std::string& path, int& fdOut) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
      const int openErrno = errno;
      if (openErrno == EMFILE || openErrno == ENFILE || openErrno == ENOMEM) {
        errno = openErrno;
        return LockResult::kFailed;
      }
      return FolderTakesNoLockFile(path, openErrno) ? LockResult::kNoLockFile : LockResult::kTaken;
    }
    struct stat held, named;
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(fd);
      return LockResult::kTaken;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return LockResult::kTaken;
    }
    if (::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      fdOut = fd;
      return LockResult::kHeld;
    }
    ::close(fd);
  }
  return LockResult::kTaken;
}

// Numbered names tried before the lease gives up: past this, something other than running jobs
// holds the names.
constexpr int kMaxNumberedNames = 1000;

}  // namespace

const std::string& OutputStemLease::Acquire(const std::string& folder, const std::string& stem) {
  Release();
  m_stem.clear();
  m_error.clear();
  const size_t limit = NameLimit(folder);
  const std::string fitted =
      ShortenAtCharacter(stem, limit > kStemSuffixRoom ? limit - kStemSuffixRoom : 1);
  std::string base = ResolvedFolder(folder) + "/";
  LeaseRegistry& registry = Registry();
  std::string candidate = fitted;
  for (int n = 2;; ++n) {
    if (n > kMaxNumberedNames) {
      m_error = TxMark("No free name for the file.");
      return m_stem;
    }
    // The name is reserved in the registry first and its lock file tried outside the registry's
    // lock: every job of the process takes that lock, and the file calls would queue them all.
    // Another job of this process that wants the name meanwhile goes on to the next, as it
    // would once the lease were made.
    const std::string key = base + candidate;
    bool reserved = false;
    {
      std::lock_guard<std::mutex> guard(registry.lock);
      reserved = registry.keys.insert(key).second;
    }
    if (reserved) {
      const std::string lockPath = PathInFolder(folder, "." + candidate + ".tarnwick-lock");
      int fd = -1;
      const LockResult result = TryLock(lockPath, fd);
      if (result == LockResult::kHeld || result == LockResult::kNoLockFile) {
        if (result == LockResult::kHeld) {
          m_lockFd = fd;
          m_lockPath = lockPath;
        }
        m_key = key;
        m_stem = candidate;
        return m_stem;
      }
      const int lockErrno = errno;
      {
        std::lock_guard<std::mutex> guard(registry.lock);
        registry.keys.erase(key);
      }
      if (result == LockResult::kFailed) {
        m_error = std::strerror(lockErrno);
        return m_stem;
      }
    }
    candidate = fitted + " (" + std::to_string(n) + ")";
  }
}

void OutputStemLease::Release() {
  if (m_key.empty()) return;
  if (m_lockFd >= 0) {
    // Removed while still held, so whoever opens the name next makes a fresh file. The name
    // stays in the registry until then, so no job of this process tries it meanwhile.
    ::unlink(m_lockPath.c_str());
    ::close(m_lockFd);
    m_lockFd = -1;
    m_lockPath.clear();
  }
  LeaseRegistry& registry = Registry();
  {
    std::lock_guard<std::mutex> guard(registry.lock);
    registry.keys.erase(m_key);
  }
  m_key.clear();
}

}  // namespace tw
