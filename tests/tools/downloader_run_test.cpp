#include "tools/run/downloader_run.h"

#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "core/job_texts.h"
#include "platform/text.h"
#include "support/dash_site.h"
#include "support/hls_site.h"
#include "support/job_media.h"
#include "support/loopback_server.h"
#include "tools/choice/js_runtime.h"
#include "tools/choice/source.h"
#include "tools/formats/formats.h"
#include "tools/provision/provision.h"
#include "tools/run/reason.h"
#include "tools/tool_fixture.h"

namespace tw {
namespace {

// The tool stand-in notes how it was called in the save folder, then plays `body`.
std::string ToolScript(const std::string& body) {
  return "#!/bin/sh\npwd > cwd.txt\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > args.txt\n" +
         body;
}

// Lets the stand-in wait until the test has seen what it printed so far, so that what follows
// arrives as a chunk of its own.
constexpr const char* kWaitForGo = "while [ ! -e go ]; do sleep 0.01; done\n";

std::vector<uintptr_t> Percents(const test::FakePage& page) {
  std::vector<uintptr_t> out;
  for (const PostedMessage& m : page.Messages())
    if (m.msg == WM_JOB_PROGRESS) out.push_back(m.wParam);
  return out;
}

// Boxes without an owner, recorded; the hook runs while the box is "open".
struct OwnerlessBoxes {
  std::mutex lock;
  std::vector<std::string> texts;
  std::function<void()> whileOpen;
};
OwnerlessBoxes& Boxes() {
  static OwnerlessBoxes* const boxes = new OwnerlessBoxes;
  return *boxes;
}
int RecordBox(const std::string& text, const std::string& caption, uint32_t) {
  std::function<void()> hook;
  {
    std::lock_guard<std::mutex> hold(Boxes().lock);
    Boxes().texts.push_back(caption + ": " + text);
    hook = Boxes().whileOpen;
  }
  if (hook) hook();
  return IDOK;
}

class DownloaderRunTest : public test::ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    PlaceProgramFolderTools();
    {
      std::lock_guard<std::mutex> hold(Boxes().lock);
      Boxes().texts.clear();
      Boxes().whileOpen = nullptr;
    }
    SetOwnerlessBoxHandler(&RecordBox);
  }
  void TearDown() override { SetOwnerlessBoxHandler(nullptr); }

  std::vector<std::string> BoxTexts() {
    std::lock_guard<std::mutex> hold(Boxes().lock);
    return Boxes().texts;
  }
  std::string Save(const std::string& name) const { return saveDir + "/" + name; }
};

