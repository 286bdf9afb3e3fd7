#include "jobs/naming.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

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
  test::WriteFileBytes(dir / "file", "x");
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
  EXPECT_FALSE(EnsureFolder(""));
}

TEST(SanitizeFileName, DeletesOnlyTheNineCharacters) {
  struct Case {
    const char* in;
    const char* out;
  };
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

TEST(MakeTimeStampName, IsTheLocalTimeInFifteenCharacters) {
  auto format = [](std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    return std::string(buf, std::strftime(buf, sizeof(buf), "%Y%m%d_%H%M%S", &local));
  };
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

  first.Release();
  OutputStemLease fourth;
  EXPECT_EQ(fourth.Acquire(dir.path(), "Clip"), "Clip");
  {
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
  const std::string numbered = second.Acquire(dir.path(), title);
  EXPECT_EQ(numbered, stem + " (2)");
  for (const std::string& name : {stem + ".mp4", numbered + ".mp4.part.resume"}) {
    SCOPED_TRACE(name);
    test::WriteFileBytes(dir / name, "x");
    EXPECT_EQ(test::ReadFileBytes(dir / name), "x");
  }
}

}  // namespace
}  // namespace tw
