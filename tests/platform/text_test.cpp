#include "platform/text.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(ReplaceAll, ReplacesLeftToRightWithoutRescanning) {
  struct Row {
    const char* text;
    const char* from;
    const char* to;
    const char* want;
    size_t count;
  };
  // Inserted text is not searched again: "aaa" with a to aa gives three replacements and six
  // letters.
  const Row rows[] = {
      {"aaa", "a", "aa", "aaaaaa", 3}, {"u0026u0026", "u0026", "&", "&&", 2},
      {"abc", "x", "y", "abc", 0},     {"", "a", "b", "", 0},
      {"a.b.c", ".", "", "abc", 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    std::string s = r.text;
    EXPECT_EQ(ReplaceAll(s, r.from, r.to), r.count);
    EXPECT_EQ(s, r.want);
  }
}

TEST(ToValidUtf8, StopsAtZeroAndReplacesBadSequences) {
  // The explicit length keeps the zero byte in the input.
  EXPECT_EQ(ToValidUtf8(std::string("ab\0cd", 5)), "ab");
  EXPECT_EQ(ToValidUtf8("\xE2\x82\xAC"), "\xE2\x82\xAC");
  EXPECT_EQ(ToValidUtf8("a\xFFz"), "a\xEF\xBF\xBDz");
  // Both overlong bytes get a replacement character each, while the cut sequence E2 82 gets one in
  // total.
  EXPECT_EQ(ToValidUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong
  EXPECT_EQ(ToValidUtf8("\xE2\x82"), "\xEF\xBF\xBD");              // cut short
}

TEST(Trim, RemovesWhiteSpaceAtTheEnds) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight("  x "), "  x");
}

TEST(MaskedAddress, HidesOnlyThePassword) {
  struct Case {
    const char* url;
    const char* shown;
    bool credentials;
  };
  const Case cases[] = {
      {"http://user:pass@host/clip.mp4", "http://user:***@host/clip.mp4", true},
      {"https://user:p%40ss@host:8080/a?b=c#d", "https://user:***@host:8080/a?b=c#d", true},
      // An '@' left in the password: the last one in the authority ends the user part.
      {"http://user:p@ss@host/x", "http://user:***@host/x", true},
      {"http://user:@host/", "http://user:***@host/", true},
      {"http://user:it's@host/", "http://user:***@host/", true},
      {"http://user@host/", "http://user@host/", true},
      // An '@' in the path or query names no user.
      {"http://host/a@b?c=d@e", "http://host/a@b?c=d@e", false},
      {"http://host?x=u:p@h", "http://host?x=u:p@h", false},
      {"not an address", "not an address", false},
      // Addresses quoted in a reason, each masked.
      {"ERROR: 'http://a:b@h/x' and <https://c:d@i>, then ftp://e@f",
       "ERROR: 'http://a:***@h/x' and <https://c:***@i>, then ftp://e@f", true},
      {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(MaskedAddress(c.url), c.shown);
    EXPECT_EQ(HasCredentials(c.url), c.credentials);
  }
}

}  // namespace
}  // namespace tw
