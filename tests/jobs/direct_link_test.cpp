// Whole jobs on a direct link (or a page) whose server answers the way servers do on a bad day:
// busy for a moment, reset, empty, refusing. Each request gets the next scripted reply, the last
// one again for every request after it.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "core/job_table.h"
#include "core/settings.h"
#include "jobs/download_worker.h"
#include "jobs/job_fixture.h"
#include "platform/part_file.h"
#include "support/raw_server.h"

namespace tw {
namespace {

using test::RawConnection;
using test::RawServer;
using test::ReadFileBytes;

const std::string kMedia = [] {
  std::string body;
  for (int i = 0; body.size() < 20000; ++i) body += "frame " + std::to_string(i) + ";";
  return body;
}();
constexpr const char* kReset = "reset";  // a reply that is a reset connection, nothing more

std::string Reply(const std::string& status, const std::string& headers, const std::string& body) {
  return "HTTP/1.1 " + status +
         "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
         headers + "\r\n" + body;
}
std::string Media() { return Reply("200 OK", "Content-Type: video/mp4\r\n", kMedia); }
std::string Busy(const std::string& status, const char* retryAfter = "0") {
  return Reply(status,
               std::string("Content-Type: text/html\r\nRetry-After: ") + retryAfter + "\r\n",
               "<html>come back later</html>");
}
std::string Refused(const std::string& status) {
  return Reply(status, "Content-Type: text/html\r\n", "<html>no</html>");
}

// Serves the script and counts the requests.
class ScriptedServer {
 public:
  explicit ScriptedServer(std::vector<std::string> script)
      : m_script(std::move(script)), m_server([this](RawConnection& c) { Serve(c); }) {}
  std::string Url(const std::string& path) const { return m_server.Url(path); }
  int Requests() const { return m_requests.load(); }
  void Stop() { m_server.Stop(); }

 private:
  void Serve(RawConnection& c) {
    const size_t n = static_cast<size_t>(m_requests++);
    const std::string& reply = m_script[std::min(n, m_script.size() - 1)];
    if (reply == kReset) {
      c.Reset();
      return;
    }
    // A reply that ends in a reset: its part before the marker goes out first.
    if (const size_t cut = reply.find(kReset); cut != std::string::npos && cut > 0) {
      c.Send(reply.substr(0, cut));
      c.Reset();
      return;
    }
    c.Send(reply);
  }

