#include "tools/run/reason.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/run/output.h"

namespace tw {
namespace {

// Error lines as yt-dlp prints them, copied from its runs and its users' reports.
TEST(ToolFailureReason, KnownFailuresGetTheirHint) {
  struct Row {
    const char* name;
    const char* line;
    ToolFailure kind;
  };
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
       ToolFailure::kOutdated},
      {"HTTP 403", "ERROR: unable to download video data: HTTP Error 403: Forbidden",
       ToolFailure::kOutdated},
      {"signature",
       "ERROR: [youtube] abc: Signature extraction failed: Some formats may be missing",
       ToolFailure::kOutdated},
      {"n challenge",
       "ERROR: [youtube] abc: n challenge solving failed: Some formats may be missing. Ensure "
       "you have a supported JavaScript runtime and challenge solver script distribution "
       "installed.",
       ToolFailure::kOutdated},
      {"nsig", "ERROR: [youtube] abc: Unable to extract nsig function code",
       ToolFailure::kOutdated},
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
       ToolFailure::kNotAvailable},
      {"something else",
       "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found (caused by "
       "<HTTPError 404: 'Not Found'>)",
       ToolFailure::kOther},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ClassifyToolError(r.line), r.kind);
    const std::string reason = ToolFailureReason(r.line);
    const std::string text = std::string(r.line).substr(7);  // without "ERROR: "
    if (r.kind == ToolFailure::kOther) {
      EXPECT_EQ(reason, text);
    } else {
      ASSERT_EQ(reason.rfind(text + " - ", 0), 0u) << reason;
      EXPECT_GT(reason.size(), text.size() + 3);
    }
  }
  EXPECT_EQ(ToolFailureReason(""), "");
}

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
    for (const std::string& chunk : r.chunks) ScanToolOutput(chunk, seen, [](int32_t) {});
    EndToolLines(seen);
    EXPECT_EQ(seen.lastError, r.lastError);
  }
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
    EXPECT_EQ(IsConnectionFailure(ToolFailureReason(r.line)), r.connection);
  }
}

}  // namespace
}  // namespace tw
