#pragma once
// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME at a fresh TempDir for one test
// and puts the old values back afterwards, so no test ever reads or writes the real user's
// settings.
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace tw::test {
// Points HOME, XDG_CONFIG_HOME (home/config), XDG_DATA_HOME (home/data) and XDG_CACHE_HOME
// (home/cache) at `home`, for good.
void PointUserDirsAt(const std::string& home);

// Points the publisher's server and the tool release settings at a closed loopback port (and
// turns the daily tool check off), so any fetch a test's job
// tries fails at once instead of looking a name up past loopback. False when it cannot be written.
bool SendPublisherToClosedPort();

class ScopedUserDirs {
 public:
  ScopedUserDirs();
  ~ScopedUserDirs();
  ScopedUserDirs(const ScopedUserDirs&) = delete;
  ScopedUserDirs& operator=(const ScopedUserDirs&) = delete;
  const TempDir& dir() const { return m_dir; }
  std::string configHome() const { return m_dir / "config"; }

 private:
  TempDir m_dir;
  std::optional<std::string> m_saved[4];
};
}  // namespace tw::test
