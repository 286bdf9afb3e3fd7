// tarnwick-cli end to end: the real program against a loopback server, judged by its exit status,
// what it prints and the files it leaves.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "core/registry.h"
#include "core/settings.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "publisher/publisher.h"
#include "support/job_media.h"
#include "support/loopback_server.h"
#include "support/output_checks.h"
#include "support/raw_server.h"
#include "support/temp_dir.h"
#include "support/tool_links.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

using test::Has;
using test::ReadFileBytes;

struct CliRun {
  int status = -1;
  std::string output;
};

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::PointUserDirsAt(m_home.path());
    ASSERT_TRUE(test::SendPublisherToClosedPort());
    // The program sees the converter and its probe on PATH and no downloader tool, so a job
    // whose analysis fails ends at once.
    ASSERT_TRUE(test::LinkRealTools(m_home / "bin", {"ffmpeg", "ffprobe"}));

    m_server.server().Get("/watch", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> guard(m_lock);
      res.set_content(m_pages[req.get_param_value("n")], "text/html");
    });
    m_server.server().Get("/media", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> guard(m_lock);
      if (req.method == "HEAD" || !m_holdMedia) {
        res.set_content(m_media, m_contentType);
        return;
      }
      // The body's first block goes out at once, the rest once the test lets it.
      res.set_content_provider(m_media.size(), m_contentType,
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) {
                                   for (int i = 0; i < 3000 && m_holdMedia.load(); ++i) {
                                     std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                   }
                                 }
                                 size_t n = std::min<size_t>(16384, m_media.size() - offset);
                                 return sink.write(m_media.data() + offset, n);
                               });
    });
    // A direct link: each request takes the next status of the list, then the file.
    m_server.server().Get("/clip.mp4", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> guard(m_lock);
      ++m_clipRequests;
      if (!m_clipStatuses.empty()) {
        res.status = m_clipStatuses.front();
        m_clipStatuses.erase(m_clipStatuses.begin());
        res.set_header("Retry-After", "0");
        res.set_content("<html>not now</html>", "text/html");
        return;
      }
      res.set_content(m_media, m_contentType);
    });
    m_server.server().set_keep_alive_max_count(1);
    m_server.Start();
  }

  // The address of page `n`, which offers the media body as `itag` under `title`.
  std::string Page(const std::string& n, int itag, const std::string& title) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_pages[n] = test::WatchPage(m_server.Url("/media?n=" + n), itag, title);
    return m_server.Url("/watch?n=" + n);
  }

  void ServeMedia(std::string body) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_media = std::move(body);
  }

  // Runs the program to its end; `whileRunning` sees the output as it grows and may act on it.
  CliRun Run(const std::vector<std::string>& args,
             std::function<bool(ChildProcess&, const std::string&)> whileRunning = {}) {
    std::vector<std::string> argv = {TARNWICK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess child;
    const bool started = test::StartWithPath(child, argv, m_home.path(), m_home / "bin");
    CliRun run;
    if (!started) return run;
    child.CloseInput();
    char buf[4096];
    for (long n; (n = child.ReadOutput(buf, sizeof(buf))) > 0;) {
      run.output.append(buf, static_cast<size_t>(n));
      if (whileRunning && whileRunning(child, run.output)) whileRunning = {};
    }
    run.status = child.Wait();
    return run;
  }

  test::TempDir m_home;
  test::TempDir m_save;
  std::mutex m_lock;  // the server's thread reads what the test sets
  std::map<std::string, std::string> m_pages;
  std::string m_media;
  std::string m_contentType = "video/mp4";
  std::atomic<bool> m_holdMedia{false};
  std::vector<int> m_clipStatuses;  // what /clip.mp4 answers before it sends the file
  int m_clipRequests = 0;
  // Last, so it stops before anything its handlers read goes away.
  test::LoopbackServer m_server;
};

TEST_F(CliTest, UsageErrorsExitWithTwo) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"no address", {}},
      {"no address after options", {"--video", "--"}},
      {"unknown option", {"--fast", "http://127.0.0.1:1/"}},
      {"quality above the lists", {"--quality", "7", "http://127.0.0.1:1/"}},
      {"quality not a number", {"--quality=high", "http://127.0.0.1:1/"}},
      {"quality without a value", {"http://127.0.0.1:1/", "--quality"}},
      {"flag given a value", {"--video=1", "http://127.0.0.1:1/"}},
      {"more jobs at once than slots", {"--max-jobs", "31", "http://127.0.0.1:1/"}},
  };
  for (const auto& [name, args] : cases) {
    SCOPED_TRACE(name);
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_TRUE(Has(run.output, "tarnwick-cli: ")) << run.output;
  }
}

