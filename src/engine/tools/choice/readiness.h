#pragma once
// Whether this machine is ready for today's sites, one check at a time: the downloader tool and
// its age, a JavaScript runtime the tool accepts, the converter and its probe, the cookies
// file the user set, the tool's way to pass for a browser and the browser's cookie store. Each
// check says what it found and, where it is not ok, what mends it; the clients only print them
// (tarnwick-cli --doctor).

#include <ctime>
#include <string>
#include <vector>

namespace tw {

enum class CheckStatus { kOk, kWarn, kFail };

struct ReadinessCheck {
  // A stable name: "tool", "js-runtime", "converter", "cookies", "impersonation",
  // "browser-cookies".
  std::string check;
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

// The JavaScript runtime's check: the runtime the tool accepts, else what it needs instead, with
// the offered deno's install as the fix.
ReadinessCheck CheckJsRuntime();

// The first yt-dlp release that can pass for a browser (--impersonate), through curl_cffi.
inline constexpr const char* kToolImpersonationSince = "2024.03.10";

// The check of the tool's optional parts from its version line and its verbose header
// (`yt-dlp -v`: "[debug] Optional libraries: brotli-1.1.0, curl_cffi-0.11.4, ..."): whether it
// can pass for a browser, which some sites insist on. A release older than the first that could
// has no way to; a newer one needs curl_cffi, which the zipapp cannot bundle.
ReadinessCheck CheckToolImpersonation(const std::string& versionLine,
                                      const std::string& verboseHeader);

// Where the tool reads a browser's cookies from, for its --cookies-from-browser setting
// ("firefox", "chrome:Profile 1", "firefox:/path/to/profile", "chromium+gnomekeyring"): the most
// recently written cookie store under the folders that browser keeps its profiles in, below
// `home` and `configHome` (XDG_CONFIG_HOME).
struct BrowserCookieStore {
  std::string browser;                // the setting's browser name
  bool known = false;                 // a browser the tool reads on this system
  std::string store;                  // the store found; empty when none
  std::vector<std::string> searched;  // the folders looked in
};
BrowserCookieStore FindBrowserCookieStore(const std::string& setting, const std::string& home,
                                          const std::string& configHome);

// The check of the browser's cookie store where the tool's cookies come from a browser.
ReadinessCheck CheckBrowserCookieStore(const std::string& setting, const std::string& home,
                                       const std::string& configHome, std::time_t now);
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