TEST_F(DownloaderRunTest, ResultFollowsOutputAndExitStatus) {
  struct Row {
    const char* name;
    std::string body;
    std::vector<uintptr_t> percents;
    int result;
  };
  const Row rows[] = {
      {"several progress texts in one chunk",
       "printf '[download]  10.0%% of 1MiB\\r[download]  55.5%% of 1MiB\\r[download] 100%% of 1MiB "
       "in 00:01\\n'\n",
       {10, 55, 100},
       1},
      {"already downloaded", "echo '[download] clip.mp3 has already been downloaded'\n", {}, 1},
      {"neither", "echo 'ERROR: Unsupported URL: x'\nexit 1\n", {}, 0},
      {"progress, then a failing exit",
       "printf '[download]  50.0%% of 1MiB\\n'\necho 'ERROR: boom'\nexit 1\n",
       {50},
       0},
      {"silence", "exit 0\n", {}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::FakePage rowPage;
    params.m_hPageWnd = &rowPage;
    ServeTool(ToolScript(r.body));
    EXPECT_EQ(RunDownloaderTool(&params), r.result);
    EXPECT_EQ(Percents(rowPage), r.percents);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_FALSE(FileExists(ToolFolderParent()));
    EXPECT_EQ(g_bToolReady.load(), 0);
  }
}

TEST_F(DownloaderRunTest, AddressReachesTheToolAsOneArgument) {
  ServeTool(ToolScript("echo '[download] x has already been downloaded'\n"));
  struct Row {
    const char* name;
    int keep;
    const char* address;
  };
  const Row rows[] = {
      {"keep video", 1, "https://video.example/watch?v=1&list=2"},
      {"drop video", 0, "-o /tmp/x; rm -rf \"$HOME\" `id`"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    g_appSettings.m_nDelVideoCheck.store(r.keep);
    params.m_strUrl = r.address;
    ASSERT_EQ(RunDownloaderTool(&params), 1);
    EXPECT_EQ(test::ReadFileBytes(Save("cwd.txt")), saveDir + "\n");
    std::string args = test::ReadFileBytes(Save("args.txt"));
    const std::string head =
        "[--ignore-config][--no-playlist][-x][--audio-format][mp3][-o][%(title)s.%(ext)s]";
    EXPECT_EQ(args.rfind(head + (r.keep ? "[-k]" : "") +
                             "[--abort-on-unavailable-fragments][--ffmpeg-location][",
                         0),
              0u)
        << args;
    EXPECT_NE(args.find(ToolFolderParent() + "/run-"), std::string::npos) << args;
    EXPECT_TRUE(EndsWith(args, std::string("][--][") + r.address + "]")) << args;
  }
}

// The command line of the tool is there for every local user to read (ps, /proc/PID/cmdline):
// an address with a password reaches the tool through a file of the run's own, readable by the
// user alone and gone with the run, and the command line names no address at all.
TEST_F(DownloaderRunTest, APasswordNeverReachesTheToolsCommandLine) {
  ServeTool(ToolScript(
      "tr '\\000' ' ' < /proc/$$/cmdline > cmdline.txt\n"
      "prev=\n"
      "for a in \"$@\"; do\n"
      "  if [ \"$prev\" = --config-locations ]; then\n"
      "    cat \"$a\" >> read.txt; stat -c %a \"$a\" >> mode.txt; echo \"$a\" >> where.txt\n"
      "  fi\n"
      "  prev=$a\n"
      "done\n"
      "echo '[download] x has already been downloaded'\n"));
  struct Row {
    const char* name;
    const char* address;
    const char* fileText;  // what the file says; nullptr: no file, the address is an argument
  };
  const Row rows[] = {
      {"user and password", "http://user:s3cret@host.example/clip.mp4",
       "'http://user:s3cret@host.example/clip.mp4'\n"},
      {"a quote in the password", "http://user:it's@host.example/a",
       "'http://user:it'\\''s@host.example/a'\n"},
      {"a user alone", "http://user@host.example/a", "'http://user@host.example/a'\n"},
      {"no user part", "http://host.example/a?p=s3cret", nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    for (const char* name : {"cmdline.txt", "read.txt", "mode.txt", "where.txt", "args.txt"})
      ::unlink(Save(name).c_str());
    params.m_strUrl = r.address;
    ASSERT_EQ(RunDownloaderTool(&params), 1);
    const std::string cmdline = test::ReadFileBytes(Save("cmdline.txt"));
    const std::string args = test::ReadFileBytes(Save("args.txt"));
    ASSERT_FALSE(cmdline.empty());
    if (r.fileText == nullptr) {
      EXPECT_TRUE(EndsWith(args, std::string("][--][") + r.address + "]")) << args;
      EXPECT_FALSE(FileExists(Save("read.txt")));
      continue;
    }
    EXPECT_EQ(cmdline.find("user"), std::string::npos) << cmdline;
    EXPECT_EQ(cmdline.find("host.example"), std::string::npos) << cmdline;
    EXPECT_TRUE(EndsWith(args, "[--]")) << args;
    EXPECT_EQ(test::ReadFileBytes(Save("read.txt")), r.fileText);
    EXPECT_EQ(test::ReadFileBytes(Save("mode.txt")), "600\n");
    const std::string where = Trim(test::ReadFileBytes(Save("where.txt")));
    EXPECT_EQ(where.rfind(ToolFolderParent() + "/run-", 0), 0u) << where;
    EXPECT_FALSE(FileExists(where));
  }
  EXPECT_FALSE(FileExists(ToolFolderParent()));
}

// A failing https address is run once more over plain http only where the connection itself
// failed, or the tool did not say why: an address the site answers "no such page" for, or a video
// that is gone, fails the same way again, and a second run doubled what it cost. The reason kept
// is the first run's.
TEST_F(DownloaderRunTest, OnlyAFailedConnectionIsTriedAgainOverHttp) {
  struct Row {
    const char* name;
    const char* error;  // the stand-in's last line; empty: it says nothing
    std::vector<std::string> addresses;
  };
  const std::string https = "https://127.0.0.1:1/watch?v=x";
  const std::string http = "http://127.0.0.1:1/watch?v=x";
  const Row rows[] = {
      {"no such page",
       "ERROR: [generic] None: Unable to download webpage: HTTP Error 404: Not Found",
       {https}},
      {"gone", "ERROR: [youtube] x: Video unavailable. This video has been removed", {https}},
      {"certificate",
       "ERROR: [generic] Unable to download webpage: <urlopen error [SSL: "
       "CERTIFICATE_VERIFY_FAILED] certificate verify failed>",
       {https, http}},
      {"refused",
       "ERROR: [generic] Unable to download webpage: <urlopen error [Errno 111] Connection "
       "refused>",
       {https, http}},
      {"nothing said", "", {https, http}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string log = Save("addresses");
    ::unlink(log.c_str());
    // The first run's words, where it says any, and other words on the second.
    ServeTool("#!/bin/sh\nfor a in \"$@\"; do last=\"$a\"; done\necho \"$last\" >> '" + log +
              "'\n" +
              (*r.error != '\0'
                   ? "[ \"$last\" = '" + https + "' ] && echo '" + std::string(r.error) + "' >&2\n"
                   : std::string()) +
              "[ \"$last\" = '" + http + "' ] && echo 'ERROR: second words' >&2\nexit 1\n");
    params.m_strUrl = https;
    ToolRunReport report;
    EXPECT_EQ(RunDownloaderToolOrOverHttp(&params, report), 0);
    std::string want;
    for (const std::string& address : r.addresses) want += address + "\n";
    EXPECT_EQ(test::ReadFileBytes(log), want);
    EXPECT_EQ(params.m_strUrl, r.addresses.back());
    EXPECT_EQ(report.failure, *r.error != '\0' ? ToolFailureReason(r.error)
                                               : ToolFailureReason("ERROR: second words"));
  }
}

TEST_F(DownloaderRunTest, ProgressSplitBetweenChunksIsNotSeen) {
  ServeTool(ToolScript(std::string("printf '[download]  20.0%% of 1MiB\\n[download]  30.0%%'\n") +
                       kWaitForGo + "printf ' of 1MiB\\n[download]  40.0%% of 1MiB\\n'\n"));
  int result = 0;
  std::thread run([&] { result = RunDownloaderTool(&params); });
  ASSERT_TRUE(page.WaitFor(WM_JOB_PROGRESS, 1));
  test::WriteFileBytes(Save("go"), "");
  run.join();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Percents(page), (std::vector<uintptr_t>{20, 40}));
}

TEST_F(DownloaderRunTest, StopInterruptsTellsThenKillsAndCleansUp) {
  // The stand-in notes the interrupt and would go on forever if it were not killed.
  ServeTool(ToolScript(std::string("trap 'echo interrupted > interrupted.txt' INT\n") +
                       "printf '[download]  10.0%% of 1MiB\\n'\n" + kWaitForGo +
                       "echo more\nwhile :; do sleep 0.01; done\n"));
  bool interruptedBeforeAnswer = false;
  bool folderStillThere = false;
  {
    std::lock_guard<std::mutex> hold(Boxes().lock);
    Boxes().whileOpen = [&] {
      // The interrupt is sent before the box opens; its effect may take a moment to show.
      for (int i = 0; i < 2000 && !FileExists(Save("interrupted.txt")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      interruptedBeforeAnswer = FileExists(Save("interrupted.txt"));
      DIR* parent = ::opendir(ToolFolderParent().c_str());
      folderStillThere = parent != nullptr;
      if (parent != nullptr) ::closedir(parent);
    };
  }
  int result = 0;
  std::thread run([&] { result = RunDownloaderTool(&params); });
  ASSERT_TRUE(page.WaitFor(WM_JOB_PROGRESS, 1));
  g_bToolCancel.store(1);
  test::WriteFileBytes(Save("go"), "");
  run.join();

  EXPECT_EQ(result, -1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{ApplicationName() + ": canceled by user."});
  EXPECT_TRUE(interruptedBeforeAnswer);
  EXPECT_TRUE(folderStillThere);
  EXPECT_FALSE(FileExists(ToolFolderParent()));
  EXPECT_EQ(Percents(page), std::vector<uintptr_t>{10});
}

// The files of the save folder, sorted.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// A run that fails or is stopped takes away what the tool began and did not finish: each file
// it announced (a download, a merge, a conversion) and the pieces it keeps beside one. What it
// finished and named, and what was there before it, stay.
TEST_F(DownloaderRunTest, AFailedOrStoppedRunLeavesNoneOfItsUnfinishedFiles) {
  const std::string body =
      // The file the tool names its finished files in comes after "after_move:filepath".
      "prev=; for a in \"$@\"; do [ \"$prev\" = after_move:filepath ] && list=\"$a\"; "
      "prev=\"$a\"; done\n"
      "echo '[download] Destination: done.mp4'; echo whole > done.mp4\n"
      "echo \"$PWD/done.mp4\" >> \"$list\"\n"
      "echo '[download] Destination: clip.f1.mp4'\n"
      "touch clip.f1.mp4.part clip.f1.mp4.ytdl clip.f1.mp4.part-Frag3 clip.f1.mp4.part-Frag3.part\n"
      "echo '[download] Destination: clip.f2.m4a'; echo piece > clip.f2.m4a\n"
      "echo '[Merger] Merging formats into \"clip.mp4\"'; touch clip.temp.mp4\n"
      "echo '[ExtractAudio] Destination: clip.mp3'; echo half > clip.mp3\n"
      "printf '[download] 100.0%% of 1MiB at 1MiB/s ETA 00:00'\n";
  struct Row {
    const char* name;
    std::string end;
    int result;
    const char* failure;
  };
  const Row rows[] = {
      {"failed",
       "printf 'ERROR: \\r[download] Got error: 973500 bytes read, 973501 more expected\\n'\n"
       "exit 1\n",
       0, "[download] Got error: 973500 bytes read, 973501 more expected"},
      {"stopped", "while :; do sleep 0.01; done\n", -1, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ServeTool(ToolScript(body + r.end));
    test::WriteFileBytes(Save("old.mp4"), "there before");
    test::WriteFileBytes(Save("other.mp4.part"), "another job's");
    g_bToolCancel.store(0);
    ToolRunReport report;
    int result = 0;
    const size_t progressBefore = Percents(page).size();
    std::thread run([&] { result = RunDownloaderTool(&params, &report); });
    ASSERT_TRUE(page.WaitFor(WM_JOB_PROGRESS, progressBefore + 1));
    if (r.result == -1) g_bToolCancel.store(1);
    run.join();
    EXPECT_EQ(result, r.result);
    EXPECT_EQ(FolderEntries(saveDir), (std::vector<std::string>{"args.txt", "cwd.txt", "done.mp4",
                                                                "old.mp4", "other.mp4.part"}));
    EXPECT_EQ(report.paths, std::vector<std::string>{Save("done.mp4")});
    EXPECT_EQ(report.failure, r.failure);
  }
}

TEST_F(DownloaderRunTest, ToolThatCannotStartIsReported) {
  // No archive on the server and nothing on PATH: there is no tool to run.
  const std::string oldPath = getenv("PATH");
  setenv("PATH", app.path().c_str(), 1);
  int result = RunDownloaderTool(&params);
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{ApplicationName() + ": can not create downloading."});
  EXPECT_FALSE(FileExists(ToolFolderParent()));
}

TEST_F(DownloaderRunTest, TwoRunsAtOnceKeepToTheirOwnFolders) {
  ServeTool(ToolScript(std::string("printf '[download]  10.0%% of 1MiB\\n'\n") + kWaitForGo +
                       "printf '[download] 100.0%% of 1MiB\\n'\n"));
  test::FakePage otherPage;
  JobParams other = params;
  other.m_hPageWnd = &otherPage;
  int first = 0, second = 0;
  std::thread a([&] { first = RunDownloaderTool(&params); });
  std::thread b([&] { second = RunDownloaderTool(&other); });
  ASSERT_TRUE(page.WaitFor(WM_JOB_PROGRESS, 1));
  ASSERT_TRUE(otherPage.WaitFor(WM_JOB_PROGRESS, 1));
  int runFolders = 0;
  if (DIR* parent = ::opendir(ToolFolderParent().c_str())) {
    while (dirent* entry = ::readdir(parent)) runFolders += StartsWith(entry->d_name, "run-");
    ::closedir(parent);
  }
  EXPECT_EQ(g_bToolReady.load(), 1);
  test::WriteFileBytes(Save("go"), "");
  a.join();
  b.join();
  EXPECT_EQ(runFolders, 2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Percents(page), (std::vector<uintptr_t>{10, 100}));
  EXPECT_EQ(Percents(otherPage), (std::vector<uintptr_t>{10, 100}));
  EXPECT_FALSE(FileExists(ToolFolderParent()));
  EXPECT_EQ(g_bToolReady.load(), 0);
}

// The JavaScript runtime goes to a tool that takes --js-runtimes and to no other: an older
// tool's command line stays as it was. Each row has tools of its own (the answers to --version
// are remembered per file).
TEST_F(DownloaderRunTest, TheRuntimeGoesOnlyToAToolThatTakesIt) {
  struct Row {
    const char* name;
    const char* toolVersion;
    const char* nodeVersion;  // nullptr: no node on PATH
    bool denoInToolsFolder;
    std::string want;  // the --js-runtimes value; empty: no option
  };
  const Row rows[] = {
      {"the first release that takes it", "2025.11.12", "v20.11.1", false, "node:BIN/node"},
      {"a nightly after it", "2026.01.31.001122", "v22.1.0", false, "node:BIN/node"},
      {"an older tool", "2025.10.22", "v22.1.0", false, ""},
      {"the Debian tool", "2023.03.04", "v20.11.1", false, ""},
      {"node too old, nothing else", "2025.11.12", "v18.19.0", false, ""},
      {"the tools folder comes first", "2025.12.08", "v20.11.1", true, "deno:TOOLS/deno"},
  };
  const std::string oldPath = getenv("PATH");
  const std::string tools = UserToolFolder();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::TempDir bin;
    test::WriteFileMode(bin / "yt-dlp",
                        "#!/bin/sh\nif [ \"$1\" = --version ]; then echo " +
                            std::string(r.toolVersion) + "; exit 0; fi\n" +
                            "for a in \"$@\"; do printf '[%s]' \"$a\"; done > args.txt\n"
                            "echo '[download] x has already been downloaded'\n",
                        0755);
    if (r.nodeVersion != nullptr) {
      test::WriteFileMode(bin / "node", "#!/bin/sh\necho " + std::string(r.nodeVersion) + "\n",
                          0755);
    }
    ::unlink((tools + "/deno").c_str());
    if (r.denoInToolsFolder) {
      ASSERT_EQ(RunAndWait({"mkdir", "-p", tools}, "/"), 0);
      test::WriteFileMode(tools + "/deno", "#!/bin/sh\necho deno 2.1.4\n", 0755);
    }
    setenv("PATH", bin.path().c_str(), 1);
    const int result = RunDownloaderTool(&params);
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(result, 1);
    const std::string args = test::ReadFileBytes(Save("args.txt"));
    std::string want = r.want;
    ReplaceAll(want, "BIN", bin.path());
    ReplaceAll(want, "TOOLS", tools);
    if (want.empty()) {
      EXPECT_EQ(args.find("--js-runtimes"), std::string::npos) << args;
    } else {
      EXPECT_NE(args.find("[--js-runtimes][" + want + "]"), std::string::npos) << args;
    }
  }
  ::unlink((tools + "/deno").c_str());
}

TEST(ToolVersionAtLeast, ReadsTheReleaseDate) {
  struct Row {
    const char* line;
    bool atLeast;
  };
  const Row rows[] = {
      {"2025.11.12", true},        {"2025.11.11", false},
      {"2025.12.01", true},        {"2026.01.01", true},
      {"2024.12.31", false},       {"2025.11.12.232318", true},
      {"yt-dlp 2025.11.12", true}, {"2023.03.04", false},
      {"youtube-dl", false},       {"", false},
      {"12025.11.12", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_EQ(ToolVersionAtLeast(r.line, kToolJsRuntimesSince), r.atLeast);
  }
}

// The real downloader on the system, against a short clip on loopback: nothing from the
// publisher can be had, so the system's yt-dlp and ffmpeg serve.
using SystemToolTest = test::ToolTest;

// Serves a one-second clip made by ffmpeg at /media/clip.mp4 and points the job at it.
void ServeClip(test::PublisherStandIn& server, JobParams& params) {
  test::TempDir media;
  ASSERT_EQ(
      RunAndWait({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=1",
                  "-f", "lavfi", "-i", "color=size=64x64:duration=1", "-shortest", "-c:v", "mpeg4",
                  "-c:a", "aac", media / "clip.mp4"},
                 ""),
      0);
  server.Serve("/media/clip.mp4", test::ReadFileBytes(media / "clip.mp4"), test::Signed::kNone);
  params.m_strUrl = server.Url("/media/clip.mp4");
}

TEST_F(SystemToolTest, DeliversTheMp3ThroughYtDlp) {
  if (FindOnPath("yt-dlp").empty()) GTEST_SKIP() << "yt-dlp is not installed";
  ServeClip(server, params);

  ToolRunReport report;
  EXPECT_EQ(RunDownloaderTool(&params, &report), 1);
  EXPECT_TRUE(FileExists(saveDir + "/clip.mp3"));
  // The tool named the file it wrote on its own channel.
  EXPECT_EQ(report.paths, std::vector<std::string>{saveDir + "/clip.mp3"});
  EXPECT_EQ(report.failure, "");
  EXPECT_FALSE(FileExists(saveDir + "/clip.mp4"));  // "Keep Video" is off
  std::vector<uintptr_t> percents;
  for (const PostedMessage& m : page.Messages())
    if (m.msg == WM_JOB_PROGRESS) percents.push_back(m.wParam);
  ASSERT_FALSE(percents.empty());
  EXPECT_EQ(percents.back(), 100u);
  EXPECT_FALSE(FileExists(ToolFolderParent()));
}

// The address read from the run's file still carries the account: the real yt-dlp answers the
// server's basic authentication with it.
TEST_F(SystemToolTest, AnAddressWithAPasswordStillLogsIn) {
  if (FindOnPath("yt-dlp").empty()) GTEST_SKIP() << "yt-dlp is not installed";
  test::TempDir media;
  const std::string clip = test::MakeClip(media, "clip.mp4", "mpeg4", "aac");
  ASSERT_FALSE(clip.empty());
  test::LoopbackServer site;
  site.server().Get("/private/clip.mp4",
                    [&clip](const httplib::Request& req, httplib::Response& res) {
                      // "user:s3cret" in base64.
                      if (req.get_header_value("Authorization") != "Basic dXNlcjpzM2NyZXQ=") {
                        res.status = 401;
                        res.set_header("WWW-Authenticate", "Basic realm=\"clips\"");
                        return;
                      }
                      res.set_content(clip, "video/mp4");
                    });
  site.Start();
  params.m_strUrl =
      "http://user:s3cret@127.0.0.1:" + std::to_string(site.port()) + "/private/clip.mp4";
  ToolRunReport report;
  EXPECT_EQ(RunDownloaderTool(&params, &report), 1) << report.failure;
  EXPECT_TRUE(FileExists(saveDir + "/clip.mp3"));
  EXPECT_FALSE(FileExists(ToolFolderParent()));
  // So does the query for the address's formats.
  const ToolFormatList list = ListToolFormats(params.m_strUrl, nullptr);
  EXPECT_EQ(list.failure, "");
  EXPECT_FALSE(list.formats.empty());
}

// The real yt-dlp's own words reach the job: a page with no media in it is an address it cannot
// handle, and it says so on a line of its own.
TEST_F(SystemToolTest, TheToolsErrorLineBecomesTheReason) {
  if (FindOnPath("yt-dlp").empty()) GTEST_SKIP() << "yt-dlp is not installed";
  server.Serve("/page", "<html><body>nothing to see</body></html>", test::Signed::kNone);
  params.m_strUrl = server.Url("/page");
  ToolRunReport report;
  EXPECT_EQ(RunDownloaderTool(&params, &report), 0);
  EXPECT_EQ(report.failure, ToolFailureReason("ERROR: Unsupported URL: " + params.m_strUrl));
}

// The save folder is the tool's working folder: a yt-dlp.conf lying there (left by a download, an
// archive or another program) must not be read, as it can run commands. The user's own file is.
TEST_F(SystemToolTest, ReadsOnlyTheConfigurationFileTheUserNamed) {
  if (FindOnPath("yt-dlp").empty()) GTEST_SKIP() << "yt-dlp is not installed";
  ServeClip(server, params);
  test::TempDir own;
  const std::string ranFromSaveFolder = own / "ran-from-save-folder";
  const std::string ranFromOwn = own / "ran-from-own-file";
  test::WriteFileBytes(saveDir + "/yt-dlp.conf", "--exec 'touch " + ranFromSaveFolder + "'\n");
  test::WriteFileBytes(own / "yt-dlp.conf", "--exec 'touch " + ranFromOwn + "'\n");
  struct Row {
    const char* name;
    std::string configFile;
    bool ownFileRead;
  };
  const Row rows[] = {
      {"no file of the user's", "", false},
      {"the user's own file", own / "yt-dlp.conf", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    g_appSettings.m_strToolConfigFile.Set(r.configFile);
    EXPECT_EQ(RunDownloaderTool(&params), 1);
    EXPECT_FALSE(FileExists(ranFromSaveFolder));
    EXPECT_EQ(FileExists(ranFromOwn), r.ownFileRead);
    ::unlink((saveDir + "/clip.mp3").c_str());
  }
  g_appSettings.m_strToolConfigFile.Set("");
}

// Video mode through the real yt-dlp gives a video at the chosen height; where the address has
// none, the nearest lower one, else the nearest higher one. The master's lowest variant is 360p.
TEST_F(SystemToolTest, VideoModeKeepsTheVideoAtTheNearestHeight) {
  if (FindOnPath("yt-dlp").empty()) GTEST_SKIP() << "yt-dlp is not installed";
  test::HlsSite site({360, 720});
  ASSERT_TRUE(site.Made());
  const int32_t followed = g_appSettings.m_nToolFollowsMode.load();
  g_appSettings.m_nToolFollowsMode.store(AppSettings().m_nToolFollowsMode.load());  // the default
  params.m_strUrl = site.MasterUrl();
  params.m_nType = 1;
  struct Row {
    const char* name;
    int quality;
    int height;
  };
  const Row rows[] = {
      {"240p: none that low, the nearest above", 0, 360},
      {"480p: the nearest below", 2, 360},
      {"720p: there", 3, 720},
      {"1080p: the nearest below", 4, 720},
      {"Best Available", 6, 720},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    params.m_nQuality = r.quality;
    ToolRunReport report;
    EXPECT_EQ(RunDownloaderTool(&params, &report), 1) << report.failure;
    EXPECT_EQ(report.paths, std::vector<std::string>{saveDir + "/master.mp4"});
    EXPECT_EQ(test::ProbedHeight(saveDir + "/master.mp4"), r.height);
    EXPECT_EQ(FolderEntries(saveDir), std::vector<std::string>{"master.mp4"});
    ::unlink((saveDir + "/master.mp4").c_str());
  }
  g_appSettings.m_nToolFollowsMode.store(followed);
}

// A fragment the site no longer has fails the run with the tool's reason, and nothing of the
// download is left: no short file under the final name, no .part, .ytdl or .part-Frag pieces
// (which the tool writes when it fetches several fragments at once).
TEST_F(SystemToolTest, ALostFragmentFailsTheRunAndLeavesNothingOfIt) {
  if (FindOnPath("yt-dlp").empty()) GTEST_SKIP() << "yt-dlp is not installed";
  test::HlsSite site({240}, 4);
  ASSERT_TRUE(site.Made());
  site.LoseSegment(0, 2);
  params.m_strUrl = site.MasterUrl();
  params.m_nType = 1;
  params.m_nQuality = 0;
  g_appSettings.m_nToolFollowsMode.store(1);
  for (const char* extra : {"", "-N 4"}) {
    SCOPED_TRACE(extra);
    g_appSettings.m_strToolExtraArgs.Set(extra);
    ToolRunReport report;
    EXPECT_EQ(RunDownloaderTool(&params, &report), 0);
    // With fragments fetched side by side, which error yt-dlp prints last is its own race (a
    // fellow thread's "write to closed file" may follow the lost fragment's): only the lone
    // fetch names the fragment for sure.
    if (*extra == '\0') {
      EXPECT_NE(report.failure.find("fragment 3"), std::string::npos) << report.failure;
    } else {
      EXPECT_FALSE(report.failure.empty());
    }
    EXPECT_EQ(report.paths, std::vector<std::string>{});
    EXPECT_EQ(FolderEntries(saveDir), std::vector<std::string>{});
  }
  g_appSettings.m_strToolExtraArgs.Set("");
}

// Music with the video kept, on a presentation the tool merges from a picture and a sound track:
// the video and its MP3 stay and are named, and the pieces the tool merged (which its -k keeps)
// go. A file of the user's in the folder stays and is not named.
TEST_F(SystemToolTest, MusicWithTheVideoKeptLeavesTheVideoAndTheMp3Only) {
  if (FindOnPath("yt-dlp").empty()) GTEST_SKIP() << "yt-dlp is not installed";
  test::DashSite site;
  ASSERT_TRUE(site.Made());
  test::WriteFileBytes(saveDir + "/mine.mp4", "the user's");
  const int32_t kept = g_appSettings.m_nDelVideoCheck.load();
  g_appSettings.m_nDelVideoCheck.store(1);
  params.m_strUrl = site.ManifestUrl();
  params.m_nType = 0;
  ToolRunReport report;
  EXPECT_EQ(RunDownloaderTool(&params, &report), 1) << report.failure;
  EXPECT_EQ(report.paths,
            (std::vector<std::string>{saveDir + "/manifest.mp3", saveDir + "/manifest.mp4"}));
  EXPECT_EQ(FolderEntries(saveDir),
            (std::vector<std::string>{"manifest.mp3", "manifest.mp4", "mine.mp4"}));
  EXPECT_GT(test::ProbedHeight(saveDir + "/manifest.mp4"), 0);
  g_appSettings.m_nDelVideoCheck.store(kept);
}

// A format the user typed that the address does not offer: the real tool's reason with the hint
// to list the formats, not to update the tool. The same on a run that chose its own format is
// the tool's being behind the site.
TEST_F(SystemToolTest, AMistypedFormatIsTheUsersNotTheTools) {
  if (FindOnPath("yt-dlp").empty()) GTEST_SKIP() << "yt-dlp is not installed";
  test::DashSite site;
  ASSERT_TRUE(site.Made());
  params.m_strUrl = site.ManifestUrl();
  params.m_nType = 1;
  params.m_strFormat = "137+14O";
  ToolRunReport report;
  EXPECT_EQ(RunDownloaderTool(&params, &report), 0);
  EXPECT_EQ(report.failureKind, FailureKind::kToolFormatUnavailable);
  EXPECT_NE(report.failure.find("Requested format is not available"), std::string::npos);
  EXPECT_TRUE(report.failure.ends_with(std::string(" - ") + kToolFormatChosenHint))
      << report.failure;
  params.m_strFormat.clear();
  g_appSettings.m_strToolExtraArgs.Set("--format=137+14O");
  report = ToolRunReport();
  EXPECT_EQ(RunDownloaderTool(&params, &report), 0);
  g_appSettings.m_strToolExtraArgs.Set("");
  EXPECT_EQ(report.failureKind, FailureKind::kToolFormatUnavailable) << report.failure;
  EXPECT_EQ(FolderEntries(saveDir), std::vector<std::string>{});
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// Only the asked spans come from the site, through the real tool: each a file of its own, named
// after its span, at most a keyframe interval (one second here) longer than asked by default and
// within a frame or two with exact cuts, on an HLS and on a DASH presentation alike.
TEST_F(SystemToolTest, TheToolDownloadsOnlyTheAskedSpans) {
  if (FindOnPath("yt-dlp").empty()) GTEST_SKIP() << "yt-dlp is not installed";
  test::HlsSite hls({240}, 12);
  test::DashSite dash(12);
  ASSERT_TRUE(hls.Made() && dash.Made());
  struct Row {
    const char* name;
    std::string address;
    std::string stem;
    bool exact;
    std::vector<TimeSpan> spans;
    std::vector<std::string> suffixes;
    double slack;
  };
  const Row rows[] = {
      {"HLS, one span",
       hls.MasterUrl(),
       "master",
       false,
       {{3.5, 6}},
       {" (00h00m03s-00h00m06s)"},
       1.1},
      {"HLS, two spans, exact cuts",
       hls.MasterUrl(),
       "master",
       true,
       {{2.5, 4}, {7, 9}},
       {" (00h00m02s-00h00m04s)", " (00h00m07s-00h00m09s)"},
       0.25},
      {"DASH, one span",
       dash.ManifestUrl(),
       "manifest",
       false,
       {{4, 7}},
       {" (00h00m04s-00h00m07s)"},
       1.1},
  };
  params.m_nType = 1;
  params.m_nQuality = 6;
  g_appSettings.m_nToolFollowsMode.store(1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    params.m_strUrl = r.address;
    params.m_sections.spans = r.spans;
    params.m_sections.exactCuts = r.exact;
    ToolRunReport report;
    ASSERT_EQ(RunDownloaderTool(&params, &report), 1) << report.failure;
    ASSERT_EQ(report.paths.size(), r.spans.size());
    std::vector<std::string> expected;
    for (size_t i = 0; i < r.spans.size(); ++i) {
      const std::string file = report.paths[i];
      SCOPED_TRACE(file);
      EXPECT_EQ(file, saveDir + "/" + r.stem + r.suffixes[i] + ".mp4");
      const double asked = r.spans[i].to - r.spans[i].from;
      const double length = test::DurationOf(file);
      EXPECT_GE(length, asked - 0.15);
      EXPECT_LE(length, asked + r.slack);
      expected.push_back(r.stem + r.suffixes[i] + ".mp4");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(saveDir), expected);
    for (const std::string& file : report.paths) ::unlink(file.c_str());
  }
  params.m_sections = JobSections();
}

}  // namespace
}  // namespace tw
