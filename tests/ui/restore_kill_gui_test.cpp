// The real program killed while jobs run and wait: started again, it finds every job in its
// download list and carries each one to the end, continuing the partial files with Range
// requests, so every file comes out byte for byte.

#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/settings.h"
#include "gui_test_support.h"
#include "store/job_store.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw {
namespace {

using test::WaitUntil;
namespace fs = std::filesystem;

class KilledProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::SendPublisherToClosedPort());
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(m_runtime.path()));
  }
  void TearDown() override { Kill(); }

  // What the program reads at start: video mode, the save folder, `atOnce` jobs at a time.
  void WriteSettings(int atOnce) {
    AppSettings settings;
    LoadSettings(settings);
    settings.m_nType.store(1);
    settings.SetSavedDir(m_save.path());
    settings.m_nDownloadsAtOnce.store(atOnce);
    settings.m_nToolDailyCheck.store(0);
    SaveSettings(settings);
  }
  void Start(const QStringList& args) {
    m_program.setProcessEnvironment(m_env);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(QStringLiteral(TARNWICK_GUI_PATH), args);
    ASSERT_TRUE(m_program.waitForStarted(10000));
  }
  void Kill() {
    if (m_program.state() == QProcess::NotRunning) return;
    m_program.kill();  // SIGKILL: nothing of the program's own ending runs
    m_program.waitForFinished(10000);
  }
  std::vector<StoredJob> Stored() {
    std::vector<StoredJob> jobs;
    std::string error;
    ReadJobStore(DefaultJobStorePath(), jobs, error);
    return jobs;
  }
  size_t PartialFilesWithBytes(uintmax_t atLeast) {
    size_t n = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(m_save.path(), ec)) {
      const std::string name = entry.path().filename().string();
      if (name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0 &&
          entry.file_size(ec) >= atLeast)
        ++n;
    }
    return n;
  }

  test::ScopedUserDirs m_dirs;  // the program's settings and list live here, for this test only
  test::TempDir m_runtime;
  test::TempDir m_save;
  QProcessEnvironment m_env;
  QProcess m_program;
};

TEST_F(KilledProgram, EveryJobComesBackAndFinishesByteForByte) {
  constexpr size_t kMedia = 4 * 1024 * 1024;
  test::WatchSite site;
  site.SetMediaBytes(kMedia);
  // Slow enough that the first run is killed in the middle of both downloads.
  site.SetPace(16 * 1024, std::chrono::milliseconds(10));
  const QStringList addresses = {
      QString::fromStdString(site.WatchUrl() + "&n=1"),
      QString::fromStdString(site.WatchUrl() + "&n=2"),
      QString::fromStdString(site.WatchUrl() + "&n=3"),
  };

  // Two at once: two jobs run, the third waits.
  WriteSettings(2);
  Start(QStringList{QStringLiteral("--start")} + addresses);
  ASSERT_TRUE(WaitUntil([&] { return PartialFilesWithBytes(64 * 1024) == 2; }, 120));
  Kill();

  std::vector<StoredJob> killed = Stored();
  ASSERT_EQ(killed.size(), 3u);
  for (size_t i = 0; i < killed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(killed[i].address, addresses[static_cast<int>(i)].toStdString());
    EXPECT_EQ(killed[i].state, i < 2 ? StoredJobState::kRunning : StoredJobState::kQueued);
    EXPECT_EQ(killed[i].mode, 1);
    EXPECT_EQ(killed[i].folder, m_save.path());
  }
  const size_t requestsBefore = site.MediaRanges().size();

  // Started again, at full speed and with room for all three (each finished job keeps its slot
  // until its closing question is answered, and nobody answers here).
  site.SetPace(0, std::chrono::milliseconds(0));
  WriteSettings(30);
  Start({});
  ASSERT_TRUE(WaitUntil(
      [&] {
        std::vector<StoredJob> jobs = Stored();
        return jobs.size() == 3 && std::all_of(jobs.begin(), jobs.end(), [](const StoredJob& job) {
                 return job.state == StoredJobState::kDone;
               });
      },
      120));
  Kill();

  const std::string expected = test::WatchSite::MediaBody(kMedia);
  std::vector<StoredJob> done = Stored();
  for (const StoredJob& job : done) {
    SCOPED_TRACE(job.address);
    EXPECT_EQ(test::ReadFileBytes(job.file) == expected, true) << job.file;
    EXPECT_EQ(job.bytes, static_cast<int64_t>(kMedia));
  }
  // The two partial files were continued, not begun again.
  const std::vector<std::string> ranges = site.MediaRanges();
  size_t continued = 0;
  for (size_t i = requestsBefore; i < ranges.size(); ++i) {
    // "N-" with N past the start: the request went on from what the partial file held.
    if (!ranges[i].empty() && std::stoul(ranges[i]) > 0) ++continued;
  }
  EXPECT_EQ(continued, 2u) << ::testing::PrintToString(ranges);
  EXPECT_EQ(PartialFilesWithBytes(0), 0u);
}

}  // namespace
}  // namespace tw
