// tarnwick-cli --doctor against stand-in tools on PATH: each check's object, its status and fix,
// and the exit status that tells a script whether anything needs mending.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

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
using test::Has;

// The yt-dlp version line of a release `days` before today, as the tool names itself.
std::string ReleasedDaysAgo(int days) {
  const std::time_t then = std::time(nullptr) - static_cast<std::time_t>(days) * 86400;
  std::tm parts{};
  ::gmtime_r(&then, &parts);
  char text[16];
  std::strftime(text, sizeof(text), "%Y.%m.%d", &parts);
  return text;
}

void WriteScript(const std::string& path, const std::string& body) {
  test::WriteFileBytes(path, "#!/bin/sh\n" + body);
  ::chmod(path.c_str(), 0755);
}

class CliDoctorTest : public ::testing::Test {
 protected:
  void SetUp() override { test::SendPublisherNowhere(); }

  // A PATH folder of its own per case, so no case reads what another one's programs answered.
  std::string NewBin(const std::string& name) {
    const std::string bin = m_user.dir() / name;
    ::mkdir(bin.c_str(), 0777);
    return bin;
  }

  // --doctor --json's objects by check, and the exit status.
  std::map<std::string, nlohmann::json> Doctor(const std::string& bin,
                                               std::vector<std::string> extra, int& status) {
    CliCall call;
    call.program = TARNWICK_CLI_PATH;
    call.args = {"--doctor", "--json"};
    call.args.insert(call.args.end(), extra.begin(), extra.end());
    call.env.emplace("PATH", bin);
    const CliResult result = test::RunCli(call);
    status = result.status;
    std::map<std::string, nlohmann::json> checks;
    std::istringstream lines(result.out);
    std::string line;
    while (std::getline(lines, line)) {
      nlohmann::json object = nlohmann::json::parse(line);
      EXPECT_EQ(object.size(), 4u) << line;
      checks[object.at("check").get<std::string>()] = object;
    }
    EXPECT_TRUE(result.err.empty()) << result.err;
    return checks;
  }

  test::ScopedUserDirs m_user;
};

struct Expected {
  const char* status;
  const char* detailHas;  // a piece of the detail ("" for any)
  const char* fixHas;     // a piece of the fix ("" for none at all)
};

