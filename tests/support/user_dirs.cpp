#include "support/user_dirs.h"

#include <stdlib.h>

namespace tw::test {
namespace {
const char* const kNames[3] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
}

ScopedUserDirs::ScopedUserDirs() {
  const std::string values[3] = {m_dir.path(), m_dir / "config", m_dir / "data"};
  for (int i = 0; i < 3; ++i) {
    if (const char* old = getenv(kNames[i])) m_saved[i] = old;
    setenv(kNames[i], values[i].c_str(), 1);
  }
}

ScopedUserDirs::~ScopedUserDirs() {
  for (int i = 0; i < 3; ++i) {
    if (m_saved[i]) setenv(kNames[i], m_saved[i]->c_str(), 1);
    else unsetenv(kNames[i]);
  }
}
}  // namespace tw::test
