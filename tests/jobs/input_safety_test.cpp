// Text from the network or the user never leaves its place: a title never puts a file outside
// the save folder, and an address never becomes an option of the downloader tool.
#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/job_table.h"
#include "core/settings.h"
#include "jobs/download_worker.h"
#include "jobs/output_names.h"
#include "platform/text.h"
#include "publisher/publisher.h"
#include "support/fake_page.h"
#include "support/raw_server.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/wait.h"
#include "support/watch_site.h"

namespace tw {
namespace {

using namespace std::chrono_literals;
using test::FakePage;
using test::TempDir;
using test::WatchSite;
namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = getenv(name)) m_old = old;
    m_had = getenv(name) != nullptr;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (m_had)
      setenv(m_name, m_old.c_str(), 1);
    else
      unsetenv(m_name);
  }

 private:
  const char* m_name;
  std::string m_old;
  bool m_had = false;
};

// Every file below `root`, as paths relative to it.
std::vector<std::string> FilesBelow(const std::string& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), root).string());
  return files;
}

// Runs one job to its end; the texts of the boxes it showed.
std::vector<std::string> RunJob(const std::string& url) {
  FakePage page;
  JobParams params;
  params.m_strUrl = url;
  params.m_nQuality = params.m_nStartQuality = test::kSiteQuality;
  params.m_hPageWnd = &page;
  EXPECT_TRUE(StartDownloadWorker(params));
  EXPECT_TRUE(page.WaitFor(WM_JOB_FINISHED, 1, 120s));
  std::vector<std::string> texts;
  for (const auto& box : page.Boxes()) texts.push_back(box.text);
  EXPECT_TRUE(test::WaitUntil([] { return g_nActiveJobs.load() == 0; }, 120));
  return texts;
}

TEST(InputSafety, TitlesNeverWriteOutsideTheSaveFolder) {
  test::ScopedUserDirs user;
  test::SendPublisherNowhere();
  // No downloader tool: a job whose analysis failed would end there instead of trying one.
  TempDir root, noTools;
  ScopedEnv path("PATH", noTools.path());
  const std::string save = root / "videos/save";
  g_appSettings.SetSavedDir(save);
  g_appSettings.m_nType = 1;
  WatchSite site;

  struct Row {
    const char* name;
    std::string title;
  };
  const Row rows[] = {
      {"parent folder", ".."},
      {"climbs out", "../../escaped"},
      {"absolute path", "/tmp/tarnwick-escaped"},
      {"backslashes", "..\\..\\other"},
      {"current folder", "."},
      {"leading dash", "-rf --help"},
      {"home folder", "~"},
      {"shell text", "$(touch escaped)`id`"},
      {"control characters", std::string("a\x01"
                                         "b\x1b[2Jc\x7f"
                                         "d\r\ne\tf")},
      {"entity-made slash", "..&#47;..&#x2F;escaped&amp;"},
      {"ten thousand characters", std::string(10000, 'n')},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    site.SetTitle(row.title);
    std::vector<std::string> boxes = RunJob(site.WatchUrl());
    // A title no file system takes whole is shortened to fit, keeping the extension.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Job completed successfully. Open the directory?");
    for (const std::string& file : FilesBelow(root.path())) {
      EXPECT_EQ(file.rfind("videos/save/", 0), 0u) << file;
      EXPECT_EQ(file.find('/', 12), std::string::npos) << file;
    }
    std::error_code ec;
    EXPECT_FALSE(fs::exists("/tmp/tarnwick-escaped.mp4", ec));
    EXPECT_FALSE(fs::exists(root / "escaped.mp4", ec));
    EXPECT_FALSE(fs::exists(root / "videos/escaped.mp4", ec));
  }
  EXPECT_EQ(FilesBelow(root.path()).size(), std::size(rows));
  EXPECT_TRUE(fs::exists(save + "/" + std::string(255 - kStemSuffixRoom, 'n') + ".mp4"));
}

TEST(InputSafety, AddressesNeverBecomeOptionsOfTheDownloaderTool) {
  test::ScopedUserDirs user;
  TempDir save, bin;
  g_appSettings.SetSavedDir(save.path());
  g_appSettings.m_nType = 0;

  // Every proxied address goes to the publisher's dead port too: nothing is reached and no
  // name is ever looked up.
  test::SendPublisherNowhere();
  const std::string closed = PublisherServer();
  ScopedEnv httpProxy("http_proxy", closed);
  ScopedEnv httpsProxy("https_proxy", closed);
  ScopedEnv allProxy("ALL_PROXY", closed);
  ScopedEnv noProxy("no_proxy", "");

  // The system's downloader tool, as far as the job can tell: it writes its arguments down,
  // one per line, and reports a finished download.
  const std::string log = bin / "argv.log";
  test::WriteFileBytes(bin / "yt-dlp",
                       "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + log +
                           "'\necho '[download] 100% of 1.00MiB in 00:01'\n");
  ::chmod((bin / "yt-dlp").c_str(), 0755);
  ScopedEnv path("PATH", bin.path() + ":" + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin"));

  const std::string addresses[] = {
      "--exec=touch " + (save / "owned"),
      "-o/tmp/tarnwick-owned",
      "--config-location=/etc/passwd",
      "  -x --batch-file=/etc/passwd  ",
  };
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    ::unlink(log.c_str());
    std::vector<std::string> boxes = RunJob(address);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Job completed successfully. Open the directory?");
    std::string argv = test::ReadFileBytes(log);
    // The address is the very last argument, whole, after the end of the options.
    const std::string tail = "--\n" + Trim(address) + "\n";
    ASSERT_GE(argv.size(), tail.size()) << argv;
    EXPECT_EQ(argv.substr(argv.size() - tail.size()), tail) << argv;
    EXPECT_EQ(argv.find("--\n"), argv.size() - tail.size()) << argv;
  }
  std::error_code ec;
  EXPECT_FALSE(fs::exists(save / "owned", ec));
  EXPECT_FALSE(fs::exists("/tmp/tarnwick-owned", ec));
}

}  // namespace
}  // namespace tw