// An old tool, only a node the tool refuses and no converter: every one of them is named, with
// its fix, and the run says so in its exit status. A machine in order exits 0.
TEST_F(CliDoctorTest, EachCheckSaysWhatItFoundAndWhatMendsIt) {
  const std::string cookies = m_user.dir() / "cookies.txt";
  test::WriteFileBytes(cookies, "# Netscape HTTP Cookie File\n");
  // A firefox profile's store where the browser keeps it below HOME.
  for (const char* folder : {"/.mozilla", "/.mozilla/firefox", "/.mozilla/firefox/x1.default"})
    ::mkdir((m_user.dir().path() + folder).c_str(), 0700);
  test::WriteFileBytes(m_user.dir() / ".mozilla/firefox/x1.default/cookies.sqlite", "SQLite");
  struct Case {
    const char* name;
    int toolAgeDays;
    const char* toolSaysOfNode;
    const char* node;
    bool ffmpeg, ffprobe;
    bool curlCffi;  // the tool's optional libraries name curl_cffi
    std::vector<std::string> extra;
    std::map<std::string, Expected> want;
    int status;
  };
  const std::vector<Case> cases = {
      {"old tool, refused node, no converter",
       120,
       "node-20.20.2 (unsupported)",
       "v20.20.2",
       false,
       false,
       false,
       {},
       {{"tool", {"warn", "released 12", "tarnwick-cli --update-tool"}},
        {"js-runtime",
         {"fail", "node 20.20.2 is too old for yt-dlp", "tarnwick-cli --install-runtime"}},
        {"converter", {"fail", "ffmpeg not found", "apt install ffmpeg"}},
        {"cookies", {"ok", "no cookies file set", ""}},
        {"impersonation", {"warn", "curl_cffi is missing", "yt-dlp_linux"}},
        {"browser-cookies", {"ok", "not taken from a browser", ""}},
        {"helper", {"ok", "no helper serves this tool", ""}}},
       1},
      {"current tool, accepted node, converter without its probe, unreadable cookies",
       10,
       "node-22.11.0",
       "v22.11.0",
       true,
       false,
       false,
       {"--cookies", "/nonexistent/cookies.txt", "--cookies-from-browser", "chromium"},
       {{"tool", {"ok", "released 1", ""}},
        {"js-runtime", {"ok", "node v22.11.0 (PATH: ", ""}},
        {"converter", {"warn", "ffprobe not found", "ffprobe"}},
        {"cookies", {"fail", "/nonexistent/cookies.txt cannot be read", "cookies"}},
        {"impersonation", {"warn", "curl_cffi is missing", "curl-cffi"}},
        {"browser-cookies",
         {"fail", "no cookie store of chromium found", "--cookies-from-browser"}},
        {"helper", {"ok", "no helper serves this tool", ""}}},
       1},
      {"all in order",
       0,
       "node-22.11.0",
       "v22.11.0",
       true,
       true,
       true,
       {"--cookies", cookies, "--cookies-from-browser", "firefox"},
       {{"tool", {"ok", "released ", ""}},
        {"js-runtime", {"ok", "node v22.11.0", ""}},
        {"converter", {"ok", "ffprobe version 6.1.1", ""}},
        {"cookies", {"ok", "written 0 days ago", ""}},
        {"impersonation", {"ok", "curl_cffi-0.11.4", ""}},
        {"browser-cookies", {"ok", "/cookies.sqlite, written 0 days ago", ""}},
        {"helper", {"ok", "no helper serves this tool", ""}}},
       0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bin = NewBin("bin" + std::to_string(++n));
    const std::string version = ReleasedDaysAgo(c.toolAgeDays);
    test::RuntimeToolStandIn tool{version, {{"node", c.toolSaysOfNode}}, ""};
    if (c.curlCffi) tool.libraries = "brotli-1.1.0, curl_cffi-0.11.4, mutagen-1.47.0";
    test::WriteRuntimeToolStandIn(bin, tool);
    test::WriteRuntimeStandIn(bin, "node", c.node);
    if (c.ffmpeg)
      WriteScript(bin + "/ffmpeg", "echo 'ffmpeg version 6.1.1 Copyright (c) 2000-2023'\n");
    if (c.ffprobe)
      WriteScript(bin + "/ffprobe", "echo 'ffprobe version 6.1.1 Copyright (c) 2007-2023'\n");
    int status = -1;
    const auto checks = Doctor(bin, c.extra, status);
    EXPECT_EQ(status, c.status);
    ASSERT_EQ(checks.size(), c.want.size());
    for (const auto& [check, want] : c.want) {
      SCOPED_TRACE(check);
      ASSERT_EQ(checks.count(check), 1u);
      const nlohmann::json& got = checks.at(check);
      EXPECT_EQ(got.at("status"), want.status);
      const std::string detail = got.at("detail").get<std::string>();
      const std::string fix = got.at("fix").get<std::string>();
      EXPECT_TRUE(Has(detail, want.detailHas)) << detail;
      if (*want.fixHas == '\0') {
        EXPECT_EQ(fix, "");
      } else {
        EXPECT_TRUE(Has(fix, want.fixHas)) << fix;
      }
    }
    EXPECT_TRUE(Has(checks.at("tool").at("detail").get<std::string>(), "yt-dlp " + version));
  }
}

// For people: one line a check with its fix under it, in the same order, and the same exit
// status; --doctor takes no address.
TEST_F(CliDoctorTest, TextLinesAndUsage) {
  const std::string bin = NewBin("bin");
  test::WriteRuntimeToolStandIn(bin, {"2023.03.04", {}, ""});
  CliCall call;
  call.program = TARNWICK_CLI_PATH;
  call.args = {"--doctor"};
  call.env.emplace("PATH", bin);
  call.env.emplace("LANGUAGE", "en");
  const CliResult text = test::RunCli(call);
  EXPECT_EQ(text.status, 1) << text.err;
  EXPECT_TRUE(
      Has(text.out, "downloader tool: warning: yt-dlp 2023.03.04 (" + bin + "/yt-dlp), released "))
      << text.out;
  EXPECT_TRUE(Has(text.out,
                  "older than 90 days, and sites change faster than that\n"
                  "  fix: tarnwick-cli --update-tool\n"))
      << text.out;
  EXPECT_TRUE(Has(text.out, "\nconverter: failed: ffmpeg not found")) << text.out;
  EXPECT_TRUE(Has(text.out, "\ncookies: ok: no cookies file set\n")) << text.out;
  EXPECT_TRUE(Has(text.out,
                  "\nbrowser impersonation: warning: yt-dlp 2023.03.04 cannot pass for a browser"))
      << text.out;
  EXPECT_TRUE(Has(text.out, "\nbrowser cookies: ok: cookies are not taken from a browser\n"))
      << text.out;

  call.args = {"--doctor", "https://example.invalid/watch"};
  const CliResult usage = test::RunCli(call);
  EXPECT_EQ(usage.status, 2);
  EXPECT_TRUE(Has(usage.err, "--doctor takes no address")) << usage.err;
}

}  // namespace
}  // namespace tw
