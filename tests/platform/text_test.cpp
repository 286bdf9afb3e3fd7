/*
 * Pins the text helpers by exact results; ReplaceAll edits its argument and returns the number of
 * replacements, while the others return the new text.
 */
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

}  // namespace
}  // namespace tw
