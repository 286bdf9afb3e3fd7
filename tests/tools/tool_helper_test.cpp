// The downloader tool's helper with the real yt-dlp against a loopback page with a <video> tag:
// a run through the helper gives what a process of its own gives; two run at once through one
// helper; a stopped run ends its whole process group; a helper that dies leaves its run to end
// on its own and is started again; a program that ends at once ends the helper and its runs.

#include <signal.h>
#include <sys/types.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "core/settings.h"
#include "platform/text.h"
#include "support/job_media.h"
#include "support/loopback_server.h"
#include "support/wait.h"
#include "tools/choice/source.h"
#include "tools/formats/formats.h"
#include "tools/helper/launch.h"
#include "tools/helper/pool.h"
#include "tools/run/commands.h"
#include "tools/run/downloader_run.h"
#include "tools/run/process.h"
#include "tools/tool_fixture.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

using test::WaitUntil;

struct ProcessInfo {
  pid_t pid = 0;
  std::string name;
  pid_t group = 0;
};

// Every process that has not ended (a zombie has), from /proc.
std::vector<ProcessInfo> LiveProcesses() {
  std::vector<ProcessInfo> live;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = test::ReadFileBytes("/proc/" + pid + "/stat");
    const size_t open = stat.find('(');
    const size_t close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 2 >= stat.size())
      continue;
    // After the name: state, parent, process group.
    char state = 0;
    long parent = 0, group = 0;
    if (std::sscanf(stat.c_str() + close + 2, "%c %ld %ld", &state, &parent, &group) != 3 ||
        state == 'Z' || state == 'X') {
      continue;
    }
    live.push_back({static_cast<pid_t>(std::stol(pid)), stat.substr(open + 1, close - open - 1),
                    static_cast<pid_t>(group)});
  }
  return live;
}

std::vector<ProcessInfo> LiveInGroup(pid_t group) {
  std::vector<ProcessInfo> members;
  for (const ProcessInfo& p : LiveProcesses())
    if (p.group == group) members.push_back(p);
  return members;
}

// The process's state letter from /proc (T when stopped), 0 when it is gone.
char StateOf(pid_t pid) {
  const std::string stat = test::ReadFileBytes("/proc/" + std::to_string(pid) + "/stat");
  const size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '\0';
}

bool Running(pid_t pid) {
  for (const ProcessInfo& p : LiveProcesses())
    if (p.pid == pid) return true;
  return false;
}

// Reads a run to the end of its output; its exit status.
int Finish(ToolProcess& run, std::string* output = nullptr) {
  char buffer[4096];
  for (;;) {
    if (!run.WaitForOutput(1000)) continue;
    const long n = run.ReadOutput(buffer, sizeof(buffer));
    if (n <= 0) break;
    if (output != nullptr) output->append(buffer, static_cast<size_t>(n));
  }
  run.CloseOutput();
  return run.Wait();
}

std::vector<uintptr_t> Percents(const test::FakePage& page) {
  std::vector<uintptr_t> out;
  for (const PostedMessage& m : page.Messages())
    if (m.msg == WM_JOB_PROGRESS) out.push_back(m.wParam);
  return out;
}

std::vector<std::string> FileNames(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  for (const std::string& path : paths) names.push_back(path.substr(path.rfind('/') + 1));
  return names;
}

