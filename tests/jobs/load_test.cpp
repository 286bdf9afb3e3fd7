// Whole jobs against the loopback site in numbers: the table's limit under a full load, and a
// long run of jobs one after another that leaves no descriptor, thread or heap memory behind.
#include <dirent.h>
#include <malloc.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/job_table.h"
#include "core/settings.h"
#include "jobs/download_worker.h"
#include "net/web_grab.h"
#include "support/fake_page.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/wait.h"
#include "support/watch_site.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TW_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TW_SANITIZED 1
#endif
#endif
#ifndef TW_SANITIZED
#define TW_SANITIZED 0
#endif

namespace tw {
namespace {

using namespace std::chrono_literals;
using test::FakePage;
using test::WatchSite;

size_t CountEntries(const char* folder) {
  size_t n = 0;
  if (DIR* d = ::opendir(folder)) {
    while (dirent* e = ::readdir(d))
      if (e->d_name[0] != '.') ++n;
    ::closedir(d);
  }
  return n;
}

size_t OpenDescriptors() { return CountEntries("/proc/self/fd") - 1; }  // less the listing's own
size_t Threads() { return CountEntries("/proc/self/task"); }

// How long the jobs may take to reach a state on their own: thirty at once on a loaded machine.
constexpr int kJobsSeconds = 120;

JobParams Job(const WatchSite& site, FakePage& page) {
  JobParams params;
  params.m_strUrl = site.WatchUrl();
  params.m_nQuality = params.m_nStartQuality = test::kSiteQuality;
  params.m_hPageWnd = &page;
  return params;
}

class LoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SendPublisherNowhere();
    g_appSettings.SetSavedDir(m_save.path());
    g_appSettings.m_nType = 1;  // video: the download is the whole job
  }
  void TearDown() override {
    EXPECT_TRUE(test::WaitUntil([] { return g_nActiveJobs.load() == 0; }, kJobsSeconds));
  }

  test::ScopedUserDirs m_user;
  test::TempDir m_save;
  WatchSite m_site;
};

TEST_F(LoadTest, ThirtyJobsRunAtOnceAndTheThirtyFirstIsRefused) {
  m_site.HoldPages(true);
  FakePage page;
  for (int i = 0; i < MAX_JOBS; ++i) ASSERT_TRUE(StartDownloadWorker(Job(m_site, page)));
  // Every job holds a slot once it is waiting for its page.
  ASSERT_TRUE(test::WaitUntil([&] { return m_site.PagesAsked() == MAX_JOBS; }, kJobsSeconds));
  EXPECT_EQ(g_nActiveJobs.load(), MAX_JOBS);

  FakePage refused;
  ASSERT_TRUE(StartDownloadWorker(Job(m_site, refused)));
  ASSERT_TRUE(refused.WaitFor(WM_JOB_FINISHED));
  ASSERT_EQ(refused.Messages().size(), 1u);
  EXPECT_EQ(refused.Messages()[0].wParam, static_cast<uintptr_t>(MAX_JOBS));
  EXPECT_TRUE(refused.Boxes().empty());
  EXPECT_EQ(m_site.PagesAsked(), MAX_JOBS);
  // Out of the table again, the refused worker no longer touches its page.
  ASSERT_TRUE(test::WaitUntil([] { return g_nActiveJobs.load() == MAX_JOBS; }, kJobsSeconds));

  // All thirty name their files while each still runs, so no two share a name.
  m_site.HoldMedia(true);
  m_site.HoldPages(false);
  ASSERT_TRUE(test::WaitUntil([&] { return page.Rows().size() == static_cast<size_t>(MAX_JOBS); },
                              kJobsSeconds));
  m_site.HoldMedia(false);
  ASSERT_TRUE(page.WaitFor(WM_JOB_FINISHED, MAX_JOBS, 600s));
  std::vector<bool> slotSeen(MAX_JOBS, false);
  for (const auto& m : page.Messages()) {
    if (m.msg != WM_JOB_FINISHED) continue;
    ASSERT_LT(m.wParam, static_cast<uintptr_t>(MAX_JOBS));
    EXPECT_FALSE(slotSeen[m.wParam]) << "slot " << m.wParam << " finished twice";
    slotSeen[m.wParam] = true;
  }
  // Thirty files of the same title, none overwriting another.
  EXPECT_EQ(CountEntries(m_save.path().c_str()), static_cast<size_t>(MAX_JOBS));
  EXPECT_EQ(test::ReadFileBytes(m_save / "Harbour at Dawn (30).mp4"), WatchSite::MediaBody(65536));
  size_t successes = 0;
  for (const auto& box : page.Boxes())
    successes += box.text == "Job completed successfully. Open the directory?";
  EXPECT_EQ(successes, static_cast<size_t>(MAX_JOBS));
  // The workers post their last message just before they leave: the page must outlive that.
  ASSERT_TRUE(test::WaitUntil([] { return g_nActiveJobs.load() == 0; }, kJobsSeconds));
}

