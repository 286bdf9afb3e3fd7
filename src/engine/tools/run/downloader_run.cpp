#include "tools/run/downloader_run.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/settings.h"
#include "core/tool_flags.h"
#include "net/download_page.h"
#include "net/page_messages.h"
#include "platform/file_read.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "platform/window.h"
#include "tools/choice/js_runtime.h"
#include "tools/choice/source.h"
#include "tools/provision/provision.h"
#include "tools/run/commands.h"
#include "tools/run/output.h"
#include "tools/run/process.h"
#include "tools/run/reason.h"
#include "tools/self_update/self_update.h"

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
    case ChildProcess::kInputPipeFailed: return TxMark("create pipe1 failed.");
    case ChildProcess::kOutputPipeFailed: return TxMark("create pipe2 failed.");
    default: return TxMark("can not create downloading.");
  }
}

// Where the tool lists the files it wrote: the run's own folder, gone with it.
std::string PathsFileIn(const std::string& toolFolder) { return toolFolder + "/written-paths"; }
// Where a run that keeps the video lists the video it converted and the pieces it merged.
std::string KeptPathsFileIn(const std::string& toolFolder) { return toolFolder + "/kept-paths"; }
std::string PiecesFileIn(const std::string& toolFolder) { return toolFolder + "/merged-pieces"; }

// A path the tool named, made absolute against the folder it ran in.
std::string InFolder(const std::string& folder, const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  return (!folder.empty() && folder.back() == '/' ? folder : folder + "/") + path;
}

// The list the tool wrote, each path once, made absolute against the folder it ran in. A path
// that is no file (the tool lists what it meant to write even where a later step failed) is
// left out.
std::vector<std::string> ReadWrittenPaths(const std::string& listFile, const std::string& folder) {
  std::vector<std::string> paths;
  std::string list;
  if (ReadWholeFile(listFile, list, size_t{1} << 20) != 1) return paths;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    std::string path = list.substr(start, end - start);
    start = end + 1;
    if (path.empty()) continue;
    path = InFolder(folder, path);
    if (!FileExists(path)) continue;
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
  }
  return paths;
}

// The pieces the tool merged files from: each line of `listFile` a JSON list of paths, as the
// tool's `j` conversion writes it. A line that is no list (an entry that needed no merge) names
// none.
std::vector<std::string> ReadMergedPieces(const std::string& listFile, const std::string& folder) {
  std::vector<std::string> pieces;
  std::string list;
  if (ReadWholeFile(listFile, list, size_t{1} << 20) != 1) return pieces;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    const nlohmann::json line =
        nlohmann::json::parse(list.begin() + static_cast<std::ptrdiff_t>(start),
                              list.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
    start = end + 1;
    if (!line.is_array()) continue;
    for (const nlohmann::json& item : line) {
      if (item.is_string()) pieces.push_back(InFolder(folder, item.get<std::string>()));
    }
  }
  return pieces;
}

bool Holds(const std::vector<std::string>& files, const std::string& file) {
  return std::find(files.begin(), files.end(), file) != files.end();
}

// After a run that kept the video beside its music: the video joins the files it wrote, after
// them, and the pieces the tool merged that video from go, as a run without -k leaves none. What
// was in the folder before the job is the user's and is neither named nor removed.
void KeepOnlyTheVideo(const std::string& toolFolder, const std::string& folder,
                      const std::vector<std::string>& before, std::vector<std::string>& written) {
  for (const std::string& video : ReadWrittenPaths(KeptPathsFileIn(toolFolder), folder)) {
    if (!Holds(written, video) && !Holds(before, video)) written.push_back(video);
  }
  for (const std::string& piece : ReadMergedPieces(PiecesFileIn(toolFolder), folder)) {
    if (!Holds(written, piece) && !Holds(before, piece)) ::unlink(piece.c_str());
  }
}

// "name.ext" as the tool names the file it writes before putting it in place: "name.temp.ext".
std::string TempNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return path + ".temp";
  return path.substr(0, dot) + ".temp" + path.substr(dot);
}

// After a run that failed or was stopped: every file the tool began to write and did not put in
// place whole (a download, a merge, a conversion) goes, with the pieces it keeps beside one while
// writing it (NAME.part, NAME.ytdl, NAME.part-FragN and NAME.part-FragN.part, NAME.temp.EXT).
// A file in `written` was finished and stays; a file the tool found there already was never
// announced and stays too.
void RemoveUnfinishedFiles(const std::vector<std::string>& announced,
                           const std::vector<std::string>& written, const std::string& folder) {
  for (const std::string& name : announced) {
    const std::string path = InFolder(folder, name);
    if (std::find(written.begin(), written.end(), path) == written.end()) ::unlink(path.c_str());
    for (const std::string& piece : {path + ".part", path + ".ytdl", TempNameOf(path)})
      ::unlink(piece.c_str());
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) continue;
    const std::string dirPath = slash == 0 ? "/" : path.substr(0, slash);
    const std::string fragments = path.substr(slash + 1) + ".part-Frag";
    DIR* dir = ::opendir(dirPath.c_str());
    if (dir == nullptr) continue;
    std::vector<std::string> doomed;
    while (const dirent* entry = ::readdir(dir)) {
      if (std::string_view(entry->d_name).starts_with(fragments))
        doomed.push_back(dirPath + "/" + entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& piece : doomed) ::unlink(piece.c_str());
  }
}

// The paths of what the folder holds, links and subfolders included (as the tool sees them).
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    files.push_back(InFolder(folder, it->path().filename().string()));
  }
  return files;
}