class ToolHelperTest : public test::ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    m_tool = ChooseDownloaderTool(std::string());
    if (m_tool.source != ToolSource::kPath || HelperLaunchFor(m_tool).argv.empty())
      GTEST_SKIP() << "no yt-dlp on PATH that a helper can serve";
    ::unsetenv("TARNWICK_TOOL_HELPER");
    EndToolHelpers();
    m_clip = test::MakeClip(m_site, "clip.mp4", "libx264", "aac");
    ASSERT_FALSE(m_clip.empty());
    test::WriteFileBytes(m_site / "page.html",
                         "<html><head><title>One clip</title></head><body>"
                         "<video src=\"clip.mp4\"></video></body></html>\n");
    test::WriteFileBytes(m_site / "nothing.html", "<html><body>nothing to see</body></html>\n");
    m_web.server().set_mount_point("/", m_site.path());
    // The clip again, held back until the test lets it go: a run that has asked for it is
    // running at that moment, for as long as the test wants.
    m_web.server().Get("/held.mp4", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> hold(m_holdLock);
      ++m_held;
      m_holdChanged.notify_all();
      m_holdChanged.wait(hold, [this] { return m_released; });
      res.set_content(m_clip, "video/mp4");
    });
    m_web.Start();
  }

  void TearDown() override {
    Release();
    m_web.Stop();
    EndToolHelpers();
    ::unsetenv("TARNWICK_TOOL_HELPER");
  }

  void Release() {
    std::lock_guard<std::mutex> hold(m_holdLock);
    m_released = true;
    m_holdChanged.notify_all();
  }
  bool HeldAtLeast(int requests) {
    return WaitUntil([&] {
      std::lock_guard<std::mutex> hold(m_holdLock);
      return m_held >= requests;
    });
  }

  // The tool asked for the address's best single file, into `folder`, plus `extra` arguments.
  std::vector<std::string> Download(const std::string& address, const std::string& extra = "") {
    ToolOptions options = ToolOptionsFrom(g_appSettings);
    options.format = "best";
    options.extraArguments = extra;
    return DownloaderArguments(m_tool.path, address, false, "", options, true, -1);
  }

  ToolChoice m_tool;
  test::TempDir m_site;
  std::string m_clip;
  test::LoopbackServer m_web;
  std::mutex m_holdLock;
  std::condition_variable m_holdChanged;
  int m_held = 0;
  bool m_released = false;
};

TEST_F(ToolHelperTest, ThroughTheHelperARunGivesWhatAProcessOfItsOwnGives) {
  struct Seen {
    int result = -2;
    std::vector<std::string> files;
    std::vector<uintptr_t> percents;
    std::string failure;
    std::vector<std::string> formats;
    std::string title;
    uint64_t throughHelper = 0;
  };
  const std::pair<const char*, const char*> rows[] = {{"a process of its own", "0"},
                                                      {"through the helper", "1"}};
  std::vector<Seen> seen;
  for (const auto& [name, setting] : rows) {
    SCOPED_TRACE(name);
    ::setenv("TARNWICK_TOOL_HELPER", setting, 1);
    const uint64_t before = RunsThroughToolHelpers();
    Seen s;
    test::TempDir folder;
    test::FakePage rowPage;
    params.m_hPageWnd = &rowPage;
    params.m_strSavedDir = folder.path();
    params.m_strUrl = m_web.Url("/page.html");
    ToolRunReport report;
    s.result = RunDownloaderTool(&params, &report);
    s.files = FileNames(report.paths);
    s.percents = Percents(rowPage);
    // The files it wrote are the ones it named, and only those.
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      written.push_back(entry.path().filename().string());
    EXPECT_EQ(written, s.files);

    params.m_strUrl = m_web.Url("/nothing.html");
    ToolRunReport failed;
    EXPECT_EQ(RunDownloaderTool(&params, &failed), 0);
    s.failure = failed.failure;

    const ToolFormatList list = ListToolFormats(m_web.Url("/page.html"), nullptr);
    EXPECT_EQ(list.failure, "");
    for (const ToolFormat& format : list.formats) s.formats.push_back(format.id);
    s.title = list.title;
    s.throughHelper = RunsThroughToolHelpers() - before;
    seen.push_back(s);
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].throughHelper, 0u);
  EXPECT_EQ(seen[1].throughHelper, 3u);
  for (const Seen& s : seen) {
    EXPECT_EQ(s.result, 1);
    ASSERT_EQ(s.files.size(), 1u);
    ASSERT_FALSE(s.percents.empty());
    EXPECT_EQ(s.percents.back(), 100u);
    EXPECT_NE(s.failure.find("Unsupported URL"), std::string::npos) << s.failure;
    EXPECT_FALSE(s.formats.empty());
  }
  EXPECT_EQ(seen[1].files, seen[0].files);
  EXPECT_EQ(seen[1].failure, seen[0].failure);
  EXPECT_EQ(seen[1].formats, seen[0].formats);
  EXPECT_EQ(seen[1].title, seen[0].title);
}

