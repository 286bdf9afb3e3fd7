// A copy of the program killed in the middle of saving its settings must never leave a file
// that the next start cannot read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/settings.h"
#include "platform/folders.h"
#include "platform/registry_store.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

// The record comes from the parent: building one asks the desktop for the videos folder,
// which would eat most of the child's short life.
[[noreturn]] void SaveForever(AppSettings& s, int32_t first) {
  for (int32_t i = first;; ++i) {
    s.SetSavedDir("/saved/" + std::to_string(i));
    s.m_nHue = i;
    s.m_nSatu = i;
    s.m_nDelVideoCheck = i;
    s.m_nType = i;
    SaveSettings(s);
  }
}

TEST(SettingsUnderKill, EverySaveCutShortLeavesALoadableFile) {
  test::ScopedUserDirs dirs;
  AppSettings initial;
  initial.SetSavedDir("/saved/0");
  initial.m_nHue = initial.m_nSatu = initial.m_nDelVideoCheck = initial.m_nType = 0;
  SaveSettings(initial);

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pause_us(0, 40000);

  AppSettings changing, loaded;
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(changing, 1000 * (round + 1));
    ::usleep(static_cast<useconds_t>(pause_us(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    RegHive hive;
    ASSERT_EQ(LoadRegistry(HKEY_CURRENT_USER, hive), RegLoad::kClean);
    const RegValue* dir = hive.FindValue(kSettingsKey, "SavedDir");
    ASSERT_NE(dir, nullptr);
    EXPECT_EQ(dir->type, REG_SZ);
    for (const char* name : {"HUE", "Satu", "DelVideoCheck", "Type"}) {
      const RegValue* value = hive.FindValue(kSettingsKey, name);
      ASSERT_NE(value, nullptr) << name;
      EXPECT_EQ(value->type, REG_BINARY) << name;
      EXPECT_EQ(value->data.size(), 4u) << name;
    }
    loaded.SetSavedDir("unset");
    LoadSettings(loaded);
    EXPECT_EQ(loaded.GetSavedDir().rfind("/saved/", 0), 0u) << loaded.GetSavedDir();
  }

  // The killed copies' locks died with them: this copy still saves, and its save clears away
  // any half-written temporary file they left.
  initial.m_nHue = 77;
  SaveSettings(initial);
  LoadSettings(loaded);
  EXPECT_EQ(loaded.m_nHue, 77);
  for (const auto& entry : std::filesystem::directory_iterator(ConfigFolder())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "HKEY_CURRENT_USER.reg" || name == "HKEY_CURRENT_USER.reg.lock") << name;
  }
}

}  // namespace
}  // namespace tw
