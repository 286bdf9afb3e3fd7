// tarnwick-cli --install-runtime against a loopback release of the real deno: installed only
// once its program has the SHA-256 the program ships, then run and handed to the tool; a release
// with one byte changed is refused and leaves nothing behind.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/process.h"
#include "support/cli_fixture.h"
#include "support/cli_runner.h"
#include "support/deno_release.h"
#include "support/output_checks.h"
#include "support/runtime_tool.h"
#include "support/tool_links.h"
#include "tools/choice/versions.h"
#include "tools/self_update/runtime_install.h"

namespace tw {
namespace {

using test::CliResult;
using test::Has;

class CliRuntimeInstallTest : public test::CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    m_deno = test::NpmDeno();
    if (m_deno.empty()) GTEST_SKIP() << "no npm deno (scripts/setup installs it)";
    // A current tool that refuses the machine's node 20 and takes the deno it is offered, and
    // the archiver the install unpacks with.
    test::WriteRuntimeToolStandIn(Bin(), {"2026.08.19",
                                          {{"node", "node-20.20.2 (unsupported)"},
                                           {"deno", std::string("deno-") + OfferedDeno().version}},
                                          ""});
    test::WriteRuntimeStandIn(Bin(), "node", "v20.20.2");
    ASSERT_TRUE(test::LinkRealTools(Bin(), {"7zz"}));
  }

  std::string ToolsFolder() const { return m_user.dir() / "data/tarnwick/tools"; }

  // Whatever the tools folder holds but its lock files.
  std::vector<std::string> ToolsFolderFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ToolsFolder(), ec)) {
      const std::string name = entry.path().filename().string();
      if (name != ".runtime.lock") names.push_back(name);
    }
    return names;
  }

  nlohmann::json RuntimeCheck() {
    const CliResult doctor = Run({"--doctor", "--json"});
    std::istringstream lines(doctor.out);
    for (std::string line; std::getline(lines, line);) {
      nlohmann::json object = nlohmann::json::parse(line);
      if (object.at("check") == "js-runtime") return object;
    }
    ADD_FAILURE() << "no js-runtime check in " << doctor.out;
    return {};
  }

  std::string m_deno;
};

// No runtime the tool accepts: the readiness check names the install as its fix. The install
// fetches, checks and places deno; it runs, the tool is offered it and takes it, and a second
// install finds it current without fetching again.
TEST_F(CliRuntimeInstallTest, InstallsAVerifiedDenoThatTheToolThenUses) {
  const std::string version = OfferedDeno().version;
  test::DenoRelease release(m_deno, version, test::DenoRelease::Tamper::kNone);

  const nlohmann::json before = RuntimeCheck();
  EXPECT_EQ(before.value("status", ""), "fail") << before.dump();
  EXPECT_TRUE(Has(before.value("fix", ""), "tarnwick-cli --install-runtime")) << before.dump();

  const CliResult install = Run({"--install-runtime", "--runtime-release", release.Base()});
  ASSERT_EQ(install.status, 0) << install.out << install.err;
  const std::string deno = ToolsFolder() + "/deno";
  EXPECT_TRUE(Has(install.out, "deno " + version + " installed in " + ToolsFolder()))
      << install.out;
  EXPECT_TRUE(Has(install.out, "JavaScript runtime: deno " + version)) << install.out;
  EXPECT_TRUE(Has(install.out, "(tools folder: " + deno + ")")) << install.out;
  EXPECT_EQ(release.Requests(), 1);
  EXPECT_EQ(ToolsFolderFiles(), std::vector<std::string>{"deno"});

  // The installed program is the real one, and runs.
  bool answered = false;
  const std::string line = ProgramVersionLine({deno}, std::chrono::seconds(60), answered);
  EXPECT_EQ(line.rfind("deno " + version + " ", 0), 0u) << line;

  const nlohmann::json after = RuntimeCheck();
  EXPECT_EQ(after.value("status", ""), "ok") << after.dump();
  const CliResult told = Run({"--version"});
  EXPECT_TRUE(Has(told.out, "JavaScript runtime: deno " + version)) << told.out;
  EXPECT_FALSE(Has(told.out, "fix:")) << told.out;
  EXPECT_TRUE(Has(after.value("detail", ""), "(tools folder: " + deno + ")")) << after.dump();

  const CliResult job = Run({"--save-to", m_save.path(), "not-an-address"});
  EXPECT_EQ(job.status, 1);
  const std::string args = test::ReadFileBytes(Bin() + "/job-args");
  EXPECT_TRUE(Has(args, "[--js-runtimes][deno:" + deno + "]")) << args;

  const CliResult again = Run({"--install-runtime", "--runtime-release", release.Base()});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(Has(again.out, "deno " + version + " is current.")) << again.out;
  EXPECT_EQ(release.Requests(), 1);
}

