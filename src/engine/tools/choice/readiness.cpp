/*
 * Runs a series of independent probes and turns each into a named result with a status, a
 * translated detail and, for some outcomes, a fix. CheckReadiness drives them: it picks the
 * downloader tool once, asks its version, and hands both to the checks that need them, while the
 * runtime, converter and cookie checks read their own settings or files. Answers from external
 * programs go through RememberedAnswer, so a second run seldom has to start them again. Clock time
 * is read once and passed down, which lets the age calculations work from a given moment.
 * FixKindOf later reads a finished result back and tells a client whether it can offer a one-click
 * repair.
 */
#include "tools/choice/readiness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "core/settings.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "tools/choice/answers.h"
#include "tools/choice/js_runtime.h"
#include "tools/choice/source.h"
#include "tools/choice/versions.h"
#include "tools/helper/helper.h"
#include "tools/helper/launch.h"
#include "tools/helper/pool.h"
#include "tools/provision/provision.h"
#include "tools/self_update/runtime_install.h"

namespace tw {
namespace {

// Shown to the user as it stands and also compared by FixKindOf, so it must stay untranslated and
// a check must store it unaltered for the tool update to be offered.
constexpr const char* kUpdateToolCommand = "tarnwick-cli --update-tool";
constexpr const char* kInstallRuntimeCommand = "tarnwick-cli --install-runtime";
// Long enough for a zipapp to import the tool on a loaded machine.
constexpr int kHelperStartMs = 30000;

// The days from 1970-01-01 to the civil date y-m-d, with no time zone in the way: a release
// date has none.
long DaysFromCivil(int y, int m, int d) {
  // struct tm counts years from 1900 and months from 0, hence the two offsets. timegm reads the
  // fields as UTC, so the result is a whole multiple of 86400 and the division is exact:
  // 2026-01-02 gives 20455.
  std::tm date{};
  date.tm_year = y - 1900;
  date.tm_mon = m - 1;
  date.tm_mday = d;
  return static_cast<long>(::timegm(&date) / 86400);
}

// The length test comes first, so a range running past the end is simply "not digits" and the loop
// never indexes outside the text. The cast matters because isdigit is undefined for negative char
// values.
bool Digits(const std::string& text, size_t at, size_t count) {
  if (at + count > text.size()) return false;
  for (size_t i = at; i < at + count; ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
  }
  return true;
}

// "ffmpeg version 5.1.6-0+deb12u1 Copyright (c) ..." -> "ffmpeg version 5.1.6-0+deb12u1".
std::string WithoutCopyright(std::string version) {
  if (size_t copyright = version.find(" Copyright"); copyright != std::string::npos)
    version.resize(copyright);
  return version;
}

std::string VersionOf(const std::string& path) {
  return WithoutCopyright(
      RememberedAnswer("--version", {path}, [&] { return ProgramVersionLine({path}); }));
}

// Only a missing ffmpeg fails this check; a missing ffprobe is a warning. A program that exists
// but gives no version line keeps its status and is merely described as unknown.
ReadinessCheck CheckConverter() {
  ReadinessCheck check{"converter", CheckStatus::kOk, {}, {}};
  const std::string ffmpeg = ConverterPath();
  if (!FileExists(ffmpeg)) {
    check.status = CheckStatus::kFail;
    check.detail =
        Tx("ffmpeg not found: music cannot be converted, nor the tool's video and audio "
           "joined");
    check.fix = Tx("install ffmpeg (Debian: apt install ffmpeg)");
    return check;
  }
  // The probe the tool and the conversions use lives beside the converter.
  std::string ffprobe = ffmpeg.substr(0, ffmpeg.find_last_of('/') + 1) + "ffprobe";
  // The neighbour's name was built from the converter's folder, so /usr/bin/ffmpeg gives
  // /usr/bin/ffprobe. PATH is tried only when that file is absent, and may yield an empty string,
  // which is why emptiness is tested again below.
  if (!FileExists(ffprobe)) ffprobe = FindOnPath("ffprobe");
  std::string version = VersionOf(ffmpeg);
  if (version.empty()) version = Tx("ffmpeg (version unknown)");
  // Written before ffprobe is judged, because both outcomes below append to this text rather than
  // replace it.
  check.detail = StrFormat(Tx("%s (%s)"), version.c_str(), ffmpeg.c_str());
  if (ffprobe.empty() || !FileExists(ffprobe)) {
    check.status = CheckStatus::kWarn;
    check.detail += "; " + std::string(Tx("ffprobe not found"));
    check.fix = Tx("install ffprobe beside ffmpeg (Debian: apt install ffmpeg)");
    return check;
  }
  std::string probe = VersionOf(ffprobe);
  if (probe.empty()) probe = Tx("ffprobe (version unknown)");
  check.detail += "; " + StrFormat(Tx("%s (%s)"), probe.c_str(), ffprobe.c_str());
  return check;
}

ReadinessCheck CheckCookies(std::time_t now) {
  ReadinessCheck check{"cookies", CheckStatus::kOk, {}, {}};
  const std::string file = g_appSettings.m_strToolCookiesFile.Get();
  if (file.empty()) {
    check.detail = Tx("no cookies file set");
    return check;
  }
  struct stat info {};
  // stat follows links, so a link to a regular file passes while a folder or a pipe does not. The
  // order of the tests matters: info is only filled in once stat has succeeded.
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      ::access(file.c_str(), R_OK) != 0) {
    check.status = CheckStatus::kFail;
    check.detail = StrFormat(Tx("the cookies file %s cannot be read"), Isolated(file).c_str());
    check.fix =
        Tx("export the browser's cookies to that file again, or change the cookies file "
           "setting");
    return check;
  }
  // Whole days, rounded down: a file written 47 hours ago counts as 1 day. A modification time at
  // or after now gives 0 instead of a negative age.
  const long days = info.st_mtime < now ? static_cast<long>((now - info.st_mtime) / 86400) : 0;
  check.detail = StrFormat(
      TxN("%s, written %ld day ago", "%s, written %ld days ago", static_cast<unsigned long>(days)),
      file.c_str(), days);
  return check;
}

// The tool's verbose header, for its optional parts; asked once per tool file.
std::string AskToolHeader(const ToolChoice& tool) {
  // The question has a label of its own, so this answer is kept apart from the "--version" answer
  // for the same file.
  return RememberedAnswer("-v libraries", {tool.path}, [&] {
    // No address: the tool prints its header and ends with a usage error, which is expected.
    int status = -1;
    // LaunchedAs swaps the first element for the tool's launch words, so a user-level copy runs as
    // python3, its path, then -v and --ignore-config. The exit status is not required to be 0
    // here, unlike in ToolVersion.
    std::istringstream output(
        ToolOutput(LaunchedAs(tool, {tool.path, "-v", "--ignore-config"}), status));
    std::string kept;
    for (std::string line; std::getline(output, line);) {
      if (line.find("Optional libraries:") != std::string::npos) kept += line + "\n";
    }
    // ToolOutput leaves status at -1 when the tool could not be started or ran past the deadline;
    // that is no answer about its libraries, so nothing is given to remember.
    if (kept.empty() && status < 0) return std::string();  // asked again next time
    // A tool that ran but printed no such line gets a non-empty placeholder, so the question
    // counts as answered. The placeholder lacks the "Optional libraries:" label, so
    // CheckToolImpersonation still reports that the tool did not say.
    return kept.empty() ? std::string("(no libraries line)") : kept;
  });
}

// The newest regular file named `name` at most `depth` folders below `folder`.
void NewestNamed(const std::string& folder, const std::string& name, int depth, std::string& newest,
                 std::time_t& newestTime) {
  // With an error_code, a folder that is missing or cannot be read ends the loop quietly instead
  // of throwing, and whatever was found elsewhere stands.
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string path = it->path().string();
    struct stat info {};
    // lstat does not follow links, so a linked folder inside the tree is not entered and a cycle
    // of links cannot trap the walk. An entry that vanished since it was listed is skipped.
    if (::lstat(path.c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      // Both result arguments are passed on by reference, so the comparison runs across the whole
      // tree. With depth 3 a file at root/a/b/c/name is still found, and one a folder deeper is
      // not.
      if (depth > 0) NewestNamed(path, name, depth - 1, newest, newestTime);
    } else if (it->path().filename() == name && (newest.empty() || info.st_mtime > newestTime)) {
      newest = path;
      newestTime = info.st_mtime;
    }
  }
}

// Paths are relative to the configuration folder. Null means the name is not in this table, which
// FindBrowserCookieStore takes as an unknown browser, having dealt with firefox before it asks.
const char* ChromiumFolderOf(const std::string& browser) {
  if (browser == "brave") return "BraveSoftware/Brave-Browser";
  if (browser == "chrome") return "google-chrome";
  if (browser == "chromium") return "chromium";
  if (browser == "edge") return "microsoft-edge";
  if (browser == "opera") return "opera";
  if (browser == "vivaldi") return "vivaldi";
  if (browser == "whale") return "naver-whale";
  return nullptr;
}

}  // namespace

