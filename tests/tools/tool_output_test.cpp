/*
 * Checks how a command-line tool's output, fed in pieces as a pipe read would give them, turns
 * into percent posts and a ToolOutputSeen record. ScanToolOutput takes a chunk, the record and a
 * callback for percents. The record carries an unfinished line from one chunk to the next, so one
 * record has to serve a whole run. EndToolLines comes after the last chunk and closes a line that
 * no line break ended; the error and file fields are read after it. Where cases sit in a table,
 * the row's name is in the trace of a failure.
 */
#include "tools/run/output.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tw {
namespace {

// A percent is posted for each "% of" in the chunk, from the number before it. The fraction is
// dropped, so 45.9 gives 45; 999.9 is held at 100, and text that is no number gives 0. A chunk
// that stops at "45.9%" posts nothing.
TEST(ScanToolOutput, PostsOnePercentPerProgressText) {
  struct Row {
    const char* name;
    const char* chunk;
    // The expected posts in their order; empty means that no progress may be noted either.
    std::vector<int32_t> percents;
    bool already;
  };
  // Two rows put the percent sign at offsets 3 and 0, so a scanner that steps back a fixed number
  // of bytes to find the number would leave the chunk there.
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
    // EndToolLines is not called: the percents and both flags have to come from the chunk itself,
    // and no row ends in a line break.
    ScanToolOutput(r.chunk, seen, [&](int32_t p) { percents.push_back(p); });
    EXPECT_EQ(percents, r.percents);
    // Progress counts as seen exactly when a percent was posted, a post of 0 included.
    EXPECT_EQ(seen.progress, !r.percents.empty());
    EXPECT_EQ(seen.alreadyDownloaded, r.already);
  }
}

// Feeds the chunks through one record, so that a line cut between two of them is joined again,
// then closes the last line. The percents are thrown away.
ToolOutputSeen SeenOf(const std::vector<std::string>& chunks) {
  ToolOutputSeen seen;
  for (const std::string& chunk : chunks) ScanToolOutput(chunk, seen, [](int32_t) {});
  EndToolLines(seen);
  return seen;
}

