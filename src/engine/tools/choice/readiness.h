#pragma once
// Whether this machine is ready for today's sites, one check at a time: the downloader tool and
// its age, a JavaScript runtime the tool accepts, the converter and its probe, and the cookies
// file the user set. Each check says what it found and, where it is not ok, what mends it; the
// clients only print them (tarnwick-cli --doctor).

#include <ctime>
#include <string>
#include <vector>

namespace tw {

enum class CheckStatus { kOk, kWarn, kFail };

struct ReadinessCheck {
  std::string check;  // a stable name: "tool", "js-runtime", "converter", "cookies"
  CheckStatus status = CheckStatus::kOk;
  std::string detail;  // what was found, in the reader's language
  std::string fix;     // what mends it; empty when the check is ok
};

// "ok", "warn" or "fail": the stable words of the JSON output, never translated.
const char* CheckStatusName(CheckStatus status);

// The tool warns of itself once its release is this old.
inline constexpr int kToolStaleDays = 90;

// The days between the release date a yt-dlp version line names ("2026.08.19",
// "2025.12.08.232318", "yt-dlp 2026.01.02") and `now`; -1 when the line names no date.
int ToolReleaseAgeDays(const std::string& versionLine, std::time_t now);

// The tool's check from its version line (empty: no tool found) and where it is.
ReadinessCheck CheckToolVersion(const std::string& versionLine, const std::string& where,
                                std::time_t now);

// What a client can do about a check by itself, in one click: install the offered deno, or run
// the tool update. Read from the check's name and status, so checks need not carry it.
enum class CheckFix { kNone, kInstallRuntime, kUpdateTool };
CheckFix FixKindOf(const ReadinessCheck& check);

// Whether the tool's helper starts for `tool` (and takes the tool in), or why not; a tool no
// helper serves is no fault, each job then starts it afresh.
struct ToolChoice;
ReadinessCheck CheckToolHelper(const ToolChoice& tool);

// Every check, asking the programs what is not remembered of them yet; takes a moment.
std::vector<ReadinessCheck> CheckReadiness();

}  // namespace tw
