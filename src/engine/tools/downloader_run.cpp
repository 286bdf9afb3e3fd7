#include "tools/downloader_run.h"

#include "core/settings.h"
#include "core/tool_flags.h"
#include "net/page_messages.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/window.h"
#include "tools/provision.h"
#include "tools/tool_commands.h"
#include "tools/tool_output.h"
#include "tools/tool_source.h"
#include "tools/tool_update.h"

namespace tw {
namespace {

// How often a silent tool's run looks whether the user stopped it.
constexpr int kStopCheckMs = 200;

void Tell(const char* text) { ShowMessageBox(nullptr, text, ApplicationName(), MB_OK); }

// The tool writes into the job's own folder; a caller outside a job may leave it to the settings.
std::string JobFolder(const JobParams& params) {
  return params.m_strSavedDir.empty() ? g_appSettings.GetSavedDir() : params.m_strSavedDir;
}

const char* StartFailureText(ChildProcess::StartFailure failure) {
  switch (failure) {
    case ChildProcess::kInputPipeFailed: return "create pipe1 failed.";
    case ChildProcess::kOutputPipeFailed: return "create pipe2 failed.";
    default: return "can not create downloading.";
  }
}

}  // namespace

int RunDownloaderTool(JobParams* params) {
  std::string toolFolder;
  if (PrepareToolFolder(params, toolFolder) == -1) return -1;

  const ToolChoice tool = ChooseDownloaderTool(toolFolder);
  const std::string converterFolder =
      FileExists(toolFolder + "/ffmpeg") ? toolFolder : std::string();
  std::vector<std::string> argv;
  if (!tool.launch.empty()) {
    argv = DownloaderArguments(
        tool.path, params->m_strUrl, g_appSettings.m_nDelVideoCheck.load() != 0, converterFolder,
        ToolOptionsFrom(g_appSettings), g_appSettings.m_nType.load() == 1, params->m_nQuality);
    // The tool's own path is argv[0]; an interpreter in front of it takes its place.
    argv.erase(argv.begin());
    argv.insert(argv.begin(), tool.launch.begin(), tool.launch.end());
  }
  ChildProcess child;
  if (argv.empty() || !child.Start(argv, JobFolder(*params), true)) {
    Tell(StartFailureText(argv.empty() ? ChildProcess::kSpawnFailed : child.LastStartFailure()));
    RemoveToolFolder(toolFolder);
    return -1;
  }

  // One buffer for the whole run; the byte behind each chunk keeps it a terminated text.
  char buffer[4096];
  ToolOutputSeen seen;
  bool cancelled = false;
  IDownloadPage* page = params->m_hPageWnd;
  for (;;) {
    // The tool may print nothing for a long time (while it converts, or when the line stalls);
    // a stop must not wait for its next line.
    const bool ready = child.WaitForOutput(kStopCheckMs);
    if (g_bToolCancel.load() != 0) {
      // The user is told while the tool is winding down; it is killed only after the answer.
      child.CloseInput();
      child.Interrupt();
      Tell("canceled by user.");
      cancelled = true;
      break;
    }
    if (!ready) continue;
    const long n = child.ReadOutput(buffer, sizeof(buffer) - 1);
    if (n <= 0) break;
    buffer[n] = '\0';
    ScanToolOutput(std::string_view(buffer, static_cast<size_t>(n)), seen,
                   [page](int32_t percent) { PostJobProgress(page, percent); });
  }
  if (!cancelled) child.CloseInput();
  child.CloseOutput();
  // The end of output is the end of the run; the exit status says whether it got there in
  // one piece (progress followed by a failing exit is no success).
  const int status = cancelled ? -1 : child.Wait();
  child.Terminate();
  RemoveToolFolder(toolFolder);

  if (cancelled) return -1;
  const int result = (seen.progress || seen.alreadyDownloaded) && status == 0 ? 1 : 0;
  if (result == 1 && tool.source == ToolSource::kUserCopy) UserToolCopyServed();
  return result;
}

}  // namespace tw
