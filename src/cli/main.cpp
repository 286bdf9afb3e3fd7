// tarnwick-cli: the download engine without a window.

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "core/settings.h"
#include "cli/cli_app.h"
#include "cli/options.h"
#include "cli/terminal_view.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/window.h"
#include "cli/tool_run.h"

namespace {

std::atomic<int> g_stopRequested{0};
tw::cli::CliApp* g_app = nullptr;

void OnInterrupt(int) {
  // A second Ctrl+C does not wait for the jobs.
  if (g_stopRequested.exchange(1) != 0) _exit(130);
}

int OwnerlessBox(const std::string& text, const std::string&, uint32_t type) {
  return g_app->AnswerOwnerless(text, type);
}

}  // namespace

int main(int argc, char** argv) {
  tw::InitHttp();
  tw::cli::CliOptions options;
  std::string error;
  if (!tw::cli::ParseArguments(argc, argv, options, error)) {
    std::fprintf(stderr, "tarnwick-cli: %s (see --help)\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(tw::cli::UsageText(), stdout);
    return 0;
  }

  tw::InitProcessFolders();
  tw::LoadSettings();
  // Only this run sees these choices: the command line never changes the saved settings.
  if (options.mode >= 0) tw::g_appSettings.m_nType.store(options.mode);
  if (options.keepVideo >= 0) tw::g_appSettings.m_nDelVideoCheck.store(options.keepVideo);
  if (options.resume >= 0) tw::g_appSettings.m_nResume.store(options.resume);
  if (options.hasSaveTo) tw::g_appSettings.SetSavedDir(options.saveTo);
  tw::cli::ApplyToolOptions(options);
  if (options.version) return tw::cli::PrintVersion();
  if (options.updateTool) return tw::cli::RunToolUpdate(options);

  struct sigaction action {};
  action.sa_handler = &OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  // A reader that goes away (| head) must not kill the jobs half-way.
  signal(SIGPIPE, SIG_IGN);

  const bool live = isatty(STDOUT_FILENO) != 0;
  const bool interactive = isatty(STDIN_FILENO) != 0 && live;
  tw::cli::TerminalView view(stdout, live, options.urls.size());
  tw::cli::CliApp app(options, view, g_stopRequested, interactive);
  g_app = &app;
  tw::SetOwnerlessBoxHandler(&OwnerlessBox);
  return app.Run();
}