// A runtime in use gives ok, or a warning when a newer deno is offered for the installed one. With
// none in use, the status depends on whether the tool turned one down.
ReadinessCheck CheckJsRuntime() {
  ReadinessCheck check{"js-runtime", CheckStatus::kOk, {}, {}};
  const JsRuntimeChoice choice = ChooseJsRuntime();
  if (!choice.runtime.name.empty()) {
    check.detail = DescribeJsRuntime();
    // The deno installed here is kept current the way the tool is: a newer one offered is
    // worth a word, though the one in place still serves.
    if (choice.runtime.inToolFolder && choice.runtime.name == "deno" &&
        CurrentRuntimeOffer() == RuntimeOffer::kUpdate) {
      check.status = CheckStatus::kWarn;
      check.detail += "; " + StrFormat(Tx("deno %s is offered"), OfferedDeno().version);
      check.fix = kInstallRuntimeCommand;
    }
    return check;
  }
  // A runtime that is present but refused is a failure, while finding none at all is only a
  // warning.
  check.status = choice.refused ? CheckStatus::kFail : CheckStatus::kWarn;
  check.detail = !choice.needed.empty() ? choice.needed : Tx("no JavaScript runtime found");
  check.fix =
      StrFormat(Tx("%s installs deno %s in %s, or install a runtime the tool accepts on "
                   "PATH"),
                kInstallRuntimeCommand, OfferedDeno().version, Isolated(UserToolFolder()).c_str());
  return check;
}

