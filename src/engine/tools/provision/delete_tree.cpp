#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "tools/provision/delete_tree.h"

namespace tw {

bool DeleteTree(const std::string& path) {
  // O_NOFOLLOW: handed a link, we remove nothing behind it.
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return false;
  }
  while (dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    std::string child = path + "/" + entry->d_name;
    struct stat st;
    // lstat: a link to a folder elsewhere is removed as a link, never emptied.
    if (::lstat(child.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      DeleteTree(child);
    } else {
      ::unlink(child.c_str());
    }
  }
  ::closedir(dir);
  return ::rmdir(path.c_str()) == 0;
}

}  // namespace tw
