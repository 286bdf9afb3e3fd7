#include "platform/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

TEST(VideosFolder, FollowsUserDirsAndFallsBackToHomeVideos) {
  struct Row {
    const char* name;
    const char* line;
    const char* want;
    // When true, want is appended to the temporary home, so $HOME/Filme must give home + "/Filme";
    // /srv/clips is compared as it stands.
    bool belowHome;
  };
  const Row rows[] = {
      {"home relative", "XDG_VIDEOS_DIR=\"$HOME/Filme\"\n", "/Filme", true},
      {"absolute", "XDG_VIDEOS_DIR=\"/srv/clips\"\n", "/srv/clips", false},
      {"unset means home", "XDG_VIDEOS_DIR=\"$HOME/\"\n", "/Videos", true},
      {"no entry", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/Videos", true},
      {"no file", nullptr, "/Videos", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::ScopedUserDirs dirs;
    std::string home = dirs.dir().path();
    // A null line leaves the file unwritten, a separate case from a file without the videos entry.
    if (r.line != nullptr) {
      ::mkdir(dirs.configHome().c_str(), 0700);
      test::WriteFileBytes(dirs.configHome() + "/user-dirs.dirs",
                           std::string("# made by a test\n") + r.line);
    }
    EXPECT_EQ(VideosFolder(), r.belowHome ? home + r.want : std::string(r.want));
  }
}

TEST(FolderAgainstHome, ARelativeFolderIsTakenFromHomeNotFromTheWorkingFolder) {
  struct Row {
    const char* typed;
    const char* want;  // HOME stands for the home folder
  };
  const Row rows[] = {
      {"Clips", "HOME/Clips"},
      {"Clips/new", "HOME/Clips/new"},
      {"./Clips", "HOME/./Clips"},
      {"../shared", "HOME/../shared"},
      {"~", "HOME"},
      {"~/Clips", "HOME/Clips"},
      {"~other/Clips", "HOME/~other/Clips"},
      {"/srv/clips", "/srv/clips"},
      {"", ""},
  };
  test::ScopedUserDirs dirs;
  const std::string home = dirs.dir().path();
  test::TempDir elsewhere;
  const std::string oldCwd = std::filesystem::current_path().string();
  ASSERT_EQ(::chdir(elsewhere.path().c_str()), 0);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    std::string want = r.want;
    if (want.rfind("HOME", 0) == 0) want = home + want.substr(4);
    EXPECT_EQ(FolderAgainstHome(r.typed), want);
  }
  ASSERT_EQ(::chdir(oldCwd.c_str()), 0);
}

}  // namespace
}  // namespace tw
