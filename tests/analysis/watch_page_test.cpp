/*
 * Runs AnalyseWatchPage over real HTTP against a loopback server and checks its result, its output
 * arguments and the requests it sent. FakeSite serves a fixture page whose stream entries point
 * back at the same server, while FakePage supplies the quality selection and the scripted answers
 * to message boxes. The page and the media answer must be set before each call, because the
 * handlers read them when a request arrives. The tests that depend on the video or audio mode set
 * the global g_appSettings.m_nType and put it back to 0 at their end.
 */
#include "analysis/watch_page.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "core/settings.h"
#include "platform/text.h"
#include "support/fake_page.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// How the media route answers the header query of one analysis.
struct MediaAnswer {
  int status = 200;
  std::string type;  // empty: no Content-Type at all (and no body)
  bool lastModified = true;
  bool chunked = false;  // no Content-Length
};

constexpr size_t kMediaBytes = 1000;

// A watch-page site on loopback: /watch serves the page under test, /media/<itag> the streams
// its map points to. Every request target is recorded.
class FakeSite {
 public:
  FakeSite() {
    m_server.server().Get("/watch", [this](const httplib::Request& req, httplib::Response& res) {
      Record(req);
      // Taken only after Record has returned: Record locks the same mutex, which is not recursive,
      // so calling it under this lock would deadlock.
      std::lock_guard<std::mutex> lock(m_lock);
      res.set_content(m_page, "text/html; charset=utf-8");
    });
    // cpp-httplib hands HEAD requests to Get handlers too, so this route answers a header query
    // made with either method. The pattern is matched against the path without its query.
    m_server.server().Get(R"(/media/(\d+))",
                          [this](const httplib::Request& req, httplib::Response& res) {
                            Record(req);
                            Answer(res);
                          });
    m_server.Start();
  }

  // Loads a fixture and points its stream entries at this server.
  void ServePage(const std::string& fixture) {
    std::string page = test::ReadFileBytes(std::string(TARNWICK_SOURCE_DIR) +
                                           "/tests/analysis/fixtures/" + fixture);
    std::string base = m_server.Base();
    ReplaceAll(base, ":", "%3A");
    ReplaceAll(base, "/", "%2F");
    // For places that are decoded twice, the percent signs are escaped once more, turning "%3A"
    // into "%253A".
    std::string twice = base;
    ReplaceAll(twice, "%", "%25");
    ReplaceAll(page, "@MEDIA2@", twice);
    ReplaceAll(page, "@MEDIA@", base);
    std::lock_guard<std::mutex> lock(m_lock);
    m_page = page;
  }

  void SetAnswer(const MediaAnswer& answer) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_answer = answer;
    // Forgetting the earlier requests lets each table row compare only its own, although all rows
    // share one site. ServePage does not do this.
    m_targets.clear();
  }

  std::vector<std::string> MediaTargets() const {
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<std::string> media;
    for (const std::string& t : m_targets) {
      if (StartsWith(t, "/media/")) media.push_back(t);
    }
    return media;
  }

  std::vector<std::string> PageTargets() const {
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<std::string> pages;
    for (const std::string& t : m_targets) {
      if (StartsWith(t, "/watch")) pages.push_back(t);
    }
    return pages;
  }

  std::string Url(const std::string& path) const { return m_server.Url(path); }

 private:
  void Record(const httplib::Request& req) {
    std::lock_guard<std::mutex> lock(m_lock);
    // The target is the path with its query as it was sent, still escaped, so the expected strings
    // must contain the %20 and %22 of the request line.
    m_targets.push_back(req.target);
  }

  void Answer(httplib::Response& res) {
    MediaAnswer a;
    {
      std::lock_guard<std::mutex> lock(m_lock);
      // Copied so that the lock is released before the reply is built; the handler runs on a
      // server thread while the test may be calling the accessors.
      a = m_answer;
    }
    res.status = a.status;
    if (a.lastModified) res.set_header("Last-Modified", "Tue, 03 Mar 2015 10:00:00 GMT");
    // Last-Modified is already set at this point, so an answer without a type can still carry a
    // date.
    if (a.type.empty()) return;
    if (a.chunked) {
      // The whole body goes out in one write and done() ends the stream. No total size is given,
      // which is what leaves out Content-Length.
      res.set_chunked_content_provider(a.type, [](size_t, httplib::DataSink& sink) {
        sink.write(std::string(kMediaBytes, 'v').data(), kMediaBytes);
        sink.done();
        return true;
      });
    } else {
      res.set_content(std::string(kMediaBytes, 'v'), a.type.c_str());
    }
  }

  test::LoopbackServer m_server;
  mutable std::mutex m_lock;
  std::string m_page;
  MediaAnswer m_answer;
  std::vector<std::string> m_targets;
};

