// The user's options for the downloader tool: each reaches the tool's command line exactly as
// set, none set leaves it as it always was, and the proxy and the speed limit also govern our
// own transfers through libcurl.

#include "tools/tool_options.h"

#include "net/web_grab.h"
#include "platform/http.h"
#include "platform/text.h"
#include "support/raw_server.h"
#include "tools/downloader_run.h"
#include "tools/tool_commands.h"
#include "tools/tool_fixture.h"

namespace tw {
namespace {

using Argv = std::vector<std::string>;

const Argv kMusicHead = {"tool", "--ignore-config",  "--no-playlist", "-x", "--audio-format", "mp3",
                         "-o",   "%(title)s.%(ext)s"};

Argv Plus(Argv head, const Argv& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(ToolOptionsArguments, EachOptionAddsExactlyItsArguments) {
  const std::string url = "https://a.example/watch?v=1";
  struct Row {
    const char* name;
    ToolOptions options;
    bool videoMode;
    int quality;
    Argv want;
  };
  auto with = [](auto set) {
    ToolOptions options;
    set(options);
    return options;
  };
  const Row rows[] = {
      {"nothing set, music", {}, false, 1, Plus(kMusicHead, {"--", url})},
      {"nothing set, video mode: still MP3", {}, true, 3, Plus(kMusicHead, {"--", url})},
      {"cookies from a browser", with([](ToolOptions& o) { o.cookiesBrowser = "firefox"; }), false,
       1, Plus(kMusicHead, {"--cookies-from-browser", "firefox", "--", url})},
      {"cookies file", with([](ToolOptions& o) { o.cookiesFile = "/home/u/my cookies.txt"; }),
       false, 1, Plus(kMusicHead, {"--cookies", "/home/u/my cookies.txt", "--", url})},
      {"proxy URL", with([](ToolOptions& o) { o.proxy = "socks5://127.0.0.1:1080"; }), false, 1,
       Plus(kMusicHead, {"--proxy", "socks5://127.0.0.1:1080", "--", url})},
      {"proxy host:port", with([](ToolOptions& o) { o.proxy = "127.0.0.1:3128"; }), false, 1,
       Plus(kMusicHead, {"--proxy", "http://127.0.0.1:3128", "--", url})},
      {"speed limit", with([](ToolOptions& o) { o.speedLimitKiB = 250; }), false, 1,
       Plus(kMusicHead, {"--limit-rate", "250K", "--", url})},
      {"playlists",
       with([](ToolOptions& o) { o.playlists = true; }),
       false,
       1,
       {"tool", "--ignore-config", "-x", "--audio-format", "mp3", "-o", "%(title)s.%(ext)s", "--",
        url}},
      {"follows the mode, music mode", with([](ToolOptions& o) { o.followMode = true; }), false, 1,
       Plus(kMusicHead, {"--", url})},
      {"follows the mode, video 720p",
       with([](ToolOptions& o) { o.followMode = true; }),
       true,
       3,
       {"tool", "--ignore-config", "--no-playlist", "-f",
        "bestvideo[height<=720]+bestaudio/best[height<=720]", "-o", "%(title)s.%(ext)s", "--",
        url}},
      {"follows the mode, best available",
       with([](ToolOptions& o) { o.followMode = true; }),
       true,
       6,
       {"tool", "--ignore-config", "--no-playlist", "-f", "bestvideo+bestaudio/best", "-o",
        "%(title)s.%(ext)s", "--", url}},
      {"extra arguments",
       with([](ToolOptions& o) { o.extraArguments = "--sleep-interval 2 -N '4' \"a b\""; }), false,
       1, Plus(kMusicHead, {"--sleep-interval", "2", "-N", "4", "a b", "--", url})},
      {"the list of written files, '%' kept from the template",
       with([](ToolOptions& o) { o.pathsFile = "/data/run-1 50%/written-paths"; }), false, 1,
       Plus(kMusicHead, {"--print-to-file", "after_move:filepath", "/data/run-1 50%%/written-paths",
                         "--", url})},
      {"own configuration file",
       with([](ToolOptions& o) { o.configFile = "/home/u/yt.conf"; }),
       false,
       1,
       {"tool", "--ignore-config", "--config-locations", "/home/u/yt.conf", "--no-playlist", "-x",
        "--audio-format", "mp3", "-o", "%(title)s.%(ext)s", "--", url}},
      {"extra arguments that do not split",
       with([](ToolOptions& o) { o.extraArguments = "'open"; }), false, 1,
       Plus(kMusicHead, {"--", url})},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(DownloaderArguments("tool", url, false, "", r.options, r.videoMode, r.quality),
              r.want);
  }
  // All at once, with -k and the converter folder: one fixed order, the address last.
  ToolOptions all;
  all.cookiesBrowser = "chrome";
  all.cookiesFile = "c.txt";
  all.proxy = "http://p:1";
  all.speedLimitKiB = 1;
  all.extraArguments = "--x";
  EXPECT_EQ(DownloaderArguments("tool", url, true, "/run", all, false, 1),
            Plus(kMusicHead, {"-k", "--ffmpeg-location", "/run", "--cookies-from-browser", "chrome",
                              "--cookies", "c.txt", "--proxy", "http://p:1", "--limit-rate", "1K",
                              "--x", "--", url}));
}

TEST(SplitLikeShell, WordsAsAShellWouldSplitThemButNothingRuns) {
  struct Row {
    const char* text;
    bool ok;
    Argv words;
  };
  const Row rows[] = {
      {"", true, {}},
      {"  -a   b\t c\n", true, {"-a", "b", "c"}},
      {"'it''s' \"x y\" z\\ w", true, {"its", "x y", "z w"}},
      {"'$(rm -rf ~)' `id` $HOME ; | &", true, {"$(rm -rf ~)", "`id`", "$HOME", ";", "|", "&"}},
      {"\"a \\\"q\\\" \\\\ \\$ \\n\"", true, {"a \"q\" \\ $ \\n"}},
      {"'' \"\"", true, {"", ""}},
      {"--format 'best[height<=480]'", true, {"--format", "best[height<=480]"}},
      {"'open", false, {}},
      {"\"open", false, {}},
      {"end\\", false, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    Argv words;
    std::string error;
    EXPECT_EQ(SplitLikeShell(r.text, words, error), r.ok);
    if (r.ok)
      EXPECT_EQ(words, r.words);
    else
      EXPECT_FALSE(error.empty());
  }
}

class ToolOptionsRunTest : public test::ToolTest {
 protected:
  void TearDown() override {
    AppSettings defaults;
    g_appSettings.m_strToolCookiesBrowser.Set("");
    g_appSettings.m_strToolCookiesFile.Set("");
    g_appSettings.m_strProxy.Set("");
    g_appSettings.m_nSpeedLimit.store(0);
    g_appSettings.m_nToolPlaylists.store(0);
    g_appSettings.m_nToolFollowsMode.store(0);
    g_appSettings.m_strToolExtraArgs.Set("");
    g_appSettings.m_nType.store(0);
    ApplyTransferSettings();
  }
};

TEST_F(ToolOptionsRunTest, SettingsReachTheToolsArgvAndOnlyWhenSet) {
  PlaceProgramFolderTools();
  ServeTool(
      "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > argv.txt\n"
      "echo '[download] x has already been downloaded'\n");
  auto runArgv = [&] {
    EXPECT_EQ(RunDownloaderTool(&params), 1);
    std::string argv = test::ReadFileBytes(saveDir + "/argv.txt");
    // The run folder's name changes from run to run.
    size_t at = argv.find("[--ffmpeg-location][");
    size_t end = argv.find(']', at + 20);
    if (at != std::string::npos && end != std::string::npos) argv.erase(at, end + 1 - at);
    // So does the file the tool names its files in; every run is given one.
    const std::string paths = "[--print-to-file][after_move:filepath][";
    at = argv.find(paths);
    end = argv.find(']', at + paths.size());
    if (at != std::string::npos && end != std::string::npos) argv.erase(at, end + 1 - at);
    return argv;
  };
  const std::string head =
      "[--ignore-config][--no-playlist][-x][--audio-format][mp3][-o][%(title)s.%(ext)s]";
  const std::string tail = "[--][" + params.m_strUrl + "]";
  EXPECT_EQ(runArgv(), head + tail);

  g_appSettings.m_nType.store(1);
  EXPECT_EQ(runArgv(), head + tail);  // video mode alone changes nothing
  params.m_nQuality = 1;
  g_appSettings.m_nToolFollowsMode.store(1);
  g_appSettings.m_nToolPlaylists.store(1);
  g_appSettings.m_strToolCookiesBrowser.Set("firefox");
  g_appSettings.m_strToolCookiesFile.Set(saveDir + "/cookies.txt");
  g_appSettings.m_strProxy.Set("http://127.0.0.1:3128");
  g_appSettings.m_nSpeedLimit.store(100);
  g_appSettings.m_strToolExtraArgs.Set("--retries 3 --user-agent 'A B; rm -rf /'");
  EXPECT_EQ(runArgv(),
            "[--ignore-config][-f][bestvideo[height<=360]+bestaudio/"
            "best[height<=360]][-o][%(title)s.%(ext)s]"
            "[--cookies-from-browser][firefox][--cookies][" +
                saveDir +
                "/cookies.txt]"
                "[--proxy][http://127.0.0.1:3128][--limit-rate][100K]"
                "[--retries][3][--user-agent][A B; rm -rf /]" +
                tail);
  EXPECT_FALSE(FileExists("/rm"));
}

TEST_F(ToolOptionsRunTest, SpeedLimitAndProxyReachOurOwnTransfers) {
  HttpSessionConfig config;
  config.agent = "Tarnwick";
  {
    std::unique_ptr<HttpSession> plain(HttpSession::Open(config));
    EXPECT_EQ(plain->ReceiveLimit(), 0);
    EXPECT_EQ(plain->Proxy(), "");
  }
  // A proxy on loopback that answers every request itself, noting what was asked.
  std::mutex lock;
  std::string asked;
  test::RawServer proxy([&](test::RawConnection& connection) {
    {
      std::lock_guard<std::mutex> hold(lock);
      asked = connection.head();
    }
    connection.Send("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nproxy");
  });
  g_appSettings.m_nSpeedLimit.store(100);
  g_appSettings.m_strProxy.Set("127.0.0.1:" + std::to_string(proxy.port()));
  ApplyTransferSettings();
  {
    std::unique_ptr<HttpSession> limited(HttpSession::Open(config));
    EXPECT_EQ(limited->ReceiveLimit(), 100 * 1024);
    EXPECT_EQ(limited->Proxy(), "127.0.0.1:" + std::to_string(proxy.port()));
  }
  // The name is never looked up: the request goes to the proxy whole.
  CWebGrab grab;
  std::string body;
  EXPECT_EQ(grab.ReadPage(nullptr, "http://tarnwick-test.invalid/page", body), 1);
  EXPECT_EQ(body, "proxy");
  std::lock_guard<std::mutex> hold(lock);
  EXPECT_TRUE(StartsWith(asked, "GET http://tarnwick-test.invalid/page HTTP/1.1")) << asked;
}

}  // namespace
}  // namespace tw
