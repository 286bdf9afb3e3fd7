// What a downloader-tool job costs before its first byte: the time from Start to the tool's
// first progress line of a download, and to the end of its -J description, run a process per
// job (TARNWICK_TOOL_HELPER=0) and through the helper. The real yt-dlp (the one a job would run)
// against a loopback site made here: a one-second clip, a page with it in a <video> tag, and an
// RSS feed of 100 such clips, which ListToolFormats describes with every entry's formats.
//
//   tool_helper_bench [RUNS]     (7 by default; medians, with the fastest and slowest)

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/settings.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "tools/choice/source.h"
#include "tools/formats/formats.h"
#include "tools/helper/pool.h"
#include "tools/run/commands.h"
#include "tools/run/process.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Times {
  double firstProgress = -1;  // ms from Start to the first "% of"; -1 when none came
  double end = -1;            // ms from Start to the end of the output
  int status = -1;
  bool throughHelper = false;
  std::string output;
};

// Runs the tool with `args` in `folder` the way the job runs do, timing it.
Times RunOnce(const tw::ToolChoice& tool, const std::vector<std::string>& args,
              const std::string& folder) {
  Times times;
  tw::ToolProcess run;
  const Clock::time_point start = Clock::now();
  if (!run.Start(tool, args, folder, nullptr)) return times;
  run.CloseInput();
  std::string& output = times.output;
  char buffer[65536];
  for (;;) {
    if (!run.WaitForOutput(1000)) continue;
    const long n = run.ReadOutput(buffer, sizeof(buffer));
    if (n <= 0) break;
    output.append(buffer, static_cast<size_t>(n));
    if (times.firstProgress < 0 && output.find("% of") != std::string::npos)
      times.firstProgress = MsSince(start);
  }
  times.end = MsSince(start);
  run.CloseOutput();
  times.status = run.Wait();
  times.throughHelper = run.ThroughHelper();
  return times;
}

struct Summary {
  double median = -1, low = -1, high = -1;
};

Summary Summarise(std::vector<double> values) {
  Summary s;
  values.erase(std::remove(values.begin(), values.end(), -1.0), values.end());
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  s.median = values[values.size() / 2];
  s.low = values.front();
  s.high = values.back();
  return s;
}

void Print(const char* what, const char* mode, const Summary& s) {
  std::printf("%-44s %-8s %8.0f ms  (%.0f - %.0f)\n", what, mode, s.median, s.low, s.high);
}

bool MakeSite(const tw::test::TempDir& site) {
  if (tw::RunAndWait({"ffmpeg",
                      "-v",
                      "error",
                      "-f",
                      "lavfi",
                      "-i",
                      "testsrc=size=160x120:rate=10",
                      "-f",
                      "lavfi",
                      "-i",
                      "sine=frequency=440:sample_rate=22050",
                      "-t",
                      "1",
                      "-c:v",
                      "libx264",
                      "-preset",
                      "ultrafast",
                      "-c:a",
                      "aac",
                      "clip.mp4"},
                     site.path()) != 0) {
    return false;
  }
  std::ofstream(site / "page.html")
      << "<html><head><title>One clip</title></head><body><video src=\"clip.mp4\"></video>"
         "</body></html>\n";
  return true;
}

