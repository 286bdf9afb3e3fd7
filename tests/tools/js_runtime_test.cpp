// Which JavaScript runtime the downloader tool gets: the one the tool itself accepts, asked of a
// stand-in that answers as a current yt-dlp does, and what is needed when it accepts none.

#include "tools/choice/js_runtime.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "support/output_checks.h"
#include "support/runtime_tool.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "tools/choice/answers.h"
#include "tools/choice/source.h"

namespace tw {
namespace {

using test::Has;

TEST(ToolRuntimeVerdict, ReadsTheVerboseHeader) {
  struct Row {
    const char* name;
    const char* output;
    // True also for a header that says "none", so a verdict with told set and no runtimes means
    // the tool found none, while false means the output had no runtime line at all.
    bool told;
    // Keyed by the runtime's name without its version, and quickjs-ng is filed under quickjs. A
    // runtime marked "(unsupported)" or "(unknown)" is present with false, which differs from one
    // that is not mentioned.
    std::map<std::string, bool> accepted;
    std::map<std::string, std::string> versions;
    // Lower limits, taken from ">=" with or without spaces around it and with a leading v dropped:
    // "node>=v22.0.0" gives 22.0.0. Stays empty when the tool prints no limits.
    std::map<std::string, std::string> minimum;
    // Upper limits, taken from "<=". The full stop that ends the warning is not part of the
    // version, so "bun <= 1.3.14." gives 1.3.14.
    std::map<std::string, std::string> maximum;
  };
  const Row rows[] = {
      {"node refused, deno taken",
       "[debug] Optional libraries: none\n"
       "[debug] JS runtimes: node-20.20.2 (unsupported), deno-2.4.1\n"
       "[debug] Proxy map: {}\n",
       true,
       {{"node", false}, {"deno", true}},
       {{"node", "20.20.2"}, {"deno", "2.4.1"}},
       {},
       {}},
      {"none", "[debug] JS runtimes: none\n", true, {}, {}, {}, {}},
      {"none enabled", "[debug] JS runtimes: none (disabled)\n", true, {}, {}, {}, {}},
      {"quickjs-ng, and a runtime the tool could not look at",
       "[debug] JS runtimes: bun (unknown), quickjs-ng-0.10.1\n",
       true,
       {{"bun", false}, {"quickjs", true}},
       {{"quickjs", "0.10.1"}},
       {},
       {}},
      {"a warning that uses the words is not the header's line",
       "WARNING: Ignoring unsupported JS runtimes: rhino\n[debug] JS runtimes: deno-2.4.1\n",
       true,
       {{"deno", true}},
       {{"deno", "2.4.1"}},
       {},
       {}},
      {"a line cut by a carriage return and the limits the tool names",
       "[debug] JS runtimes: bun-1.3.15 (unsupported)\r\n"
       "WARNING: supported runtimes: deno >= 2.3.0, node>=v22.0.0, bun >= 1.2.11, bun <= 1.3.14.\n",
       true,
       {{"bun", false}},
       {{"bun", "1.3.15"}},
       {{"deno", "2.3.0"}, {"node", "22.0.0"}, {"bun", "1.2.11"}},
       {{"bun", "1.3.14"}}},
      {"Debian's tool says nothing",
       "[debug] yt-dlp version 2023.03.04 [392389b7d]\n",
       false,
       {},
       {},
       {},
       {}},
      {"nothing at all", "", false, {}, {}, {}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ToolRuntimeVerdict verdict = ReadToolRuntimeVerdict(r.output);
    EXPECT_EQ(verdict.told, r.told);
    EXPECT_EQ(verdict.accepted, r.accepted);
    EXPECT_EQ(verdict.versions, r.versions);
    EXPECT_EQ(verdict.minimum, r.minimum);
    EXPECT_EQ(verdict.maximum, r.maximum);
  }
}

class JsRuntimeChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text is copied into m_oldPath because a later setenv may invalidate the pointer getenv
    // returns. An unset PATH is stored as empty.
    const char* path = getenv("PATH");
    m_oldPath = path != nullptr ? path : "";
  }
  // Runs after a failed ASSERT too, so a test that stopped while PATH was narrowed does not pass
  // the narrow one on to the next test.
  void TearDown() override { setenv("PATH", m_oldPath.c_str(), 1); }

