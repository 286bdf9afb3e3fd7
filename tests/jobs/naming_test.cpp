#include "jobs/naming.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "jobs/output_names.h"
#include "platform/folders.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using test::TempDir;

TEST(EnsureFolder, CreatesOrAcceptsFolders) {
  struct Case {
    const char* name;
    std::string path;  // relative to the temp folder unless absolute
    bool expected;
    std::vector<std::string> mustExist;
    std::vector<std::string> mustNotExist;
  };
  TempDir dir;
  ::mkdir((dir / "present").c_str(), 0777);
  // One plain file serves two rows: as the path itself, and as a parent that cannot hold a folder.
  test::WriteFileBytes(dir / "file", "x");
  // The rows share one temp folder, so their names must stay distinct: a row that made "back"
  // would break the backslash row.
  const Case cases[] = {
      {"existing folder", "present", true, {"present"}, {}},
      {"three missing levels",
       "new/deeper/folder",
       true,
       {"new", "new/deeper", "new/deeper/folder"},
       {}},
      {"trailing slash", "trail/", true, {"trail"}, {}},
      {"doubled slash", "two//levels", true, {"two", "two/levels"}, {}},
      {"backslash is part of a name", "back\\slash", true, {"back\\slash"}, {"back"}},
      {"a file is not a folder", "file", false, {}, {}},
      {"below a file", "file/sub", false, {}, {"file/sub"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EnsureFolder(dir / c.path), c.expected);
    for (const auto& p : c.mustExist) EXPECT_TRUE(DirectoryExists(dir / p)) << p;
    for (const auto& p : c.mustNotExist) EXPECT_FALSE(DirectoryExists(dir / p)) << p;
  }
  // Stands outside the table because there each path is joined to the temp folder and so is never
  // empty.
  EXPECT_FALSE(EnsureFolder(""));
}

TEST(SanitizeFileName, DeletesOnlyTheNineCharacters) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Characters are deleted, not replaced, so "A/B|D*" closes up to "ABD" and a title made only of
  // them becomes empty. Control characters, other alphabets and spaces or dots at the ends stay.
  const Case cases[] = {
      {"What? Why: A/B|D*", "What Why ABD"},
      {":\"*?<>|/\\", ""},
      {"a\\b/c", "abc"},
      {" .Ünïcödé\x01 名前. ", " .Ünïcödé\x01 名前. "},
      {"YoutubeVideo20160615_142530", "YoutubeVideo20160615_142530"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    std::string text = c.in;
    SanitizeFileName(text);
    EXPECT_EQ(text, c.out);
  }
}

// What a title may carry that would steer a terminal, reorder a name as shown, or make the file
// an option or a hidden one.
TEST(NeutraliseNameCharacters, ReplacesControlsBidiAndALeadingDashOrDot) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"line1\nline2", "line1_line2"},
      {"evil\u202egnp.exe", "evil_gnp.exe"},
      {"A\x1b]0;PWNED\x07"
       "B",
       "A_]0;PWNED_B"},
      {"tab\there\r", "tab_here_"},
      {"del\x7f c1\u0085 x", "del_ c1_ x"},
      {"\u2066isolate\u2069 \u202aembed\u202c", "_isolate_ _embed_"},
      {"-rf", "_rf"},
      {".hidden", "_hidden"},
      {"..", "_."},
      {"--", "_-"},
      {"a-b.c", "a-b.c"},
      {"not\xff utf8 \xc3", "not_ utf8 _"},
      {"\xc0\xaf overlong", "__ overlong"},
      {" .Ünïcödé 名前 🎬. ", " .Ünïcödé 名前 🎬. "},
      {"\u200fmark stays", "\u200fmark stays"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    std::string text = c.in;
    NeutraliseNameCharacters(text);
    EXPECT_EQ(text, c.out);
  }
}

