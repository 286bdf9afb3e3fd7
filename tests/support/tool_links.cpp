#include "support/tool_links.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "platform/process.h"

namespace tw::test {

::testing::AssertionResult LinkRealTools(const std::string& folder,
                                         const std::vector<std::string>& tools) {
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
    return ::testing::AssertionFailure() << "cannot make " << folder;
  for (const std::string& tool : tools) {
    const std::string found = FindOnPath(tool);
    if (found.empty()) return ::testing::AssertionFailure() << tool << " is not on PATH";
    if (::symlink(found.c_str(), (folder + "/" + tool).c_str()) != 0)
      return ::testing::AssertionFailure() << "cannot link " << tool << " into " << folder;
  }
  return ::testing::AssertionSuccess();
}

bool StartWithPath(ChildProcess& child, const std::vector<std::string>& argv,
                   const std::string& workingDir, const std::string& path) {
  // The child takes the environment as it is at its start, which is the process's own: PATH is
  // swapped for the start alone, one start at a time.
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  const char* oldPath = getenv("PATH");
  const std::string restore = oldPath != nullptr ? oldPath : "/usr/bin:/bin";
  ::setenv("PATH", path.c_str(), 1);
  const bool started = child.Start(argv, workingDir, true);
  ::setenv("PATH", restore.c_str(), 1);
  return started;
}

}  // namespace tw::test