TEST_F(CliTest, VideoJobSavesTheFileAndLeavesTheSettingsAlone) {
  ServeMedia(std::string(100000, 'v'));
  const std::string url = Page("1", 22, "Clip");
  const CliRun run = Run({"--video", "--quality", "3", "--save-to", m_save.path(), "--yes", url});

  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ReadFileBytes(m_save / "Clip.mp4"), m_media);
  // The answer to the question every done job asks is shown only with -v.
  EXPECT_FALSE(Has(run.output, "Open the directory?")) << run.output;
  EXPECT_TRUE(Has(run.output, "Saved " + (m_save / "Clip.mp4"))) << run.output;
  EXPECT_TRUE(Has(run.output, "Analysis completed successfully. Now start downloading.."))
      << run.output;
  CRegistry registry;
  EXPECT_FALSE(registry.SetKey(kSettingsKey, 0) && registry.ValueExists("SavedDir"));
}

// The address's password is in none of the program's lines, whichever way they are printed:
// the address is shown with "user:***@", and the download still goes to it as the user wrote it.
TEST_F(CliTest, ThePasswordOfAnAddressIsNeverPrinted) {
  ServeMedia(std::string(50000, 'v'));
  std::string url = m_server.Url("/clip.mp4");
  const std::string shown = "http://user:***@" + url.substr(7);
  url = "http://user:s3cret@" + url.substr(7);
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"text", {}},
      {"verbose", {"-v"}},
      {"json", {"--json"}},
  };
  for (const auto& [name, extra] : cases) {
    SCOPED_TRACE(name);
    test::TempDir save;
    std::vector<std::string> args = {"--video", "--yes", "--save-to", save.path()};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(url);
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadFileBytes(save / "clip.mp4"), m_media);
    EXPECT_FALSE(Has(run.output, "s3cret")) << run.output;
    EXPECT_TRUE(Has(run.output, shown)) << run.output;
  }
}

// A direct link with the user's own clip.mp4 in the folder: a server busy for a moment is asked
// again and its file saved; one that stays busy or refuses is the reason, in our words. The tool
// is asked for none of them, so it never takes or converts the user's file.
TEST_F(CliTest, ADirectLinkIsAskedAgainWhenBusyAndItsRefusalIsTheReason) {
  struct Row {
    const char* name;
    std::vector<int> statuses;
    int exit;
    std::string reason;
    bool saved;    // the served file replaced the old one
    int requests;  // of /clip.mp4: the tries, the last of them the download
  };
  const Row rows[] = {
      {"one 503", {503}, 0, "", true, 2},
      {"504 then 500", {504, 500}, 0, "", true, 3},
      {"503 that stays",
       {503, 503, 503, 503, 503, 503, 503},
       1,
       "The server answered 503 instead of sending the file.",
       false,
       4},
      {"404", {404}, 1, "The server answered 404 instead of sending the file.", false, 1},
      {"403", {403}, 1, "The server answered 403 instead of sending the file.", false, 1},
      {"401", {401}, 1, "The server answered 401 instead of sending the file.", false, 1},
  };
  ServeMedia(std::string(50000, 'v'));
  const std::string ran = m_home / "tool-ran";
  test::WriteFileBytes(m_home / "bin/yt-dlp", "#!/bin/sh\necho ran >> '" + ran + "'\nexit 1\n");
  ::chmod((m_home / "bin/yt-dlp").c_str(), 0755);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::TempDir save;
    test::WriteFileBytes(save / "clip.mp4", "the user's own clip");
    {
      std::lock_guard<std::mutex> guard(m_lock);
      m_clipStatuses = r.statuses;
      m_clipRequests = 0;
    }
    const CliRun run =
        Run({"--video", "--json", "--yes", "--save-to", save.path(), m_server.Url("/clip.mp4")});

    EXPECT_EQ(run.status, r.exit) << run.output;
    EXPECT_TRUE(Has(run.output, "\"reason\":\"" + r.reason + "\"")) << run.output;
    EXPECT_EQ(ReadFileBytes(save / "clip.mp4"), r.saved ? m_media : "the user's own clip");
    EXPECT_FALSE(FileExists(save / "clip.mp3"));
    EXPECT_FALSE(FileExists(ran));
    std::lock_guard<std::mutex> guard(m_lock);
    EXPECT_EQ(m_clipRequests, r.requests);
  }
}

