/*
 * Runs tables of small page texts through ExtractAfterKey and ExtractTitle, comparing the return
 * value and the output string. The output holds a marker word beforehand, so a call that leaves it
 * alone can be told from one that empties it.
 */
#include "analysis/page_text.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(ExtractAfterKey, RunsToTheKeysNextOccurrenceOrTheEnd) {
  struct Row {
    const char* text;
    const char* key;
    bool found;
    const char* want;
  };
  // A key at the very end still counts as found and gives an empty text; a missing key leaves the
  // output alone.
  const Row rows[] = {
      {"a K1 b K1 c", "K1", true, " b "},
      {"a K1 b", "K1", true, " b"},
      {"a K1", "K1", true, ""},
      {"a b", "K1", false, "untouched"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    std::string result = "untouched";
    EXPECT_EQ(ExtractAfterKey(r.text, r.key, result), r.found);
    EXPECT_EQ(result, r.want);
  }
}

TEST(ExtractTitle, ReadsTheMetaTitleOrTheTitleElement) {
  struct Row {
    const char* name;
    const char* page;
    bool found;
    const char* title;
  };
  // Entities are decoded only in the meta form, where quote entities vanish altogether. A false
  // return does not promise an untouched title: the generic site title leaves its text after the
  // dash behind, while a page with no title keeps the marker.
  const Row rows[] = {
      {"meta with entities",
       "<head><meta name=\"title\" content=\"Tom &amp; Jerry&#39;s &quot;day&quot;\">"
       "<title>ignored</title>",
       true, "Tom & Jerry's day"},
      {"meta with empty content", "<meta name=\"title\" content=\"\"><title>x</title>", true, ""},
      {"meta attribute without its tag opening", "<div meta name=\"title\" content=\"Lake\">", true,
       "<div meta name=title Lake"},
      {"site prefix removed", "<title>YouTube - My clip</title>", true, "My clip"},
      {"line breaks and tabs removed", "<title>\n\tA walk\r\n in the park\t</title>", true,
       "A walk in the park"},
      {"no entity decoding in the element", "<title>A &amp; B</title>", true, "A &amp; B"},
      {"generic site title", "<title>YouTube - Broadcast Yourself</title>", false,
       " Broadcast Yourself"},
      {"element never closed", "<title>Lost", true, ""},
      {"no title at all", "<html><body>nothing</body></html>", false, "before"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::string title = "before";
    EXPECT_EQ(ExtractTitle(r.page, title), r.found);
    EXPECT_EQ(title, r.title);
  }
}

}  // namespace
}  // namespace tw