  const std::vector<std::string> m_script;
  std::atomic<int> m_requests{0};
  RawServer m_server;  // last: it stops before the script goes
};

class DirectLinkTest : public test::JobFixture {};

TEST_F(DirectLinkTest, TransientAnswersAreAskedAgainAndRefusedMediaIsSaidInOurWords) {
  struct Row {
    const char* name;
    std::string path;
    std::vector<std::string> script;
    const char* oldFile;  // the user's own file under the name before the job; nullptr: none
    JobOutcome outcome;
    std::string reason;        // the job's reason, or (ending in "*") its start
    std::string fileAfter;     // what the folder holds under clip.mp4 afterwards; "" = nothing
    bool toolRuns = false;     // the downloader tool is asked
    int requests = 0;          // 0: not counted
    std::string statusSeen{};  // a status line the job showed on its way
  };
  const std::string page = Reply("200 OK", "Content-Type: text/html\r\n", "<html>no stream</html>");
  const Row rows[] = {
      // The first read meets a busy server, then the file: the read that finds it is the download.
      {"503 then the file",
       "/clip.mp4",
       {Busy("503 Service Unavailable"), Media()},
       nullptr,
       JobOutcome::kDone,
       "",
       kMedia,
       false,
       2,
       "The server answered 503; asking again at once (1 of 3)."},
      {"504 twice, the server asking for a second, then the file",
       "/clip.mp4",
       {Busy("504 Gateway Timeout", "1"), Busy("504 Gateway Timeout"), Media()},
       "old",
       JobOutcome::kDone,
       "",
       kMedia,
       false,
       3,
       "The server answered 504; asking again in 1 s (1 of 3)."},
      {"429, 408, 502 then the file",
       "/clip.mp4",
       {Busy("429 Too Many Requests"), Busy("408 Request Timeout"), Busy("502 Bad Gateway"),
        Media()},
       nullptr,
       JobOutcome::kDone,
       "",
       kMedia,
       false,
       4},
      {"a reset before any reply, then the file",
       "/clip.mp4",
       {kReset, Media()},
       nullptr,
       JobOutcome::kDone,
       "",
       kMedia,
       false,
       2},
      {"the file breaks off, then the server is busy",
       "/clip.mp4",
       {Media().substr(0, 5000) + kReset, Busy("503 Service Unavailable", "1"), Media()},
       nullptr,
       JobOutcome::kDone,
       "",
       kMedia,
       false,
       3,
       "The server answered 503; asking again in 1 s (2 of 3)."},
      {"the download is reset mid-body, then whole",
       "/clip.mp4",
       {Media().substr(0, 5000) + kReset, Media()},
       "old",
       JobOutcome::kDone,
       "",
       kMedia,
       false,
       2},
      // A server that stays busy is the reason, after a few tries; the user's file stays.
      {"500 that stays",
       "/clip.mp4",
       {Busy("500 Internal Server Error")},
       "old",
       JobOutcome::kFailed,
       "The server answered 500 instead of sending the file.",
       "old",
       false,
       4},
      {"a page address that stays busy",
       "/watch",
       {Busy("503 Service Unavailable")},
       nullptr,
       JobOutcome::kFailed,
       "The server answered 503 instead of sending the page.",
       "",
       false,
       4},
      // Once a page came, the tool may try it.
      {"a page after a 502",
       "/watch",
       {Busy("502 Bad Gateway"), page},
       nullptr,
       JobOutcome::kFailed,
       "Download failed.",
       "",
       true,
       2},
      // An empty body where media was announced is no file: the old one stays as it was.
      {"empty body over a whole file",
       "/clip.mp4",
       {Reply("200 OK", "Content-Type: video/mp4\r\n", "")},
       "the user's own clip",
       JobOutcome::kFailed,
       "The server sent an empty file.",
       "the user's own clip",
       false},
      {"empty body, nothing there before",
       "/clip.mp4",
       {Reply("200 OK", "Content-Type: video/mp4\r\n", "")},
       nullptr,
       JobOutcome::kFailed,
       "The server sent an empty file.",
       "",
       false},
      // Media the server refused is said in our words; the tool is not asked for it again.
      {"401 on a media address",
       "/clip.mp4",
       {Refused("401 Unauthorized")},
       nullptr,
       JobOutcome::kFailed,
       "The server answered 401 instead of sending the file.",
       "",
       false,
       1},
      {"403 on a media address",
       "/clip.mp4",
       {Refused("403 Forbidden")},
       "old",
       JobOutcome::kFailed,
       "The server answered 403 instead of sending the file.",
       "old",
       false,
       1},
      {"404 on a media address",
       "/clip.mp4",
       {Refused("404 Not Found")},
       nullptr,
       JobOutcome::kFailed,
       "The server answered 404 instead of sending the file.",
       "",
       false,
       1},
      {"a redirect loop on a media address",
       "/clip.mp4",
       {Reply("302 Found", "Location: /clip.mp4\r\n", "")},
       nullptr,
       JobOutcome::kFailed,
       "Maximum (10) redirects followed*",
       "",
       false},
      {"a redirect to file: on a media address",
       "/clip.mp4",
       {Reply("302 Found", "Location: file:///etc/hostname\r\n", "")},
       nullptr,
       JobOutcome::kFailed,
       "*",
       "",
       false},
      // The reply that announced media is the file: nothing more is asked of the server.
      {"a refusal after the file asks nothing more",
       "/clip.mp4",
       {Media(), Refused("403 Forbidden")},
       nullptr,
       JobOutcome::kDone,
       "",
       kMedia,
       false,
       1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::PathStandIns tools;
    test::TempDir save;
    test::FakePage page;
    const std::string ran = save / "tool-ran";
    tools.Add("yt-dlp", "echo ran >> '" + ran + "'\nexit 1\n");
    g_appSettings.SetSavedDir(save.path());
    if (r.oldFile != nullptr) test::WriteFileBytes(save / "clip.mp4", r.oldFile);
    ScriptedServer server(r.script);
    JobParams params = Params(6, &page);
    params.m_strUrl = server.Url(r.path);
    std::vector<std::string> texts;
    page.OnBox([&texts](const test::ShownBox&) {
      CWebGrab& slot = g_aJobSlots[g_nCurrentSlot.load()];
      for (GrabEvent e; slot.TakeEvent(e);) texts.push_back(e.text);
    });
    DownloadWorker(params);
    server.Stop();

    const auto ends = page.Ends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].outcome, r.outcome);
    if (!r.reason.empty() && r.reason.back() == '*') {
      EXPECT_EQ(ends[0].reason.rfind(r.reason.substr(0, r.reason.size() - 1), 0), 0u)
          << ends[0].reason;
      EXPECT_FALSE(ends[0].reason.empty());
    } else {
      EXPECT_EQ(ends[0].reason, r.reason);
    }
    EXPECT_EQ(FileExists(ran), r.toolRuns);
    if (r.fileAfter.empty()) {
      EXPECT_FALSE(FileExists(save / "clip.mp4"));
    } else {
      EXPECT_EQ(ReadFileBytes(save / "clip.mp4"), r.fileAfter);
    }
    // Nothing else is left in the folder: no empty file beside the old one, no partial file of
    // a download that ended.
    EXPECT_FALSE(FileExists(save / "clip.mp4.part"));
    EXPECT_FALSE(FileExists(save / "clip.mp3"));
    if (r.requests != 0) {
      EXPECT_EQ(server.Requests(), r.requests);
    }
    if (!r.statusSeen.empty()) {
      EXPECT_NE(std::find(texts.begin(), texts.end(), r.statusSeen), texts.end())
          << ::testing::PrintToString(texts);
    }
  }
}

// A link straight to a file is one request: the reply found to be media is the download. A
// redirect adds one, and a partial file of an earlier run is continued by that same request,
// which asks for the rest at once.
TEST_F(DirectLinkTest, ADirectLinkIsOneRequestAndOneMoreForEachRedirect) {
  const std::string lastModified = "Mon, 02 Jan 2023 10:00:00 GMT";
  const std::string etag = "\"clip-1\"";
  std::mutex lock;
  std::vector<std::string> heads;
  RawServer server([&](RawConnection& c) {
    {
      std::lock_guard<std::mutex> guard(lock);
      heads.push_back(c.head());
    }
    const std::string path = c.Path();
    if (path.rfind("/hop", 0) == 0) {
      c.Send(Reply("302 Found", "Location: /files" + path.substr(4) + "\r\n", ""));
      return;
    }
    const std::string validators = "Last-Modified: " + lastModified + "\r\nETag: " + etag + "\r\n";
    const size_t at = c.head().find("Range: bytes=");
    if (at == std::string::npos) {
      c.Send(Reply("200 OK", "Content-Type: video/mp4\r\n" + validators, kMedia));
      return;
    }
    const size_t from = std::stoul(c.head().substr(at + 13));
    c.Send(Reply("206 Partial Content",
                 "Content-Type: video/mp4\r\n" + validators + "Content-Range: bytes " +
                     std::to_string(from) + "-" + std::to_string(kMedia.size() - 1) + "/" +
                     std::to_string(kMedia.size()) + "\r\n",
                 kMedia.substr(from)));
  });
  struct Row {
    const char* name;
    std::string path;
    std::string saved;    // the file's name
    const char* partial;  // the partial file an earlier run left: "" none, "same", "other"
    int requests;
    bool asksRange;  // the first request asks for the rest
  };
  const Row rows[] = {
      {"a direct link", "/clip.mp4", "clip.mp4", "", 1, false},
      {"a direct link without a media name", "/get", "get.mp4", "", 1, false},
      {"behind one redirect", "/hop/clip.mp4", "clip.mp4", "", 2, false},
      {"resumed", "/clip.mp4", "clip.mp4", "same", 1, true},
      {"resumed behind one redirect", "/hop/clip.mp4", "clip.mp4", "same", 2, true},
      // Started against another version of the file: the range is asked, the reply's validators
      // do not match, and the whole file is asked for.
      {"resumed, but the file changed", "/clip.mp4", "clip.mp4", "other", 2, true},
  };
  const int32_t resumeWas = g_appSettings.m_nResume.load();
  g_appSettings.m_nResume = 1;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::PathStandIns tools;
    test::TempDir save;
    test::FakePage page;
    tools.Add("yt-dlp", "exit 1\n");
    g_appSettings.SetSavedDir(save.path());
    if (std::string(r.partial) != "") {
      PartFile part;
      std::string error;
      ASSERT_TRUE(part.Open(save / r.saved, error)) << error;
      ASSERT_TRUE(part.Write(kMedia.data(), 7000));
      ResumeRecord record;
      record.url = server.Url(r.path);
      record.length = kMedia.size();
      record.lastModified = lastModified;
      record.etag = etag;
      if (std::string(r.partial) == "other") record.etag = "\"clip-0\"";
      ASSERT_TRUE(part.WriteRecord(record));
      ASSERT_TRUE(part.Close());
    }
    {
      std::lock_guard<std::mutex> guard(lock);
      heads.clear();
    }
    JobParams params = Params(6, &page);
    params.m_strUrl = server.Url(r.path);
    DownloadWorker(params);

    const auto ends = page.Ends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].outcome, JobOutcome::kDone) << ends[0].reason;
    EXPECT_EQ(ReadFileBytes(save / r.saved), kMedia);
    EXPECT_FALSE(FileExists(save / (r.saved + ".part")));
    std::lock_guard<std::mutex> guard(lock);
    ASSERT_EQ(static_cast<int>(heads.size()), r.requests) << ::testing::PrintToString(heads);
    EXPECT_EQ(heads.front().find("Range: bytes=7000-") != std::string::npos, r.asksRange);
  }
  g_appSettings.m_nResume = resumeWas;
  server.Stop();
}