// Byte for byte the same output and the same exit status, whichever way the tool ran.
TEST_F(ToolHelperTest, TheToolSaysTheSameAndEndsTheSameEitherWay) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    int status;
  };
  const Row rows[] = {
      {"its version", {"--version"}, 0},
      {"an option it does not know", {"--no-such-option"}, 2},
      {"a page's title", {"--simulate", "--print", "title", "--", m_web.Url("/page.html")}, 0},
      {"a page without media",
       {"--simulate", "--print", "title", "--", m_web.Url("/nothing.html")},
       1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<std::string> args = {m_tool.path, "--ignore-config"};
    args.insert(args.end(), r.args.begin(), r.args.end());
    std::string outputs[2];
    int statuses[2] = {-2, -2};
    for (int helper : {0, 1}) {
      ::setenv("TARNWICK_TOOL_HELPER", helper == 1 ? "1" : "0", 1);
      ToolProcess run;
      ASSERT_TRUE(run.Start(m_tool, args, m_site.path(), nullptr));
      EXPECT_EQ(run.ThroughHelper(), helper == 1);
      run.CloseInput();
      statuses[helper] = Finish(run, &outputs[helper]);
    }
    EXPECT_EQ(statuses[0], r.status) << outputs[0];
    EXPECT_EQ(statuses[1], statuses[0]);
    EXPECT_EQ(outputs[1], outputs[0]);
  }
}