TEST(MakeTimeStampName, IsTheLocalTimeInFifteenCharacters) {
  auto format = [](std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    return std::string(buf, std::strftime(buf, sizeof(buf), "%Y%m%d_%H%M%S", &local));
  };
  // The clock may tick over during the call, so the name may match the second before it or the one
  // after.
  const std::time_t before = std::time(nullptr);
  const std::string name = MakeTimeStampName();
  const std::time_t after = std::time(nullptr);
  ASSERT_EQ(name.size(), 15u);
  EXPECT_EQ(name[8], '_');
  EXPECT_TRUE(name == format(before) || name == format(after)) << name;
}

TEST(OutputStemLease, RunningJobsGetDistinctStems) {
  TempDir dir;
  OutputStemLease first, second, third, elsewhere;
  EXPECT_EQ(first.Acquire(dir.path(), "Clip"), "Clip");
  // The same folder spelt another way is still the same folder.
  EXPECT_EQ(second.Acquire(dir.path() + "/", "Clip"), "Clip (2)");
  EXPECT_EQ(third.Acquire(dir.path(), "Clip"), "Clip (3)");
  EXPECT_EQ(elsewhere.Acquire(dir / "other", "Clip"), "Clip");

  // Frees the plain name while "(2)" and "(3)" are still held: the next lease takes the lowest
  // free name, not "(4)".
  first.Release();
  OutputStemLease fourth;
  EXPECT_EQ(fourth.Acquire(dir.path(), "Clip"), "Clip");
  {
    // Leaving the block releases this lease without a call to Release, which is why the fifth gets
    // "Clip (4)" again.
    OutputStemLease scoped;
    EXPECT_EQ(scoped.Acquire(dir.path(), "Clip"), "Clip (4)");
  }
  OutputStemLease fifth;
  EXPECT_EQ(fifth.Acquire(dir.path(), "Clip"), "Clip (4)");
}

TEST(ShortenAtCharacter, CutsBeforeACharacterNeverInsideOne) {
  struct Case {
    const char* name;
    std::string text;
    size_t max;
    std::string expected;
  };
  // The limit counts bytes. "ab\xC3\xA9" is four bytes, so a limit of 3 would split the last
  // letter and the cut falls back to 2. The four-byte sign after "x" ends at byte 5, so a limit of
  // 4 leaves only "x".
  const Case cases[] = {
      {"short enough", "Clip", 10, "Clip"},
      {"plain letters", "Harbour", 4, "Harb"},
      {"before a two-byte letter", "ab\xC3\xA9", 3, "ab"},
      {"after a two-byte letter", "ab\xC3\xA9", 4, "ab\xC3\xA9"},
      {"inside a four-byte sign", "x\xF0\x9F\x8E\xB5y", 4, "x"},
      {"nothing fits", "\xE6\x97\xA5", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShortenAtCharacter(c.text, c.max), c.expected);
  }
}

// A title longer than the file system takes is shortened, so the job's files can be made.
TEST(OutputStemLease, ATitleTooLongForTheFileSystemIsShortenedToFit) {
  TempDir dir;
  std::string title;
  for (int i = 0; i < 150; ++i) title += "\xC3\xA9";  // 300 bytes of é
  OutputStemLease lease;
  const std::string stem = lease.Acquire(dir.path(), title);
  ASSERT_FALSE(stem.empty());
  EXPECT_LE(stem.size() + kStemSuffixRoom, NameLimit(dir.path()));
  EXPECT_EQ(title.compare(0, stem.size(), stem), 0);
  EXPECT_EQ(stem.size() % 2, 0u);  // whole letters only
  // Every name made from it fits, the numbered ones too.
  OutputStemLease second;
  // The number goes after the shortened stem without cutting it again, so the reserved room has to
  // cover the number as well as the extensions.
  const std::string numbered = second.Acquire(dir.path(), title);
  EXPECT_EQ(numbered, stem + " (2)");
  // The second name is 20 bytes longer than the stem: 4 for " (2)" and 16 for ".mp4.part.resume".
  // Writing real files tests the limit itself, not just the arithmetic.
  for (const std::string& name : {stem + ".mp4", numbered + ".mp4.part.resume"}) {
    SCOPED_TRACE(name);
    test::WriteFileBytes(dir / name, "x");
    EXPECT_EQ(test::ReadFileBytes(dir / name), "x");
  }
}

