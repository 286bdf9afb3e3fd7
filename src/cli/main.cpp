// tarnwick-cli: the download engine without a window.

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cli/address_list.h"
#include "cli/cli_app.h"
#include "cli/cli_translate.h"
#include "cli/doctor.h"
#include "cli/follows.h"
#include "cli/format_list.h"
#include "cli/history.h"
#include "cli/json_view.h"
#include "cli/options.h"
#include "cli/printable.h"
#include "cli/qualities.h"
#include "cli/stop_signals.h"
#include "cli/terminal_view.h"
#include "cli/tool_run.h"
#include "core/file_version.h"
#include "core/settings.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/window.h"
#include "tools/choice/js_runtime.h"
#include "tools/choice/readiness.h"
#include "tools/choice/source.h"
#include "tools/choice/versions.h"
#include "tools/helper/pool.h"

namespace {

std::atomic<int> g_stopRequested{0};
tw::cli::CliApp* g_app = nullptr;

int OwnerlessBox(const std::string& text, const std::string&, uint32_t type) {
  return g_app->AnswerOwnerless(text, type);
}

int UsageError(const std::string& error) {
  std::fprintf(stderr, tw::cli::Tc("tarnwick-cli: %s (see --help)\n"), error.c_str());
  return tw::cli::kExitUsage;
}

std::string CurrentFolder() {
  std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
  return cwd ? std::string(cwd.get()) : std::string(".");
}

// The folder as given, made absolute against the current folder, so the paths the run reports
// are the paths of the files and the converter finds what it is given.
std::string AbsoluteFolder(const std::string& folder) {
  if (!folder.empty() && folder[0] == '/') return folder;
  return CurrentFolder() + "/" + folder;
}

int PrintVersion() {
  uint32_t high = 0, low = 0;
  tw::GetOwnFileVersion(high, low);
  std::printf("tarnwick-cli %u.%u.%u.%u\n", high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF);
  std::printf(tw::cli::Tc("downloader tool: %s\n"), tw::DescribeDownloaderTool().c_str());
  std::printf(tw::cli::Tc("converter: %s\n"), tw::DescribeConverter().c_str());
  std::printf(tw::cli::Tc("JavaScript runtime: %s\n"), tw::DescribeJsRuntime().c_str());
  // Where the tool has no runtime it accepts, or deno is behind the one offered, the line says
  // what mends it, as the readiness check does; its answers are remembered, so this asks nothing
  // twice.
  const tw::ReadinessCheck runtime = tw::CheckJsRuntime();
  if (!runtime.fix.empty())
    std::printf("  %s %s\n", tw::cli::Tc("fix:"), tw::cli::PrintableText(runtime.fix).c_str());
  return tw::cli::kExitAllDone;
}

// A person is at the terminal: live lines there, and questions may be asked. TERM=dumb (an
// editor's shell, a CI log) gets plain lines.
bool LiveTerminal() {
  const char* term = std::getenv("TERM");
  return ::isatty(STDOUT_FILENO) != 0 && term != nullptr && *term != '\0' &&
         std::string(term) != "dumb";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tw::cli;
  // Past the file size limit (ulimit -f) a write then fails with EFBIG and only the job writing
  // fails, with that reason, instead of the signal ending the whole run without a word.
  signal(SIGXFSZ, SIG_IGN);
  tw::InitHttp();
  // Texts for people in their language; a --json run's every byte stays the same in any.
  if (!WantsJson(argc, argv)) StartCliTranslations();
  CliOptions options;
  std::string error;
  if (!ParseArguments(argc, argv, options, error)) return UsageError(error);
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return kExitAllDone;
  }
  if (options.bashCompletion) {
    std::fputs(BashCompletionScript().c_str(), stdout);
    return kExitAllDone;
  }
  if (options.listQualities) {
    std::fputs(QualityListText().c_str(), stdout);
    return kExitAllDone;
  }
  if (options.history) return PrintHistory(options.json);

  tw::InitProcessFolders();
  if (options.noSettings) {
    // The same run on every machine: nothing saved is read, and these stand in for the three
    // choices the desktop program remembers.
    tw::g_appSettings.m_nType.store(1);
    tw::g_appSettings.m_nDelVideoCheck.store(0);
    tw::g_appSettings.SetSavedDir(CurrentFolder());
  } else {
    tw::LoadSettings();
  }
  // The saved schedule is the window's list's; a batch waits only when --schedule says so, and
  // its speed limit is "SpeedLimit" (or --limit-rate) throughout.
  tw::g_appSettings.m_nSchedule.store(0);
  tw::ApplyTransferSettings();
  if (options.version) return PrintVersion();
  if (options.doctor) {
    tw::cli::ApplyToolOptions(options);
    return tw::cli::RunDoctor(options.json);
  }

  // Only this run sees these choices: the command line never changes the saved settings.
  if (options.mode >= 0) tw::g_appSettings.m_nType.store(options.mode);
  if (options.keepVideo >= 0) tw::g_appSettings.m_nDelVideoCheck.store(options.keepVideo);
  if (options.resume >= 0) tw::g_appSettings.m_nResume.store(options.resume);
  if (options.hasSaveTo) tw::g_appSettings.SetSavedDir(AbsoluteFolder(options.saveTo));
  tw::cli::ApplyToolOptions(options);
  if (options.updateTool) return tw::cli::RunToolUpdate(options);
  if (options.installRuntime) return tw::cli::RunRuntimeInstall(options);
  if (options.follow.set || options.unfollow.set || options.follows || options.checkFollows) {
    tw::SetToolHelpersWanted(false);
    return tw::cli::RunFollowCommand(options);
  }
  if (options.listFormats.set) {
    // One description: the tool's helper would only add its own start to it.
    tw::SetToolHelpersWanted(false);
    InstallStopSignals(g_stopRequested);
    signal(SIGPIPE, SIG_IGN);
    return PrintToolFormats(options.listFormats.value, options.json, g_stopRequested);
  }

  std::vector<std::string> urls;
  bool readsStdin = false;
  for (const std::string& file : options.batchFiles) {
    if (!ReadAddressFile(file, urls, error)) return UsageError(error);
    readsStdin = readsStdin || file == "-";
  }
  urls.insert(urls.end(), options.urls.begin(), options.urls.end());
  if (urls.empty()) {
    if (options.batchFiles.empty()) return UsageError(Tc("no address given"));
    // An empty list is a list with nothing to do, not a mistake.
    if (options.verbosity != Verbosity::kQuiet) {
      std::fputs(Tc("tarnwick-cli: the batch files hold no address\n"), stderr);
    }
    return kExitAllDone;
  }
  // One address runs the tool once (twice at most, over http again): the tool's helper would
  // mostly add its own start.
  if (urls.size() == 1) tw::SetToolHelpersWanted(false);

  InstallStopSignals(g_stopRequested);
  // A reader that goes away (| head) must not kill the jobs half-way.
  signal(SIGPIPE, SIG_IGN);

  const bool live = !options.json && LiveTerminal();
  const bool interactive = live && !readsStdin && ::isatty(STDIN_FILENO) != 0;
  std::unique_ptr<JobView> view;
  if (options.json) {
    view = std::make_unique<JsonView>(stdout);
  } else {
    view = std::make_unique<TerminalView>(stdout, stderr, live, options.verbosity);
  }
  CliApp app(options, std::move(urls), *view, g_stopRequested, interactive);
  g_app = &app;
  tw::SetOwnerlessBoxHandler(&OwnerlessBox);
  const int status = app.Run();
  // The downloader tool's helper, where one ran, ends with the run rather than just after it.
  tw::EndToolHelpers();
  return status;
}
