// tarnwick-cli as scripts use it: the real program over the loopback watch site, judged by its
// exit status, its standard output and its standard error apart.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/settings.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "support/cli_fixture.h"
#include "support/cli_runner.h"
#include "support/output_checks.h"
#include "support/temp_dir.h"
#include "support/tool_links.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw {
namespace {

using test::Has;

using namespace std::chrono_literals;
using test::CliCall;
using test::CliResult;
using test::Lines;
using Json = nlohmann::json;

// The status a download refused with 404 ends with.
const std::string kRefusal = "The server answered 404 instead of sending the file.";

size_t Count(const std::string& output, const std::string& text) {
  size_t count = 0;
  for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
    ++count;
  return count;
}

class CliScriptTest : public test::CliFixture {
 protected:
  void PutOnPath(const std::string& tool) { ASSERT_TRUE(test::LinkRealTools(Bin(), {tool})); }

  // The site's address with a tag of its own, so the jobs of one run are told apart.
  std::string Address(int n) const { return m_site.WatchUrl() + "&n=" + std::to_string(n); }

  test::WatchSite m_site;
};

// Each line one object. The reader is strict (RFC 8259, valid UTF-8): a line that only looks
// like JSON fails here.
std::vector<Json> ParseJsonLines(const std::string& out) {
  std::vector<Json> objects;
  for (const std::string& line : Lines(out)) {
    Json value = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    EXPECT_TRUE(value.is_object()) << line;  // a line that fails to parse is "discarded"
    objects.push_back(std::move(value));
  }
  return objects;
}

std::string Text(const Json& object, const char* field) {
  return object.at(field).get<std::string>();
}

TEST_F(CliScriptTest, VersionNamesEachPartAndWhereItWasFound) {
  for (const char* flag : {"--version", "-V"}) {
    SCOPED_TRACE(flag);
    const CliResult bare = Run({flag});
    EXPECT_EQ(bare.status, 0) << bare.err;
    EXPECT_TRUE(Has(bare.out, "tarnwick-cli 9.0.0.1\n")) << bare.out;
    EXPECT_TRUE(Has(bare.out, "downloader tool: none found\n")) << bare.out;
    EXPECT_TRUE(Has(bare.out, "converter: none found\n")) << bare.out;
    EXPECT_TRUE(Has(bare.out,
                    "JavaScript runtime: none found (install deno, node 20 or newer, "
                    "bun or quickjs;"))
        << bare.out;
    EXPECT_EQ(bare.err, "");
  }
  PutOnPath("ffmpeg");
  PutOnPath("yt-dlp");
  const CliResult found = Run({"-V"});
  EXPECT_EQ(found.status, 0);
  EXPECT_TRUE(Has(found.out, "downloader tool: yt-dlp 2")) << found.out;
  EXPECT_TRUE(Has(found.out, "(PATH: " + Bin() + "/yt-dlp)\n")) << found.out;
  EXPECT_TRUE(Has(found.out, "converter: ffmpeg version ")) << found.out;
  EXPECT_TRUE(Has(found.out, "(PATH: " + Bin() + "/ffmpeg)\n")) << found.out;
  if (!FindOnPath("node").empty()) {
    PutOnPath("node");
    const CliResult runtime = Run({"--version"});
    EXPECT_TRUE(Has(runtime.out, "JavaScript runtime: node v")) << runtime.out;
    EXPECT_TRUE(Has(runtime.out, "(PATH: " + Bin() + "/node)\n")) << runtime.out;
  }
}

// A runtime that hangs on --version is given up after a short while and passed over for the next
// one; later runs, each a process of its own, do not ask that file again.
TEST_F(CliScriptTest, ARuntimeThatDoesNotAnswerIsPassedOverAndNotAskedAgain) {
  const std::string asked = m_save / "deno-asked";
  auto program = [](const std::string& path, const std::string& script) {
    test::WriteFileBytes(path, script);
    ::chmod(path.c_str(), 0755);
  };
  program(Bin() + "/deno", "#!/bin/sh\necho asked >> '" + asked + "'\nexec /bin/sleep 600\n");
  program(Bin() + "/node", "#!/bin/sh\necho v22.1.0\n");
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    const CliResult version = Run({"--version"});
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_TRUE(Has(version.out, "JavaScript runtime: node v22.1.0 (PATH: " + Bin() + "/node)\n"))
        << version.out;
    EXPECT_EQ(Lines(test::ReadFileBytes(asked)).size(), 1u);
  }
  // A changed file is asked afresh: an upgrade may have mended it.
  program(Bin() + "/deno", "#!/bin/sh\necho asked >> '" + asked + "'\necho deno 2.1.4\n");
  const CliResult mended = Run({"--version"});
  EXPECT_TRUE(Has(mended.out, "JavaScript runtime: deno 2.1.4 (PATH: " + Bin() + "/deno)\n"))
      << mended.out;
  EXPECT_EQ(Lines(test::ReadFileBytes(asked)).size(), 2u);
}