// Threads and descriptors must come back exactly; heap memory in use within 1 MiB over the
// whole run (about 2 KiB a job), which a leak of any buffer of a job would pass.
TEST_F(LoadTest, JobsInSequenceLeaveNoDescriptorThreadOrMemoryBehind) {
  // Sanitizers keep freed memory in quarantine and run many times slower: fewer jobs there, and
  // the heap is measured only in a plain build.
  const int kJobs = TW_SANITIZED ? 60 : 500;
  const int kWarmUp = 10;  // the first jobs build what lives for the whole process
  m_site.SetMediaBytes(16384);
  // The test's own thread and the site's acceptor: a job's worker and the site's connection
  // threads come and go within the job.
  const size_t idleThreads = Threads();
  size_t fds = 0, heap = 0;
  for (int i = 0; i < kJobs; ++i) {
    SCOPED_TRACE("job " + std::to_string(i));
    if (i == kWarmUp) {
      fds = OpenDescriptors();
      heap = mallinfo2().uordblks;
    }
    FakePage page;
    ASSERT_TRUE(StartDownloadWorker(Job(m_site, page)));
    ASSERT_TRUE(page.WaitFor(WM_JOB_FINISHED, 1, 120s));
    ASSERT_TRUE(test::WaitUntil([] { return g_nActiveJobs.load() == 0; }, kJobsSeconds));
    ASSERT_TRUE(test::WaitUntil([&] { return Threads() == idleThreads; }, kJobsSeconds))
        << Threads();
    ASSERT_EQ(page.Boxes().size(), 1u);
    ASSERT_EQ(page.Boxes()[0].text, "Job completed successfully. Open the directory?");
  }
  EXPECT_EQ(OpenDescriptors(), fds);
  // The same title each time: one file, rewritten by every job.
  EXPECT_EQ(CountEntries(m_save.path().c_str()), 1u);
  if (!TW_SANITIZED) {
    const size_t after = mallinfo2().uordblks;
    EXPECT_LE(after, heap + (1u << 20)) << "heap in use grew from " << heap << " to " << after;
  }
}

// The slot's queue under a receiver that never takes an event: one event per block of 4095
// bytes plus the start and end texts, and nothing else. Its memory is measured in bench/.
TEST_F(LoadTest, UndrainedQueueHoldsOneEventPerBlock) {
  const size_t kBytes = 4 << 20;
  m_site.SetMediaBytes(kBytes);
  FakePage page;
  CWebGrab grab;
  ASSERT_EQ(grab.SaveUrlToFile(&page, m_site.MediaUrl(), m_save / "q.mp4", "start", "end",
                               "Tarnwick", "Downloading"),
            1);
  const size_t blocks = (kBytes + 4094) / 4095;
  EXPECT_EQ(page.CountMessages(WM_GRAB_EVENT), blocks + 2);
  size_t queued = 0;
  GrabEvent event;
  while (grab.TakeEvent(event)) ++queued;
  EXPECT_EQ(queued, blocks + 2);
}

}  // namespace
}  // namespace tw
