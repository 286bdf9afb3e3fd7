// How closely the download speed limit holds on loopback, for our own transfers (libcurl's
// receive-speed limit, through CWebGrab as a job uses it) and for the downloader tool
// (yt-dlp --limit-rate, when it is installed). Prints one line per limit: the limit, the rate
// reached over the whole download and how far that is from the limit.
//
//   speed_limit_bench [SECONDS]   (each download is sized to take about SECONDS, default 6)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>
#include "core/settings.h"
#include "net/web_grab.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/process.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

void Report(const char* who, int kib, double seconds, size_t bytes) {
  const double rate = bytes / seconds / 1024.0;
  std::printf("%-18s limit %6d KiB/s  reached %8.1f KiB/s  (%+.1f %%)  %zu bytes in %.2f s\n", who,
              kib, rate, (rate / kib - 1.0) * 100.0, bytes, seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 6;
  tw::InitHttp();
  tw::test::TempDir work;
  std::string body(64u << 20, 'x');
  tw::test::LoopbackServer server;
  server.server().Get("/media.mp4", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(body, "video/mp4");
  });
  server.server().Get("/small.mp4", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(1024, 'x'), "video/mp4");
  });
  server.Start();
  const std::string tool = tw::FindOnPath("yt-dlp");
  auto runTool = [&](const std::string& path, const std::vector<std::string>& extra) {
    std::vector<std::string> argv = {tool, "--quiet", "--no-part", "-o", work / "tool.mp4"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    argv.insert(argv.end(), {"--", server.Url(path)});
    auto start = Clock::now();
    tw::RunAndWait(argv, work.path());
    ::unlink((work / "tool.mp4").c_str());
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  // The tool's own start-up (python, the extractors) is no part of the transfer: the time of a
  // 1 KiB download, the best of three, is taken off each limited one.
  double toolStartup = 0;
  if (!tool.empty()) {
    toolStartup = 1e9;
    for (int i = 0; i < 3; ++i) toolStartup = std::min(toolStartup, runTool("/small.mp4", {}));
    std::printf("yt-dlp start-up and a 1 KiB download: %.2f s (taken off below)\n", toolStartup);
  }

  for (int kib : {256, 1024, 4096}) {
    const size_t bytes = static_cast<size_t>(kib) * 1024 * seconds;
    body.assign(bytes, 'x');

    tw::g_appSettings.m_nSpeedLimit.store(kib);
    tw::ApplyTransferSettings();
    tw::CWebGrab grab;
    const std::string target = work / "grab.bin";
    auto start = Clock::now();
    grab.SaveUrlToFile(nullptr, server.Url("/media.mp4"), target, "start", "end", "Tarnwick",
                       "Downloading");
    double taken = std::chrono::duration<double>(Clock::now() - start).count();
    Report("libcurl (CWebGrab)", kib, taken, bytes);

    if (!tool.empty()) {
      taken = runTool("/media.mp4", {"--limit-rate", std::to_string(kib) + "K"}) - toolStartup;
      Report("yt-dlp --limit-rate", kib, taken, bytes);
    }
    ::unlink(target.c_str());
  }
  return 0;
}
