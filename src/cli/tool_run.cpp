/*
 * Carries command-line choices into the shared settings and runs the two install commands for
 * yt-dlp and deno. Values given on the command line win over the stored ones. Both commands print
 * what they are about to do, do the work while the caller waits, and turn the outcome into an exit
 * code, with failures going to stderr.
 */
#include "cli/tool_run.h"

#include <cstdio>

#include "cli/cli_translate.h"
#include "core/settings.h"
#include "platform/translate.h"
#include "tools/choice/js_runtime.h"
#include "tools/choice/source.h"
#include "tools/self_update/runtime_install.h"
#include "tools/self_update/self_update.h"

namespace tw::cli {

// An option that was not given leaves its setting alone: texts carry a `set` flag, numbers are
// tested by range. Zero is a real value where the test is >= 0, so a speed limit of 0 is stored,
// while 0 connections is ignored.
void ApplyToolOptions(const CliOptions& options) {
  AppSettings& s = g_appSettings;
  if (options.cookiesBrowser.set) s.m_strToolCookiesBrowser.Set(options.cookiesBrowser.value);
  if (options.cookiesFile.set) s.m_strToolCookiesFile.Set(options.cookiesFile.value);
  if (options.proxy.set) s.m_strProxy.Set(options.proxy.value);
  if (options.speedLimitKiB >= 0) s.m_nSpeedLimit.store(options.speedLimitKiB);
  if (options.connections > 0) s.m_nConnections.store(options.connections);
  if (options.lowSpeedKB >= 0) s.m_nLowSpeedLimit.store(options.lowSpeedKB);
  if (options.lowSpeedS > 0) s.m_nLowSpeedTime.store(options.lowSpeedS);
  if (options.playlists >= 0) s.m_nToolPlaylists.store(options.playlists);
  if (options.followMode >= 0) s.m_nToolFollowsMode.store(options.followMode);
  if (options.toolArgs.set) s.m_strToolExtraArgs.Set(options.toolArgs.value);
  if (options.embedMetadata >= 0) s.m_nToolEmbedMetadata.store(options.embedMetadata);
  if (options.embedThumbnail >= 0) s.m_nToolEmbedThumbnail.store(options.embedThumbnail);
  if (options.embedChapters >= 0) s.m_nToolEmbedChapters.store(options.embedChapters);
  if (options.subLangs.set) s.m_strToolSubLangs.Set(options.subLangs.value);
  if (options.embedSubs >= 0) s.m_nToolSubsEmbed.store(options.embedSubs);
  if (options.sponsorBlockRemove.set)
    s.m_strToolSponsorBlockRemove.Set(options.sponsorBlockRemove.value);
  // Comes last, once the settings above hold this run's values.
  ApplyTransferSettings();
}

int RunToolUpdate(const CliOptions& options) {
  ToolUpdateRequest request;
  std::string reason;
  // Settings that yield no request end the run only when no key was given; otherwise the key read
  // below fills keyText, and its own failure overwrites `reason`.
  if (!ToolUpdateRequestFromSettings(request, reason) && !options.toolKey.set) {
    std::fprintf(stderr, "tarnwick-cli: %s\n", reason.c_str());
    return 1;
  }
  if (options.toolRelease.set) request.releaseUrl = options.toolRelease.value;
  if (options.toolKey.set && !ReadToolReleaseKey(options.toolKey.value, request.keyText, reason)) {
    std::fprintf(stderr, "tarnwick-cli: %s\n", reason.c_str());
    return 1;
  }
  std::printf(Tc("Updating yt-dlp from %s\n"), Isolated(request.releaseUrl).c_str());
  // The update replaces only the user-level copy; the tool that jobs run may be another one (the
  // program folder's, or one on PATH), so both are named.
  std::printf(Tc("in use now: %s\n"), DescribeDownloaderTool().c_str());
  // Piped stdout is buffered, so without this the lines above could appear only after the update,
  // or after its error on stderr.
  std::fflush(stdout);
  ToolUpdateResult result = UpdateUserTool(request);
  // Printed before the outcome is tested, so a failed update names the old version too.
  std::printf(Tc("old version: %s\n"),
              result.oldVersion.empty() ? Tc("(no user-level copy)") : result.oldVersion.c_str());
  if (result.outcome == ToolUpdateOutcome::kFailed) {
    std::fprintf(stderr, "tarnwick-cli: %s\n", DescribeToolUpdate(result).c_str());
    return 1;
  }
  std::printf(Tc("new version: %s\n"), result.newVersion.c_str());
  std::printf("%s\n", DescribeToolUpdate(result).c_str());
  // Looked up afresh, because the update may have changed which tool is found.
  std::printf(Tc("in use from now: %s\n"), DescribeDownloaderTool().c_str());
  return 0;
}

int RunRuntimeInstall(const CliOptions& options) {
  // The option is used for this call only and not written to the settings; the printed address and
  // the install both take this same value.
  const std::string release = options.runtimeRelease.set ? options.runtimeRelease.value
                                                         : g_appSettings.m_strRuntimeRelease.Get();
  std::printf(Tc("Installing deno %s from %s\n"), OfferedDeno().version,
              DenoArchiveUrl(release, OfferedDeno().version).c_str());
  std::fflush(stdout);
  const RuntimeInstallResult result = InstallJsRuntime(release);
  // Only kFailed gives 1; every other outcome is described on stdout and gives 0.
  if (result.outcome == RuntimeInstallOutcome::kFailed) {
    std::fprintf(stderr, "tarnwick-cli: %s\n", DescribeRuntimeInstall(result).c_str());
    return 1;
  }
  std::printf("%s\n", DescribeRuntimeInstall(result).c_str());
  std::printf(Tc("JavaScript runtime: %s\n"), DescribeJsRuntime().c_str());
  return 0;
}

}  // namespace tw::cli
