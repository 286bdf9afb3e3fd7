#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tw {

int ReadWholeFile(const std::string& path, std::string& out, size_t maxBytes) {
  out.clear();
  // Non-blocking, so that a FIFO put in the file's place cannot hold the caller at the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? 0 : -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return -1;
  }
  if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buf[1 << 16];
  int result = 1;
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof(buf));
    if (n > 0) {
      // A file that grows while it is read is held to the same limit.
      if (static_cast<size_t>(n) > maxBytes - out.size()) {
        result = -1;
        break;
      }
      out.append(buf, static_cast<size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      result = -1;
      break;
    }
  }
  ::close(fd);
  return result;
}

}  // namespace tw