// The version is judged before the header, because CheckReadiness passes an empty header for a
// release too old to be asked. Reversing the two would report such a release as merely not having
// said what it has.
ReadinessCheck CheckToolImpersonation(const std::string& versionLine,
                                      const std::string& verboseHeader) {
  ReadinessCheck check{"impersonation", CheckStatus::kOk, {}, {}};
  const char* const kMeaning =
      Tx("sites that only answer a browser (some behind Cloudflare and the like) fail");
  // ToolVersionAtLeast is also false for a line without a release date, so youtube-dl and an
  // unknown version end here too.
  if (!ToolVersionAtLeast(versionLine, kToolImpersonationSince)) {
    check.status = CheckStatus::kWarn;
    check.detail = StrFormat(Tx("%s cannot pass for a browser: %s"),
                             versionLine.empty() ? "yt-dlp" : versionLine.c_str(), kMeaning);
    check.fix = kUpdateToolCommand;
    return check;
  }
  constexpr std::string_view kLabel = "Optional libraries:";
  const size_t label = verboseHeader.find(kLabel);
  if (label == std::string::npos) {
    check.status = CheckStatus::kWarn;
    check.detail = Tx("the tool did not say which of its optional parts it has");
    return check;
  }
  // The label may sit on the last line with no newline after it, so the end of the text then
  // closes the list.
  size_t end = verboseHeader.find('\n', label);
  if (end == std::string::npos) end = verboseHeader.size();
  const std::string libraries =
      Trim(verboseHeader.substr(label + kLabel.size(), end - label - kLabel.size()));
  std::string curl;
  std::istringstream items(libraries);
  for (std::string item; std::getline(items, item, ',');) {
    item = Trim(item);
    // Items carry their version, as in "brotli-1.1.0, curl_cffi-0.11.4", so only the start is
    // compared. Trimming first is needed, since the space after each comma would otherwise defeat
    // the match.
    if (StartsWith(item, "curl_cffi")) curl = item;
  }
  if (!curl.empty()) {
    check.detail = StrFormat(Tx("the tool can pass for a browser (%s)"), curl.c_str());
    return check;
  }
  check.status = CheckStatus::kWarn;
  check.detail =
      StrFormat(Tx("curl_cffi is missing, so the tool cannot pass for a browser: %s"), kMeaning);
  check.fix =
      Tx("use a yt-dlp that has curl_cffi: its release's yt-dlp_linux build, or pip install "
         "\"yt-dlp[default,curl-cffi]\"");
  return check;
}