// A server that drips, or says nothing after the request, ends the job once the transfer stays
// below the user's low-speed limit for its time; what came stays in the partial file for a
// later run, and the tool is not asked.
TEST_F(DirectLinkTest, ATransferBelowTheLowSpeedLimitGivesUpAndKeepsThePartialFile) {
  struct Row {
    const char* name;
    bool headers;  // the reply's head and a first part of the body come before the drip
    const char* path;
  };
  const Row rows[] = {{"a slow drip after the first bytes", true, "/clip.mp4"},
                      {"a stall before the headers", false, "/clip.mp4"},
                      {"a page address that stalls", false, "/watch"}};
  const int32_t limitWas = g_appSettings.m_nLowSpeedLimit.load();
  const int32_t timeWas = g_appSettings.m_nLowSpeedTime.load();
  g_appSettings.m_nLowSpeedLimit = 1;
  g_appSettings.m_nLowSpeedTime = 2;
  ApplyTransferSettings();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::atomic<int> requests{0};
    RawServer server([&](RawConnection& c) {
      ++requests;
      if (r.headers) {
        const std::string head =
            Reply("200 OK", "Content-Type: video/mp4\r\nETag: \"drip\"\r\n", kMedia);
        if (!c.Send(head.substr(0, head.size() - kMedia.size() + 5000))) return;
        for (size_t at = 5000; at < kMedia.size(); ++at) {
          if (!c.Send(kMedia.substr(at, 1)) || !c.Pause(std::chrono::milliseconds(200))) return;
        }
        return;
      }
      c.Idle();
    });
    test::PathStandIns tools;
    test::TempDir save;
    test::FakePage page;
    const std::string ran = save / "tool-ran";
    tools.Add("yt-dlp", "echo ran >> '" + ran + "'\nexit 1\n");
    g_appSettings.SetSavedDir(save.path());
    JobParams params = Params(6, &page);
    params.m_strUrl = server.Url(r.path);
    DownloadWorker(params);
    server.Stop();

    const auto ends = page.Ends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].outcome, JobOutcome::kFailed);
    EXPECT_EQ(ends[0].failure, FailureKind::kTooSlow);
    EXPECT_EQ(ends[0].reason, "The transfer was slower than 1 KB/s for 2 s.");
    EXPECT_FALSE(FileExists(ran));
    EXPECT_FALSE(FileExists(save / "clip.mp4"));
    EXPECT_EQ(requests.load(), 1);
    if (r.headers) {
      const std::string part = ReadFileBytes(save / "clip.mp4.part");
      EXPECT_GE(part.size(), 5000u);
      EXPECT_EQ(part, kMedia.substr(0, part.size()));
    } else {
      EXPECT_FALSE(FileExists(save / "clip.mp4.part"));
    }
  }
  g_appSettings.m_nLowSpeedLimit = limitWas;
  g_appSettings.m_nLowSpeedTime = timeWas;
  ApplyTransferSettings();
}

