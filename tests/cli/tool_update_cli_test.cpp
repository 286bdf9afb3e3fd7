// tarnwick-cli and the downloader tool: --update-tool against a loopback release, --version, and
// the tool options from the command line down to the tool's argv.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "platform/folders.h"
#include "platform/process.h"
#include "support/output_checks.h"
#include "support/temp_dir.h"
#include "support/tool_links.h"
#include "support/tool_release.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

using test::Has;

struct CliRun {
  int status = -1;
  std::string output;
};

class CliToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::PointUserDirsAt(m_home.path());
    ASSERT_TRUE(test::SendPublisherToClosedPort());
    // What the program may find on PATH: the interpreter for the copy, gpgv, the converter.
    // No downloader tool, so only the user-level copy can serve a job.
    ASSERT_TRUE(test::LinkRealTools(m_home / "bin", {"gpgv", "ffmpeg", "ffprobe"}));
    const std::string python =
        FileExists("/usr/bin/python3") ? "/usr/bin/python3" : FindOnPath("python3");
    ASSERT_EQ(::symlink(python.c_str(), (m_home / "bin/python3").c_str()), 0);
    ::mkdir((m_home / "save").c_str(), 0777);
  }

  CliRun Run(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {TARNWICK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess child;
    // Two runs at once take turns at the start, so PATH always goes back to the test's own.
    const bool started = test::StartWithPath(child, argv, m_home.path(), m_home / "bin");
    CliRun run;
    if (!started) return run;
    child.CloseInput();
    char buf[4096];
    for (long n; (n = child.ReadOutput(buf, sizeof(buf))) > 0;) run.output.append(buf, n);
    run.status = child.Wait();
    return run;
  }

  std::vector<std::string> UpdateArgs() {
    return {"--update-tool", "--tool-release", m_release.Url(), "--tool-key",
            m_key.PublicKeyFile()};
  }
  std::string Copy() const { return m_home / "data/tarnwick/tools/yt-dlp"; }

  test::TempDir m_home;
  test::TestSigningKey m_key;
  test::ReleaseServer m_release;
};

TEST_F(CliToolTest, UpdateToolInstallsReportsAndRefusesBadReleases) {
  const std::string tool = test::StandInZipapp("2033.01.01");
  m_release.Publish(tool, m_key);
  // A yt-dlp on PATH runs until the update brings the user-level copy, which goes before it.
  const std::string onPath = m_home / "bin/yt-dlp";
  test::WriteFileBytes(onPath, "#!/bin/sh\necho 2023.03.04\n");
  ::chmod(onPath.c_str(), 0755);
  CliRun first = Run(UpdateArgs());
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_TRUE(Has(first.output, "in use now: yt-dlp 2023.03.04 (PATH: " + onPath + ")\n"))
      << first.output;
  EXPECT_TRUE(Has(first.output, "old version: (no user-level copy)\nnew version: 2033.01.01\n"))
      << first.output;
  EXPECT_TRUE(Has(first.output, "yt-dlp 2033.01.01 installed.")) << first.output;
  EXPECT_TRUE(
      Has(first.output, "in use from now: yt-dlp 2033.01.01 (user-level copy: " + Copy() + ")\n"))
      << first.output;
  EXPECT_EQ(test::ReadFileBytes(Copy()), tool);

  CliRun again = Run(UpdateArgs());
  EXPECT_EQ(again.status, 0) << again.output;
  EXPECT_TRUE(Has(again.output, "old version: 2033.01.01\nnew version: 2033.01.01\n"))
      << again.output;
  EXPECT_TRUE(Has(again.output, "yt-dlp 2033.01.01 is current.")) << again.output;

  CliRun version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(Has(version.output, "tarnwick-cli 9.0.0.1\n")) << version.output;
  EXPECT_TRUE(
      Has(version.output, "downloader tool: yt-dlp 2033.01.01 (user-level copy: " + Copy() + ")"))
      << version.output;

  // Signed by a key that is not the one given: refused, said why, copy kept.
  test::TestSigningKey stranger;
  m_release.Publish(test::StandInZipapp("2033.02.02"), stranger);
  CliRun bad = Run(UpdateArgs());
  EXPECT_EQ(bad.status, 1);
  EXPECT_TRUE(
      Has(bad.output,
          "tarnwick-cli: yt-dlp update failed: SHA2-256SUMS is not signed by the release key"))
      << bad.output;
  EXPECT_EQ(test::ReadFileBytes(Copy()), tool);
  // The saved release address was never replaced by the one given for a run.
  CliRun saved = Run({"--update-tool"});
  EXPECT_EQ(saved.status, 1);
  EXPECT_TRUE(Has(saved.output, "Updating yt-dlp from http://127.0.0.1:1/releases"))
      << saved.output;
}