TEST_F(CliScriptTest, PrintingFlagsTellWhatScriptsNeedToKnow) {
  const CliResult help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* line : {"  0    every job done", "  1    some job failed", "  2    usage error",
                           "  130  stopped by the user (SIGINT, SIGTERM or SIGHUP)"}) {
    EXPECT_TRUE(Has(help.out, line)) << line;
  }

  const CliResult list = Run({"--list-qualities"});
  EXPECT_EQ(list.status, 0);
  EXPECT_TRUE(Has(list.out, "  3  720p     720p HD (1280*720,44KHz - if available)\n")) << list.out;
  EXPECT_TRUE(Has(list.out, "  6  best     Best Available  (default)\n")) << list.out;
  EXPECT_TRUE(Has(list.out, "  1  mp3-128  44KHz MP3 (128kbps - if available)  (default)\n"))
      << list.out;

  // The completion comes from the same table as --help: real bash loads it, and it offers
  // every option --help names.
  const CliResult completion = Run({"--bash-completion"});
  ASSERT_EQ(completion.status, 0);
  test::TempDir dir;
  test::WriteFileBytes(dir / "completion", completion.out);
  EXPECT_EQ(
      RunAndWait({"bash", "-c", "source " + (dir / "completion") + " && complete -p tarnwick-cli"},
                 "/"),
      0);
  for (const std::string& line : Lines(help.out)) {
    const size_t dash = line.find("--");
    if (line.rfind("  ", 0) != 0 || dash == std::string::npos || dash > 8) continue;
    const std::string option = line.substr(dash, line.find_first_of(" =", dash) - dash);
    EXPECT_TRUE(Has(completion.out, option + " ") || Has(completion.out, option + "\"")) << option;
  }
}

TEST_F(CliScriptTest, UsageErrorsSayWhyOnStandardErrorAndExitWithTwo) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"quality of the other mode", {"--music", "--quality", "720p", "http://127.0.0.1:1/"}},
      {"unknown quality name", {"--quality", "4k", "http://127.0.0.1:1/"}},
      {"no jobs at once", {"--max-jobs", "0", "http://127.0.0.1:1/"}},
      {"more jobs at once than slots", {"--max-jobs=31", "http://127.0.0.1:1/"}},
      {"batch file missing", {"-a", "/nonexistent/list"}},
      {"unknown short option", {"-x", "http://127.0.0.1:1/"}},
      {"flag with an attached value", {"-qfoo", "http://127.0.0.1:1/"}},
      {"version with an address", {"--version", "http://127.0.0.1:1/"}},
  };
  for (const auto& [name, args] : cases) {
    SCOPED_TRACE(name);
    const CliResult run = Run(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(Has(run.err, "tarnwick-cli: ")) << run.err;
  }
}

