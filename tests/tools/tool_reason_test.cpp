/*
 * Checks how a tool's error line becomes a failure kind and a reason for the user, and how the
 * facts behind them are taken from the output. ClassifyToolError judges the line alone;
 * ToolFailureKind and ToolFailureReason can also take a ToolErrorContext, which may change the
 * verdict on the same line. The reason is the line without "ERROR: ", followed by " - " and a hint
 * when the failure is a known one. NoteToolLines and ScanToolOutput fill a ToolOutputSeen, from
 * which lastError and runtimeWarned are read once the last line has ended.
 */
#include "tools/run/reason.h"

#include <gtest/gtest.h>

#include <string>

#include "core/job_texts.h"
#include "tools/run/commands.h"
#include "tools/run/output.h"

namespace tw {
namespace {

// Error lines as yt-dlp prints them, copied from its runs and its users' reports.
TEST(ToolFailureReason, KnownFailuresGetTheirHint) {
  struct Row {
    const char* name;
    const char* line;
    // With kOther the reason carries no hint.
    ToolFailure kind;
  };
  // Some lines hold words of more than one kind: the private row says "Sign in" and is still
  // kNotAvailable, while the login row says "not available" and is kSignIn. A change to the
  // matched phrases or to their order can therefore move a row. The bytes \xe2\x80\x99 are a curly
  // apostrophe in UTF-8; the next row has the plain one, and both have to match.
  const Row rows[] = {
      {"bot check",
       "ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you\xe2\x80\x99re not a bot. Use "
       "--cookies-from-browser or --cookies for the authentication. See  "
       "https://github.com/yt-dlp/yt-dlp/wiki/FAQ#how-do-i-pass-cookies-to-yt-dlp  for how to "
       "manually pass cookies.",
       ToolFailure::kSignIn},
      {"bot check, plain apostrophe",
       "ERROR: [youtube] abc: Sign in to confirm you're not a bot. This helps protect our "
       "community. Learn more",
       ToolFailure::kSignIn},
      {"age check",
       "ERROR: [youtube] abc: Sign in to confirm your age. This video may be inappropriate for "
       "some users.",
       ToolFailure::kSignIn},
      {"login required",
       "ERROR: [instagram] Cx1: Requested content is not available, rate-limit "
       "reached or login required. Use --cookies, --cookies-from-browser, --username and "
       "--password, --netrc-cmd, or --netrc (instagram) to provide account credentials",
       ToolFailure::kSignIn},
      {"format not available",
       "ERROR: [youtube] abc: Requested format is not available. Use --list-formats for a list "
       "of available formats",
       ToolFailure::kFormatUnavailable},
      {"HTTP 403", "ERROR: unable to download video data: HTTP Error 403: Forbidden",
       ToolFailure::kOutdated},
      {"signature",
       "ERROR: [youtube] abc: Signature extraction failed: Some formats may be missing",
       ToolFailure::kRuntimeMissing},
      {"n challenge",
       "ERROR: [youtube] abc: n challenge solving failed: Some formats may be missing. Ensure "
       "you have a supported JavaScript runtime and challenge solver script distribution "
       "installed.",
       ToolFailure::kRuntimeMissing},
      {"nsig", "ERROR: [youtube] abc: Unable to extract nsig function code",
       ToolFailure::kRuntimeMissing},
      {"unsupported address", "ERROR: Unsupported URL: http://127.0.0.1:40123/page",
       ToolFailure::kUnsupported},
      {"not an address",
       "ERROR: [generic] 'notaurl' is not a valid URL. Set --default-search "
       "\"ytsearch\" (or run  yt-dlp \"ytsearch:notaurl\" ) to search YouTube",
       ToolFailure::kUnsupported},
      {"private",
       "ERROR: [youtube] abc: Private video. Sign in if you've been granted access to this video",
       ToolFailure::kNotAvailable},
      {"removed",
       "ERROR: [youtube] abc: Video unavailable. This video has been removed by the uploader",
       ToolFailure::kNotAvailable},
      {"members only",
       "ERROR: [youtube] abc: Join this channel to get access to members-only content like this "
       "video, and other exclusive perks.",
       ToolFailure::kNotAvailable},
      {"geo-blocked",
       "ERROR: [youtube] abc: The uploader has not made this video available in your country",
       ToolFailure::kGeoBlocked},
      {"something else",
       "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found (caused by "
       "<HTTPError 404: 'Not Found'>)",
       ToolFailure::kOther},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // No context is passed in this test, so the line alone decides.
    EXPECT_EQ(ClassifyToolError(r.line), r.kind);
    const std::string reason = ToolFailureReason(r.line);
    const std::string text = std::string(r.line).substr(7);  // without "ERROR: "
    if (r.kind == ToolFailure::kOther) {
      EXPECT_EQ(reason, text);
    } else {
      // With position 0, rfind looks only at the start, so it returns 0 exactly when the reason
      // begins with the text and " - ". As an ASSERT it leaves the whole test on failure, later
      // rows included.
      ASSERT_EQ(reason.rfind(text + " - ", 0), 0u) << reason;
      // Longer than the text plus the three characters of " - ", so the hint cannot be empty.
      EXPECT_GT(reason.size(), text.size() + 3);
    }
  }
  // Without an error line there is no reason at all, neither a separator nor a hint.
  EXPECT_EQ(ToolFailureReason(""), "");
}

// The kind a job's end gives as "failure", over error lines of Debian's yt-dlp 2023.03.04 and
// of the 2026 releases, and what the run knew besides: whether the user chose the format, and
// whether the tool warned that it had no JavaScript runtime for the site's challenges.
TEST(ToolFailureKind, TellsTheToolsFailuresApart) {
  const ToolErrorContext plain;
  // The values go by position: first whether the user chose the format, then whether the tool
  // warned about the runtime. Swapped, this one would turn the missing format into
  // kToolRuntimeMissing.
  const ToolErrorContext chosen{true, false};
  const ToolErrorContext warned{false, true};
  const ToolErrorContext both{true, true};
  // One line, judged under four contexts. Alone it gives kToolOutdated, with a chosen format
  // kToolFormatUnavailable, and with the warning kToolRuntimeMissing, whether or not a format was
  // chosen. The warning wins because a missing runtime can hide a format that does exist.
  const char* const kFormat =
      "ERROR: [youtube] dQw4w9WgXcQ: Requested format is not available. Use --list-formats for a "
      "list of available formats";
  struct Row {
    const char* name;
    const char* line;
    ToolErrorContext context;
    FailureKind kind;
    const char* hint;  // the hint's English text, "" for none
  };
  // In this table the context decides only about the missing format. The removed and 403 rows
  // carry the runtime warning, and the unsupported and 404 rows a chosen format, yet their kinds
  // follow from the line. The first geo row also says "Video unavailable", which on the removed
  // row gives kToolNotAvailable, so the wording about the country has to win.
  const Row rows[] = {
      {"a mistyped --format", kFormat, chosen, FailureKind::kToolFormatUnavailable,
       kToolFormatChosenHint},
      {"a mistyped format on the generic extractor (2023)",
       "ERROR: [generic] manifest: Requested format is not available. Use --list-formats for a "
       "list of available formats",
       chosen, FailureKind::kToolFormatUnavailable, kToolFormatChosenHint},
      {"no format left of those the tool chose", kFormat, plain, FailureKind::kToolOutdated,
       kToolOutdatedHint},
      {"no format left after a runtime warning", kFormat, warned, FailureKind::kToolRuntimeMissing,
       kToolRuntimeHint},
      {"a chosen format hidden by a missing runtime", kFormat, both,
       FailureKind::kToolRuntimeMissing, kToolRuntimeHint},
      {"2026: only images without a runtime",
       "ERROR: [youtube] dQw4w9WgXcQ: n challenge solving failed: Some formats may be missing. "
       "Ensure you have a supported JavaScript runtime and challenge solver script distribution "
       "installed. Review any warnings presented before this message.",
       plain, FailureKind::kToolRuntimeMissing, kToolRuntimeHint},
      {"2026: signature",
       "ERROR: [youtube] abc: Signature solving failed: Some formats may be missing.", plain,
       FailureKind::kToolRuntimeMissing, kToolRuntimeHint},
      {"2026: no runtime at all",
       "ERROR: [youtube] abc: No supported JavaScript runtime could be found. Only deno is "
       "enabled by default",
       plain, FailureKind::kToolRuntimeMissing, kToolRuntimeHint},
      {"2023: nsig",
       "ERROR: [youtube] abc: Unable to extract nsig function code (caused by "
       "RegexNotFoundError('Unable to extract Initial JS player n function name'))",
       plain, FailureKind::kToolRuntimeMissing, kToolRuntimeHint},
      {"geo: YouTube",
       "ERROR: [youtube] abc: Video unavailable. The uploader has not made this video available "
       "in your country",
       plain, FailureKind::kToolGeoBlocked, kToolGeoBlockedHint},
      {"geo: the tool's own words",
       "ERROR: [cineverse] 123: This video is not available from your location due to geo "
       "restriction. You might want to use a VPN or a proxy server (with --geo-verification-proxy)",
       plain, FailureKind::kToolGeoBlocked, kToolGeoBlockedHint},
      {"geo: a track",
       "ERROR: [mixcloud] a_b: Track unavailable in your country due to "
       "licensing restrictions",
       plain, FailureKind::kToolGeoBlocked, kToolGeoBlockedHint},
      {"removed is not geo",
       "ERROR: [youtube] abc: Video unavailable. This video has been removed by the uploader",
       warned, FailureKind::kToolNotAvailable, kToolNotAvailableHint},
      {"private",
       "ERROR: [youtube] abc: Private video. Sign in if you've been granted access to this video",
       plain, FailureKind::kToolNotAvailable, kToolNotAvailableHint},
      {"HTTP 403 stays outdated", "ERROR: unable to download video data: HTTP Error 403: Forbidden",
       warned, FailureKind::kToolOutdated, kToolOutdatedHint},
      {"unsupported", "ERROR: Unsupported URL: http://127.0.0.1:40123/page", chosen,
       FailureKind::kToolUnsupportedAddress, kToolUnsupportedHint},
      {"a 404 is the tool's alone",
       "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found", chosen,
       FailureKind::kTool, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ToolFailureKind(r.line, r.context), r.kind);
    // Gets the same context as the kind above, so a kind and a hint that do not belong together
    // fail in one row.
    const std::string reason = ToolFailureReason(r.line, r.context);
    // Looks at the first character, as comparing the pointer would not tell an empty string.
    // Without a hint the reason is the line less the 7 characters of "ERROR: ".
    if (*r.hint == '\0') {
      EXPECT_EQ(reason, std::string(r.line).substr(7));
    } else {
      // The hint has to close the reason, so another kind's hint, or text added behind the right
      // one, fails the row.
      EXPECT_TRUE(reason.ends_with(std::string(" - ") + r.hint)) << reason;
    }
  }
  // The names the JSON end line gives; a reader relies on them.
  EXPECT_STREQ(FailureKindName(FailureKind::kToolFormatUnavailable), "tool-format-unavailable");
  // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
  // addresses.
  EXPECT_STREQ(FailureKindName(FailureKind::kToolRuntimeMissing), "tool-runtime-missing");
  EXPECT_STREQ(FailureKindName(FailureKind::kToolGeoBlocked), "tool-geo-blocked");
}

// The tool's warnings, not only its last error, tell a missing runtime: yt-dlp 2026 warns that
// it could not solve the challenges, then fails with a format it cannot find.
TEST(NoteToolLines, NotesTheWarningThatTheRuntimeIsMissing) {
  struct Row {
    const char* name;
    const char* output;
    bool warned;
  };
  // The nsig wording sets the mark in a WARNING line but not in an ERROR line, although
  // ToolFailureKind reads a missing runtime from such an error by itself. In the first two rows an
  // ERROR line follows the warning, and it must not clear the mark.
  const Row rows[] = {
      {"2026: no runtime",
       "[youtube] abc: Downloading webpage\nWARNING: [youtube] No supported JavaScript runtime "
       "could be found. Only deno is enabled by default; to use another runtime add  "
       "--js-runtimes RUNTIME[:PATH]  to your command/config.\nERROR: [youtube] abc: Requested "
       "format is not available. Use --list-formats for a list of available formats\n",
       true},
      {"2026: n challenge",
       "WARNING: [youtube] abc: n challenge solving failed: Some formats may be missing. Ensure "
       "you have a supported JavaScript runtime\r\nERROR: x\n",
       true},
      {"2023: nsig",
       "WARNING: [youtube] abc: nsig extraction failed: You may experience throttling for some "
       "formats\n",
       true},
      {"another warning", "WARNING: [generic] Falling back on generic information extractor\n",
       false},
      {"an error is no warning", "ERROR: [youtube] abc: Unable to extract nsig function code\n",
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ToolOutputSeen seen;
    // Called without ScanToolOutput, since no percents are wanted here; each row's output comes in
    // one piece.
    NoteToolLines(r.output, seen);
    EndToolLines(seen);
    EXPECT_EQ(seen.runtimeWarned, r.warned);
  }
}

// Extra arguments that choose a format make a missing format the user's.
TEST(ChoosesFormat, ReadsTheUsersExtraArguments) {
  struct Row {
    const char* extra;
    bool chooses;
  };
  // The option counts with its value apart, attached or after "=". "--format-sort" only shares its
  // beginning, and "-F" differs in case, so neither chooses a format. Behind "--" nothing is read
  // as an option any more, which is why "-- -f" is false.
  const Row rows[] = {
      {"", false},           {"-f 137+140", true},
      {"-fbest", true},      {"--format bv*", true},
      {"--format=18", true}, {"--format-sort res:720", false},
      {"-F", false},         {"--sleep-interval 2 -N 4", false},
      {"-- -f", false},      {"'-f", false},  // does not split: the extra arguments are left out
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.extra);
    EXPECT_EQ(ChoosesFormat(r.extra), r.chooses);
  }
}

// Neither error line holds the words looked for, so they can only come from the hint. Whoever
// rewords the hints has to keep "cookies" in the one and "update yt-dlp" in the other.
TEST(ToolFailureReason, HintsNameWhatToDo) {
  EXPECT_NE(ToolFailureReason("ERROR: x: Sign in to confirm your age").find("cookies"),
            std::string::npos);
  EXPECT_NE(ToolFailureReason("ERROR: HTTP Error 403: Forbidden").find("update yt-dlp"),
            std::string::npos);
}

// Output arrives in pipe reads that cut lines anywhere; the last whole "ERROR:" line counts.
TEST(NoteToolLines, KeepsTheLastErrorLineAcrossChunks) {
  struct Row {
    const char* name;
    std::vector<std::string> chunks;
    const char* lastError;
  };
  // The second row is cut inside the mark and inside the reason: "ERR", "OR: bo" and "om\n" have
  // to join to "ERROR: boom". In the carriage return row the text behind "5%\r" counts as a line
  // of its own, and the "\r\n" at its end is not kept.
  const Row rows[] = {
      {"one line", {"ERROR: boom\n"}, "ERROR: boom"},
      {"cut in the middle", {"[x] a\nERR", "OR: bo", "om\n"}, "ERROR: boom"},
      {"the last of two", {"ERROR: one\nWARNING: w\nERROR: two\n"}, "ERROR: two"},
      {"no line break at the end", {"ERROR: last words"}, "ERROR: last words"},
      {"progress rewrites with carriage returns",
       {"[download]  5%\rERROR: late\r\n"},
       "ERROR: late"},
      {"not at the line's start", {"WARNING: an ERROR: inside\n"}, ""},
      {"none", {"[download] 100% of 1MiB\n"}, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ToolOutputSeen seen;
    // One record takes all chunks of a row, since the part of a line already read waits in it.
    for (const std::string& chunk : r.chunks) ScanToolOutput(chunk, seen, [](int32_t) {});
    // Ends the line of the row that has no line break, so that it counts as a whole one.
    EndToolLines(seen);
    EXPECT_EQ(seen.lastError, r.lastError);
  }
  // The line is 7 + 10000 = 10007 characters long and 4096 of them are kept, which bounds the
  // stored error. The line break in the text ends the line, so EndToolLines is not needed. The
  // name has an underscore because long is a keyword.
  ToolOutputSeen long_;
  NoteToolLines("ERROR: " + std::string(10000, 'x') + "\n", long_);
  EXPECT_EQ(long_.lastError.size(), 4096u);
}

// Only a failure of the connection itself may go otherwise over plain http; the rest are the
// address's answer. Lines as yt-dlp prints them.
TEST(IsConnectionFailure, OnlyTheConnectionsOwnFailures) {
  struct Row {
    const char* name;
    const char* line;
    bool connection;
  };
  // An HTTP status such as 404 is an answer, so the connection worked and the row is false. The
  // unsupported address has "ssl" in its path, which must not be taken for a failure of the
  // handshake.
  const Row rows[] = {
      {"certificate",
       "ERROR: [generic] Unable to download webpage: <urlopen error [SSL: "
       "CERTIFICATE_VERIFY_FAILED] certificate verify failed: self-signed certificate "
       "(_ssl.c:992)> (caused by URLError(SSLCertVerificationError(1, '[SSL: "
       "CERTIFICATE_VERIFY_FAILED] certificate verify failed')))",
       true},
      {"handshake",
       "ERROR: [generic] Unable to download webpage: [SSL: WRONG_VERSION_NUMBER] wrong version "
       "number (_ssl.c:992)",
       true},
      {"refused",
       "ERROR: [generic] Unable to download webpage: <urlopen error [Errno 111] Connection "
       "refused> (caused by URLError(ConnectionRefusedError(111, 'Connection refused')))",
       true},
      {"no such page",
       "ERROR: [generic] None: Unable to download webpage: HTTP Error 404: Not Found (caused by "
       "<HTTPError 404: 'Not Found'>)",
       false},
      {"unknown address", "ERROR: Unsupported URL: https://example.com/ssl-and-more", false},
      {"gone", "ERROR: [youtube] abc: Video unavailable. This video has been removed", false},
      {"private", "ERROR: [youtube] abc: Private video. Sign in if you've been granted access",
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(IsConnectionFailure(r.line), r.connection);
    // The reason has lost "ERROR: " and may have gained a hint, yet the answer has to stay the
    // same. So no hint given here may hold words that read as a connection failure.
    EXPECT_EQ(IsConnectionFailure(ToolFailureReason(r.line)), r.connection);
  }
}

}  // namespace
}  // namespace tw