BrowserCookieStore FindBrowserCookieStore(const std::string& setting, const std::string& home,
                                          const std::string& configHome) {
  BrowserCookieStore found;
  // BROWSER[+KEYRING][:PROFILE][::CONTAINER]
  const size_t nameEnd = setting.find_first_of("+:");
  // Without a separator nameEnd is npos and substr takes the whole setting. "chrome:Profile 1"
  // gives browser "chrome" and profile "Profile 1"; "chromium+gnomekeyring" gives "chromium" and
  // no profile.
  found.browser = setting.substr(0, nameEnd);
  std::string profile;
  if (const size_t colon = setting.find(':'); colon != std::string::npos) {
    profile = setting.substr(colon + 1);
    if (const size_t container = profile.find("::"); container != std::string::npos)
      profile.resize(container);
  }
  std::vector<std::string> roots;
  std::string fileName;
  if (found.browser == "firefox") {
    fileName = "cookies.sqlite";
    roots = {configHome + "/mozilla/firefox", home + "/.mozilla/firefox",
             home + "/.var/app/org.mozilla.firefox/config/mozilla/firefox",
             home + "/.var/app/org.mozilla.firefox/.mozilla/firefox",
             home + "/snap/firefox/common/.mozilla/firefox"};
  } else if (const char* folder = ChromiumFolderOf(found.browser)) {
    fileName = "Cookies";
    roots = {configHome + "/" + folder};
  } else {
    return found;  // safari keeps none on Linux; anything else is no browser the tool knows
  }
  found.known = true;
  // A profile with a slash in it is a folder of its own; else a profile's name in each root.
  if (profile.find('/') != std::string::npos) {
    // The given folder replaces the browser's usual ones entirely, so the standard locations are
    // not searched as well.
    roots = {profile};
  } else if (!profile.empty()) {
    for (std::string& root : roots) root += "/" + profile;
  }
  std::time_t newestTime = 0;
  // newestTime and found.store carry over from root to root, so the latest store across all of
  // them wins, and on equal times the earlier find stays. Each root is recorded even if it does
  // not exist, so the failure message can list every place tried.
  for (const std::string& root : roots) {
    found.searched.push_back(root);
    NewestNamed(root, fileName, 3, found.store, newestTime);
  }
  return found;
}

// An empty setting is ok, since cookies from a browser are optional. Once a browser is named, an
// unknown name, a missing store and an unreadable one each fail, because the user asked for
// something that cannot be delivered.
ReadinessCheck CheckBrowserCookieStore(const std::string& setting, const std::string& home,
                                       const std::string& configHome, std::time_t now) {
  ReadinessCheck check{"browser-cookies", CheckStatus::kOk, {}, {}};
  if (setting.empty()) {
    check.detail = Tx("cookies are not taken from a browser");
    return check;
  }
  const BrowserCookieStore found = FindBrowserCookieStore(setting, home, configHome);
  const char* const kChangeIt =
      Tx("sign in to the site in that browser once, or pick the browser you use (Settings: "
         "Cookies from browser; tarnwick-cli: --cookies-from-browser)");
  if (!found.known) {
    check.status = CheckStatus::kFail;
    check.detail =
        StrFormat(Tx("the tool reads no cookies of %s on this system"), found.browser.c_str());
    check.fix = kChangeIt;
    return check;
  }
  if (found.store.empty()) {
    std::string searched;
    for (const std::string& folder : found.searched)
      searched += (searched.empty() ? "" : ", ") + folder;
    check.status = CheckStatus::kFail;
    check.detail = StrFormat(Tx("no cookie store of %s found (looked in %s)"),
                             found.browser.c_str(), searched.c_str());
    check.fix = kChangeIt;
    return check;
  }
  struct stat info {};
  if (::stat(found.store.c_str(), &info) != 0 || ::access(found.store.c_str(), R_OK) != 0) {
    check.status = CheckStatus::kFail;
    check.detail = StrFormat(Tx("the cookie store %s cannot be read"), found.store.c_str());
    check.fix = kChangeIt;
    return check;
  }
  const long days = info.st_mtime < now ? static_cast<long>((now - info.st_mtime) / 86400) : 0;
  check.detail = StrFormat(
      TxN("%s, written %ld day ago", "%s, written %ld days ago", static_cast<unsigned long>(days)),
      found.store.c_str(), days);
  return check;
}

