#include "publisher/publisher.h"

#include <gtest/gtest.h>

#include "core/registry.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

TEST(Publisher, DefaultsUntilTheSettingsSayOtherwise) {
  test::ScopedUserDirs dirs;
  EXPECT_EQ(PublisherServer(), "http://updates.tarnwick.invalid");
  EXPECT_EQ(ToolArchivePassword(), "857lkjmnb");
  EXPECT_EQ(PublisherPublicKey().size(), 56u);

  CRegistry registry;
  ASSERT_EQ(registry.SetKey(kPublisherKey, 1), 1);
  registry.WriteString("UpdateServer", "http://127.0.0.1:8080/");
  registry.WriteString("PublisherKey", "RWQkey");
  registry.WriteString("ToolArchivePassword", "other");
  EXPECT_EQ(PublisherServer(), "http://127.0.0.1:8080");
  EXPECT_EQ(PublisherPublicKey(), "RWQkey");
  EXPECT_EQ(ToolArchivePassword(), "other");
}

}  // namespace
}  // namespace tw
