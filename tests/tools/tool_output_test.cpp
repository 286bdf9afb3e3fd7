/*
 * Feeds single chunks of downloader output to ScanToolOutput and checks the percentages it posts
 * through the callback. The flags it leaves in ToolOutputSeen are compared too: progress must be
 * set exactly when a percentage was posted, and alreadyDownloaded only by the tool's phrase for
 * it.
 */
#include "tools/tool_output.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

TEST(ScanToolOutput, PostsOnePercentPerProgressText) {
  struct Row {
    const char* name;
    const char* chunk;
    std::vector<int32_t> percents;
    bool already;
  };
  // Fractions are cut, not rounded, so 99.9 posts 99, and 999.9 is held to 100. "% of" without a
  // readable number posts 0, while a percentage without "of" behind it posts nothing.
  const Row rows[] = {
      {"a space and 45.9", "[download]  45.9% of 10.00MiB at 1.00MiB/s", {45}, false},
      {"100.0", "[download] 100.0% of 10.00MiB", {100}, false},
      {"two spaces and 5.0", "[download]   5.0% of 10.00MiB", {5}, false},
      {"yt-dlp's closing line", "[download] 100% of    3.17KiB in 00:00:00", {100}, false},
      {"within the first five bytes", "5.0% of 1MiB", {5}, false},
      {"at the very start", "% of 1MiB", {0}, false},
      {"no number", "[download] abc% of 1MiB", {0}, false},
      {"several rewrites in one chunk",
       "[download]  10.0% of 1MiB\r[download]  20.5% of 1MiB\r[download]  99.9% of 1MiB",
       {10, 20, 99},
       false},
      {"nonsense above 100", "[download] 999.9% of 1MiB", {100}, false},
      {"already there", "[download] a.mp4 has already been downloaded", {}, true},
      {"neither", "ERROR: Unsupported URL", {}, false},
      {"only half of it", "[download]  45.9%", {}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ToolOutputSeen seen;
    std::vector<int32_t> percents;
    ScanToolOutput(r.chunk, seen, [&](int32_t p) { percents.push_back(p); });
    EXPECT_EQ(percents, r.percents);
    EXPECT_EQ(seen.progress, !r.percents.empty());
    EXPECT_EQ(seen.alreadyDownloaded, r.already);
  }
}

}  // namespace
}  // namespace tw
