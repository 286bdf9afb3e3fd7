/*
 * Pins the exact strings given by the stream-map functions and the content-type lookup, through
 * tables of literal input and expected output. Together the tests follow an address being
 * normalised, the map being found in the page text and an entry becoming a media address. Each
 * loop uses SCOPED_TRACE and EXPECT, so a mismatch names its row and the remaining rows still run.
 */
#include "analysis/stream_map.h"

#include <gtest/gtest.h>

#include "net/media_reply.h"

namespace tw {
namespace {

TEST(NormaliseWatchUrl, RewritesOnlyThePlainHttpEmbedForm) {
  struct Row {
    const char* in;
    const char* want;
  };
  const Row rows[] = {
      {"http://www.youtube.com/v/Ab3_x", "http://www.youtube.com/watch?v=Ab3_x"},
      {"https://www.youtube.com/v/Ab3_x", "https://www.youtube.com/v/Ab3_x"},
      {"http://youtube.com/v/Ab3_x", "http://youtube.com/v/Ab3_x"},
      {"http://www.youtube.com/watch?v=Ab3_x", "http://www.youtube.com/watch?v=Ab3_x"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(NormaliseWatchUrl(r.in), r.want);
  }
}

TEST(FindStreamMap, TriesTheJsonFormsBeforeTheFormEncodedOne) {
  struct Row {
    const char* name;
    const char* page;
    bool found;
    const char* map;
  };
  // The closing quote does not end the map: whatever follows it stays in the result, as in the
  // last part of the second row. The key appearing again does end it, opening quote included, so
  // the two-key row stops after the blank behind itag=5.
  const Row rows[] = {
      {"JSON with a blank",
       "{\"url_encoded_fmt_stream_map\": \"itag=22\\u0026url=http:\\/\\/m\\/a,itag=18\"}", true,
       "itag=22&url=http://m/a,itag=18\"}"},
      {"JSON without a blank", "x\"url_encoded_fmt_stream_map\":\"itag=18\\u0026s=1\", \"y\": 2",
       true, "itag=18&s=1\", \"y\": 2"},
      {"form-encoded", "a=1&url_encoded_fmt_stream_map=itag%3D5%26url%3Dh%2Cx&b=2", true,
       "itag=5&url=h,x&b=2"},
      {"JSON wins over form-encoded",
       "url_encoded_fmt_stream_map=itag%3D5 \"url_encoded_fmt_stream_map\": \"itag=22\"", true,
       "itag=22\""},
      {"map cut at the key's next occurrence",
       "\"url_encoded_fmt_stream_map\":\"itag=5\" \"url_encoded_fmt_stream_map\":\"itag=6\"", true,
       "itag=5\" "},
      {"no map", "video_id=1&fmt_list=22", false, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::string map;
    EXPECT_EQ(FindStreamMap(r.page, map), r.found);
    if (r.found) {
      EXPECT_EQ(map, r.map);
    }
  }
}

TEST(RebuildMediaUrl, PutsTheAddressFirstAndKeepsOneItag) {
  struct Row {
    const char* name;
    const char* entry;
    const char* want;
  };
  // The itag cut removes eight characters from the first "&itag=". With itag=5 it takes "&itag=5&"
  // and joins k=1 to q=small; with itag=137 it takes "&itag=13" and leaves the 7, giving k=17. It
  // has to follow the reordering, since a leading itag gains its ampersand only by the move.
  // Renaming s= has to precede it, or the leading s= would be renamed too.
  const Row rows[] = {
      {"url= first, own itag removed", "url=http%3A%2F%2Fm.test%2Fvp%3Fid%3D7&itag=22&sig=S1",
       "http://m.test/vp?id=7&signature=S1&"},
      {"url= later, the address's itag removed",
       "itag=22&url=http%3A%2F%2Fm.test%2Fvp%3Fid%3D7%26itag%3D22&sig=S1",
       "http://m.test/vp?id=7&signature=S1&itag=22"},
      {"leading itag without an ampersand", "itag=22&url=http%3A%2F%2Fm.test%2Fvp%3Fk%3D1&sig=S",
       "http://m.test/vp?k=1&signature=S"},
      {"enciphered s= passed on unchanged", "url=http%3A%2F%2Fm.test%2Fvp%3Fk%3D1&s=AB.CD&itag=18",
       "http://m.test/vp?k=1&signature=AB.CD&"},
      {"entry beginning with s= keeps the name",
       "s=AB.CD&itag=18&url=http%3A%2F%2Fm.test%2Fvp%3Fk%3D1", "http://m.test/vp?k=1&s=AB.CD"},
      {"one-digit itag cut by the fixed length",
       "url=http%3A%2F%2Fm.test%2Fvp%3Fk%3D1&itag=5&q=small", "http://m.test/vp?k=1q=small&"},
      {"three-digit itag cut by the fixed length",
       "url=http%3A%2F%2Fm.test%2Fvp%3Fk%3D1&itag=137&q=hd", "http://m.test/vp?k=17&q=hd&"},
      {"decoded blanks and quotes escaped again",
       "url=http%3A%2F%2Fm.test%2Fvp%3Fk%3D1&type=video%2Fmp4%3B+codecs%3D%22avc1%2C+mp4a%22",
       "http://m.test/vp?k=1&type=video/mp4;%20codecs=%22avc1,%20mp4a%22&"},
      {"non-ASCII escaped again", "url=http%3A%2F%2Fm.test%2Fcaf%C3%A9%3Fk%3D1",
       "http://m.test/caf%C3%A9?k=1&"},
      {"doubly escaped colon and bars", "url=http%253A%2F%2Fm.test%2Fvp%3Fk%3D1%7C2%7C",
       "http://m.test/vp?k=12&"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(RebuildMediaUrl(r.entry), r.want);
  }
}

TEST(BringAddressToFront, PutsTheTextAfterTheLastUrlFirst) {
  struct Row {
    const char* name;
    const char* params;
    const char* want;
  };
  // The text is split at each url=; the last piece goes first and the others follow in order, each
  // behind an ampersand. Every piece loses one trailing ampersand, and a lone ampersand vanishes,
  // while an empty piece still adds its separator. So "&&", "h&&" and "k&" become "&", "h&" and
  // "k", joined as "k&&&h&".
  const Row rows[] = {
      {"no url=", "a=1&b=2", "a=1&b=2"},
      {"several url=", "a=1&url=b&url=http://m/x", "http://m/x&a=1&b"},
      {"url= twice in a row", "url=url=", "&&"},
      {"pieces that are a lone ampersand", "&url=&url=x", "x"},
      {"nothing but url=", "url=", "&"},
      {"empty address after the last url=", "url=a&url=", "&&a"},
      {"url= inside longer names", "xurl=yurl=z", "z&x&y"},
      {"doubled ampersands keep all but one", "&&url=h&&url=k&", "k&&&h&"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(BringAddressToFront(r.params), r.want);
  }
}

TEST(ExtensionForContentType, MatchesTheWholeTypeIgnoringCase) {
  struct Row {
    const char* type;
    const char* want;
  };
  // Parameters are not stripped before the comparison, so the codecs row finds nothing. An unknown
  // or empty type gives an empty string, not a default extension.
  const Row rows[] = {
      {"video/x-flv", ".flv"},
      {"video/mp4", ".mp4"},
      {"VIDEO/MP4", ".mp4"},
      {"video/webm", ".mkv"},
      {"video/3gpp", ""},
      {"video/mp4; codecs=avc1", ""},
      {"", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    EXPECT_EQ(ExtensionForContentType(r.type), r.want);
  }
}

// A stream of the site and the same file reached by a direct link are saved under one name: the
// two paths once disagreed on video/webm (".mkv" against ".webm").
TEST(ExtensionForContentType, NamesAFileAsADirectLinkOfTheSameTypeDoes) {
  for (const char* type : {"video/x-flv", "video/mp4", "video/webm", "Video/WebM"}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(ExtensionForContentType(type), MediaReplyExtension(type, "http://h/videoplayback"));
  }
}

}  // namespace
}  // namespace tw
