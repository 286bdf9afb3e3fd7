#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "support/temp_dir.h"
#include "tools/provision/delete_tree.h"

namespace tw {
namespace {

TEST(DeleteTree, RemovesEverythingButNeverFollowsLinks) {
  test::TempDir dir;
  const std::string outside = dir / "outside";
  ASSERT_EQ(::mkdir(outside.c_str(), 0755), 0);
  test::WriteFileBytes(outside + "/keep", "k");

  const std::string tree = dir / "tree";
  ASSERT_EQ(::mkdir(tree.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((tree + "/sub").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((tree + "/sub/deeper").c_str(), 0755), 0);
  test::WriteFileBytes(tree + "/a", "a");
  test::WriteFileBytes(tree + "/sub/deeper/b", "b");
  // Going through this link would delete outside/keep, which is looked for after the call.
  ASSERT_EQ(::symlink(outside.c_str(), (tree + "/sub/link").c_str()), 0);

  EXPECT_TRUE(DeleteTree(tree));
  EXPECT_FALSE(FileExists(tree));
  EXPECT_TRUE(FileExists(outside + "/keep"));

  EXPECT_FALSE(DeleteTree(dir / "absent"));
  // A link given as the top path is refused, even though it leads to an existing folder.
  const std::string link = dir / "link";
  ASSERT_EQ(::symlink(outside.c_str(), link.c_str()), 0);
  EXPECT_FALSE(DeleteTree(link));
  EXPECT_TRUE(FileExists(outside + "/keep"));
}

}  // namespace
}  // namespace tw