// The tool finding a file of the user's "already downloaded" is no download of the job's: the job
// fails and says so, and never calls the user's file its own. A file the job's tool made itself
// still counts.
TEST_F(DirectLinkTest, TheToolFindingTheUsersFileIsNoSuccess) {
  struct Row {
    const char* name;
    bool before;        // the user's clip.mp4 is in the folder before the job
    const char* named;  // how the tool names the file: "rel" or "abs"
    JobOutcome outcome;
    bool downloadsAnother = false;  // the run downloads a second file beside it
  };
  const Row rows[] = {
      {"the user's file, named as the tool names it", true, "rel", JobOutcome::kFailed},
      {"the user's file, named by its whole path", true, "abs", JobOutcome::kFailed},
      {"a file the job's own run made", false, "rel", JobOutcome::kDone},
      {"the user's file beside one the run downloaded", true, "rel", JobOutcome::kDone, true},
  };
  SetPage("<html>no stream here</html>");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::PathStandIns tools;
    test::TempDir save;
    test::FakePage page;
    g_appSettings.SetSavedDir(save.path());
    if (r.before) test::WriteFileBytes(save / "clip.mp4", "the user's own clip");
    const std::string name = std::string(r.named) == "abs" ? save / "clip.mp4" : "clip.mp4";
    tools.Add("yt-dlp",
              "[ \"$1\" = --version ] && { echo 2023.03.04; exit 0; }\n"
              "[ -e clip.mp4 ] || echo made > clip.mp4\n"
              "echo '[download] " +
                  name + " has already been downloaded'\n" +
                  (r.downloadsAnother ? "echo '[download] 100% of 1.00MiB'\n" : ""));
    DownloadWorker(Params(6, &page));

    const auto ends = page.Ends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].outcome, r.outcome);
    if (r.outcome == JobOutcome::kFailed) {
      EXPECT_EQ(ends[0].reason,
                name + " was in the folder before this job; the tool did not download it.");
      EXPECT_TRUE(ends[0].paths.empty());
    }
    EXPECT_EQ(ReadFileBytes(save / "clip.mp4"), r.before ? "the user's own clip" : "made\n");
  }
}

}  // namespace
}  // namespace tw