// The helper learns from the jobs it served (what they compiled) and serves the next ones from
// what it learnt: jobs with an output template and filters of their own, each run twice, leave
// the next plain job of the same helper saying what it says in a process of its own.
TEST_F(ToolHelperTest, NothingOfOneJobsOptionsReachesTheNextJobOfTheHelper) {
  const std::string page = m_web.Url("/page.html");
  struct Said {
    std::string output;
    int status = -2;
    bool throughHelper = false;
  };
  const auto tool = [&](const std::vector<std::string>& words) {
    std::vector<std::string> args = {m_tool.path, "--ignore-config", "--simulate"};
    args.insert(args.end(), words.begin(), words.end());
    args.insert(args.end(), {"--", page});
    Said said;
    ToolProcess process;
    if (!process.Start(m_tool, args, m_site.path(), nullptr)) return said;
    said.throughHelper = process.ThroughHelper();
    process.CloseInput();
    said.status = Finish(process, &said.output);
    return said;
  };
  const std::vector<std::string> plain = {"--print", "filename"};
  ::setenv("TARNWICK_TOOL_HELPER", "0", 1);
  const Said alone = tool(plain);
  ASSERT_EQ(alone.status, 0) << alone.output;
  ASSERT_NE(alone.output.find("One clip"), std::string::npos) << alone.output;

  ::setenv("TARNWICK_TOOL_HELPER", "1", 1);
  const Said first = tool(plain);
  EXPECT_TRUE(first.throughHelper);
  EXPECT_EQ(first.output, alone.output);
  const pid_t helper = CurrentToolHelperPid();
  ASSERT_GT(helper, 0);

  struct Row {
    const char* name;
    std::vector<std::string> words;
    const char* says;  // in its output, or empty for nothing printed
  };
  const Row rows[] = {
      {"a template of its own",
       {"-o", "%(title)s-only-here.%(ext)s", "--print", "filename"},
       "One clip (1)-only-here."},
      {"a filter that takes the page",
       {"--match-filter", "title~='^One c[l]ip'", "--print", "%(title)s-matched"},
       "One clip (1)-matched"},
      {"a filter that refuses the page",
       {"--match-filter", "title~='^Nothing'", "--print", "filename"},
       ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Twice: what a single job compiles is not learnt, what two have is.
    for (int n : {1, 2}) {
      SCOPED_TRACE(n);
      const Said said = tool(r.words);
      EXPECT_TRUE(said.throughHelper);
      EXPECT_EQ(said.status, 0) << said.output;
      if (*r.says != '\0') {
        EXPECT_NE(said.output.find(r.says), std::string::npos) << said.output;
      } else {
        EXPECT_EQ(said.output.find("One clip"), std::string::npos) << said.output;
      }
    }
    const Said after = tool(plain);
    EXPECT_TRUE(after.throughHelper);
    EXPECT_EQ(after.status, 0);
    EXPECT_EQ(after.output, alone.output);
  }
  EXPECT_EQ(CurrentToolHelperPid(), helper);
}

TEST_F(ToolHelperTest, TwoRunsAtOnceShareOneHelper) {
  test::TempDir first, second;
  ToolProcess a, b;
  ASSERT_TRUE(a.Start(m_tool, Download(m_web.Url("/held.mp4?run=1")), first.path(), nullptr));
  const pid_t helper = CurrentToolHelperPid();
  ASSERT_TRUE(b.Start(m_tool, Download(m_web.Url("/held.mp4?run=2")), second.path(), nullptr));
  // Both are at the site at the same time.
  ASSERT_TRUE(HeldAtLeast(2));
  EXPECT_TRUE(a.ThroughHelper());
  EXPECT_TRUE(b.ThroughHelper());
  EXPECT_NE(helper, 0);
  EXPECT_EQ(CurrentToolHelperPid(), helper);
  EXPECT_NE(a.pid(), b.pid());
  Release();
  EXPECT_EQ(Finish(a), 0);
  EXPECT_EQ(Finish(b), 0);
  EXPECT_EQ(test::ReadFileBytes(first / "held.mp4"), m_clip);
  EXPECT_EQ(test::ReadFileBytes(second / "held.mp4"), m_clip);
}

// The tool runs a converter of its own once it has the file (--exec): a stop ends them both,
// as the process group they share goes.
TEST_F(ToolHelperTest, AStoppedRunEndsItsWholeProcessGroup) {
  const char* const rows[] = {"0", "1"};
  for (const char* setting : rows) {
    SCOPED_TRACE(std::string("TARNWICK_TOOL_HELPER=") + setting);
    ::setenv("TARNWICK_TOOL_HELPER", setting, 1);
    test::TempDir folder;
    ToolProcess run;
    ASSERT_TRUE(run.Start(m_tool,
                          Download(m_web.Url("/page.html"),
                                   "--exec 'ffmpeg -v quiet -f lavfi -i anullsrc -f null - # {}'"),
                          folder.path(), nullptr));
    EXPECT_EQ(run.ThroughHelper(), std::string(setting) == "1");
    const pid_t group = run.pid();
    pid_t converter = 0;
    ASSERT_TRUE(WaitUntil([&] {
      for (const ProcessInfo& p : LiveInGroup(group))
        if (p.name == "ffmpeg") converter = p.pid;
      return converter != 0;
    }));
    // As a stopped job's run ends: interrupted, its output let go, then killed.
    run.Interrupt();
    run.CloseInput();
    run.CloseOutput();
    run.Terminate();
    EXPECT_TRUE(WaitUntil([&] { return LiveInGroup(group).empty(); }));
    EXPECT_FALSE(Running(converter));
  }
}

// A helper that dies (here: killed) does not take its runs with it: the run ends on its own
// terms and says so itself. The next run has the helper started again.
TEST_F(ToolHelperTest, ARunOutlivesItsHelperAndTheNextStartsAnother) {
  test::TempDir folder;
  ToolProcess run;
  ASSERT_TRUE(run.Start(m_tool, Download(m_web.Url("/held.mp4")), folder.path(), nullptr));
  ASSERT_TRUE(run.ThroughHelper());
  ASSERT_TRUE(HeldAtLeast(1));
  const pid_t helper = CurrentToolHelperPid();
  ASSERT_GT(helper, 0);
  ASSERT_EQ(::kill(helper, SIGKILL), 0);
  Release();
  const pid_t group = run.pid();
  EXPECT_EQ(Finish(run), 0);
  EXPECT_EQ(test::ReadFileBytes(folder / "held.mp4"), m_clip);
  EXPECT_TRUE(WaitUntil([&] { return LiveInGroup(group).empty(); }));

  ToolProcess next;
  std::string output;
  ASSERT_TRUE(next.Start(m_tool,
                         FormatListArguments(m_tool.path, m_web.Url("/page.html"),
                                             ToolOptionsFrom(g_appSettings), false),
                         "/", nullptr));
  EXPECT_TRUE(next.ThroughHelper());
  EXPECT_EQ(Finish(next, &output), 0);
  EXPECT_NE(output.find("\"formats\""), std::string::npos);
  EXPECT_NE(CurrentToolHelperPid(), helper);
  EXPECT_FALSE(Running(helper));
}

// A helper someone stopped (SIGSTOP) answers nobody. The next job notices before it waits for
// an answer: the helper is ended and the job goes on (through a helper started again, or a
// process of its own), and the one after finds nothing stopped in its way.
TEST_F(ToolHelperTest, AStoppedHelperIsEndedAndTheRunGoesOnWithoutIt) {
  const std::vector<std::string> version = {m_tool.path, "--ignore-config", "--version"};
  {
    ToolProcess first;
    ASSERT_TRUE(first.Start(m_tool, version, "/", nullptr));
    ASSERT_TRUE(first.ThroughHelper());
    first.CloseInput();
    ASSERT_EQ(Finish(first), 0);
  }
  const pid_t helper = CurrentToolHelperPid();
  ASSERT_GT(helper, 0);
  ASSERT_EQ(::kill(helper, SIGSTOP), 0);
  ASSERT_TRUE(WaitUntil([&] { return StateOf(helper) == 'T'; }));

  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    test::TempDir folder;
    ToolProcess run;
    std::atomic<bool> returned{false};
    bool started = false;
    std::thread starter([&] {
      started = run.Start(m_tool, Download(m_web.Url("/clip.mp4")), folder.path(), nullptr);
      returned.store(true);
    });
    // Well short of the 20 s a helper is given to answer, however loaded the machine: the stop
    // is seen before a request goes out.
    const bool soon = WaitUntil([&] { return returned.load(); }, 15);
    starter.join();
    EXPECT_TRUE(soon) << "the job waited for the stopped helper's answer";
    ASSERT_TRUE(started);
    EXPECT_EQ(Finish(run), 0);
    EXPECT_EQ(test::ReadFileBytes(folder / "clip.mp4"), m_clip);
  }
  EXPECT_TRUE(WaitUntil([&] { return !Running(helper); }));
  EXPECT_NE(CurrentToolHelperPid(), helper);
}

// A program that must end at once (a second Ctrl+C) ends the helper and the runs it started,
// which are no children of the program's own.
TEST_F(ToolHelperTest, KillRunningChildGroupsEndsTheHelperAndItsRuns) {
  test::TempDir folder;
  ToolProcess run;
  ASSERT_TRUE(run.Start(m_tool, Download(m_web.Url("/held.mp4")), folder.path(), nullptr));
  ASSERT_TRUE(run.ThroughHelper());
  ASSERT_TRUE(HeldAtLeast(1));
  const pid_t helper = CurrentToolHelperPid();
  const pid_t group = run.pid();
  ASSERT_FALSE(LiveInGroup(group).empty());

  KillRunningChildGroups();
  EXPECT_NE(Finish(run), 0);
  EXPECT_TRUE(WaitUntil([&] { return LiveInGroup(group).empty(); }));
  EXPECT_TRUE(WaitUntil([&] { return !Running(helper); }));
  // The kill reaches every member of the helper's group at once, but each ends in its own time.
  EXPECT_TRUE(WaitUntil([&] { return LiveInGroup(helper).empty(); }));
}

}  // namespace
}  // namespace tw
