#pragma once
// The part of a video a job downloads: time spans ("1:30-2:45", several allowed), chapters
// picked by a pattern on their titles, and whether the cuts are exact. Read from what a person
// types, kept in the download list as text, and turned into the tool's words.

#include <string>
#include <vector>

namespace tw {

// One span of the video, in seconds from its start; from < to.
struct TimeSpan {
  double from = 0;
  double to = 0;
};

struct JobSections {
  std::vector<TimeSpan> spans;
  // A pattern the tool matches against the chapters' titles; empty = no chapters picked.
  std::string chapters;
  // Cut exactly at the asked times (re-encodes) instead of at the keyframes before them.
  bool exactCuts = false;

  // True when the job downloads the whole video.
  bool Whole() const { return spans.empty() && chapters.empty(); }
};

// A time as people write it: seconds ("90", "90.5"), "M:SS" or "H:MM:SS" (fractions of a
// second allowed on the last field). False for anything else, a negative time included.
bool ParseClockTime(const std::string& text, double& seconds);
// "FROM-TO" with FROM before TO, blanks around either allowed ("1:30-2:45").
bool ParseTimeSpan(const std::string& text, TimeSpan& span);
// Spans with commas between them ("1:30-2:45, 5:00-6:00"); false for an empty text or any span
// that does not read. `spans` is untouched on false.
bool ParseTimeSpans(const std::string& text, std::vector<TimeSpan>& spans);

// A time as the window shows it: "2:00", "1:02:03", "2:00.5".
std::string ClockText(double seconds);
// The spans as they are typed and kept: "2:00-2:30,5:00-5:30" (ParseTimeSpans reads it back).
std::string TimeSpansText(const std::vector<TimeSpan>& spans);
// What the job's row says of its part: "2:00–2:30", spans joined by ", ", chapters as
// "ch. PATTERN"; empty for the whole video.
std::string SectionsLabel(const JobSections& sections);
// The ending a span's file name takes before its extension: " (00h02m00s-00h02m30s)", the same
// words the tool's name pattern for a span gives.
std::string SpanNameSuffix(const TimeSpan& span);

// The part as the download list keeps it: the spans' text (TimeSpansText; one that does not read
// is no span), the chapter pattern and the exact-cuts flag.
JobSections SectionsFromStored(const std::string& spans, const std::string& chapters,
                               int exactCuts);

// The tool's --download-sections words: "*120-150" per span (seconds), then the chapter pattern.
std::vector<std::string> ToolSectionArguments(const JobSections& sections);

}  // namespace tw
