// Stopping tarnwick-cli: SIGINT, SIGTERM and SIGHUP stop every job and end the run with 130
// after the jobs have let go of their files; a signal sent to the whole group (as `timeout -s
// INT` sends it) counts once; a second signal a moment later quits at once.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/folders.h"
#include "platform/process.h"
#include "support/cli_fixture.h"
#include "support/cli_runner.h"
#include "support/output_checks.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw {
namespace {

using test::Has;

using namespace std::chrono_literals;
using test::CliCall;
using test::CliResult;

class CliSignalTest : public test::CliFixture {
 protected:
  test::WatchSite m_site;
};

// One signal mid-download: every job is told to stop, the job says it was stopped, what it wrote
// is flushed and kept as its .part file, and only then does the run end, with 130.
TEST_F(CliSignalTest, EachStopSignalStopsTheJobsAndEndsWith130) {
  struct Case {
    const char* name;
    int signal;
    bool group;  // the signal to the program and then to its whole group, as timeout sends it
  };
  const Case cases[] = {
      {"SIGINT", SIGINT, false},
      {"SIGTERM", SIGTERM, false},
      {"SIGHUP", SIGHUP, false},
      {"SIGINT to the group", SIGINT, true},
      {"SIGTERM to the group", SIGTERM, true},
  };
  const size_t kBytes = 1 << 20;
  m_site.SetMediaBytes(kBytes);
  m_site.SetPace(4096, 5ms);  // over a second for the whole body
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir save;
    CliCall call;
    call.whileRunning = [&](pid_t pid, const CliResult& seen) {
      if (!Has(seen.out, "[1] Downloading..")) return false;
      ::kill(pid, c.signal);
      if (c.group) ::kill(-pid, c.signal);
      return true;
    };
    const CliResult run = Run({"--video", "--save-to", save.path(), m_site.WatchUrl()}, call);
    EXPECT_EQ(run.status, 130) << run.out << run.err;
    EXPECT_TRUE(Has(run.err, "tarnwick-cli: Stopping every job...\n")) << run.err;
    EXPECT_TRUE(Has(run.err, "[1] Download canceled by user.\n")) << run.err;
    EXPECT_TRUE(Has(run.err, "[1] Stopped.\n")) << run.err;
    EXPECT_FALSE(Has(run.out, "[1] Done.")) << run.out;
    const std::string part = test::ReadFileBytes(save / "Harbour at Dawn.mp4.part");
    EXPECT_GT(part.size(), 0u);
    EXPECT_LT(part.size(), kBytes);
    EXPECT_EQ(part, test::WatchSite::MediaBody(kBytes).substr(0, part.size()));
    EXPECT_FALSE(FileExists(save / "Harbour at Dawn.mp4"));
  }
}

