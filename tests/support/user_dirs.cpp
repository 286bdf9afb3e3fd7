#include "support/user_dirs.h"

#include <stdlib.h>

#include "core/registry.h"
#include "core/settings.h"
#include "publisher/publisher.h"

namespace tw::test {
namespace {
const char* const kNames[4] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
}

void PointUserDirsAt(const std::string& home) {
  const std::string values[4] = {home, home + "/config", home + "/data", home + "/cache"};
  for (int i = 0; i < 4; ++i) setenv(kNames[i], values[i].c_str(), 1);
}

bool SendPublisherToClosedPort() {
  CRegistry registry;
  if (!registry.SetKey(kPublisherKey, 1) ||
      !registry.WriteString("UpdateServer", "http://127.0.0.1:1"))
    return false;
  // The downloader tool's releases too: no test may reach the real release address, and no
  // program a test starts may look for one on its own.
  CRegistry settings;
  return settings.SetKey(kSettingsKey, 1) &&
         settings.WriteString("ToolRelease", "http://127.0.0.1:1/releases") &&
         settings.WriteInt("ToolDailyCheck", 0);
}

ScopedUserDirs::ScopedUserDirs() {
  for (int i = 0; i < 4; ++i) {
    if (const char* old = getenv(kNames[i])) m_saved[i] = old;
  }
  PointUserDirsAt(m_dir.path());
}

ScopedUserDirs::~ScopedUserDirs() {
  for (int i = 0; i < 4; ++i) {
    if (m_saved[i])
      setenv(kNames[i], m_saved[i]->c_str(), 1);
    else
      unsetenv(kNames[i]);
  }
}
}  // namespace tw::test