// A good job and a refused one: what went well on standard output, the refusal and its reason
// on standard error, exit 1.
TEST_F(CliScriptTest, ResultsGoToStandardOutputAndFailuresToStandardError) {
  test::WatchSite refusing;
  refusing.SetMediaStatus("404 Not Found");
  refusing.SetTitle("Refused Clip");  // its own name, so the good job's is not leased away
  const std::string good = Address(1);
  const std::string bad = refusing.WatchUrl();
  const CliResult run = Run({"--video", "--save-to", m_save.path(), good, bad});

  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_TRUE(Has(run.out, "[1] Starting " + good + "\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "[2] Starting " + bad + "\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "[1] Saved " + (m_save / "Harbour at Dawn.mp4") + "\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "[1] Done.\n")) << run.out;
  // The failure is said once, by the job's end line with the engine's reason.
  EXPECT_EQ(run.err, "[2] Failed: " + kRefusal + "\n");
  EXPECT_FALSE(Has(run.out, "Failed")) << run.out;
  EXPECT_FALSE(Has(run.err, "[1]")) << run.err;
}

// Every event a job queued before its outcome box is shown before the box, and so before the
// job's end: the status that says why a download was refused comes first, run after run.
TEST_F(CliScriptTest, TheReasonOfAFailureIsShownBeforeTheFailure) {
  m_site.SetMediaStatus("404 Not Found");
  for (int run = 0; run < 5; ++run) {
    SCOPED_TRACE(run);
    const CliResult text = Run({"--video", "--save-to", m_save.path(), Address(1)});
    EXPECT_EQ(text.status, 1);
    EXPECT_TRUE(Has(text.out, "[1] " + kRefusal + "\n")) << text.out;

    const CliResult json = Run({"--json", "--video", "--save-to", m_save.path(), Address(1)});
    EXPECT_EQ(json.status, 1);
    std::vector<std::string> texts;
    for (const Json& object : ParseJsonLines(json.out)) {
      texts.push_back(Text(object, "kind") + ": " +
                      Text(object, object.contains("reason") ? "reason" : "text"));
    }
    const auto reason = std::find(texts.begin(), texts.end(), "status: " + kRefusal);
    const auto failure = std::find(texts.begin(), texts.end(), "end: " + kRefusal);
    ASSERT_NE(reason, texts.end()) << json.out;
    ASSERT_NE(failure, texts.end()) << json.out;
    EXPECT_LT(reason, failure) << json.out;
  }
}

// The downloader tool's own error line, with its hint, is the failed job's reason on standard
// error and in the JSON end.
TEST_F(CliScriptTest, TheToolsErrorLineIsTheReasonOfTheFailure) {
  const std::string error =
      "ERROR: [youtube] abc: Private video. Sign in if you've been granted access to this video";
  test::WriteFileBytes(Bin() + "/yt-dlp", "#!/bin/sh\necho \"" + error + "\" >&2\nexit 1\n");
  ::chmod((Bin() + "/yt-dlp").c_str(), 0755);
  const std::string reason = error.substr(7) +
                             " - the video is private, removed, for members only or blocked in "
                             "this country";

  const CliResult text = Run({"--save-to", m_save.path(), "not-an-address"});
  EXPECT_EQ(text.status, 1);
  EXPECT_TRUE(Has(text.err, "[1] Failed: " + reason + "\n")) << text.err;

  const CliResult json = Run({"--json", "--save-to", m_save.path(), "not-an-address"});
  EXPECT_EQ(json.status, 1);
  const std::vector<Json> objects = ParseJsonLines(json.out);
  ASSERT_FALSE(objects.empty());
  EXPECT_EQ(Text(objects.back(), "kind"), "end");
  EXPECT_EQ(Text(objects.back(), "reason"), reason);
  EXPECT_EQ(Text(objects.back(), "failure"), "tool-not-available");
}

// The files the downloader tool names on its own channel are the job's paths, in the JSON end
// and as "Saved" lines.
TEST_F(CliScriptTest, TheToolsFilesAreTheJobsPaths) {
  test::WriteFileBytes(Bin() + "/yt-dlp",
                       "#!/bin/sh\n"
                       "[ \"$1\" = --version ] && { echo 2023.03.04; exit 0; }\n"
                       "while [ $# -gt 0 ]; do\n"
                       "  if [ \"$1\" = --print-to-file ] && [ \"$2\" = after_move:filepath ]; "
                       "then list=\"$3\"; fi\n"
                       "  shift\n"
                       "done\n"
                       "echo song > 'Tool Song.mp3'\n"
                       "echo 'Tool Song.mp3' >> \"$list\"\n"
                       "echo '[download] 100% of 1.00MiB'\n");
  ::chmod((Bin() + "/yt-dlp").c_str(), 0755);

  const CliResult text = Run({"--save-to", m_save.path(), "not-an-address"});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_TRUE(Has(text.out, "[1] Saved " + (m_save / "Tool Song.mp3") + "\n")) << text.out;

  const CliResult json = Run({"--json", "--save-to", m_save.path(), "not-an-address"});
  EXPECT_EQ(json.status, 0) << json.err;
  const std::vector<Json> objects = ParseJsonLines(json.out);
  ASSERT_FALSE(objects.empty());
  const Json& end = objects.back();
  EXPECT_EQ(Text(end, "kind"), "end");
  ASSERT_EQ(end.at("paths").size(), 1u) << json.out;
  EXPECT_EQ(end.at("paths")[0].get<std::string>(), m_save / "Tool Song.mp3");
}

TEST_F(CliScriptTest, JsonGivesOneObjectPerLineForEveryEventAndEachJobsEnd) {
  test::WatchSite refusing;
  refusing.SetMediaStatus("404 Not Found");
  refusing.SetTitle("Refused Clip");  // its own name, so the good job's is not leased away
  m_site.SetMediaBytes(256 * 1024);
  const std::string good = Address(1);
  const CliResult run =
      Run({"--json", "--video", "--save-to", m_save.path(), good, refusing.WatchUrl()});

  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  const std::vector<Json> objects = ParseJsonLines(run.out);
  ASSERT_FALSE(objects.empty());
  std::map<int, std::vector<const Json*>> byJob;
  for (const Json& object : objects) {
    for (const char* field : {"job", "url", "kind"}) EXPECT_TRUE(object.contains(field)) << field;
    if (Text(object, "kind") != "end") {
      for (const char* field : {"text", "percent", "bytes", "speed"})
        EXPECT_TRUE(object.contains(field)) << field;
    }
    byJob[object.at("job").get<int>()].push_back(&object);
  }
  ASSERT_EQ(byJob.size(), 2u);

  const auto& first = byJob[1];
  EXPECT_EQ(Text(*first.front(), "kind"), "start");
  EXPECT_EQ(Text(*first.front(), "url"), good);
  double lastBytes = -1, lastPercent = -1;
  for (const Json* object : first) {
    if (Text(*object, "kind") != "progress") continue;
    const double bytes = object->at("bytes").get<double>();
    const double percent = object->at("percent").get<double>();
    EXPECT_GE(bytes, lastBytes);
    EXPECT_GT(percent, lastPercent);  // one line per whole percent at most
    // Measured from the first block on, however short the transfer.
    EXPECT_GT(object->at("speed").get<double>(), 0.0);
    lastBytes = bytes;
    lastPercent = percent;
  }
  EXPECT_EQ(lastBytes, 256 * 1024);
  EXPECT_EQ(lastPercent, 100);
  const Json& doneEnd = *first.back();
  EXPECT_EQ(Text(doneEnd, "kind"), "end");
  EXPECT_EQ(Text(doneEnd, "outcome"), "done");
  EXPECT_EQ(doneEnd.at("paths"), Json::array({m_save / "Harbour at Dawn.mp4"}));
  EXPECT_EQ(Text(doneEnd, "reason"), "");
  EXPECT_EQ(Text(doneEnd, "failure"), "");
  EXPECT_EQ(Text(doneEnd, "folder"), m_save.path());

  const Json& failedEnd = *byJob[2].back();
  EXPECT_EQ(Text(failedEnd, "outcome"), "failed");
  EXPECT_EQ(failedEnd.at("paths"), Json::array());
  EXPECT_EQ(Text(failedEnd, "reason"), kRefusal);
  EXPECT_EQ(Text(failedEnd, "failure"), "http-status");
}

// A run of many short jobs through few slots, where each worker goes on to the next job without
// waiting for the output of the last: every job still tells every step a lone job tells, in the
// same order, from its start to its end, and its first line is its start.
TEST_F(CliScriptTest, EveryJobOfARunOfShortOnesTellsTheStepsOfALoneJob) {
  m_site.SetMediaBytes(16 * 1024);
  // What a reader keeps of a job's lines: each step and its text, the counted figures left out,
  // and the file's name (numbered where the jobs share a title) and the address cut out.
  const auto steps = [](const std::vector<const Json*>& lines) {
    std::vector<std::string> kept;
    for (const Json* line : lines) {
      const std::string kind = Text(*line, "kind");
      if (kind == "progress") continue;
      std::string text = kind == "end" ? Text(*line, "outcome") : Text(*line, "text");
      // The page read's running count: as many lines as the page came in pieces.
      if (text.rfind("Analyse the video page..  Read ", 0) == 0) continue;
      if (text.rfind("Saving as ", 0) == 0 || kind == "saved") text = "(name)";
      if (kind == "start") text = "(address)";
      kept.push_back(kind + ": " + text);
    }
    return kept;
  };
  const auto byJob = [](const std::vector<Json>& objects) {
    std::map<int, std::vector<const Json*>> jobs;
    for (const Json& object : objects) jobs[object.at("job").get<int>()].push_back(&object);
    return jobs;
  };

  test::TempDir lone;
  const CliResult one = Run({"--json", "--video", "--save-to", lone.path(), Address(0)});
  ASSERT_EQ(one.status, 0) << one.out << one.err;
  const std::vector<Json> oneLines = ParseJsonLines(one.out);
  const std::vector<std::string> expected = steps(byJob(oneLines)[1]);
  ASSERT_GE(expected.size(), 4u);

  constexpr int kJobs = 24;
  std::vector<std::string> args = {"--json", "--video",   "--max-jobs",
                                   "3",      "--save-to", m_save.path()};
  for (int i = 1; i <= kJobs; ++i) args.push_back(Address(i));
  const CliResult run = Run(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<Json> runLines = ParseJsonLines(run.out);
  const auto jobs = byJob(runLines);
  ASSERT_EQ(jobs.size(), static_cast<size_t>(kJobs));
  for (const auto& [job, lines] : jobs) {
    SCOPED_TRACE("job " + std::to_string(job));
    EXPECT_EQ(Text(*lines.front(), "url"), Address(job));
    EXPECT_EQ(steps(lines), expected) << testing::PrintToString(expected);
  }
  EXPECT_LE(m_site.MostMediaAtOnce(), 3);
}

TEST_F(CliScriptTest, QuietPrintsOnlyFailuresAndVerbosePrintsEveryStep) {
  m_site.SetMediaBytes(200 * 1024);
  const CliResult quiet = Run({"-q", "--video", "--save-to", m_save.path(), Address(1)});
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.out, "");
  EXPECT_EQ(quiet.err, "");

  test::WatchSite refusing;
  refusing.SetMediaStatus("404 Not Found");
  refusing.SetTitle("Refused Clip");  // its own name, so the good job's is not leased away
  const CliResult quietFailure =
      Run({"--quiet", "--video", "--save-to", m_save.path(), refusing.WatchUrl()});
  EXPECT_EQ(quietFailure.status, 1);
  EXPECT_EQ(quietFailure.out, "");
  EXPECT_EQ(quietFailure.err, "[1] Failed: " + kRefusal + " (" + refusing.WatchUrl() + ")\n");

  const CliResult normal = Run({"--video", "--save-to", m_save.path(), Address(2)});
  const CliResult verbose = Run({"-v", "--video", "--save-to", m_save.path(), Address(3)});
  EXPECT_EQ(verbose.status, 0);
  // 50 blocks of 4 KiB: a line per 10 percent, or per percent when verbose.
  const size_t normalLines = Count(normal.out, "[1] Downloading..");
  const size_t verboseLines = Count(verbose.out, "[1] Downloading..");
  EXPECT_GE(normalLines, 2u) << normal.out;
  EXPECT_LE(normalLines, 11u) << normal.out;
  EXPECT_GT(verboseLines, normalLines) << verbose.out;
  EXPECT_LE(verboseLines, 101u) << verbose.out;
  // The folder is never opened for a script; saying so on every job is for -v only.
  EXPECT_FALSE(Has(normal.out, "Open the directory?")) << normal.out;
  EXPECT_TRUE(Has(verbose.out, "[1] Job completed successfully. Open the directory? -> no\n"))
      << verbose.out;
  // A script sees every status of the job, in order (the page read's first one included).
  const size_t analyse = verbose.out.find("[1] Analyse the video page, please wait..\n");
  const size_t start =
      verbose.out.find("[1] Analysis completed successfully. Now start downloading..\n");
  EXPECT_NE(analyse, std::string::npos) << verbose.out;
  EXPECT_NE(start, std::string::npos) << verbose.out;
  EXPECT_LT(analyse, start) << verbose.out;
}

// Output to a pipe, a file or TERM=dumb is whole lines only; a real terminal gets the live
// lines.
TEST_F(CliScriptTest, PlainOutputHasNoCursorMovesAndNoLinePerBlock) {
  m_site.SetMediaBytes(1 << 20);  // 256 blocks
  struct Case {
    const char* name;
    bool terminal;
    const char* term;
    bool live;
  };
  const Case cases[] = {
      {"pipe", false, "xterm", false},
      {"terminal with TERM=dumb", true, "dumb", false},
      {"terminal", true, "xterm", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CliCall call;
    call.outputOnTerminal = c.terminal;
    call.env.emplace("TERM", c.term);
    const CliResult run = Run({"--video", "--save-to", m_save.path(), "--no", Address(1)}, call);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(Has(run.out, "\x1b["), c.live) << run.out;
    if (c.live) continue;
    EXPECT_FALSE(Has(run.out, "\r")) << run.out;
    const size_t progress = Count(run.out, "[1] Downloading..");
    EXPECT_GE(progress, 2u) << run.out;
    EXPECT_LE(progress, 11u) << run.out;
    EXPECT_TRUE(Has(run.out, "100%\n")) << run.out;
  }
}

// The live line of a download names what is coming and how it goes: title, percent, size,
// speed and time left. On a narrow terminal the title gives way, never the figures.
TEST_F(CliScriptTest, LiveLineShowsTitleAndFiguresShorteningTheTitleFirst) {
  m_site.SetTitle("A rather long title of a clip that will never fit on one narrow line");
  m_site.SetMediaBytes(1 << 20);
  m_site.SetPace(512 * 1024, 1500ms);  // half of it, then a pause the live line is drawn in
  CliCall call;
  call.outputOnTerminal = true;
  call.terminalColumns = 70;
  call.env.emplace("TERM", "xterm");
  const CliResult run = Run({"--video", "--save-to", m_save.path(), "--no", Address(1)}, call);
  EXPECT_EQ(run.status, 0) << run.out << run.err;

  // Each drawn line follows an "erase line" and ends with its line break.
  std::vector<std::string> drawn;
  const std::string erase = "\x1b[2K";
  for (size_t at = run.out.find(erase); at != std::string::npos; at = run.out.find(erase, at)) {
    at += erase.size();
    drawn.push_back(run.out.substr(at, run.out.find('\n', at) - at));
  }
  std::vector<std::string> figures;
  for (const std::string& line : drawn) {
    size_t columns = 0;
    for (char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_LT(columns, 70u) << line;
    if (Has(line, "ETA ")) figures.push_back(line);
  }
  ASSERT_FALSE(figures.empty()) << run.out;
  for (const std::string& line : figures) {
    SCOPED_TRACE(line);
    EXPECT_EQ(line.rfind("[1] A rather long", 0), 0u);
    EXPECT_TRUE(Has(line, "\u2026"));  // the title, shortened
    EXPECT_TRUE(Has(line, "% "));
    EXPECT_TRUE(Has(line, " of 1.0 MB  "));
    EXPECT_TRUE(Has(line, "B/s  ETA "));
  }
}

// 35 addresses from standard input (with a comment and blank lines): every one done, never more
// running than --max-jobs, each started in order with its address.
TEST_F(CliScriptTest, AddressesFromStandardInputAreQueuedBeyondTheSlots) {
  m_site.SetMediaBytes(64 * 1024);
  m_site.SetPace(16 * 1024, 20ms);
  struct Case {
    const char* name;
    std::vector<std::string> limit;
    int most;
  };
  const Case cases[] = {{"--max-jobs 4", {"--max-jobs", "4"}, 4}, {"default", {}, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WatchSite site;
    site.SetMediaBytes(64 * 1024);
    site.SetPace(16 * 1024, 20ms);
    test::TempDir save;
    CliCall call;
    call.input = "# today's list\n\n";
    std::vector<std::string> addresses;
    for (int i = 1; i <= 35; ++i) {
      addresses.push_back(site.WatchUrl() + "&n=" + std::to_string(i));
      call.input += (i % 7 == 0 ? "  " : "") + addresses.back() + (i % 5 == 0 ? "\r\n" : "\n");
    }
    std::vector<std::string> args = {"-a", "-", "--video", "--save-to", save.path()};
    args.insert(args.end(), c.limit.begin(), c.limit.end());
    const CliResult run = Run(args, call);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count(run.out, "] Done.\n"), 35u);
    EXPECT_LE(site.MostMediaAtOnce(), c.most) << run.out;
    EXPECT_GE(site.MostMediaAtOnce(), 2);
    size_t at = 0;
    for (int i = 1; i <= 35; ++i) {
      const std::string start = "[" + std::to_string(i) + "] Starting " + addresses[i - 1] + "\n";
      const size_t found = run.out.find(start);
      ASSERT_NE(found, std::string::npos) << start;
      EXPECT_GE(found, at) << start;
      at = found;
    }
    EXPECT_TRUE(FileExists(save / "Harbour at Dawn.mp4"));
  }
}

TEST_F(CliScriptTest, HostileTitleReachesNoTerminalRaw) {
  // CSI as a C1 byte pair, OSC (C1), a right-to-left override, ESC, BEL and a first-isolate, in
  // the title and in the address as typed (its fragment: never sent, always shown).
  const std::string hostile =
      "Clip\xC2\x9B"
      "31m\xC2\x9D"
      "0;pwned\x07 \xE2\x80\xAE"
      "4pm.exe\x1b[2J\xE2\x81\xA8"
      "end";
  m_site.SetTitle(hostile);
  for (bool json : {false, true}) {
    SCOPED_TRACE(json ? "json" : "text");
    test::TempDir save;
    std::vector<std::string> args = {"--video", "--save-to", save.path(),
                                     Address(1) + "#" + hostile};
    if (json) args.insert(args.begin(), "--json");
    const CliResult run = Run(args);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::string all = run.out + run.err;
    for (const char* raw :
         {"\xC2\x9B", "\xC2\x9D", "\xE2\x80\xAE", "\xE2\x81\xA8", "\x1b", "\x07"}) {
      EXPECT_FALSE(Has(all, raw)) << "raw bytes " << testing::PrintToString(std::string(raw));
    }
    if (json) {
      EXPECT_TRUE(
          Has(run.out, "Clip\\u009B31m\\u009D0;pwned\\u0007 \\u202E4pm.exe\\u001B[2J\\u2068end"))
          << run.out;
      ParseJsonLines(run.out);  // every line valid JSON, escapes and all
    } else {
      EXPECT_TRUE(Has(run.out, "Clip?31m?0;pwned? ?4pm.exe?[2J?end")) << run.out;
    }
    // The file's name has every one of them replaced already, so that is what is shown for it.
    EXPECT_TRUE(Has(run.out, "Saving as Clip_31m_0;pwned_ _4pm.exe_[2J_end.mp4")) << run.out;
    EXPECT_TRUE(FileExists(save / "Clip_31m_0;pwned_ _4pm.exe_[2J_end.mp4"));
  }
}

TEST_F(CliScriptTest, NoSettingsIgnoresTheSavedChoices) {
  test::TempDir savedFolder, here;
  AppSettings saved;
  saved.m_nType.store(0);  // music, which would need the converter
  saved.SetSavedDir(savedFolder.path());
  saved.m_nDelVideoCheck.store(1);
  SaveSettings(saved);

  CliCall call;
  call.workingDir = here.path();
  const CliResult run = Run({"--no-settings", Address(1)}, call);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(Has(run.out, "[1] Saved " + (here / "Harbour at Dawn.mp4") + "\n")) << run.out;
  EXPECT_FALSE(FileExists(savedFolder / "Harbour at Dawn.mp4"));

  // A quality by name chooses its own mode over the saved one.
  const CliResult named = Run({"--quality", "360p", "--save-to", "out", Address(2)}, call);
  EXPECT_EQ(named.status, 0) << named.out << named.err;
  EXPECT_TRUE(Has(named.out, "[1] Saved " + here.path() + "/out/Harbour at Dawn.mp4\n"))
      << named.out;
}

}  // namespace
}  // namespace tw