// True once `pid` has ended (an unreaped end counts), waiting a while for it: a process killed
// by a signal ends a moment after the signal was sent.
bool Ended(pid_t pid) {
  for (int i = 0; i < 1000; ++i) {
    const std::string stat = test::ReadFileBytes("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = stat.rfind(')');
    if (stat.empty() || (close != std::string::npos && stat.compare(close + 1, 3, " Z ") == 0))
      return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// A stop during the conversion ends the converter, whose process group no terminal signal
// reaches: the first signal interrupts it and waits for it; one that ignores the interrupt is
// killed with its group by the second signal, which ends the run at once. Either way the
// converter's unfinished file goes, the downloaded video stays, and nothing is reported done.
TEST_F(CliSignalTest, AStopDuringTheConversionEndsTheConverter) {
  struct Case {
    const char* name;
    const char* ignores;  // the converter's shell lines before it settles in
    int signals;
  };
  const Case cases[] = {
      {"a converter that ends on its interrupt", "", 1},
      {"a converter that ignores its interrupt", "trap '' INT TERM\n", 2},
  };
  m_site.SetMediaBytes(65536);
  const std::string sleep = FindOnPath("sleep");  // the run's PATH holds the stand-ins only
  ASSERT_FALSE(sleep.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir save;
    const std::string pidFile = save / "converter.pid";
    // Writes its output's first bytes (its last argument), then works for half a minute.
    test::WriteFileBytes(Bin() + "/ffmpeg",
                         std::string("#!/bin/sh\n") + c.ignores + "echo $$ > '" + pidFile +
                             "'\nfor last; do :; done\necho partial > \"$last\"\n"
                             "for i in 1 2 3 4 5 6 7 8 9 10; do '" +
                             sleep + "' 3; done\n");
    ::chmod((Bin() + "/ffmpeg").c_str(), 0755);

    int signals = 0;
    CliCall call;
    call.whileRunning = [&](pid_t pid, const CliResult& seen) {
      // The converter has written its first bytes (standard output, a pipe, comes in blocks).
      if (signals == 0 && test::ReadFileBytes(save / "Harbour at Dawn.mp3.part") == "partial\n") {
        ::kill(pid, SIGINT);
        signals = 1;
      }
      if (signals == 1 && c.signals == 2 && Has(seen.err, "Stopping every job")) {
        // Later than a group signal's echo, so it counts as a second one.
        std::this_thread::sleep_for(700ms);
        ::kill(pid, SIGINT);
        signals = 2;
      }
      return signals == c.signals;
    };
    const CliResult run = Run({"--music", "--save-to", save.path(), m_site.WatchUrl()}, call);
    const std::string pidText = test::ReadFileBytes(pidFile);
    ASSERT_FALSE(pidText.empty()) << run.out << run.err;
    const pid_t converter = std::stoi(pidText);
    const bool ended = Ended(converter);
    if (!ended) ::kill(-converter, SIGKILL);  // goes with the test all the same

    EXPECT_EQ(signals, c.signals) << run.out << run.err;
    EXPECT_EQ(run.status, 130) << run.out << run.err;
    EXPECT_TRUE(ended) << "the converter outlived the run";
    EXPECT_FALSE(Has(run.out + run.err, "Done.")) << run.out << run.err;
    if (c.signals == 1) {
      EXPECT_TRUE(Has(run.err, "[1] Stopped.\n")) << run.err;
      EXPECT_FALSE(FileExists(save / "Harbour at Dawn.mp3.part"));
    }
    EXPECT_FALSE(FileExists(save / "Harbour at Dawn.mp3"));
    EXPECT_EQ(test::ReadFileBytes(save / "Harbour at Dawn.mp4"), test::WatchSite::MediaBody(65536));
  }
}

// Past the file size limit (ulimit -f) a write fails with EFBIG instead of the signal ending the
// run: the job fails with that reason and the run ends as usual, with its end lines.
TEST_F(CliSignalTest, AFileSizeLimitFailsTheJobThatReachesIt) {
  m_site.SetMediaBytes(1 << 20);
  CliCall call;
  call.program = "/bin/sh";
  // 64 blocks of 512 bytes: the video's first 32 KiB fit.
  call.args = {"-c",
               "ulimit -f 64 && exec \"$0\" \"$@\"",
               TARNWICK_CLI_PATH,
               "--video",
               "--save-to",
               m_save.path(),
               m_site.WatchUrl()};
  call.env.emplace("PATH", Bin());
  const CliResult run = test::RunCli(call);
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_TRUE(Has(run.out + run.err, "File too large")) << run.out << run.err;
  EXPECT_TRUE(Has(run.err, "[1] Failed: File too large")) << run.err;
  EXPECT_FALSE(FileExists(m_save / "Harbour at Dawn.mp4"));
}

// Whether every holder of a FIFO's write end is gone within `seconds`: the tool and what it
// started keep it open while they run.
bool WritersGone(int fifo, int seconds) {
  pollfd end{fifo, POLLIN, 0};
  for (;;) {
    const int ready = ::poll(&end, 1, seconds * 1000);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char byte;
    const ssize_t n = ::read(fifo, &byte, 1);
    if (n == 0) return true;
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
  }
}

// The downloader tool printed its progress and now prints nothing (converting, or a stalled
// line): a stop must reach it without waiting for its next line and end its process group, and a
// second signal must never leave it running under init.
TEST_F(CliSignalTest, AStopReachesASilentToolAndEndsItsProcessGroup) {
  struct Case {
    const char* name;
    const char* onInterrupt;  // the stand-in's trap for SIGINT
    bool interruptSeen;       // it notes the interrupt
    bool secondSignal;        // a second signal follows the first
  };
  const Case cases[] = {
      {"a tool that stops on the interrupt", "echo interrupted > interrupted.txt; exit 1", true,
       false},
      {"a tool that ignores the interrupt", "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir save;
    const std::string fifo = save / "held";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int held = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // The helper it starts holds the FIFO too; it sleeps longer than any test waits. The
    // version question the CLI asks first is answered at once: a stand-in that went to sleep
    // there too cost each case the 20 s until the question timed out.
    test::WriteFileBytes(
        Bin() + "/yt-dlp",
        std::string("#!/bin/sh\n[ \"$1\" = --version ] && exec echo 2024.01.01\n") + "exec 3>'" +
            fifo + "'\necho $$ > tool.pid\n" + "trap '" + c.onInterrupt + "' INT\n" +
            "printf '[download]  50.0%% of 1MiB\\n'\n/bin/sleep 40 &\nwait\n");
    ::chmod((Bin() + "/yt-dlp").c_str(), 0755);

    int signals = 0;
    CliCall call;
    call.whileRunning = [&](pid_t pid, const CliResult& seen) {
      if (signals == 0 && Has(seen.out, " 50%")) {
        ::kill(pid, SIGINT);
        signals = 1;
      }
      if (signals == 1 && !c.secondSignal) return true;
      if (signals == 1 && Has(seen.err, "Stopping every job")) {
        // Later than a group signal's echo: a second request.
        std::this_thread::sleep_for(700ms);
        ::kill(pid, SIGINT);
        signals = 2;
        return true;
      }
      return false;
    };
    const CliResult run =
        Run({"-v", "--music", "--save-to", save.path(), "http://127.0.0.1:1/watch?v=x"}, call);
    const bool gone = WritersGone(held, 20);
    ::close(held);
    if (!gone) {
      // Not ours any more; it goes with the test.
      const std::string pid = test::ReadFileBytes(save / "tool.pid");
      if (!pid.empty()) ::kill(-std::stoi(pid), SIGKILL);
    }
    EXPECT_EQ(run.status, 130) << run.out << run.err;
    EXPECT_FALSE(Has(run.out, "Done.")) << run.out;
    EXPECT_TRUE(gone) << "the tool or its helper still runs";
    EXPECT_EQ(FileExists(save / "interrupted.txt"), c.interruptSeen);
  }
}

}  // namespace
}  // namespace tw