// One byte changed, in the program before it was zipped (the archive itself is sound) or in the
// archive: nothing is installed, nothing fetched is left, and the reason is told.
TEST_F(CliRuntimeInstallTest, ATamperedReleaseIsRefusedAndDeleted) {
  struct Case {
    const char* name;
    test::DenoRelease::Tamper tamper;
    std::vector<std::string> reasons;  // one of them
  };
  const std::vector<Case> cases = {
      {"program byte", test::DenoRelease::Tamper::kProgramByte, {"SHA-256"}},
      {"archive byte", test::DenoRelease::Tamper::kArchiveByte, {"SHA-256", "cannot be unpacked"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::DenoRelease release(m_deno, OfferedDeno().version, c.tamper);
    const CliResult install = Run({"--install-runtime", "--runtime-release", release.Base()});
    EXPECT_EQ(install.status, 1) << install.out;
    EXPECT_EQ(release.Requests(), 1);
    EXPECT_TRUE(Has(install.err, "deno install failed: ")) << install.err;
    bool told = false;
    for (const std::string& reason : c.reasons) told = told || Has(install.err, reason);
    EXPECT_TRUE(told) << install.err;
    EXPECT_TRUE(ToolsFolderFiles().empty()) << ToolsFolderFiles().front();
    EXPECT_EQ(RuntimeCheck().value("status", ""), "fail");
  }
}

// The flag stands alone: an address or the release address without it is a usage error.
TEST_F(CliRuntimeInstallTest, UsageErrors) {
  const CliResult address = Run({"--install-runtime", "https://example.invalid/watch"});
  EXPECT_EQ(address.status, 2);
  EXPECT_TRUE(Has(address.err, "--install-runtime takes no address")) << address.err;
  const CliResult release = Run({"--runtime-release", "http://127.0.0.1:9/"});
  EXPECT_EQ(release.status, 2);
  EXPECT_TRUE(Has(release.err, "--runtime-release goes with --install-runtime")) << release.err;
}

// An older deno in the tools folder still serves, and the readiness check offers the newer one;
// the install replaces it. A stand-in answers as deno 2.3.0 does, so no real old deno is needed.
TEST_F(CliRuntimeInstallTest, AnOlderDenoHereIsOfferedTheNewOne) {
  const std::string tools = ToolsFolder();
  std::filesystem::create_directories(tools);
  test::WriteRuntimeStandIn(tools, "deno",
                            "'deno 2.3.0 (stable, release, x86_64-unknown-linux-gnu)'");
  test::WriteRuntimeToolStandIn(
      Bin(), {"2026.08.19", {{"node", "node-20.20.2 (unsupported)"}, {"deno", "deno-2.3.0"}}, ""});
  const nlohmann::json old = RuntimeCheck();
  EXPECT_EQ(old.value("status", ""), "warn") << old.dump();
  EXPECT_TRUE(Has(old.value("detail", ""), "deno 2.3.0 (stable")) << old.dump();
  EXPECT_TRUE(
      Has(old.value("detail", ""), std::string("deno ") + OfferedDeno().version + " is offered"))
      << old.dump();
  EXPECT_EQ(old.value("fix", ""), "tarnwick-cli --install-runtime");

  test::DenoRelease release(m_deno, OfferedDeno().version, test::DenoRelease::Tamper::kNone);
  const CliResult install = Run({"--install-runtime", "--runtime-release", release.Base()});
  ASSERT_EQ(install.status, 0) << install.out << install.err;
  EXPECT_TRUE(
      Has(install.out, std::string("deno ") + OfferedDeno().version + " installed (was 2.3.0)."))
      << install.out;
}

}  // namespace
}  // namespace tw