struct Row {
  const char* name;
  const char* fixture;
  int mode;  // the "Type" setting: 1 = video
  // Used both as the list's selection and as the value passed in. Going by the rows, 3 is 720p, 4
  // is 1080p, 6 is Best Available and -1 means nothing is selected.
  int quality;
  std::vector<int> answers;
  MediaAnswer media;
  // 2 for a stream found in video mode, 1 for one found in audio mode, 0 when the analysis gives
  // nothing.
  int result;
  const char* target;  // the media request expected, nullptr: none at all
  const char* extension;
  const char* title;
  // The quality argument is updated to what was really chosen: 4 becomes 3 once the user accepts
  // 720p, and 6 becomes 1. A declined offer leaves it at 4.
  int qualityAfter;
  uint32_t length;
};

TEST(AnalyseWatchPage, WholePagesAgainstALoopbackSite) {
  const MediaAnswer mp4{200, "video/mp4", true, false};
  // The stream's itag appears in the path alone; the query has none, and the blanks and quotes of
  // the codecs text are escaped again.
  const char* k22 =
      "/media/22?id=v1&mime=video%2Fmp4&type=video/mp4;%20codecs=%22avc1.64001F,%20mp4a.40.2%22"
      "&signature=SIG22.A";
  // A marker no analysis would produce, so a failing row proves that the outputs were left
  // untouched and not merely emptied.
  const char* kUnset = "unset";
  // The failing rows are of two kinds. A bad type or status is found only by asking the media
  // address, so those rows still expect one request; a declined quality, a missing selection or a
  // page without video_id must fail before any media request. A missing Content-Length is no
  // failure: that row succeeds with length 0.
  const Row rows[] = {
      {"JSON map, 720p, mp4",
       "watch_json_blank.html",
       1,
       3,
       {},
       mp4,
       2,
       k22,
       ".mp4",
       "Otters & the Tide '23",
       3,
       kMediaBytes},
      {"1080p missing, Yes to 720p, webm",
       "watch_json_blank.html",
       1,
       4,
       {IDYES},
       {200, "video/webm", true, false},
       2,
       k22,
       ".mkv",
       "Otters & the Tide '23",
       3,
       kMediaBytes},
      {"JSON map without the blank, Best Available, enciphered signature",
       "watch_json_tight.html",
       1,
       6,
       {},
       {200, "video/x-flv", false, false},
       2,
       "/media/18?id=v2&signature=ENC.18.XY",
       ".flv",
       "A Quiet Harbour at Dawn",
       1,
       kMediaBytes},
      {"form-encoded map, audio mode, upper-case type, generic title",
       "watch_form.html",
       0,
       1,
       {},
       {200, "VIDEO/MP4", true, false},
       1,
       "/media/43?id=v3&signature=F43",
       ".mp4",
       " Broadcast Yourself.",
       1,
       kMediaBytes},
      {"no Content-Length",
       "watch_json_blank.html",
       1,
       3,
       {},
       {200, "video/mp4", false, true},
       2,
       k22,
       ".mp4",
       "Otters & the Tide '23",
       3,
       0},
      {"an unknown media type",
       "watch_json_blank.html",
       1,
       3,
       {},
       {200, "video/3gpp", true, false},
       0,
       k22,
       kUnset,
       kUnset,
       3,
       0},
      {"no Content-Type",
       "watch_json_blank.html",
       1,
       3,
       {},
       {200, "", true, false},
       0,
       k22,
       kUnset,
       kUnset,
       3,
       0},
      {"404 without Last-Modified",
       "watch_json_blank.html",
       1,
       3,
       {},
       {404, "text/html", false, false},
       0,
       k22,
       kUnset,
       kUnset,
       3,
       0},
      {"404 with Last-Modified and an error page",
       "watch_json_blank.html",
       1,
       3,
       {},
       {404, "text/html", true, false},
       0,
       k22,
       kUnset,
       kUnset,
       3,
       0},
      {"lower quality declined",
       "watch_json_blank.html",
       1,
       4,
       {IDNO},
       mp4,
       0,
       nullptr,
       kUnset,
       kUnset,
       4,
       0},
      {"no selection in the list",
       "watch_json_blank.html",
       1,
       -1,
       {},
       mp4,
       0,
       nullptr,
       kUnset,
       kUnset,
       -1,
       0},
      {"a page without video_id",
       "channel_page.html",
       1,
       3,
       {},
       mp4,
       0,
       nullptr,
       kUnset,
       kUnset,
       3,
       0},
  };

  FakeSite site;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    site.ServePage(r.fixture);
    site.SetAnswer(r.media);
    g_appSettings.m_nType = r.mode;
    test::FakePage page;
    page.SetSelection(r.quality);
    page.ScriptAnswers(r.answers);
    CWebGrab grabber;

    int32_t quality = r.quality;
    std::string mediaUrl = kUnset, extension = kUnset, title = kUnset;
    // Starts at a value that no row expects, so the row without Content-Length passes only if 0 is
    // really written.
    uint32_t length = 12345;
    int result = AnalyseWatchPage(site.Url("/watch?v=tWfixture"), quality, &page, grabber, mediaUrl,
                                  extension, title, length);

    EXPECT_EQ(result, r.result);
    EXPECT_EQ(quality, r.qualityAfter);
    EXPECT_EQ(extension, r.extension);
    EXPECT_EQ(title, r.title);
    std::vector<std::string> expectedTargets;
    if (r.target != nullptr) expectedTargets.push_back(r.target);
    // Comparing whole lists also catches a repeated query or one for the wrong stream, not just a
    // missing one.
    EXPECT_EQ(site.MediaTargets(), expectedTargets);
    if (r.result != 0) {
      EXPECT_EQ(mediaUrl, site.Url(r.target));
      EXPECT_EQ(length, r.length);
      EXPECT_EQ(grabber.m_dwContentLength.load(), r.length);
    } else {
      EXPECT_EQ(mediaUrl, kUnset);
    }
  }
  g_appSettings.m_nType = 0;
}