// Only a folder that cannot take a lock file at all lets a job go on without one; whatever else
// keeps the lock from being taken means the name may be in use, so the next name is tried.
TEST(OutputStemLease, WhatKeepsTheLockFromBeingTakenCountsAsTaken) {
  struct Case {
    const char* name;
    std::function<std::string(const TempDir&)> prepare;  // returns the folder to lease in
    std::string expected;
    bool needsPermissions = false;  // the row means nothing to a user that ignores them
  };
  // Must match the lock name the lease builds for "Clip"; otherwise the obstacles below would
  // block nothing and "Clip" would be leased.
  const std::string lock = ".Clip.tarnwick-lock";
  const Case cases[] = {
      {"a folder under the lock's name",
       [&](const TempDir& d) {
         ::mkdir((d / lock).c_str(), 0755);
         return d.path();
       },
       "Clip (2)"},
      {"a FIFO under the lock's name",
       [&](const TempDir& d) {
         ::mkfifo((d / lock).c_str(), 0600);
         // Nobody holds the FIFO's other end, so a blocking open for reading or writing alone
         // would hang the test here.
         return d.path();
       },
       "Clip (2)"},
      {"a socket under the lock's name",
       [&](const TempDir& d) {
         // Binding creates the socket's entry in the folder, and closing the descriptor does not
         // remove it.
         int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = d / lock;
         std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
         ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
         ::close(fd);
         return d.path();
       },
       "Clip (2)"},
      {"a link under the lock's name",
       [&](const TempDir& d) {
         ::symlink((d / "elsewhere").c_str(), (d / lock).c_str());
         return d.path();
       },
       "Clip (2)"},
      {"a lock file of someone else's, unreadable",
       [&](const TempDir& d) {
         test::WriteFileBytes(d / lock, "");
         ::chmod((d / lock).c_str(), 0);
         return d.path();
       },
       "Clip (2)", true},
      {"a missing folder", [](const TempDir& d) { return d / "missing"; }, "Clip"},
      {"a read-only folder",
       [](const TempDir& d) {
         ::mkdir((d / "read-only").c_str(), 0555);
         return d / "read-only";
       },
       "Clip", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsPermissions && ::geteuid() == 0) continue;  // root opens and creates regardless
    // A fresh folder for each row, since most rows put their obstacle under the same lock name.
    TempDir dir;
    const std::string folder = c.prepare(dir);
    OutputStemLease lease;
    EXPECT_EQ(lease.Acquire(folder, "Clip"), c.expected);
    EXPECT_EQ(lease.error(), "");
  }
}

// Out of file descriptors the lease cannot tell whether the name is free: no name is leased
// and the job is told why, rather than going on without a lock.
TEST(OutputStemLease, OutOfDescriptorsLeasesNoName) {
  TempDir dir;
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit lowered = saved;
  // Only the soft limit drops; the hard limit stays, so the old value can be restored without
  // privileges.
  lowered.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
  std::vector<int> filled;
  // Duplicates descriptor 0 until the limit refuses another, leaving none for the lease to open
  // its lock with.
  for (int fd; (fd = ::dup(0)) >= 0;) filled.push_back(fd);
  OutputStemLease lease;
  const std::string stem = lease.Acquire(dir.path(), "Clip");
  // The results are copied and checked only after the descriptors are closed and the limit is
  // restored, so that a failed check cannot leave the process starved for later tests.
  const std::string error = lease.error();
  for (int fd : filled) ::close(fd);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
  EXPECT_EQ(stem, "");
  EXPECT_EQ(error, "Too many open files");
  OutputStemLease later;
  EXPECT_EQ(later.Acquire(dir.path(), "Clip"), "Clip") << "the failed lease kept no name";
}

}  // namespace
}  // namespace tw
