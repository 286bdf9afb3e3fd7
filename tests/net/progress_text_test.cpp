#include "net/progress_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace tw {
namespace {

std::string Printed(const char* format, auto... args) {
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// A second counts once it has passed in full: half a second of transfer is no second yet, or the
// first speed figure would read about half the true rate.
TEST(ProgressText, ElapsedTimeCountsWholeSeconds) {
  using std::chrono::milliseconds;
  struct Row {
    int ms;
    int64_t seconds;
  };
  const Row rows[] = {{0, 0},    {499, 0},  {500, 0},  {999, 0},   {1000, 1},
                      {1500, 1}, {1999, 1}, {2000, 2}, {61999, 61}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.ms) + " ms");
    EXPECT_EQ(WholeSeconds(milliseconds(row.ms)), row.seconds);
  }
}

TEST(ProgressText, ReadsAsPrintfWouldPrintIt) {
  struct Row {
    uint64_t total;
    int64_t elapsed;
    double speed;
  };
  const Row rows[] = {
      {0, 0, 0.0},
      {4095, 0, 0.0},
      {1048575, 3, 341.33},        // just below 1 MiB: KBytes
      {1048576, 1, 1024.0},        // exactly 1 MiB: "1.0 MBytes"
      {52, 1, 0.05},               // 0.05078125 KB rounds up
      {51, 1, 0.25},               // a tie in the speed: to even
      {1075, 2, 0.35},             // 1.0498046875 KB
      {3174, 1, 0.75},             // 3.099609375 KB
      {1153433, 7, 160.9},         // 1.09999942779541015625 MB
      {4294967295, 61, 68760.06},  // beyond 32 bits of bytes and printf's %d
      {123456789012, 1000, 120563.27},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.total) + " bytes after " + std::to_string(row.elapsed) + " s");
    auto total = static_cast<unsigned long long>(row.total);
    std::string download;
    std::string page = Printed("Analyse the video page..  Read %llu Bytes", total);
    if (row.elapsed == 0) {
      download = Printed("%s..   Read %llu Bytes", "Downloading", total);
    } else {
      page = Printed("Analyse the video page..  Read %llu Bytes (%0.1f KB/s)", total, row.speed);
      download = row.total < 1048576 ? Printed("%s..   Read %0.01f KBytes (%0.1f KB/s)",
                                               "Downloading", row.total / 1024.0, row.speed)
                                     : Printed("%s..   Read %0.01f MBytes (%0.1f KB/s)",
                                               "Downloading", row.total / 1048576.0, row.speed);
    }
    EXPECT_EQ(DownloadProgressText("Downloading", row.total, row.elapsed, row.speed), download);
    EXPECT_EQ(PageProgressText(row.total, row.elapsed, row.speed), page);
  }
}

TEST(ProgressText, AmountsAndSpeedsRoundAsPrintfDoes) {
  // Ties are where a hand-made rounding goes wrong: x.x5 held exactly (multiples of 1/1024 and
  // of 1/2^20) come up often among byte counts, speeds are arbitrary doubles.
  std::mt19937_64 random(7);
  for (int i = 0; i < 50000; ++i) {
    uint64_t total = 1048576 + random() % (uint64_t{1} << 36);
    if (i % 2 == 0) total = random() % 1048576;
    double speed = static_cast<double>(total) / 1024.0 / static_cast<double>(1 + random() % 5000);
    std::string expected =
        total < 1048576
            ? Printed("x..   Read %0.01f KBytes (%0.1f KB/s)", total / 1024.0, speed)
            : Printed("x..   Read %0.01f MBytes (%0.1f KB/s)", total / 1048576.0, speed);
    ASSERT_EQ(DownloadProgressText("x", total, 1, speed), expected) << total << " " << speed;
  }
  for (double speed : {0.05, 0.15, 0.25, 2.5e-5, 1e-300, 99999.95, 1e14 + 0.25, 3e15, -0.0}) {
    std::string text;
    AppendOneDecimal(text, speed);
    EXPECT_EQ(text, Printed("%.1f", speed)) << speed;
  }
}

}  // namespace
}  // namespace tw
