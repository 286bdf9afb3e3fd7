/*
 * Feeds inline JSON documents to ParseToolFormats and checks the formats, chapters, title and list
 * entries it fills in, along with its error text. A field that is missing, null or unusable is
 * expected as zero or an empty string and does not cost the format it belongs to, whereas text
 * that is not a complete JSON object fails as a whole. LooksLikeToolList is checked apart from
 * that, since it judges an address before any document exists.
 */
#include "tools/formats/formats.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// A single video as the tool describes it, cut down to the fields read and a few it has besides.
constexpr const char* kVideo = R"({"id":"abc","title":"Harbour at Dawn","formats":[
 {"format_id":"140","ext":"m4a","vcodec":"none","acodec":"mp4a.40.2","filesize":3145728,
  "tbr":129.5,"format_note":"medium","width":null,"height":null,"fps":null},
 {"format_id":"137","ext":"mp4","vcodec":"avc1.640028","acodec":"none","filesize":null,
  "filesize_approx":52428800,"tbr":4400,"format_note":"1080p","width":1920,"height":1080,
  "fps":29.97},
 {"format_id":"18","ext":"mp4","vcodec":"avc1.42001E","acodec":"mp4a.40.2","tbr":500.25,
  "width":640,"height":360,"fps":30,"protocol":"https"},
 {"ext":"mhtml","format_note":"storyboard"}],
 "chapters":[{"start_time":0.0,"end_time":95.5,"title":"Intro"},
  {"start_time":95.5,"end_time":95.5,"title":"empty"},{"title":"no times"},
  {"start_time":95.5,"end_time":600,"title":"Q&A: part 1"}]})";

TEST(ParseToolFormats, ReadsEachFieldAndWhatTheTracksSay) {
  // Both are out-parameters: the return value tells whether the document could be read, and the
  // error text is only of interest when it could not.
  ToolFormatList list;
  std::string error;
  ASSERT_TRUE(ParseToolFormats(kVideo, list, error)) << error;
  EXPECT_EQ(list.title, "Harbour at Dawn");
  ASSERT_EQ(list.formats.size(), 3u) << "a format without an id cannot be asked for";
  // Chapters a part can be picked by; one without a length is none.
  ASSERT_EQ(list.chapters.size(), 2u);
  // Of the four chapters in the document, the second runs from 95.5 to 95.5 and the third has no
  // times. Both are dropped, so index 1 here is the document's fourth chapter.
  EXPECT_EQ(list.chapters[0].title, "Intro");
  EXPECT_DOUBLE_EQ(list.chapters[0].end, 95.5);
  EXPECT_EQ(list.chapters[1].title, "Q&A: part 1");
  EXPECT_DOUBLE_EQ(list.chapters[1].start, 95.5);
  struct Row {
    const char* name;
    const char* id;
    const char* ext;
    // Zero stands for unknown: format 140 gives null for width, height and fps.
    int width, height;
    double fps;
    const char* vcodec;
    const char* acodec;
    // An exact size is taken first, then the estimate, then 0. Format 137 has a null filesize and
    // so reports its filesize_approx of 52428800; format 18 has neither.
    int64_t filesize;
    double tbr;
    const char* note;
    // Each flag follows from the other track's codec being "none". Format 18 names two real
    // codecs, so both flags are false.
    bool videoOnly, audioOnly;
  };
  const Row rows[] = {
      {"sound alone, exact size", "140", "m4a", 0, 0, 0, "none", "mp4a.40.2", 3145728, 129.5,
       "medium", false, true},
      {"picture alone, estimated size", "137", "mp4", 1920, 1080, 29.97, "avc1.640028", "none",
       52428800, 4400, "1080p", true, false},
      {"both tracks, no size", "18", "mp4", 640, 360, 30, "avc1.42001E", "mp4a.40.2", 0, 500.25, "",
       false, false},
  };
  // Rows pair with formats by position, so document order must be preserved. The size assertion
  // above also keeps this index within bounds.
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    const ToolFormat& f = list.formats[i];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(f.id, r.id);
    EXPECT_EQ(f.ext, r.ext);
    EXPECT_EQ(f.width, r.width);
    EXPECT_EQ(f.height, r.height);
    EXPECT_DOUBLE_EQ(f.fps, r.fps);
    EXPECT_EQ(f.vcodec, r.vcodec);
    EXPECT_EQ(f.acodec, r.acodec);
    EXPECT_EQ(f.filesize, r.filesize);
    EXPECT_DOUBLE_EQ(f.tbr, r.tbr);
    EXPECT_EQ(f.note, r.note);
    EXPECT_EQ(f.videoOnly, r.videoOnly);
    EXPECT_EQ(f.audioOnly, r.audioOnly);
  }
}

