// tarnwick-cli with a current downloader tool and its JavaScript runtimes: the tool's own word on
// which runtime it takes, and what the program remembers of its tools between runs.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/cli_fixture.h"
#include "support/cli_runner.h"
#include "support/output_checks.h"
#include "support/runtime_tool.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw {
namespace {

using test::CliCall;
using test::CliResult;
using test::CountCalls;
using test::Has;

class CliRuntimeTest : public test::CliFixture {
 protected:
  int ToolCalls(const std::string& prefix) { return CountCalls(Bin() + "/yt-dlp.calls", prefix); }
};

// Only node 20 on the machine and a tool that calls it unsupported: no run hands it over, and
// --version names it only as refused, with what to install. Every answer is asked once: the
// second run and --version ask the tool and the runtime nothing.
TEST_F(CliRuntimeTest, ARefusedRuntimeIsNeverHandedOverAndAnswersAreAskedOnce) {
  test::WriteRuntimeToolStandIn(Bin(),
                                {"2026.08.19", {{"node", "node-20.20.2 (unsupported)"}}, ""});
  test::WriteRuntimeStandIn(Bin(), "node", "v20.20.2");

  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    const CliResult job = Run({"--save-to", m_save.path(), "not-an-address"});
    EXPECT_EQ(job.status, 1) << job.out << job.err;
    const std::string args = test::ReadFileBytes(Bin() + "/job-args");
    EXPECT_FALSE(args.empty());
    EXPECT_FALSE(Has(args, "--js-runtimes")) << args;
  }
  EXPECT_EQ(ToolCalls("--version"), 1);
  EXPECT_EQ(ToolCalls("-v "), 1);
  EXPECT_EQ(CountCalls(Bin() + "/node.calls", "--version"), 1);

  const CliResult version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(Has(version.out, "downloader tool: yt-dlp 2026.08.19 (PATH: " + Bin() + "/yt-dlp)\n"))
      << version.out;
  EXPECT_TRUE(Has(version.out,
                  "JavaScript runtime: none the tool accepts (node 20.20.2 is too old for yt-dlp "
                  "2026.08.19: it needs node 22, deno 2.3 or bun 1.2.11-1.3.14)\n"))
      << version.out;
  EXPECT_FALSE(Has(version.out, "(PATH: " + Bin() + "/node)")) << version.out;
  // And what to install, the readiness check's fix.
  EXPECT_TRUE(Has(version.out, "JavaScript runtime: none the tool accepts (") &&
              Has(version.out, ")\n  fix: tarnwick-cli --install-runtime installs deno "))
      << version.out;
  EXPECT_EQ(ToolCalls("--version"), 1);
  EXPECT_EQ(ToolCalls("-v "), 1);
  EXPECT_EQ(CountCalls(Bin() + "/node.calls", "--version"), 1);

  // A newer node in the same place is a new file: it and the tool's verdict are asked again,
  // once, and the tool then gets it.
  test::WriteRuntimeToolStandIn(Bin(), {"2026.08.19", {{"node", "node-22.11.0"}}, ""});
  test::WriteRuntimeStandIn(Bin(), "node", "v22.11.0");
  const CliResult newer = Run({"-V"});
  EXPECT_TRUE(Has(newer.out, "JavaScript runtime: node v22.11.0 (PATH: " + Bin() + "/node)\n"))
      << newer.out;
  EXPECT_FALSE(Has(newer.out, "fix:")) << newer.out;
  const CliResult job = Run({"--save-to", m_save.path(), "not-an-address"});
  EXPECT_EQ(job.status, 1);
  EXPECT_TRUE(
      Has(test::ReadFileBytes(Bin() + "/job-args"), "[--js-runtimes][node:" + Bin() + "/node]"));
  // The tool's file was written again too, so its version was asked again as well.
  EXPECT_EQ(ToolCalls("--version"), 2);
  EXPECT_EQ(ToolCalls("-v "), 2);
  EXPECT_EQ(CountCalls(Bin() + "/node.calls", "--version"), 2);
}

}  // namespace
}  // namespace tw