// --low-speed and --low-speed-time end a transfer that drips: the run fails with the limit as
// its reason, and the partial file stays for the next run.
TEST_F(CliTest, ATransferBelowTheLowSpeedLimitEndsTheRunAndKeepsThePartialFile) {
  const std::string body(20000, 'd');
  test::RawServer drip([&](test::RawConnection& c) {
    if (!c.Send("HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\nETag: \"d\"\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, 3000))) {
      return;
    }
    while (c.Send("d") && c.Pause(std::chrono::milliseconds(200))) {
    }
  });
  test::TempDir save;
  const CliRun run = Run({"--video", "--json", "--yes", "--low-speed", "2", "--low-speed-time", "2",
                          "--save-to", save.path(), drip.Url("/drip.mp4")});
  drip.Stop();
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_TRUE(Has(run.output, "\"reason\":\"The transfer was slower than 2 KB/s for 2 s.\""))
      << run.output;
  EXPECT_TRUE(Has(run.output, "\"failure\":\"too-slow\"")) << run.output;
  EXPECT_GE(ReadFileBytes(save / "drip.mp4.part").size(), 3000u);
  EXPECT_FALSE(FileExists(save / "drip.mp4"));
}

// Each address is its own job; one that fails makes the run fail, and "--" lets an address
// begin with "-".
TEST_F(CliTest, MusicJobsRunTogetherAndAnyFailureFailsTheRun) {
  test::TempDir clips;
  ServeMedia(test::MakeClip(clips, "aac.mp4", "mpeg4", "aac"));
  ASSERT_FALSE(m_media.empty());
  const std::string song = Page("1", 18, "Song");
  const CliRun run = Run({"--music", "--quality", "2", "--no-keep-video", "--save-to",
                          m_save.path(), "--", song, "-not-an-address"});

  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_EQ(test::AudioCodecOf(m_save / "Song.aac"), "aac");
  EXPECT_FALSE(FileExists(m_save / "Song.mp4"));
  EXPECT_TRUE(Has(run.output, "[1] Converting...")) << run.output;
  EXPECT_TRUE(Has(run.output, "[1] Saved " + (m_save / "Song.aac"))) << run.output;
  // Said once, by the job's end line.
  EXPECT_TRUE(Has(run.output, "[2] Failed: Download failed.\n")) << run.output;
  EXPECT_FALSE(Has(run.output, "[2] Download failed.")) << run.output;
}

TEST_F(CliTest, QuestionsAreAnsweredByTheCommandLineOrNo) {
  ServeMedia("media");
  struct Case {
    const char* name;
    const char* flag;  // nullptr: none, and no terminal to ask on
    int status;
    const char* answer;
  };
  const Case cases[] = {
      {"--yes takes the lower quality", "--yes", 0,
       "This format is not available. Try 720p quality? -> yes"},
      {"--no declines it", "--no", 1, "This format is not available. Try 720p quality? -> no"},
      {"without a terminal the answer is no", nullptr, 1,
       "This format is not available. Try 720p quality? -> no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir save;
    std::vector<std::string> args = {"--video", "--quality", "4", "--save-to", save.path()};
    if (c.flag != nullptr) args.push_back(c.flag);
    args.push_back(Page("q", 22, "Clip"));
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_TRUE(Has(run.output, c.answer)) << run.output;
    EXPECT_EQ(FileExists(save / "Clip.mp4"), c.status == 0);
  }
}

TEST_F(CliTest, InterruptStopsTheJobsAndEndsTheRunWith130) {
  ServeMedia(std::string(1 << 20, 'm'));
  m_holdMedia = true;
  const std::string url = Page("1", 22, "Clip");
  const CliRun run =
      Run({"--video", "--save-to", m_save.path(), url},
          [this, interrupted = false](ChildProcess& child, const std::string& output) mutable {
            if (!interrupted && Has(output, "Saving as Clip.mp4")) {
              child.Interrupt();
              interrupted = true;
            }
            // The program says so once every job has been told to stop.
            if (!interrupted || !Has(output, "Stopping every job")) return false;
            m_holdMedia = false;
            return true;
          });

  EXPECT_EQ(run.status, 130) << run.output;
  EXPECT_TRUE(Has(run.output, "[1] Download canceled by user.")) << run.output;
  EXPECT_FALSE(FileExists(m_save / "Clip.mp4"));
  EXPECT_LT(ReadFileBytes(m_save / "Clip.mp4.part").size(), m_media.size());
}

}  // namespace
}  // namespace tw