// The check's name is tested as well as its fix, because the impersonation and helper checks carry
// the same update command yet get no one-click repair.
CheckFix FixKindOf(const ReadinessCheck& check) {
  if (check.status == CheckStatus::kOk) return CheckFix::kNone;
  if (check.check == "js-runtime") return CheckFix::kInstallRuntime;
  if (check.check == "tool" && check.fix == kUpdateToolCommand) return CheckFix::kUpdateTool;
  return CheckFix::kNone;
}

// Really starts a helper and may wait up to kHelperStartMs for it, so this can be the slowest
// check. Helpers being turned off, or none existing for the tool, leaves the status ok.
ReadinessCheck CheckToolHelper(const ToolChoice& tool) {
  ReadinessCheck check{"helper", CheckStatus::kOk, {}, {}};
  if (!ToolHelpersEnabled()) {
    check.detail = Tx("turned off (TARNWICK_TOOL_HELPER=0): each job starts the tool afresh");
    return check;
  }
  // With no tool chosen an empty launch stands in, which takes the same "no helper" path below
  // without asking for a launch.
  const HelperLaunch launch =
      tool.source == ToolSource::kNone ? HelperLaunch{} : HelperLaunchFor(tool);
  if (launch.argv.empty()) {
    check.detail = Tx("no helper serves this tool: each job starts the tool afresh");
    return check;
  }
  ToolHelper helper;
  switch (helper.Start(launch, kHelperStartMs)) {
    case ToolHelper::Launch::kReady:
      check.detail = Tx("starts and takes the tool in");
      return check;
    case ToolHelper::Launch::kUnusable:
      check.detail = Tx("started but could not take the tool in: each job starts the tool afresh");
      break;
    case ToolHelper::Launch::kFailed:
      check.detail = Tx("did not start: each job starts the tool afresh");
      break;
  }
  // Reached only from the two unsuccessful cases, which break out of the switch; the ready case
  // has already returned.
  check.status = CheckStatus::kWarn;
  check.fix = kUpdateToolCommand;
  return check;
}

const char* CheckStatusName(CheckStatus status) {
  switch (status) {
    case CheckStatus::kOk: return "ok";
    case CheckStatus::kWarn: return "warn";
    case CheckStatus::kFail: return "fail";
  }
  // Reached only by a value outside the enum. Leaving out a default case lets a compiler warn when
  // a new status is added without a word for it.
  return "fail";
}

int ToolReleaseAgeDays(const std::string& versionLine, std::time_t now) {
  for (size_t at = 0; at + 10 <= versionLine.size(); ++at) {
    // A date must start at the beginning of a run of digits, so "12025.11.12" is not read as
    // 2025.11.12 from its second character.
    if (at > 0 && std::isdigit(static_cast<unsigned char>(versionLine[at - 1])) != 0) continue;
    if (!Digits(versionLine, at, 4) || versionLine[at + 4] != '.' ||
        !Digits(versionLine, at + 5, 2) || versionLine[at + 7] != '.' ||
        !Digits(versionLine, at + 8, 2))
      continue;
    // The digit tests above guarantee that stoi gets only digits, so it cannot throw here.
    const int y = std::stoi(versionLine.substr(at, 4));
    const int m = std::stoi(versionLine.substr(at + 5, 2));
    const int d = std::stoi(versionLine.substr(at + 8, 2));
    if (m < 1 || m > 12 || d < 1 || d > 31) continue;
    const long today = static_cast<long>(now / 86400);
    const long age = today - DaysFromCivil(y, m, d);
    // A release dated after today counts as 0 days old, which keeps -1 free to mean that no date
    // was found.
    return age < 0 ? 0 : static_cast<int>(age);
  }
  return -1;
}

