#include "tools/choice/readiness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>

#include "core/settings.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "tools/choice/answers.h"
#include "tools/choice/js_runtime.h"
#include "tools/choice/source.h"
#include "tools/choice/versions.h"
#include "tools/provision/provision.h"

namespace tw {
namespace {

constexpr const char* kUpdateToolCommand = "tarnwick-cli --update-tool";

// The days from 1970-01-01 to the civil date y-m-d, with no time zone in the way: a release
// date has none.
long DaysFromCivil(int y, int m, int d) {
  std::tm date{};
  date.tm_year = y - 1900;
  date.tm_mon = m - 1;
  date.tm_mday = d;
  return static_cast<long>(::timegm(&date) / 86400);
}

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

ReadinessCheck CheckRuntime() {
  ReadinessCheck check{"js-runtime", CheckStatus::kOk, {}, {}};
  const JsRuntimeChoice choice = ChooseJsRuntime();
  if (!choice.runtime.name.empty()) {
    check.detail = DescribeJsRuntime();
    return check;
  }
  check.status = choice.refused ? CheckStatus::kFail : CheckStatus::kWarn;
  check.detail = !choice.needed.empty() ? choice.needed : Tx("no JavaScript runtime found");
  check.fix = StrFormat(
      Tx("install a JavaScript runtime the tool accepts (deno is the surest), on PATH or in %s"),
      Isolated(UserToolFolder()).c_str());
  return check;
}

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
  if (!FileExists(ffprobe)) ffprobe = FindOnPath("ffprobe");
  std::string version = VersionOf(ffmpeg);
  if (version.empty()) version = Tx("ffmpeg (version unknown)");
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
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      ::access(file.c_str(), R_OK) != 0) {
    check.status = CheckStatus::kFail;
    check.detail = StrFormat(Tx("the cookies file %s cannot be read"), Isolated(file).c_str());
    check.fix =
        Tx("export the browser's cookies to that file again, or change the cookies file "
           "setting");
    return check;
  }
  const long days = info.st_mtime < now ? static_cast<long>((now - info.st_mtime) / 86400) : 0;
  check.detail = StrFormat(
      TxN("%s, written %ld day ago", "%s, written %ld days ago", static_cast<unsigned long>(days)),
      file.c_str(), days);
  return check;
}

}  // namespace

const char* CheckStatusName(CheckStatus status) {
  switch (status) {
    case CheckStatus::kOk: return "ok";
    case CheckStatus::kWarn: return "warn";
    case CheckStatus::kFail: return "fail";
  }
  return "fail";
}

int ToolReleaseAgeDays(const std::string& versionLine, std::time_t now) {
  for (size_t at = 0; at + 10 <= versionLine.size(); ++at) {
    if (at > 0 && std::isdigit(static_cast<unsigned char>(versionLine[at - 1])) != 0) continue;
    if (!Digits(versionLine, at, 4) || versionLine[at + 4] != '.' ||
        !Digits(versionLine, at + 5, 2) || versionLine[at + 7] != '.' ||
        !Digits(versionLine, at + 8, 2))
      continue;
    const int y = std::stoi(versionLine.substr(at, 4));
    const int m = std::stoi(versionLine.substr(at + 5, 2));
    const int d = std::stoi(versionLine.substr(at + 8, 2));
    if (m < 1 || m > 12 || d < 1 || d > 31) continue;
    const long today = static_cast<long>(now / 86400);
    const long age = today - DaysFromCivil(y, m, d);
    return age < 0 ? 0 : static_cast<int>(age);
  }
  return -1;
}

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
  if (!version.empty() && version.find("-dl") == std::string::npos) {
    version =
        (tool.path.find("youtube-dl") != std::string::npos ? "youtube-dl " : "yt-dlp ") + version;
  }
  checks.push_back(CheckToolVersion(version, tool.path, now));
  checks.push_back(CheckRuntime());
  checks.push_back(CheckConverter());
  checks.push_back(CheckCookies(now));
  return checks;
}

}  // namespace tw