// What a request line cannot carry inside an address goes escaped. (Blanks at its ends are gone
// before the analysis sees it: the worker trims the job's address where it comes in.)
TEST(AnalyseWatchPage, PastedAddressIsEscaped) {
  struct Row {
    const char* name;
    const char* before;
    const char* path;
    const char* after;
    const char* requested;
  };
  const Row rows[] = {
      {"a blank and a quote inside", "", "/watch?v=tW fix\"ture", "", "/watch?v=tW%20fix%22ture"},
  };
  FakeSite site;
  site.ServePage("watch_json_blank.html");
  g_appSettings.m_nType = 1;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    site.SetAnswer({200, "video/mp4", true, false});
    test::FakePage page;
    page.SetSelection(3);
    CWebGrab grabber;
    int32_t quality = 3;
    std::string mediaUrl, extension, title;
    uint32_t length = 0;
    const std::string typed = r.before + site.Url(r.path) + r.after;
    EXPECT_EQ(AnalyseWatchPage(typed, quality, &page, grabber, mediaUrl, extension, title, length),
              2);
    // ASSERT rather than EXPECT, because calling back() on an empty vector in the next check would
    // be undefined behaviour.
    ASSERT_FALSE(site.PageTargets().empty());
    EXPECT_EQ(site.PageTargets().back(), r.requested);
    EXPECT_EQ(extension, ".mp4");
  }
  g_appSettings.m_nType = 0;
}

// A direct link is named by the reply its file comes from: the page read judged it media by
// that reply's type, and a header query that answers otherwise names no other file.
TEST(AnalyseWatchPage, ADirectLinkIsNamedByTheTypeItWasRecognisedBy) {
  struct Row {
    const char* name;
    const char* laterType;  // what any later request is answered with; empty: no Content-Type
    const char* extension;
  };
  const Row rows[] = {
      {"the same type", "video/webm", ".mkv"},
      {"a page type", "text/plain", ".mkv"},
      {"no type", "", ".mkv"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A new server and counter for each row, since the handler tells the first request, answered
    // as video/webm, from the later ones by counting from zero.
    test::LoopbackServer site;
    const std::string laterType = r.laterType;
    std::atomic<int> requests{0};
    site.server().Get("/clip", [&](const httplib::Request&, httplib::Response& res) {
      res.set_header("Last-Modified", "Tue, 03 Mar 2015 10:00:00 GMT");
      if (requests++ == 0) {
        res.set_content(std::string(kMediaBytes, 'v'), "video/webm");
      } else if (laterType.empty()) {
        res.set_content_provider(kMediaBytes, "", [](size_t, size_t, httplib::DataSink& sink) {
          sink.write(std::string(kMediaBytes, 'v').data(), kMediaBytes);
          return true;
        });
      } else {
        res.set_content(std::string(kMediaBytes, 'v'), laterType);
      }
    });
    site.Start();
    // Neither a selection nor m_nType is set here: a direct link is expected to give 2 without the
    // test choosing a quality or a mode.
    test::FakePage page;
    CWebGrab grabber;
    int32_t quality = 3;
    std::string mediaUrl, extension, title;
    uint32_t length = 0;
    EXPECT_EQ(AnalyseWatchPage(site.Url("/clip"), quality, &page, grabber, mediaUrl, extension,
                               title, length),
              2);
    EXPECT_EQ(mediaUrl, site.Url("/clip"));
    EXPECT_EQ(extension, r.extension);
    EXPECT_EQ(title, "clip");
  }
}

TEST(AnalyseWatchPage, UnreadablePageGivesNothing) {
  std::string deadUrl;
  {
    // The server lives only inside this block, so the address is well formed but nothing listens
    // there any more when it is analysed.
    test::LoopbackServer gone;
    gone.Start();
    deadUrl = gone.Url("/watch?v=x");
  }
  test::FakePage page;
  page.SetSelection(3);
  CWebGrab grabber;
  int32_t quality = 3;
  std::string mediaUrl, extension, title = "kept";
  uint32_t length = 0;
  EXPECT_EQ(AnalyseWatchPage(deadUrl, quality, &page, grabber, mediaUrl, extension, title, length),
            0);
  EXPECT_EQ(title, "kept");
  // A failed read must also leave the quality list on the page as the user set it.
  EXPECT_TRUE(page.SelectionsSet().empty());
}

}  // namespace
}  // namespace tw
