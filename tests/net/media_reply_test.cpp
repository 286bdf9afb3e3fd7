/*
 * Runs one table of content types and addresses through the three media-reply functions: first
 * whether the reply is media at all, then, for media rows, the extension and stem to save it
 * under.
 */
#include "net/media_reply.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(MediaReply, TypeOrFileNameMakesAReplyMedia) {
  struct Row {
    const char* name;
    const char* type;
    const char* url;
    bool media;
    const char* extension;
    // Last path segment without query, fragment or media extension, escapes left undecoded:
    // "/a%20b.mkv?sig=1#t" gives "a%20b", and a bare "/" gives an empty stem.
    const char* stem;
  };
  // An empty or octet-stream type leaves the decision to the name's extension, while text/html
  // rules media out even for clip.mp4.
  const Row rows[] = {
      {"video type", "video/mp4", "http://h/v/clip.mp4", true, ".mp4", "clip"},
      {"audio type with parameters", "Audio/MPEG; charset=binary", "http://h/song", true, ".mp3",
       "song"},
      {"the file name's extension wins", "video/webm", "http://h/a%20b.mkv?sig=1#t", true, ".mkv",
       "a%20b"},
      {"octet-stream with a media name", "application/octet-stream", "http://h/d/Talk.OPUS", true,
       ".opus", "Talk"},
      {"octet-stream without one", "application/octet-stream", "http://h/d/setup.exe", false, "",
       ""},
      {"no type, media name", "", "http://h/x.mp3", true, ".mp3", "x"},
      {"a page", "text/html; charset=utf-8", "http://h/watch?v=clip.mp4", false, "", ""},
      {"a page named like media", "text/html", "http://h/clip.mp4", false, "", ""},
      {"webm is saved as Matroska", "video/webm", "http://h/videoplayback?id=1", true, ".mkv",
       "videoplayback"},
      {"audio webm keeps its name", "audio/webm", "http://h/a", true, ".webm", "a"},
      {"unknown video type", "video/x-unknown", "http://h/", true, ".bin", ""},
      {"escaped slash stays escaped", "video/mp4", "http://h/a%2Fb.mp4", true, ".mp4", "a%2Fb"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(IsMediaReply(r.type, r.url), r.media);
    // Empty strings in non-media rows are fillers, not expected results.
    if (!r.media) continue;
    EXPECT_EQ(MediaReplyExtension(r.type, r.url), r.extension);
    EXPECT_EQ(MediaReplyFileStem(r.url), r.stem);
  }
}

}  // namespace
}  // namespace tw