TEST_F(CliToolTest, TwoProgramsUpdatingAtOnceLeaveOneWholeCopy) {
  const std::string tool = test::StandInZipapp("2033.03.03");
  m_release.Publish(tool, m_key);
  CliRun a, b;
  std::thread other([&] { b = Run(UpdateArgs()); });
  a = Run(UpdateArgs());
  other.join();
  EXPECT_EQ(a.status, 0) << a.output;
  EXPECT_EQ(b.status, 0) << b.output;
  EXPECT_EQ(Has(a.output, "installed.") + Has(b.output, "installed."), 1) << a.output << b.output;
  EXPECT_EQ(test::ReadFileBytes(Copy()), tool);
}

TEST_F(CliToolTest, ToolOptionsReachTheToolAndBadOnesAreUsageErrors) {
  m_release.Publish(test::StandInZipapp("2033.04.04"), m_key);
  ASSERT_EQ(Run(UpdateArgs()).status, 0);
  // An address whose page is no watch page: the job falls back to the tool, which notes its argv.
  const std::string url = "http://127.0.0.1:1/watch?v=x";
  const std::string save = m_home / "save";
  // The argv the stand-in noted, without the file the tool names its files in (a new one each run).
  auto notedArgv = [&save] {
    std::string argv = test::ReadFileBytes(save + "/argv.txt");
    const std::string paths = "[--print-to-file][after_move:filepath][";
    const size_t at = argv.find(paths);
    const size_t end = argv.find(']', at + paths.size());
    if (at != std::string::npos && end != std::string::npos) argv.erase(at, end + 1 - at);
    return argv;
  };
  CliRun plain = Run({"--save-to", save, "--no-keep-video", url});
  EXPECT_EQ(plain.status, 0) << plain.output;
  EXPECT_EQ(notedArgv(),
            "[--ignore-config][--no-playlist][-x][--audio-format][mp3][-o][%(title)s.%(ext)s]"
            "[--abort-on-unavailable-fragments][--][" +
                url + "]");

  CliRun options = Run({"--save-to", save, "--video", "--quality", "4", "--tool-follows-mode",
                        "--playlists", "--cookies-from-browser", "chromium", "--cookies", "/c.txt",
                        "--proxy", "socks5://127.0.0.1:9", "--limit-rate=300", "--connections", "6",
                        "--tool-args", "--retries 2 'x y'", url});
  EXPECT_EQ(options.status, 0) << options.output;
  EXPECT_EQ(notedArgv(),
            "[--ignore-config][-f][bv*+ba/b][-S][res:1080][-o][%(title)s.%(ext)s]"
            "[--abort-on-unavailable-fragments]"
            "[--cookies-from-browser][chromium][--cookies][/c.txt][--proxy][socks5://127.0.0.1:9]"
            "[--limit-rate][300K][--concurrent-fragments][6][--retries][2][x y][--][" +
                url + "]");

  // What the tool adds to the file; given twice, the last one counts.
  CliRun extras =
      Run({"--save-to", save, "--no-keep-video", "--embed-metadata", "--embed-thumbnail",
           "--embed-chapters", "--no-embed-thumbnail", "--sub-langs", "en, pt-BR", "--embed-subs",
           "--sponsorblock-remove", "sponsor,selfpromo", url});
  EXPECT_EQ(extras.status, 0) << extras.output;
  EXPECT_EQ(notedArgv(),
            "[--ignore-config][--no-playlist][-x][--audio-format][mp3][-o][%(title)s.%(ext)s]"
            "[--abort-on-unavailable-fragments][--embed-metadata][--embed-chapters][--sub-langs]["
            "en,pt-BR][--embed-subs]"
            "[--sponsorblock-remove][sponsor,selfpromo][--][" +
                url + "]");
  CliRun besideFile = Run({"--save-to", save, "--no-keep-video", "--sub-langs=all", "--embed-subs",
                           "--write-subs", url});
  EXPECT_EQ(besideFile.status, 0) << besideFile.output;
  EXPECT_TRUE(Has(notedArgv(), "[--sub-langs][all][--write-subs][--][")) << notedArgv();

  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"unknown browser", {"--cookies-from-browser", "netscape", url}},
      {"rate not a number", {"--limit-rate", "fast", url}},
      {"no connections", {"--connections", "0", url}},
      {"more connections than one download takes", {"--connections", "17", url}},
      {"arguments that do not split", {"--tool-args", "'open", url}},
      {"subtitle languages that are no codes", {"--sub-langs", "english", url}},
      {"unknown SponsorBlock category", {"--sponsorblock-remove", "sponsor,ads", url}},
      {"release without update", {"--tool-release", "http://127.0.0.1:1/", url}},
      {"update with an address", {"--update-tool", url}},
  };
  for (const auto& [name, args] : cases) {
    SCOPED_TRACE(name);
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.output, "tarnwick-cli: ")) << run.output;
  }
}

}  // namespace
}  // namespace tw
