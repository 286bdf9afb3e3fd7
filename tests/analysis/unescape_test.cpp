/*
 * Feeds tables of input and expected output to UrlDecode, DecodeHtmlEntities and Utf8ToWide and
 * compares the results byte for byte. DecodeHtmlEntities rewrites the string it is given, while
 * the other two return their result. In those two a NUL byte ends the text and bytes that are no
 * UTF-8 become U+FFFD.
 */
#include "analysis/unescape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

struct Case {
  std::string in;
  std::string out;
};

// In "%2541" the "%25" gives "%" and the "41" behind it is plain text by then, so the result is
// "%41" and not "A".
TEST(Unescape, UrlDecode) {
  for (const Case& c : std::vector<Case>{
           {"a+b%20c", "a b c"},
           {"%3a%3A", "::"},
           {"%4a%A4", "J\xEF\xBF\xBD"},  // either case in either place; a lone 0xA4 is no UTF-8
           {"100%", "100%"},
           {"%4", "%4"},
           {"%", "%"},
           {"%zz", "%zz"},
           {"%g1%1g", "%g1%1g"},
           {"%%41", "%A"},
           {"%2541", "%41"},  // decoded once, never again
           {"%E2%82%AC", "\xE2\x82\xAC"},
           {"%E2%82", "\xEF\xBF\xBD"},
           {"ab%00cd", "ab"},
           {"", ""},
           {"url%3Dhttps%253A%252F%252Fx%26itag%3D22", "url=https%3A%2F%2Fx&itag=22"},
           {"caf\xC3\xA9+%C3%A9", "caf\xC3\xA9 \xC3\xA9"},
           {std::string("a\0b", 3), "a"}}) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(UrlDecode(c.in), c.out);
  }
}

// "&amp;#39;" ends as a quote but "&amp;lt;" stops at "&lt;": an ampersand just decoded may begin
// a &#39; but not a &lt;.
TEST(Unescape, DecodeHtmlEntities) {
  for (const Case& c : std::vector<Case>{
           {"&quot;Hi&quot; &lt;b&gt; Tom &amp; Jerry&#39;s", "\"Hi\" <b> Tom & Jerry's"},
           {"a&nbsp;b", "a b"},  // a plain blank, not U+00A0
           {"&amp;#39;", "'"},
           {"&amp;lt;", "&lt;"},
           {"&amp;amp;", "&amp;"},
           {"&apos; &#34; &eacute; &AMP;", "&apos; &#34; &eacute; &AMP;"},
           {"&&amp;&", "&&&"},
           {"", ""}}) {
    SCOPED_TRACE(c.in);
    std::string text = c.in;
    DecodeHtmlEntities(text);
    EXPECT_EQ(text, c.out);
  }
}

TEST(Unescape, Utf8ToWide) {
  for (const Case& c : std::vector<Case>{{"plain", "plain"},
                                         {std::string("before\0after", 12), "before"},
                                         {"Gr\xC3\xBC\xC3\x9F", "Gr\xC3\xBC\xC3\x9F"},
                                         {"bad \xC3 byte", "bad \xEF\xBF\xBD byte"},
                                         {"\xF0\x9F\x8E\xAC", "\xF0\x9F\x8E\xAC"},
                                         {"", ""}}) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Utf8ToWide(c.in), c.out);
  }
}

}  // namespace
}  // namespace tw