  static ToolChoice OnPath(const std::string& path) {
    return ToolChoice{ToolSource::kPath, path, {path}};
  }

  test::ScopedUserDirs m_user;
  std::string m_oldPath;
};

// Each row has a folder of its own: the answers are remembered per program file.
TEST_F(JsRuntimeChoiceTest, TheToolsOwnVerdictDecides) {
  struct Row {
    const char* name;
    test::RuntimeToolStandIn tool;
    std::map<std::string, std::string> onPath;  // runtime stand-ins: name -> --version line
    bool denoInToolsFolder;
    // BIN and TOOLS are placeholders, since the row's temporary folder does not exist yet when the
    // table is built.
    std::string runtime;  // the runtime handed over, "NAME:WHERE/NAME"; empty: none
    std::string needed;
    // Zero also changes what is expected of the argument: a tool that is not asked gets none, even
    // though a runtime is chosen.
    int verboseAsks;  // how often the tool's header is asked for
  };
  // The limits expected when the tool refuses a runtime but prints none of its own. The row with a
  // WARNING line shows the printed limits taking their place: node 24 and deno 2.5, with bun no
  // longer mentioned.
  const std::string kNeeds = "it needs node 22, deno 2.3 or bun 1.2.11-1.3.14";
  const Row rows[] = {
      {"only node 20: refused, and what is needed instead",
       {"2026.08.19", {{"node", "node-20.20.2 (unsupported)"}}, ""},
       {{"node", "v20.20.2"}},
       false,
       "",
       "node 20.20.2 is too old for yt-dlp 2026.08.19: " + kNeeds,
       1},
      {"node refused, deno in the tools folder taken",
       {"2026.08.19", {{"node", "node-20.20.2 (unsupported)"}, {"deno", "deno-2.4.1"}}, ""},
       {{"node", "v20.20.2"}},
       true,
       "deno:TOOLS/deno",
       "",
       1},
      {"node 22 accepted",
       {"2026.08.19", {{"node", "node-22.11.0"}}, ""},
       {{"node", "v22.11.0"}},
       false,
       "node:BIN/node",
       "",
       1},
      {"a bun too new for the tool",
       {"2026.08.19", {{"bun", "bun-1.4.2 (unsupported)"}}, ""},
       {{"bun", "1.4.2"}},
       false,
       "",
       "bun 1.4.2 is not accepted by yt-dlp 2026.08.19: " + kNeeds,
       1},
      {"the tool's own limits win over what is known of its releases",
       {"2026.08.19",
        {{"node", "node-22.3.0 (unsupported)"}},
        "WARNING: supported JS runtimes: node >= 24.0.0, deno >= 2.5.0\n"},
       {{"node", "v22.3.0"}},
       false,
       "",
       "node 22.3.0 is too old for yt-dlp 2026.08.19: it needs node 24 or deno 2.5",
       1},
      {"a runtime offered but not named is not handed over",
       {"2025.12.08", {}, ""},
       {{"node", "v20.20.2"}},
       false,
       "",  // "JS runtimes: none" is a verdict too
       "yt-dlp 2025.12.08 needs node 20",
       1},
      {"an older tool is not asked, and never gets the option",
       {"2025.10.22", {}, ""},
       {{"node", "v20.20.2"}},
       false,
       "node:BIN/node",
       "",
       0},
  };
  // This folder is shared by the rows, unlike bin, so whatever one row puts there has to be
  // removed before the next.
  const std::string tools = UserToolFolder();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::TempDir bin;
    test::WriteRuntimeToolStandIn(bin.path(), r.tool);
    for (const auto& [name, version] : r.onPath)
      test::WriteRuntimeStandIn(bin.path(), name, version);
    ::unlink((tools + "/deno").c_str());
    if (r.denoInToolsFolder) {
      ASSERT_EQ(RunAndWait({"mkdir", "-p", tools}, "/"), 0);
      test::WriteRuntimeStandIn(tools, "deno", "deno 2.4.1");
    }
    setenv("PATH", bin.path().c_str(), 1);
    const ToolChoice tool = OnPath(bin / "yt-dlp");
    const JsRuntimeChoice choice = ChooseJsRuntime(tool);
    // Needs the same verdict as the choice above. Together with the description below it gives the
    // tool three occasions to be asked, and the call count at the end of the loop allows one at
    // most.
    const std::string argument = JsRuntimeArgumentFor(tool);
    const std::string described = DescribeJsRuntime();
    setenv("PATH", m_oldPath.c_str(), 1);

    std::string want = r.runtime;
    ReplaceAll(want, "BIN", bin.path());
    ReplaceAll(want, "TOOLS", tools);
    // In the 2025.10.22 row the choice is still node, so want is filled in, but the argument has
    // to be empty.
    EXPECT_EQ(argument, r.verboseAsks > 0 ? want : std::string());
    // No runtime becomes an empty string here instead of ":", so that it compares equal to a row
    // that expects none.
    EXPECT_EQ(choice.runtime.name.empty() ? std::string()
                                          : choice.runtime.name + ":" + choice.runtime.path,
              want);
    EXPECT_EQ(choice.needed, r.needed);
    if (want.empty()) {
      // A refused runtime is never named as the one in use.
      EXPECT_FALSE(Has(described, "(PATH: ")) << described;
      if (!r.needed.empty()) {
        EXPECT_TRUE(Has(described, r.needed)) << described;
      }
    } else {
      // The closing bracket pins the end of the path, so a longer file name that merely starts the
      // same way does not match.
      EXPECT_TRUE(Has(described, choice.runtime.path + ")")) << described;
    }
    // Asked once, however often the choice is made.
    EXPECT_EQ(test::CountCalls(bin / "yt-dlp.calls", "-v "), r.verboseAsks);
  }
  ::unlink((tools + "/deno").c_str());
}