void WriteFeed(const tw::test::TempDir& site, const std::string& base, int items) {
  std::ofstream feed(site / "feed.xml");
  feed << "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Clips</title><link>" << base
       << "/</link><description>clips</description>\n";
  for (int i = 1; i <= items; ++i) {
    const std::string clip = base + "/clip.mp4?n=" + std::to_string(i);
    feed << "<item><title>Clip " << i << "</title><link>" << clip << "</link><enclosure url=\""
         << clip << "\" type=\"video/mp4\" length=\"1\"/><guid>c" << i << "</guid></item>\n";
  }
  feed << "</channel></rss>\n";
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  tw::test::ScopedUserDirs user;  // no user-level copy: the tool a job finds on PATH
  tw::InitProcessFolders();
  const tw::ToolHelperHold toolHelper;
  tw::test::TempDir site;
  if (!MakeSite(site)) {
    std::fprintf(stderr, "tool_helper_bench: ffmpeg could not make the clip\n");
    return 1;
  }
  tw::test::LoopbackServer server;
  server.server().set_mount_point("/", site.path());
  server.Start();
  WriteFeed(site, server.Base(), 100);

  const tw::ToolChoice tool = tw::ChooseDownloaderTool(std::string());
  if (tool.launch.empty()) {
    std::fprintf(stderr, "tool_helper_bench: no yt-dlp found\n");
    return 1;
  }
  std::printf("tool: %s, %d runs per row\n", tool.path.c_str(), runs);
  const tw::ToolOptions options = tw::ToolOptionsFrom(tw::g_appSettings);

  struct Case {
    const char* name;
    std::function<std::vector<std::string>(int)> args;
    bool download;
  };
  const std::string page = server.Url("/page.html");
  const std::string clip = server.Url("/clip.mp4");
  const Case cases[] = {
      {"download, page with a <video> (first progress)",
       [&](int i) {
         return tw::DownloaderArguments(tool.path, page + "?run=" + std::to_string(i), false, "",
                                        options, false, -1);
       },
       true},
      {"download, the clip's own address (first progress)",
       [&](int i) {
         return tw::DownloaderArguments(tool.path, clip + "?run=" + std::to_string(i), false, "",
                                        options, false, -1);
       },
       true},
      {"-J of the page (whole document)",
       [&](int i) {
         return tw::FormatListArguments(tool.path, page + "?run=" + std::to_string(i), options,
                                        false);
       },
       false},
  };

  for (const bool helper : {false, true}) {
    setenv("TARNWICK_TOOL_HELPER", helper ? "1" : "0", 1);
    const char* mode = helper ? "helper" : "process";
    if (helper) {
      // The first job of a run starts the helper and waits for its import.
      std::vector<double> firsts;
      bool allThrough = true;
      for (int i = 0; i < std::min(runs, 3); ++i) {
        tw::EndToolHelpers();
        tw::test::TempDir save;
        const Times first = RunOnce(tool, cases[0].args(-1 - i), save.path());
        firsts.push_back(first.firstProgress);
        allThrough = allThrough && first.throughHelper;
      }
      Print("first job of a run, page (first progress)", mode, Summarise(firsts));
      if (!allThrough) std::printf("  (not every run went the way asked)\n");
    }
    for (const Case& c : cases) {
      std::vector<double> values;
      bool allThrough = true;
      for (int i = 0; i < runs; ++i) {
        tw::test::TempDir save;
        const Times t = RunOnce(tool, c.args(i), save.path());
        values.push_back(c.download ? t.firstProgress : t.end);
        allThrough = allThrough && t.throughHelper == helper;
        if (t.status != 0) std::fprintf(stderr, "%s: status %d\n", c.name, t.status);
      }
      Print(c.name, mode, Summarise(values));
      if (!allThrough) std::printf("  (not every run went the way asked)\n");
    }
    // The feed does not look like a list by its address, so it is described whole: every entry
    // looked into, with its formats.
    std::vector<double> lists;
    size_t entries = 0, described = 0;
    for (int i = 0; i < std::min(runs, 3); ++i) {
      const Times t = RunOnce(
          tool, tw::FormatListArguments(tool.path, server.Url("/feed.xml"), options, false), "/");
      lists.push_back(t.end);
      const std::string line = t.output.substr(t.output.find('{'));
      const nlohmann::json document = nlohmann::json::parse(line, nullptr, false);
      entries = described = 0;
      if (document.is_object() && document.contains("entries")) {
        for (const auto& entry : document["entries"]) {
          ++entries;
          described += entry.is_object() && entry.contains("formats") ? 1 : 0;
        }
      }
    }
    Print("-J of an RSS feed of 100 clips", mode, Summarise(lists));
    std::printf("  (%zu entries, %zu with their formats)\n", entries, described);
    std::vector<double> listed;
    for (int i = 0; i < std::min(runs, 3); ++i) {
      const Clock::time_point start = Clock::now();
      const tw::ToolFormatList list = tw::ListToolFormats(server.Url("/feed.xml"), nullptr);
      listed.push_back(list.entries.size() == 100 ? MsSince(start) : -1.0);
    }
    Print("ListToolFormats of that feed", mode, Summarise(listed));
  }
  tw::EndToolHelpers();
  return 0;
}