// yt-dlp glues a failure to the progress text it was rewriting, and where the reason comes from
// its retry loop it writes "ERROR: " and a carriage return before the reason. Pipe reads cut all
// of it anywhere.
TEST(NoteToolLines, TakesAnErrorWhereverItStarts) {
  // Holds one carriage return and one "ERROR", so each find() below gives a single cut point.
  // Cutting at "ROR" leaves "00:00ER" at the end of one chunk and "ROR: " at the start of the
  // next; cutting after the carriage return parts the bare "ERROR: " from its reason.
  const std::string cut =
      "[download] 100.0% of 1.86MiB at 2.00MiB/s ETA 00:00ERROR: \r"
      "[download] Got error: 973500 bytes read, 973501 more expected\n";
  struct Row {
    const char* name;
    std::vector<std::string> chunks;
    // Empty where no line counts as an error.
    const char* lastError;
  };
  // The mark counts behind other text on the line, but not inside a WARNING line, and "ERRORS:" is
  // not the mark. A bare "ERROR: " needs text after it: when only a line end follows, "ERROR:
  // first" stays, and after "x ERROR: \r" the next line becomes the reason.
  const Row rows[] = {
      {"after progress text, the reason after a carriage return",
       {cut},
       "ERROR: [download] Got error: 973500 bytes read, 973501 more expected"},
      {"the same cut right after the carriage return",
       {cut.substr(0, cut.find('\r') + 1), cut.substr(cut.find('\r') + 1)},
       "ERROR: [download] Got error: 973500 bytes read, 973501 more expected"},
      {"the same cut inside ERROR",
       {cut.substr(0, cut.find("ROR")), cut.substr(cut.find("ROR"))},
       "ERROR: [download] Got error: 973500 bytes read, 973501 more expected"},
      {"after progress text, the reason on the line",
       {"[download]  45.0% of 1MiB\r[download]  50.0% of 1MiBERROR: unable to write data\n"},
       "ERROR: unable to write data"},
      {"a later whole error counts over the glued one",
       {cut, "ERROR: fragment 3 not found, unable to continue\n"},
       "ERROR: fragment 3 not found, unable to continue"},
      {"an ERROR: with no reason ever keeps the one before",
       {"ERROR: first\n", "ERROR: \r\n"},
       "ERROR: first"},
      {"a reason that ends the output without a line break",
       {"x ERROR: \r", "[download] Got error: cut"},
       "ERROR: [download] Got error: cut"},
      {"a word that only begins with it", {"[info] ERRORS: 0\n"}, ""},
      {"a warning that quotes one", {"WARNING: [x] ERROR: quoted\n"}, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(SeenOf(r.chunks).lastError, r.lastError);
  }
}

// What the tool begins to write is named once each, in its order, however its lines arrive.
TEST(NoteToolLines, NotesTheFilesTheToolBeginsToWrite) {
  // "Destination" is cut after "Dest", so the second file is found only if the line is carried
  // over to the next chunk. Clip.f1.mp4 comes up twice and the WARNING line names a file too;
  // neither may add an entry.
  const ToolOutputSeen seen = SeenOf({
      "[info] x: Downloading 1 format(s): 1+2\n[download] Destination: Clip.f1.mp4\n",
      "[download]  50.0% of 1MiB\r[download] 100% of 1MiB\n[download] Dest",
      "ination: Clip.f2.m4a\n[Merger] Merging formats into \"Clip.mp4\"\n",
      "[ExtractAudio] Destination: /abs/Clip.mp3\n[download] Destination: Clip.f1.mp4\n",
      "WARNING: Destination: not.mp4\n",
  });
  // The order is that of the first mention, and the quotes around the merged file's name are gone.
  EXPECT_EQ(seen.announced,
            (std::vector<std::string>{"Clip.f1.mp4", "Clip.f2.m4a", "Clip.mp4", "/abs/Clip.mp3"}));
}

// yt-dlp asks for a bug report on every failure it did not foresee, a plain 404 among them; the
// request says nothing about the failure. Texts as its releases print them.
TEST(WithoutBugReportAdvice, KeepsOnlyWhatTheFailureSays) {
  struct Row {
    const char* name;
    const char* text;
    const char* want;
  };
  // The semicolon before the advice goes with it, while a full stop stays as the end of the
  // failure's own sentence. Text behind the advice closes up to the failure, as in "ERROR: a (see
  // --verbose)". When the text breaks off inside the advice, everything from its start is dropped.
  // One blank or two before the address and before "yt-dlp -U" both have to match.
  const Row rows[] = {
      {"after a semicolon",
       "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found (caused by "
       "<HTTPError 404: 'Not Found'>); please report this issue on  "
       "https://github.com/yt-dlp/yt-dlp/issues?q= , filling out the appropriate issue template. "
       "Confirm you are on the latest version using  yt-dlp -U",
       "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found (caused by "
       "<HTTPError 404: 'Not Found'>)"},
      {"after a full stop, capitalised",
       "ERROR: x: Unable to extract title. Please report this issue on https://github.com/yt-dlp/"
       "yt-dlp/issues?q= , filling out the appropriate issue template. Confirm you are on the "
       "latest version using yt-dlp -U",
       "ERROR: x: Unable to extract title."},
      {"what follows the advice stays",
       "ERROR: a; please report this issue on https://github.com/yt-dlp/yt-dlp/issues?q= , filling "
       "out the appropriate issue template. Confirm you are on the latest version using  yt-dlp "
       "-U (see --verbose)",
       "ERROR: a (see --verbose)"},
      {"the update advice alone", "ERROR: b. Confirm you are on the latest version using yt-dlp -U",
       "ERROR: b."},
      {"cut off before its end", "ERROR: c; please report this issue on  https://github.com/yt",
       "ERROR: c"},
      {"nothing of it", "ERROR: Unsupported URL: http://127.0.0.1/x",
       "ERROR: Unsupported URL: http://127.0.0.1/x"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(WithoutBugReportAdvice(r.text), r.want);
  }
  // The error a run keeps is the one without it.
  EXPECT_EQ(SeenOf({std::string("ERROR: d; ") +
                    "please report this issue on  https://github.com/"
                    "yt-dlp/yt-dlp/issues?q= , filling out the appropriate issue template. "
                    "Confirm you are on the latest version using  yt-dlp -U\n"})
                .lastError,
            "ERROR: d");
}

// The file of each whole "has already been downloaded" line is kept as the tool wrote it, so
// that the run can tell whose file it was; the same words anywhere else name no file.
TEST(ScanToolOutput, KeepsTheFilesFoundAlreadyThere) {
  struct Row {
    const char* name;
    // A bar marks where the output is cut into chunks; the bar itself is not fed to the scanner.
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
    // Each pass feeds what stands before the next bar, then drops it together with the bar. The
    // rest, or the whole output of a row without a bar, goes in after the loop.
    for (size_t cut; (cut = output.find('|')) != std::string_view::npos;) {
      ScanToolOutput(output.substr(0, cut), seen, [](int32_t) {});
      output.remove_prefix(cut + 1);
    }
    ScanToolOutput(output, seen, [](int32_t) {});
    // The b.mp3 row has no line break, so its line ends only here.
    EndToolLines(seen);
    EXPECT_EQ(seen.alreadyThere, r.files);
  }
}

}  // namespace
}  // namespace tw