// An empty path, not an empty version line, is what marks the tool as missing. A tool that is
// there but gives no version gets a warning instead of a failure.
ReadinessCheck CheckToolVersion(const std::string& versionLine, const std::string& where,
                                std::time_t now) {
  ReadinessCheck check{"tool", CheckStatus::kOk, {}, {}};
  if (where.empty()) {
    check.status = CheckStatus::kFail;
    check.detail = Tx("no downloader tool found: most sites cannot be fetched");
    check.fix = kUpdateToolCommand;
    return check;
  }
  const std::string version = versionLine.empty() ? Tx("(version unknown)") : versionLine;
  const int age = ToolReleaseAgeDays(versionLine, now);
  if (age < 0) {
    // youtube-dl or a build that names no date: its age is not known, and it may well work.
    check.status = versionLine.empty() ? CheckStatus::kWarn : CheckStatus::kOk;
    check.detail = StrFormat(Tx("%s (%s)"), version.c_str(), where.c_str());
    if (check.status != CheckStatus::kOk) check.fix = kUpdateToolCommand;
    return check;
  }
  check.detail = StrFormat(TxN("%s (%s), released %d day ago", "%s (%s), released %d days ago",
                               static_cast<unsigned long>(age)),
                           version.c_str(), where.c_str(), age);
  // The limit itself still passes: a release of 2026.01.02 is day 20455, so on day 20545 it is 90
  // days old and ok, and on day 20546 it is 91 and warned about.
  if (age > kToolStaleDays) {
    check.status = CheckStatus::kWarn;
    check.detail +=
        StrFormat(Tx(": older than %d days, and sites change faster than that"), kToolStaleDays);
    check.fix = kUpdateToolCommand;
  }
  return check;
}

std::vector<ReadinessCheck> CheckReadiness() {
  const std::time_t now = std::time(nullptr);
  std::vector<ReadinessCheck> checks;
  const ToolChoice tool = ChooseDownloaderTool(std::string());
  std::string version = tool.source == ToolSource::kNone ? std::string() : CachedToolVersion(tool);
  // A bare "2026.01.02" becomes "yt-dlp 2026.01.02", or "youtube-dl ..." going by the path; a line
  // that already contains "-dl" is left alone. An empty version stays empty, so the checks can
  // still tell that it is unknown.
  if (!version.empty() && version.find("-dl") == std::string::npos) {
    version =
        (tool.path.find("youtube-dl") != std::string::npos ? "youtube-dl " : "yt-dlp ") + version;
  }
  checks.push_back(CheckToolVersion(version, tool.path, now));
  checks.push_back(CheckJsRuntime());
  checks.push_back(CheckConverter());
  checks.push_back(CheckCookies(now));
  if (tool.source != ToolSource::kNone) {
    // Only a release that can pass for a browser is asked what it has for it.
    const bool canImpersonate = ToolVersionAtLeast(version, kToolImpersonationSince);
    checks.push_back(
        CheckToolImpersonation(version, canImpersonate ? AskToolHeader(tool) : std::string()));
  }
  const char* home = std::getenv("HOME");
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  // Guards against building a string from a null pointer when HOME is unset.
  const std::string homeFolder = home != nullptr ? home : "";
  // A relative or empty XDG_CONFIG_HOME is ignored in favour of .config under the home folder, as
  // the XDG base directory rules ask.
  checks.push_back(CheckBrowserCookieStore(
      g_appSettings.m_strToolCookiesBrowser.Get(), homeFolder,
      configHome != nullptr && configHome[0] == '/' ? configHome : homeFolder + "/.config", now));
  checks.push_back(CheckToolHelper(tool));
  return checks;
}

}  // namespace tw
