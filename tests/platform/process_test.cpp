#include "platform/process.h"

#include <errno.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/temp_dir.h"

namespace tw {
namespace {

std::string ReadAll(ChildProcess& child) {
  std::string out;
  char buf[256];
  long n;
  while ((n = child.ReadOutput(buf, sizeof(buf))) > 0) out.append(buf, static_cast<size_t>(n));
  return out;
}

TEST(ChildProcess, CapturesOutputAndExitStatus) {
  struct Row {
    const char* name;
    std::vector<std::string> argv;
    const char* out;
    int status;
  };
  const Row rows[] = {
      {"both streams in order", {"sh", "-c", "echo out; echo err >&2; exit 3"}, "out\nerr\n", 3},
      {"argv is not re-split",
       {"printf", "%s|", "a b", "$HOME", "; rm -rf x"},
       "a b|$HOME|; rm -rf x|",
       0},
      {"stdin is an empty pipe", {"sh", "-c", "cat; echo done"}, "done\n", 0},
      {"killed by a signal", {"sh", "-c", "kill -9 $$"}, "", 128 + SIGKILL},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ChildProcess child;
    ASSERT_TRUE(child.Start(r.argv, "", true));
    child.CloseInput();
    EXPECT_EQ(ReadAll(child), r.out);
    EXPECT_EQ(child.Wait(), r.status);
    // Reaped: nothing of it is left for anybody to wait on.
    errno = 0;
    EXPECT_EQ(::waitpid(child.pid(), nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
  }
}

TEST(ChildProcess, RunsInTheWorkingFolder) {
  test::TempDir dir;
  ChildProcess child;
  ASSERT_TRUE(child.Start({"pwd"}, dir.path(), true));
  EXPECT_EQ(ReadAll(child), dir.path() + "\n");
  EXPECT_EQ(child.Wait(), 0);
}

TEST(ChildProcess, RefusesWhatCannotStart) {
  test::TempDir dir;
  test::WriteFileBytes(dir / "plain", "#!/bin/sh\n");
  struct Row {
    const char* name;
    std::vector<std::string> argv;
    std::string cwd;
  };
  const Row rows[] = {
      {"empty argv", {}, ""},
      {"unknown name", {"tarnwick-no-such-program"}, ""},
      {"missing path", {dir / "absent"}, ""},
      {"not executable", {dir / "plain"}, ""},
      {"missing working folder", {"true"}, dir / "absent"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ChildProcess child;
    EXPECT_FALSE(child.Start(r.argv, r.cwd, true));
    EXPECT_EQ(child.pid(), -1);
    EXPECT_EQ(RunAndWait(r.argv, r.cwd), -1);
  }
}

TEST(ChildProcess, PipesDoNotLeakIntoOtherChildren) {
  // If the second child inherited the first one's stdin write end, cat would never see its end.
  ChildProcess reader;
  ASSERT_TRUE(reader.Start({"cat"}, "", true));
  ChildProcess bystander;
  ASSERT_TRUE(bystander.Start({"sleep", "30"}, "", true));
  reader.CloseInput();
  EXPECT_EQ(ReadAll(reader), "");
  EXPECT_EQ(reader.Wait(), 0);
  bystander.Terminate();
  EXPECT_EQ(bystander.Wait(), 128 + SIGKILL);
}

TEST(ChildProcess, InterruptReachesTheGroupEvenWhenWeIgnoreSigint) {
  // A parent started in the background ignores SIGINT; the child must not inherit that.
  struct sigaction ignore = {}, old = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &old);
  ChildProcess child;
  // Short sleeps, not one long one: an interrupt that lands after "up" but before the shell has
  // started its next sleep is held by the shell until that sleep ends (sh -c catches SIGINT), so
  // one sleep of 30 s made this test wait out the 30 s whenever the interrupt landed there. A child
  // that ignored SIGINT would run the whole loop and print "after".
  bool started = child.Start(
      {"sh", "-c",
       "echo up; i=0; while [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done; echo after"},
      "", true);
  sigaction(SIGINT, &old, nullptr);
  ASSERT_TRUE(started);
  char buf[3];
  ASSERT_EQ(child.ReadOutput(buf, sizeof(buf)), 3);  // "up\n"
  child.Interrupt();
  EXPECT_EQ(ReadAll(child), "");  // "after" never comes
  EXPECT_EQ(child.Wait(), 128 + SIGINT);
}

TEST(ChildProcess, TerminateKillsHelpersAndReaps) {
  // The helper holds the output pipe too: the end of output proves it died with the group.
  ChildProcess child;
  ASSERT_TRUE(child.Start({"sh", "-c", "sleep 30 & echo $!; wait"}, "", true));
  char buf[64];
  long n = child.ReadOutput(buf, sizeof(buf) - 1);
  ASSERT_GT(n, 0);
  child.Terminate();
  EXPECT_EQ(ReadAll(child), "");
  EXPECT_EQ(child.Wait(), 128 + SIGKILL);
}

TEST(ChildProcess, DestructorKillsARunningChild) {
  pid_t pid;
  {
    ChildProcess child;
    ASSERT_TRUE(child.Start({"sleep", "30"}, "", false));
    pid = child.pid();
  }
  errno = 0;
  EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(RunAndWait, ReturnsTheStatusAndDiscardsOutput) {
  EXPECT_EQ(RunAndWait({"sh", "-c", "echo noise; exit 7"}, ""), 7);
  EXPECT_EQ(RunAndWait({"true"}, "/"), 0);
}

TEST(FindOnPath, FindsOnlyExecutablesByBareName) {
  struct Row {
    const char* name;
    bool found;
  };
  const Row rows[] = {
      {"sh", true}, {"tarnwick-no-such-program", false}, {"bin/sh", false}, {"", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::string path = FindOnPath(r.name);
    EXPECT_EQ(!path.empty(), r.found);
    if (r.found) {
      EXPECT_EQ(path[0], '/');
      EXPECT_EQ(::access(path.c_str(), X_OK), 0);
    }
  }
}

TEST(ShellOpen, HandsTheTargetToXdgOpenAsOneArgument) {
  test::TempDir dir;
  std::string script = dir / "xdg-open";
  std::string record = dir / "args";
  test::WriteFileBytes(script, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > '" +
                                   record + ".tmp'\nmv '" + record + ".tmp' '" + record + "'\n");
  ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
  std::string oldPath = std::getenv("PATH");
  ::setenv("PATH", (dir.path() + ":" + oldPath).c_str(), 1);
  bool opened = ShellOpen("/tmp/a folder; echo x");
  bool dashed = false;
  if (opened) {
    while (!test::ReadFileBytes(record).size())
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(test::ReadFileBytes(record), "[/tmp/a folder; echo x]");
    ::unlink(record.c_str());
    dashed = ShellOpen("-x");
    while (dashed && !test::ReadFileBytes(record).size())
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(test::ReadFileBytes(record), "[./-x]");
  }
  ::setenv("PATH", oldPath.c_str(), 1);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(dashed);
  EXPECT_FALSE(ShellOpen(""));
}

// Only the calling thread moves, by the steps asked, never past 19; the rest of the process
// keeps its priority.
TEST(ThreadPriority, LowersOnlyTheCallingThread) {
  const int processBefore = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  struct Case {
    int steps;
    int expectedFrom0;  // niceness after lowering a thread that starts at 0
  };
  const Case cases[] = {{5, 5}, {0, 0}, {40, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE("steps " + std::to_string(c.steps));
    int before = 0, after = 0;
    bool lowered = false;
    std::thread([&] {
      before = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
      lowered = LowerThreadPriority(c.steps);
      after = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    }).join();
    EXPECT_TRUE(lowered);
    EXPECT_EQ(after, std::min(19, before + c.steps));
    if (before == 0) {
      EXPECT_EQ(after, c.expectedFrom0);
    }
  }
  EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), processBefore);
}

}  // namespace
}  // namespace tw
