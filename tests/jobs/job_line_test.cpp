// The one line of jobs every client starts from: handed-over order, the client's limit, a place
// kept when a job waits again, and no start while every job slot is held.

#include "jobs/job_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/job_table.h"

namespace tw {
namespace {

// Takes every job the line lets start now.
std::vector<int64_t> StartAll(JobLine& line, int limit) {
  std::vector<int64_t> started;
  int64_t id = 0;
  while (line.TakeNext(limit, id) == JobLine::Next::kStart) started.push_back(id);
  return started;
}

TEST(JobLine, StartsInOrderUpToTheLimitAndAJobWaitingAgainKeepsItsPlace) {
  JobLine line;
  // Ids in any order: the place is the order handed over (the window's memory-only list counts
  // its ids down).
  for (int64_t id : {-1, -2, -3, -4, -5}) line.Wait(id);
  EXPECT_EQ(StartAll(line, 2), (std::vector<int64_t>{-1, -2}));
  EXPECT_EQ(line.RunningCount(), 2);

  line.Wait(-2);  // it found no slot: back in line, ahead of those handed over after it
  line.Ended(-1);
  EXPECT_EQ(StartAll(line, 2), (std::vector<int64_t>{-2, -3}));

  line.Leave(-4);  // stopped while waiting; retried later, it goes before -5 again
  line.Ended(-2);
  line.Ended(-3);
  line.Wait(-4);
  EXPECT_EQ(StartAll(line, 2), (std::vector<int64_t>{-4, -5}));
  EXPECT_EQ(line.WaitingCount(), 0u);
  EXPECT_EQ(line.MostRunning(), 2);

  line.Forget(-4);
  line.Forget(-5);
  EXPECT_EQ(line.RunningCount(), 0);
  line.Remember(7);  // a history row, retried after a newer job was handed over
  line.Wait(8);
  line.Wait(7);
  EXPECT_EQ(StartAll(line, 30), (std::vector<int64_t>{7, 8}));
}

TEST(JobLine, WhileEverySlotIsHeldNothingStarts) {
  JobLine line;
  line.Wait(1);
  const int32_t before = g_nActiveJobs.exchange(MAX_JOBS);
  int64_t id = 0;
  EXPECT_EQ(line.TakeNext(30, id), JobLine::Next::kWaitForSlot);
  EXPECT_TRUE(line.IsWaiting(1));
  g_nActiveJobs.store(before);
  EXPECT_EQ(line.TakeNext(30, id), JobLine::Next::kStart);
  EXPECT_EQ(id, 1);
}

// A clock the test moves by hand.
class SetClock : public ScheduleClock {
 public:
  LocalTime now;
  LocalTime Now() const override { return now; }
};

TEST(JobLine, OutsideTheScheduleNothingStartsAndInsideTheLineGoesOn) {
  SetClock clock;
  clock.now = LocalTime{0, 21 * 60 + 59, 59};  // Monday 21:59:59
  JobLine line;
  line.SetSchedule(Schedule({ScheduleWindow{kEveryDay, 22 * 60, 6 * 60}}), clock);
  int64_t id = 0;
  EXPECT_EQ(line.TakeNext(2, id), JobLine::Next::kNothing) << "nothing waits yet";
  for (int64_t job : {1, 2, 3}) line.Wait(job);
  EXPECT_EQ(line.TakeNext(2, id), JobLine::Next::kScheduled);
  EXPECT_EQ(line.WaitingCount(), 3u) << "every job keeps its place";

  clock.now = LocalTime{0, 22 * 60, 0};
  EXPECT_EQ(StartAll(line, 2), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(line.TakeNext(2, id), JobLine::Next::kNothing) << "the limit, not the schedule";

  // The window closes: running jobs are the client's to finish or stop; no new one starts.
  clock.now = LocalTime{1, 6 * 60, 0};
  line.Ended(1);
  EXPECT_EQ(line.TakeNext(2, id), JobLine::Next::kScheduled);
  line.Wait(2);  // stopped at the end, it waits for the next window ahead of 3
  clock.now = LocalTime{1, 22 * 60 + 1, 0};
  EXPECT_EQ(StartAll(line, 2), (std::vector<int64_t>{2, 3}));
}

}  // namespace
}  // namespace tw
