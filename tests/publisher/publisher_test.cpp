/*
 * Checks that the publisher functions return built-in values until the settings under
 * kPublisherKey replace them, and which server names count as placeholders.
 */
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
  // The WriteString calls name no key themselves, so the key has to be set first.
  ASSERT_EQ(registry.SetKey(kPublisherKey, 1), 1);
  registry.WriteString("UpdateServer", "http://127.0.0.1:8080/");
  registry.WriteString("PublisherKey", "RWQkey");
  registry.WriteString("ToolArchivePassword", "other");
  // The slash at the end of the stored address is dropped.
  EXPECT_EQ(PublisherServer(), "http://127.0.0.1:8080");
  EXPECT_EQ(PublisherPublicKey(), "RWQkey");
  EXPECT_EQ(ToolArchivePassword(), "other");
}

TEST(Publisher, PlaceholderIsAnyNameUnderInvalid) {
  test::ScopedUserDirs dirs;
  EXPECT_TRUE(PublisherServerIsPlaceholder()) << "the built-in server";
  struct Row {
    const char* server;
    bool placeholder;
  };
  // Only the last label of the host decides, whatever its case, port, user part or closing dot;
  // "notinvalid" and a leading "invalid" label do not count.
  const Row rows[] = {
      {"https://mirror.example.INVALID:8443/", true},
      {"http://user@updates.invalid./", true},
      {"http://invalid", true},
      {"http://127.0.0.1:8080", false},
      {"https://updates.tarnwick.example", false},
      {"https://invalid.example.org", false},
      {"https://notinvalid", false},
      {"http://[::1]:9000", false},
  };
  CRegistry registry;
  ASSERT_EQ(registry.SetKey(kPublisherKey, 1), 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.server);
    // Each write replaces the last server, and the next call must already see it.
    registry.WriteString("UpdateServer", row.server);
    EXPECT_EQ(PublisherServerIsPlaceholder(), row.placeholder);
  }
}

}  // namespace
}  // namespace tw