TEST(ParseToolFormats, DocumentsOtherThanOneVideo) {
  struct Row {
    const char* name;
    const char* json;
    bool parses;
    // Only the ids are compared, so the row with wrongly typed fields shows that its format
    // survives, not which values those fields end up with.
    std::vector<std::string> ids;
  };
  // In the first row entry "a" has no formats and is passed over, "b" supplies 22 and 18, and "c"
  // is not merged in. A flat list still counts as parsed although it yields no format.
  const Row rows[] = {
      {"a list: the first entry with formats",
       R"({"_type":"playlist","entries":[{"id":"a","url":"x"},
          {"id":"b","formats":[{"format_id":"22"},{"format_id":"18"}]},
          {"id":"c","formats":[{"format_id":"5"}]}]})",
       true,
       {"22", "18"}},
      {"a flat list names its entries only",
       R"({"_type":"playlist","entries":[{"id":"a"}]})",
       true,
       {}},
      {"a single-format video is its own format",
       R"({"format_id":"mp4-720","ext":"mp4"})",
       true,
       {"mp4-720"}},
      {"a number as the id", R"({"formats":[{"format_id":251}]})", true, {"251"}},
      {"fields of the wrong type are unknown",
       R"({"formats":[{"format_id":"1","width":"wide","ext":7,"fps":true}]})",
       true,
       {"1"}},
      {"no JSON", "ERROR: nothing here", false, {}},
      {"not an object", "[1,2]", false, {}},
      {"cut short", R"({"formats":[{"format_id":"1")", false, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ToolFormatList list;
    std::string error;
    EXPECT_EQ(ParseToolFormats(r.json, list, error), r.parses);
    // The error text is set exactly when parsing fails; an empty format list alone is no error.
    EXPECT_EQ(error.empty(), r.parses);
    std::vector<std::string> ids;
    for (const ToolFormat& f : list.formats) ids.push_back(f.id);
    EXPECT_EQ(ids, r.ids);
  }
}

// The tool writes a float that is no number as Python does (NaN, Infinity, -Infinity, bare): one
// such field is an unknown value, never an unreadable list, and the same words inside a string
// are text like any other.
TEST(ParseToolFormats, ReadsTheNumbersPythonWritesForNoNumber) {
  struct Row {
    const char* name;
    const char* json;
    std::string title;
    std::vector<std::string> ids;
    double fps;  // of the first format
  };
  // The string rows guard the tracking of quotes. An escaped quote must not end a string, or the
  // words after it would be taken for bare values; an escaped backslash must not hide the closing
  // quote, or the NaN that follows would be taken for text.
  const Row rows[] = {
      {"NaN as a format's rate",
       R"({"title":"a","formats":[{"format_id":"1","fps":NaN,"tbr":2.5},{"format_id":"2"}]})",
       "a",
       {"1", "2"},
       0},
      {"Infinity and -Infinity, spaced and in arrays",
       R"({"title":"b","duration": -Infinity,"x":[Infinity,NaN,-Infinity],)"
       R"("formats":[{"format_id":"3","fps": Infinity ,"filesize":-Infinity}]})",
       "b",
       {"3"},
       0},
      {"the words inside strings stay",
       R"({"title":"NaN \"Infinity\" -Infinity\\","formats":[{"format_id":"NaN","fps":30}]})",
       "NaN \"Infinity\" -Infinity\\",
       {"NaN"},
       30},
      {"a string that ends in an escaped backslash before NaN",
       R"({"title":"c\\","formats":[{"format_id":"4","fps":NaN}]})",
       "c\\",
       {"4"},
       0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ToolFormatList list;
    std::string error;
    ASSERT_TRUE(ParseToolFormats(r.json, list, error)) << error;
    EXPECT_EQ(list.title, r.title);
    std::vector<std::string> ids;
    for (const ToolFormat& f : list.formats) ids.push_back(f.id);
    EXPECT_EQ(ids, r.ids);
    // Stops the row here when nothing was read, because the next lines index the first format.
    ASSERT_FALSE(list.formats.empty());
    EXPECT_EQ(list.formats[0].fps, r.fps);
    // Holds for all four rows: one gives -Infinity as the size and the others give none.
    EXPECT_EQ(list.formats[0].filesize, 0);
  }
  // Five thousand formats, one of them with NaN: all five thousand are read.
  std::string many = R"({"title":"long","formats":[)";
  // Builds objects such as {"format_id":"0","tbr":1.5}, with the bare NaN placed in the middle so
  // that formats on both sides of it have to survive.
  for (int i = 0; i < 5000; ++i) {
    if (i > 0) many += ",";
    many +=
        R"({"format_id":")" + std::to_string(i) + R"(","tbr":)" + (i == 2500 ? "NaN" : "1.5") + "}";
  }
  many += "]}";
  ToolFormatList list;
  std::string error;
  ASSERT_TRUE(ParseToolFormats(many, list, error)) << error;
  EXPECT_EQ(list.formats.size(), 5000u);
  EXPECT_EQ(list.formats[2500].tbr, 0);
  // The neighbour keeps its own rate, so the loss is confined to the one field that held NaN.
  // Exact comparison works because 1.5 has an exact binary form.
  EXPECT_EQ(list.formats[2501].tbr, 1.5);
}