// Waits, up to kInterruptGraceMs, for a tool that was interrupted to end by itself. What it prints
// meanwhile is read and dropped, so that a full pipe never holds it up.
void LetInterruptedToolEnd(ToolProcess& child) {
  const auto giveUp =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kInterruptGraceMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          giveUp - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return;
    const ChildProcess::Wake wake = child.WaitForOutputOrExit(static_cast<int>(left));
    if (wake != ChildProcess::Wake::kOutput) return;
    char dropped[4096];
    if (child.ReadOutput(dropped, sizeof(dropped)) <= 0) child.CloseOutput();
  }
}

}  // namespace

int RunDownloaderTool(JobParams* params, ToolRunReport* report) {
  std::string toolFolder;
  if (PrepareToolFolder(params, toolFolder) == -1) return -1;

  const ToolChoice tool = ChooseDownloaderTool(toolFolder);
  const std::string converterFolder =
      FileExists(toolFolder + "/ffmpeg") ? toolFolder : std::string();
  std::vector<std::string> argv;
  bool formatInExtras = false;
  if (!tool.launch.empty()) {
    ToolOptions options = ToolOptionsFrom(g_appSettings);
    formatInExtras = ChoosesFormat(options.extraArguments);
    options.pathsFile = PathsFileIn(toolFolder);
    options.keptPathsFile = KeptPathsFileIn(toolFolder);
    options.piecesFile = PiecesFileIn(toolFolder);
    options.jsRuntime = JsRuntimeArgumentFor(tool);
    options.format = params->m_strFormat;
    options.playlistItems = params->m_strPlaylistItems;
    options.sections = params->m_sections;
    if (!params->m_strCookiesFile.empty()) {
      options.cookiesFile = params->m_strCookiesFile;
      options.cookiesBrowser.clear();
    }
    // A password on the command line is there for every local user to read (ps, /proc); the
    // tool reads such an address from a file of this run's, which goes with the tool folder.
    const bool privateAddress = HasCredentials(params->m_strUrl);
    if (privateAddress) options.addressFile = toolFolder + "/address";
    if (!privateAddress || WriteAddressFile(options.addressFile, params->m_strUrl))
      argv = DownloaderArguments(tool.path, params->m_strUrl,
                                 g_appSettings.m_nDelVideoCheck.load() != 0, converterFolder,
                                 options, IsVideoJob(params->m_nType), params->m_nQuality);
  }
  const std::string folder = JobFolder(*params);
  std::vector<std::string> listed;
  if (report == nullptr || !report->folderListed) listed = FilesIn(folder);
  if (report != nullptr && !report->folderListed) {
    report->filesBefore = listed;
    report->folderListed = true;
  }
  const std::vector<std::string>& before = report != nullptr ? report->filesBefore : listed;
  ToolProcess child;
  if (argv.empty() ||
      !child.Start(tool, argv, JobFolder(*params), [] { return g_bToolCancel.load() != 0; })) {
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
      // The user is told while the tool is winding down; what is left of its group is killed
      // only after the answer and once the tool has ended or had its grace period.
      child.CloseInput();
      child.Interrupt();
      Tell(TxMark("canceled by user."));
      LetInterruptedToolEnd(child);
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
  std::vector<std::string> written = ReadWrittenPaths(PathsFileIn(toolFolder), JobFolder(*params));
  EndToolLines(seen);
  int result = !cancelled && (seen.progress || seen.alreadyDownloaded) && status == 0 ? 1 : 0;
  if (result == 1) KeepOnlyTheVideo(toolFolder, folder, before, written);
  RemoveToolFolder(toolFolder);
  // A file that was in the folder before the job is the user's: the tool finding it is no
  // download of this job's, and a run that downloaded nothing else does not pass it off as one.
  // A run that did download (a playlist of which some items are there already) stands.
  std::string usersFile;
  for (const std::string& name : seen.progress ? std::vector<std::string>() : seen.alreadyThere) {
    if (std::find(before.begin(), before.end(), InFolder(folder, name)) == before.end()) continue;
    result = 0;
    usersFile = name;
    break;
  }
  // The tool leaves what it was writing when it fails or is stopped; a stopped tool job starts
  // over, so nothing of it is worth keeping.
  if (result != 1) RemoveUnfinishedFiles(seen.announced, written, folder);
  if (report != nullptr) {
    if (usersFile.empty()) {
      report->paths = std::move(written);
    } else {
      report->paths.clear();
    }
  }

  if (cancelled) return -1;
  if (report != nullptr) {
    // The tool's error line may quote the address, password and all.
    const ToolErrorContext context{!params->m_strFormat.empty() || formatInExtras,
                                   seen.runtimeWarned};
    report->failure = MaskedAddress(ToolFailureReason(seen.lastError, context));
    report->failureKind = ToolFailureKind(seen.lastError, context);
    if (!usersFile.empty()) {
      report->failure =
          usersFile + " was in the folder before this job; the tool did not download it.";
      report->failureKind = FailureKind::kNameTaken;
    }
  }
  if (result == 1 && tool.source == ToolSource::kUserCopy) UserToolCopyServed();
  return result;
}

int RunDownloaderToolOrOverHttp(JobParams* params, ToolRunReport& report) {
  int result = RunDownloaderTool(params, &report);
  if (result != 0 || !Contains(params->m_strUrl, "https://") ||
      !(report.failure.empty() || IsConnectionFailure(report.failure))) {
    return result;
  }
  const ToolRunReport first = report;
  ReplaceAll(params->m_strUrl, "https://", "http://");
  result = RunDownloaderTool(params, &report);
  if (!first.failure.empty()) {
    report.failure = first.failure;
    report.failureKind = first.failureKind;
  }
  return result;
}

}  // namespace tw
