#include "tools/tool_output.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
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

// The file of each whole "has already been downloaded" line is kept as the tool wrote it, so
// that the run can tell whose file it was; the same words anywhere else name no file.
TEST(ScanToolOutput, KeepsTheFilesFoundAlreadyThere) {
  struct Row {
    const char* name;
    const char* output;
    std::vector<std::string> files;
  };
  const Row rows[] = {
      {"one", "[download] a.mp4 has already been downloaded\n", {"a.mp4"}},
      {"a whole path with blanks",
       "[download] /home/me/My Clip.mp4 has already been downloaded\n",
       {"/home/me/My Clip.mp4"}},
      {"ended by the output's end", "[download] b.mp3 has already been downloaded", {"b.mp3"}},
      {"two, split across chunks",
       "[download] a.mp4 has already been downl|oaded\r\n[download] b.webm has already been "
       "downloaded\n",
       {"a.mp4", "b.webm"}},
      {"not a download line", "[info] a.mp4 has already been downloaded\n", {}},
      {"no file named", "[download]  has already been downloaded\n", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ToolOutputSeen seen;
    std::string_view output = r.output;
    for (size_t cut; (cut = output.find('|')) != std::string_view::npos;) {
      ScanToolOutput(output.substr(0, cut), seen, [](int32_t) {});
      output.remove_prefix(cut + 1);
    }
    ScanToolOutput(output, seen, [](int32_t) {});
    EndToolLines(seen);
    EXPECT_EQ(seen.alreadyThere, r.files);
  }
}

}  // namespace
}  // namespace tw
