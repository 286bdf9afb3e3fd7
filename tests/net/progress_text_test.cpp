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

// The texts count seconds rounded to the nearest; they only decide whether a speed is shown.
TEST(ProgressText, ElapsedTimeCountsRoundedSeconds) {
  using std::chrono::milliseconds;
  struct Row {
    int ms;
    int64_t seconds;
  };
  const Row rows[] = {{0, 0},    {499, 0},  {500, 1},  {999, 1},   {1000, 1},
                      {1499, 1}, {1500, 2}, {1999, 2}, {61999, 62}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.ms) + " ms");
    EXPECT_EQ(WholeSeconds(milliseconds(row.ms)), row.seconds);
  }
}

// The speed divides by the time to the millisecond: 979.8 KB in 1.9 s at a 512 KiB/s limit is
// about 515 KB/s, not the 979.8 that whole seconds cut down to 1 made of it.
TEST(ProgressText, SpeedIsTheAverageOverExactElapsedTime) {
  using std::chrono::milliseconds;
  struct Row {
    uint64_t bytes;
    int ms;
    const char* text;
  };
  const Row rows[] = {
      {1003315, 1900, "Downloading..   Read 979.8 KBytes (515.7 KB/s)"},
      {524288, 600, "Downloading..   Read 512.0 KBytes (853.3 KB/s)"},
      {1048576, 1499, "Downloading..   Read 1.0 MBytes (683.1 KB/s)"},
      {10485760, 10000, "Downloading..   Read 10.0 MBytes (1024.0 KB/s)"},
      {4095, 400, "Downloading..   Read 4095 Bytes"},  // below half a second: no speed yet
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.bytes) + " bytes in " + std::to_string(row.ms) + " ms");
    const auto elapsed = milliseconds(row.ms);
    const int64_t seconds = WholeSeconds(elapsed);
    const double speed = seconds > 0 ? AverageSpeedKBs(row.bytes, elapsed) : 0.0;
    EXPECT_EQ(DownloadProgressText("Downloading", row.bytes, seconds, speed), row.text);
  }
  EXPECT_EQ(AverageSpeedKBs(4095, milliseconds(0)), 0.0);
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