// The old rule for a tool that prints no runtime line at all (Debian's, or a release without it):
// node 20 or newer, else the next one found.
TEST_F(JsRuntimeChoiceTest, AToolWithoutARuntimeLineKeepsTheOldRule) {
  struct Row {
    const char* name;
    const char* node;
    bool bun;
    // Empty means that no runtime is chosen.
    const char* want;
  };
  const Row rows[] = {
      {"node 20 is taken", "v20.20.2", false, "node"},
      {"node 18 is not", "v18.19.0", false, ""},
      {"node 18 passed over for bun", "v18.19.0", true, "bun"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::TempDir bin;
    // Answers --version with a release, and anything else with a header that has no "JS runtimes"
    // line. The table above refuses node 20 for this same release because its tool prints "none",
    // so the missing line is what brings in the old rule, not the version.
    test::WriteFileBytes(bin / "yt-dlp",
                         "#!/bin/sh\n[ \"$1\" = --version ] && { echo 2025.12.08; exit 0; }\n"
                         "echo '[debug] yt-dlp version 2025.12.08' >&2; exit 2\n");
    ::chmod((bin / "yt-dlp").c_str(), 0755);
    test::WriteRuntimeStandIn(bin.path(), "node", r.node);
    if (r.bun) test::WriteRuntimeStandIn(bin.path(), "bun", "1.2.20");
    setenv("PATH", bin.path().c_str(), 1);
    const JsRuntimeChoice choice = ChooseJsRuntime(OnPath(bin / "yt-dlp"));
    setenv("PATH", m_oldPath.c_str(), 1);
    EXPECT_EQ(choice.runtime.name, r.want);
    // Stays empty even for node 18 alone, where nothing is chosen: without a verdict there is no
    // refusal to explain.
    EXPECT_EQ(choice.needed, "");
  }
}

// The real node on this machine, as a current tool judges it.
TEST_F(JsRuntimeChoiceTest, TheMachinesNodeAsACurrentToolJudgesIt) {
  // Looked up before PATH is narrowed, or the machine's own node would not be found.
  const std::string node = FindOnPath("node");
  if (node.empty()) GTEST_SKIP() << "no node on this machine";
  test::TempDir bin;
  // The link puts the real node, and nothing else from its folder, on the narrowed PATH. The
  // choice is later expected to report the link's path, not its target.
  ASSERT_EQ(::symlink(node.c_str(), (bin / "node").c_str()), 0);
  int status = -1;
  const std::string version = Trim(ToolOutput({node, "--version"}, status));
  ASSERT_EQ(status, 0);
  ASSERT_FALSE(version.empty());
  // "v22.11.0" becomes "22.11.0", and atoi below stops at the first dot and gives 22. Reading
  // version[0] relies on the check for an empty version above.
  const std::string bare = version.substr(version[0] == 'v' ? 1 : 0);
  const bool current = std::atoi(bare.c_str()) >= 22;
  test::WriteRuntimeToolStandIn(
      bin.path(),
      {"2026.08.19", {{"node", "node-" + bare + (current ? "" : " (unsupported)")}}, ""});
  setenv("PATH", bin.path().c_str(), 1);
  const JsRuntimeChoice choice = ChooseJsRuntime(OnPath(bin / "yt-dlp"));
  setenv("PATH", m_oldPath.c_str(), 1);
  if (current) {
    EXPECT_EQ(choice.runtime.path, bin / "node");
  } else {
    EXPECT_EQ(choice.runtime.name, "");
    EXPECT_EQ(choice.needed, "node " + bare +
                                 " is too old for yt-dlp 2026.08.19: it needs node "
                                 "22, deno 2.3 or bun 1.2.11-1.3.14");
  }
}

// The cache: an answer holds while the file is the same and is asked again once it changes;
// a failed ask is not kept on disk.
TEST_F(JsRuntimeChoiceTest, AnswersAreKeptPerProgramFile) {
  test::TempDir dir;
  const std::string program = dir / "program";
  test::WriteFileBytes(program, "one");
  int asks = 0;
  // The running number shows which call produced an answer. The tab and the line break are there
  // to test how the cache file stores them.
  const auto ask = [&] {
    ++asks;
    return std::string("answer ") + std::to_string(asks) + "\twith a tab\nand a line";
  };
  EXPECT_EQ(RememberedAnswer("q", {program}, ask), "answer 1\twith a tab\nand a line");
  EXPECT_EQ(RememberedAnswer("q", {program}, ask), "answer 1\twith a tab\nand a line");
  // The question is part of the key, so the same unchanged program is asked again for a different
  // one.
  EXPECT_EQ(RememberedAnswer("another question", {program}, ask),
            "answer 2\twith a tab\nand a line");
  // On disk both characters are written as a backslash and a letter, while the calls above get the
  // real ones back.
  EXPECT_TRUE(Has(test::ReadFileBytes(AnswerCacheFile()), "answer 1\\twith a tab\\nand a line"));
  test::WriteFileBytes(program, "two");  // same size, new change time
  EXPECT_EQ(RememberedAnswer("q", {program}, ask), "answer 3\twith a tab\nand a line");
  EXPECT_EQ(asks, 3);
  const std::string missing = dir / "missing";
  // A file that does not exist has no state to compare later, so its answer is returned but not
  // remembered: the second call gets "y", not "x".
  EXPECT_EQ(RememberedAnswer("q", {missing}, [] { return std::string("x"); }), "x");
  EXPECT_EQ(RememberedAnswer("q", {missing}, [] { return std::string("y"); }), "y");
  const std::string silent = dir / "silent";
  test::WriteFileBytes(silent, "");
  // An empty answer counts as a failed ask. It is handed back, but the program's path must not
  // turn up in the cache file.
  EXPECT_EQ(RememberedAnswer("q", {silent}, [] { return std::string(); }), "");
  EXPECT_FALSE(Has(test::ReadFileBytes(AnswerCacheFile()), silent));
}

}  // namespace
}  // namespace tw
