// The words of a job's part: times and spans as people type them, as the window shows them, as
// the list keeps them and as the tool is given them.
#include "core/job_sections.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(JobSections, SpansAreReadAsTypedAndRejectedWhenTheyMakeNoSense) {
  struct Row {
    const char* text;
    bool ok;
    std::vector<TimeSpan> spans;
  };
  const Row rows[] = {
      {"1:30-2:45", true, {{90, 165}}},
      {" 2:00 - 2:30 ", true, {{120, 150}}},
      {"90-165", true, {{90, 165}}},
      {"1:02:03-1:05:00", true, {{3723, 3900}}},
      {"0:10.5-0:12.25", true, {{10.5, 12.25}}},
      {"120:00-121:00", true, {{7200, 7260}}},  // the first field may be any size
      {"1:30-2:45,5:00-6:00", true, {{90, 165}, {300, 360}}},
      {"2:45-1:30", false, {}},  // backwards
      {"1:30-1:30", false, {}},  // empty
      {"1:60-2:00", false, {}},  // seconds past 59
      {"1:2:3:4-5", false, {}},
      {"-1:00", false, {}},
      {"1:00-", false, {}},
      {"1:00", false, {}},
      {"a-b", false, {}},
      {"1.2.3-4", false, {}},
      {"1:30-2:45,", false, {}},
      {"", false, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    std::vector<TimeSpan> spans = {{1, 2}};
    ASSERT_EQ(ParseTimeSpans(r.text, spans), r.ok);
    if (!r.ok) {
      ASSERT_EQ(spans.size(), 1u);  // untouched
      continue;
    }
    ASSERT_EQ(spans.size(), r.spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_DOUBLE_EQ(spans[i].from, r.spans[i].from);
      EXPECT_DOUBLE_EQ(spans[i].to, r.spans[i].to);
    }
    // What the list keeps reads back as the same spans.
    std::vector<TimeSpan> again;
    ASSERT_TRUE(ParseTimeSpans(TimeSpansText(spans), again)) << TimeSpansText(spans);
    ASSERT_EQ(again.size(), spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_NEAR(again[i].from, spans[i].from, 0.0005);
      EXPECT_NEAR(again[i].to, spans[i].to, 0.0005);
    }
  }
}

TEST(JobSections, TheRowTheFileNameAndTheToolEachGetTheirOwnWords) {
  JobSections sections;
  EXPECT_TRUE(sections.Whole());
  EXPECT_EQ(SectionsLabel(sections), "");
  EXPECT_TRUE(ToolSectionArguments(sections).empty());
  sections.spans = {{120, 150}, {3723, 3730.5}};
  EXPECT_FALSE(sections.Whole());
  EXPECT_EQ(TimeSpansText(sections.spans), "2:00-2:30,1:02:03-1:02:10.5");
  EXPECT_EQ(SectionsLabel(sections), "2:00\u20132:30, 1:02:03\u20131:02:10.5");
  EXPECT_EQ(SpanNameSuffix(sections.spans[0]), " (00h02m00s-00h02m30s)");
  EXPECT_EQ(SpanNameSuffix(sections.spans[1]), " (01h02m03s-01h02m10s)");
  sections.chapters = "^Intro$";
  EXPECT_EQ(ToolSectionArguments(sections),
            (std::vector<std::string>{"*120-150", "*3723-3730.500", "^Intro$"}));
  EXPECT_EQ(SectionsLabel(sections), "2:00\u20132:30, 1:02:03\u20131:02:10.5, ch. ^Intro$");
  EXPECT_EQ(ClockText(59.999), "0:59.999");
  EXPECT_EQ(ClockText(0), "0:00");
}

}  // namespace
}  // namespace tw