TEST(ParseToolFormats, AListsEntriesByWhatTheToolCallsIt) {
  ToolFormatList list;
  std::string error;
  ASSERT_TRUE(ParseToolFormats(
      R"({"_type":"playlist","title":"L","entries":[
          {"_type":"url","id":"a","title":"First","duration":61.5,"url":"https://v.example/a"},
          null,
          {"id":"c","webpage_url":"https://v.example/c","formats":[{"format_id":"18"}]}]})",
      list, error));
  EXPECT_TRUE(list.isList);
  ASSERT_EQ(list.entries.size(), 3u);
  // Entries count from 1, the numbering that --playlist-items uses, so an index can be handed back
  // to the tool unchanged.
  EXPECT_EQ(list.entries[0].index, 1);
  EXPECT_EQ(list.entries[0].id, "a");
  EXPECT_EQ(list.entries[0].title, "First");
  EXPECT_DOUBLE_EQ(list.entries[0].duration, 61.5);
  EXPECT_EQ(list.entries[0].url, "https://v.example/a");
  // An entry it could not name keeps its place, so the numbers stay the tool's.
  EXPECT_EQ(list.entries[1].index, 2);
  // The null entry yields an empty address rather than being skipped; skipping it would turn entry
  // 3 into 2 and pick the wrong video.
  EXPECT_EQ(list.entries[1].url, "");
  EXPECT_EQ(list.entries[2].index, 3);
  // With no "url" field in this entry, its webpage_url is used instead.
  EXPECT_EQ(list.entries[2].url, "https://v.example/c");

  // A single video is no list, whatever its address looks like.
  ASSERT_TRUE(ParseToolFormats(R"({"id":"v","formats":[{"format_id":"18"}]})", list, error));
  // The same object still held three entries from the parse above, so this also requires each call
  // to clear what an earlier one left.
  EXPECT_FALSE(list.isList);
  EXPECT_TRUE(list.entries.empty());
}

TEST(LooksLikeToolList, ListAddressesOnly) {
  // A list parameter makes a list address unless a v parameter names a single video, whichever of
  // the two comes first. The "blacklist=1" row contains the letters "list=" inside a path, which
  // is no parameter and must not match.
  const std::pair<const char*, bool> rows[] = {
      {"https://www.youtube.com/playlist?list=PL123", true},
      {"https://video.example/watch?list=PL1&index=2", true},
      {"https://www.youtube.com/watch?v=abc&list=PL123", false},
      {"https://www.youtube.com/watch?list=PL123&v=abc", false},
      {"https://www.youtube.com/watch?v=abc", false},
      {"http://127.0.0.1:8080/manifest.mpd", false},
      {"https://video.example/blacklist=1", false},
  };
  for (const auto& [address, isList] : rows) {
    SCOPED_TRACE(address);
    EXPECT_EQ(LooksLikeToolList(address), isList);
  }
}

}  // namespace
}  // namespace tw
