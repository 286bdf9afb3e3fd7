/*
 * Checks how QualitySelector reduces a comma-separated stream map to one entry, stepping down the
 * quality list when nothing fits, and how CutStreamEntry cuts an entry out. A fake page hands out
 * scripted answers and records boxes and selection changes, so a row checks the result, the map,
 * the selection and the questions of one call together.
 */
#include "analysis/quality.h"

#include <gtest/gtest.h>

#include "support/fake_page.h"

namespace tw {
namespace {

constexpr const char* kTry720 = "This format is not available. Try 720p quality?";
constexpr const char* kTry480 = "This format is not available. Try 480p quality?";
constexpr const char* kTry360 = "This format is not available. Try 360p quality?";
constexpr const char* kTry64 = "This format is not available. Try 22KHz MP3, 64kbps?";
constexpr const char* kTry192 = "This format is not available. Try 44KHz AAC, 192kbps?";

// A result of 1 goes with a map cut down to the chosen entry and one selection change; a result of
// 0 leaves map and selection as they were, even after an earlier Yes.
struct Row {
  const char* name;
  QualityMode mode;
  int index;
  const char* map;
  std::vector<int> answers;
  int result;
  const char* entry;  // the map text afterwards
  std::vector<int> selections;
  std::vector<std::string> prompts;
};

TEST(QualitySelector, ChoosesTheEntryAsksAndMovesTheSelection) {
  const QualityMode V = QualityMode::kVideo;
  const QualityMode A = QualityMode::kAudio;
  // Each step has its own order of itags: video index 3 takes 22 before 18 or 45, whatever their
  // place in the map. From index 4 with only 43 and 18, three Yes answers lead through 3 and 2 to
  // 1, which takes 18. Index 6 descends without asking. Audio steps are no plain countdown: 2 goes
  // straight to 0, and 1 stops even though the map holds itag=5.
  const Row rows[] = {
      {"720p takes 22 over 18", V, 3, "itag=18&u=a,itag=22&u=b", {}, 1, "itag=22&u=b", {3}, {}},
      {"list order beats map order",
       V,
       3,
       "itag=45&u=a,itag=22&u=b",
       {},
       1,
       "itag=22&u=b",
       {3},
       {}},
      {"three Yes answers down to 360p",
       V,
       4,
       "itag=43&u=a,itag=18&u=b",
       {IDYES, IDYES, IDYES},
       1,
       "itag=18&u=b",
       {1},
       {kTry720, kTry480, kTry360}},
      {"a No ends the chain",
       V,
       4,
       "itag=43&u=a,itag=18&u=b",
       {IDYES, IDNO},
       0,
       "itag=43&u=a,itag=18&u=b",
       {},
       {kTry720, kTry480}},
      {"only IDYES counts as Yes", V, 4, "itag=22&u=a", {IDOK}, 0, "itag=22&u=a", {}, {kTry720}},
      {"Best Available descends silently",
       V,
       6,
       "itag=22&u=a,itag=43&u=b,itag=18&u=c",
       {},
       1,
       "itag=22&u=a",
       {3},
       {}},
      {"Best Available down to the bottom",
       V,
       6,
       "itag=17&u=a,itag=5&u=b",
       {},
       1,
       "itag=5&u=b",
       {0},
       {}},
      {"Best Available finding nothing", V, 6, "itag=17&u=a", {}, 0, "itag=17&u=a", {}, {}},
      {"video bottom step never asks", V, 0, "itag=22&u=a", {}, 0, "itag=22&u=a", {}, {}},
      {"substring: itag=5 matches 59",
       V,
       0,
       "itag=59&u=a,itag=5&u=b",
       {},
       1,
       "itag=59&u=a",
       {0},
       {}},
      {"audio 128 kbps MP3 prefers 43 over 18",
       A,
       1,
       "itag=18&u=a,itag=43&u=b",
       {},
       1,
       "itag=43&u=b",
       {1},
       {}},
      {"audio bottom step never asks", A, 0, "itag=22&u=a", {}, 0, "itag=22&u=a", {}, {}},
      {"audio 128 kbps MP3 has no lower step", A, 1, "itag=5&u=a", {}, 0, "itag=5&u=a", {}, {}},
      {"audio AAC 96 falls back past index 1",
       A,
       2,
       "itag=34&u=a,itag=5&u=b",
       {IDYES},
       1,
       "itag=5&u=b",
       {0},
       {kTry64}},
      {"audio Vorbis 192 to AAC 192",
       A,
       6,
       "itag=22&u=a",
       {IDYES},
       1,
       "itag=22&u=a",
       {5},
       {kTry192}},
      {"last JSON entry loses its closing quote",
       V,
       3,
       "itag=18&u=a,itag=22&u=b\", \"k\": 1",
       {},
       1,
       "itag=22&u=b",
       {3},
       {}},
      {"no selection runs no step", V, -1, "itag=22&u=a", {}, 0, "itag=22&u=a", {}, {}},
      {"past the list runs no step", A, 7, "itag=22&u=a", {}, 0, "itag=22&u=a", {}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::FakePage page;
    page.ScriptAnswers(r.answers);
    std::string map = r.map;
    EXPECT_EQ(QualitySelector(r.mode, r.index, map, &page), r.result);
    EXPECT_EQ(map, r.entry);
    EXPECT_EQ(page.SelectionsSet(), r.selections);
    std::vector<std::string> prompts;
    for (const test::ShownBox& box : page.Boxes()) {
      prompts.push_back(box.text);
      EXPECT_EQ(box.caption, "Tarnwick");
      EXPECT_EQ(box.type, 0x24u);
    }
    EXPECT_EQ(prompts, r.prompts);
  }
}

// The silent flag takes video index 4 down to 1 with no box shown. An audio step still asks; no
// answer is scripted here, and what the page then returns does not count as Yes, so the result is
// 0.
TEST(QualitySelector, SilentFlagSkipsTheQuestionsOfVideoStepsOnly) {
  test::FakePage page;
  std::string map = "itag=43&u=a";
  EXPECT_EQ(QualitySelector(QualityMode::kVideo, 4, map, &page, true), 1);
  EXPECT_EQ(map, "itag=43&u=a");
  EXPECT_EQ(page.SelectionsSet(), std::vector<int>{1});
  EXPECT_TRUE(page.Boxes().empty());

  map = "itag=22&u=a";
  EXPECT_EQ(QualitySelector(QualityMode::kAudio, 6, map, &page, true), 0);
  // The page is shared with the video call above, so a count of 1 relies on that call having shown
  // nothing.
  EXPECT_EQ(page.Boxes().size(), 1u);
}

TEST(CutStreamEntry, KeepsTheItemAroundThePosition) {
  struct Cut {
    const char* text;
    size_t position;
    const char* want;
  };
  // Position 5 in the second row lies in b=2, so the cut runs between the commas at 3 and 7. A
  // position equal to the length, as in the last row, gives an empty entry and still returns 1.
  const Cut rows[] = {
      {"a=1,b=2,c=3", 0, "a=1"},
      {"a=1,b=2,c=3", 5, "b=2"},
      {"a=1,b=2,c=3\"", 9, "c=3"},
      {"only", 2, "only"},
      {"a=1,b=2\"}", 5, "b=2\"}"},  // a quote only goes when it ends the
                                    // kept text
      {"a=1,", 4, ""},
  };
  for (const Cut& r : rows) {
    SCOPED_TRACE(r.text);
    std::string text = r.text;
    EXPECT_EQ(CutStreamEntry(text, r.position), 1);
    EXPECT_EQ(text, r.want);
  }
}

}  // namespace
}  // namespace tw
