/*
 * Reads typed time spans into seconds and writes them back out as clock text, row labels, file
 * name endings and tool arguments. Parsing goes from the comma list to one span to one clock time
 * to single number fields, and a failure at the lowest level fails the whole list. The parsers
 * fill their outputs only on success. Comparing and printing both go through whole milliseconds,
 * so the two agree on which times are equal.
 */
#include "core/job_sections.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/text.h"

namespace tw {
namespace {

// A field of digits with an optional fraction; false for anything else.
bool ReadNumber(const std::string& text, bool allowFraction, double& value) {
  // The characters are checked before strtod sees them, because strtod itself would also take
  // signs, exponents, leading blanks and "inf".
  if (text.empty()) return false;
  bool dot = false;
  size_t digits = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && allowFraction && !dot) {
      dot = true;
    } else {
      return false;
    }
  }
  // A lone "." ends here, while ".5" and "5." pass.
  if (digits == 0) return false;
  value = std::strtod(text.c_str(), nullptr);
  // A very long run of digits overflows to infinity and is refused.
  return std::isfinite(value);
}

// Whole milliseconds, so that 150.0 and 149.9999 print the same.
long long Millis(double seconds) { return std::llround(seconds * 1000.0); }

}  // namespace

bool ParseClockTime(const std::string& text, double& seconds) {
  const std::string trimmed = Trim(text);
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t colon = trimmed.find(':', start);
    fields.push_back(trimmed.substr(start, colon == std::string::npos ? colon : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  if (fields.size() > 3) return false;
  double total = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    const bool last = i + 1 == fields.size();
    double value = 0;
    if (!ReadNumber(fields[i], last, value)) return false;
    // Minutes and seconds after a colon stay below 60; the first field may be any size.
    if (i > 0 && value >= 60) return false;
    // Each further field moves the earlier ones up by a factor of 60: "1:02:03" goes 1, 62, 3723.
    total = total * 60 + value;
  }
  seconds = total;
  return true;
}

bool ParseTimeSpan(const std::string& text, TimeSpan& span) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  TimeSpan read;
  // Compared in milliseconds, so a span whose two ends would print alike is refused: 1.0001 and
  // 1.0004 are both 1000. A second dash lands in the TO part, where ReadNumber rejects it.
  if (!ParseClockTime(text.substr(0, dash), read.from) ||
      !ParseClockTime(text.substr(dash + 1), read.to) || Millis(read.from) >= Millis(read.to)) {
    return false;
  }
  span = read;
  return true;
}

bool ParseTimeSpans(const std::string& text, std::vector<TimeSpan>& spans) {
  std::vector<TimeSpan> read;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    TimeSpan span;
    // An empty piece has no dash and fails, so a trailing or doubled comma refuses the whole list.
    if (!ParseTimeSpan(text.substr(start, comma == std::string::npos ? comma : comma - start),
                       span)) {
      return false;
    }
    read.push_back(span);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  spans = std::move(read);
  return true;
}

std::string ClockText(double seconds) {
  // Rounding comes before the split into fields, so that it carries: 59.9996 becomes 60000 ms and
  // prints "1:00", not "0:60".
  const long long ms = Millis(seconds);
  const long long whole = ms / 1000;
  const long long h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
  std::string text =
      h > 0 ? StrFormat("%lld:%02lld:%02lld", h, m, s) : StrFormat("%lld:%02lld", whole / 60, s);
  if (const long long rest = ms % 1000; rest != 0) {
    // Padded to three digits before the zeros are cut: 50 ms gives "050", then ".05". As the rest
    // is not zero, the loop stops at a digit.
    std::string fraction = StrFormat("%03lld", rest);
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return text;
}

std::string TimeSpansText(const std::vector<TimeSpan>& spans) {
  std::string text;
  for (const TimeSpan& span : spans) {
    if (!text.empty()) text += ',';
    text += ClockText(span.from) + "-" + ClockText(span.to);
  }
  return text;
}

std::string SectionsLabel(const JobSections& sections) {
  std::string label;
  for (const TimeSpan& span : sections.spans) {
    if (!label.empty()) label += ", ";
    label += ClockText(span.from) + "\u2013" + ClockText(span.to);
  }
  if (!sections.chapters.empty()) {
    if (!label.empty()) label += ", ";
    label += "ch. " + sections.chapters;
  }
  return label;
}

std::string SpanNameSuffix(const TimeSpan& span) {
  const auto part = [](double seconds) {
    // Fractions are dropped here, not rounded: 120.9 gives "00h02m00s".
    const long long whole = Millis(seconds) / 1000;
    return StrFormat("%02lldh%02lldm%02llds", whole / 3600, whole / 60 % 60, whole % 60);
  };
  return " (" + part(span.from) + "-" + part(span.to) + ")";
}

JobSections SectionsFromStored(const std::string& spans, const std::string& chapters,
                               int exactCuts) {
  JobSections sections;
  // The result can be ignored: on false the spans stay empty, so one unreadable span drops them
  // all.
  if (!spans.empty()) ParseTimeSpans(spans, sections.spans);
  sections.chapters = chapters;
  sections.exactCuts = exactCuts != 0;
  return sections;
}

std::vector<std::string> ToolSectionArguments(const JobSections& sections) {
  std::vector<std::string> words;
  const auto seconds = [](double value) {
    const long long ms = Millis(value);
    // 150 gives "150", 90.5 gives "90.500".
    return ms % 1000 == 0 ? StrFormat("%lld", ms / 1000)
                          : StrFormat("%lld.%03lld", ms / 1000, ms % 1000);
  };
  for (const TimeSpan& span : sections.spans)
    words.push_back("*" + seconds(span.from) + "-" + seconds(span.to));
  if (!sections.chapters.empty()) words.push_back(sections.chapters);
  return words;
}

}  // namespace tw
