#include "tools/choice/js_runtime.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "tools/choice/source.h"
#include "tools/choice/versions.h"
#include "tools/run/process.h"

namespace tw {
namespace {

// A program's answer to --version, remembered per file as long as the file stays the same
// (same size and change time): asking costs a process start each time.
struct VersionCache {
  std::mutex lock;
  std::map<std::string, std::pair<std::string, std::string>> byFile;  // file -> (stamp, version)
  // A runtime's file -> (stamp, version); no version for one that did not answer.
  std::map<std::string, std::pair<std::string, std::optional<std::string>>> runtimes;
};
VersionCache& Versions() {
  static VersionCache& cache = *new VersionCache;
  return cache;
}

std::string RememberedVersion(const std::string& file, const std::function<std::string()>& ask) {
  const std::string stamp = FileStamp(file);
  {
    std::lock_guard<std::mutex> hold(Versions().lock);
    auto found = Versions().byFile.find(file);
    if (found != Versions().byFile.end() && found->second.first == stamp && !stamp.empty())
      return found->second.second;
  }
  std::string version = ask();
  std::lock_guard<std::mutex> hold(Versions().lock);
  Versions().byFile[file] = {stamp, version};
  return version;
}

// A runtime must answer --version within this, or it is taken as unusable: the question is asked
// before every tool run that may need one, and a runtime that hangs here would hang there too.
constexpr auto kRuntimeVersionTimeout = std::chrono::seconds(4);

// Runtimes that did not answer, kept across runs so that no later run (every CLI run is a new
// process) waits for the same file again: one line "STAMP<tab>PATH" each. A file that changes,
// an upgrade say, has another stamp and is asked afresh.
std::string SilentRuntimesPath() { return LocalAppDataFolder() + "/tarnwick/silent-js-runtimes"; }

std::vector<std::string> SilentRuntimeLines() {
  std::vector<std::string> lines;
  std::ifstream in(SilentRuntimesPath());
  for (std::string line; std::getline(in, line) && lines.size() < 64;) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

bool KnownSilent(const std::string& path, const std::string& stamp) {
  if (stamp.empty()) return false;
  const std::string wanted = stamp + "\t" + path;
  for (const std::string& line : SilentRuntimeLines()) {
    if (line == wanted) return true;
  }
  return false;
}

// Written to a file beside and renamed over, so a reader never sees half a list; a runtime's
// older lines go.
void RememberSilent(const std::string& path, const std::string& stamp) {
  if (stamp.empty()) return;
  std::vector<std::string> lines;
  for (std::string& line : SilentRuntimeLines()) {
    if (line.substr(line.find('\t') + 1) != path) lines.push_back(std::move(line));
  }
  lines.push_back(stamp + "\t" + path);
  const std::string target = SilentRuntimesPath();
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ignored);
  const std::string temporary = target + "." + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    if (!out.flush()) {
      std::filesystem::remove(temporary, ignored);
      return;
    }
  }
  std::filesystem::rename(temporary, target, ignored);
  if (ignored) std::filesystem::remove(temporary, ignored);
}

// A runtime's --version line, or nothing when it did not answer in time; then it is remembered
// as silent, in this run and on disk, for as long as the file stays the same.
std::optional<std::string> RuntimeVersion(const std::string& path) {
  const std::string stamp = FileStamp(path);
  {
    std::lock_guard<std::mutex> hold(Versions().lock);
    auto found = Versions().runtimes.find(path);
    if (found != Versions().runtimes.end() && found->second.first == stamp && !stamp.empty())
      return found->second.second;
  }
  std::optional<std::string> version;
  if (!KnownSilent(path, stamp)) {
    bool answered = false;
    std::string line = ProgramVersionLine({path}, kRuntimeVersionTimeout, answered);
    if (answered) {
      version = std::move(line);
    } else {
      RememberSilent(path, stamp);
    }
  }
  std::lock_guard<std::mutex> hold(Versions().lock);
  Versions().runtimes[path] = {stamp, version};
  return version;
}

// The leading number of a version line ("v20.19.2" -> 20); -1 without one.
int MajorVersion(const std::string& line) {
  size_t at = line.find_first_of("0123456789");
  if (at == std::string::npos) return -1;
  return std::atoi(line.c_str() + at);
}

struct Candidate {
  const char* name;     // the tool's name for the runtime
  const char* program;  // the file to look for
};
constexpr Candidate kCandidates[] = {
    {"deno", "deno"}, {"node", "node"},       {"node", "nodejs"},
    {"bun", "bun"},   {"quickjs", "quickjs"}, {"quickjs", "qjs"},
};

bool Usable(const Candidate& candidate, const std::string& version) {
  // Older node lacks what the tool's challenge scripts use.
  if (std::string(candidate.name) == "node") return MajorVersion(version) >= 20;
  return true;
}

bool IsProgram(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// A release that hangs on --version must not hang the job that asked.
constexpr auto kToolVersionTimeout = std::chrono::seconds(20);

// The first line the tool prints for --version, trimmed; empty when it does not run, fails, or
// takes longer than the time limit (it is killed then).
std::string AskToolVersion(const ToolChoice& tool) {
  ToolProcess run;
  if (!run.Start(tool, {tool.path, "--version"}, "/", nullptr)) return {};
  run.CloseInput();
  const auto deadline = std::chrono::steady_clock::now() + kToolVersionTimeout;
  std::string output;
  char buffer[1024];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    if (!run.WaitForOutput(static_cast<int>(left.count()))) continue;
    const long n = run.ReadOutput(buffer, sizeof(buffer));
    if (n <= 0) break;
    if (output.size() < 64 * 1024) output.append(buffer, static_cast<size_t>(n));
  }
  run.CloseOutput();
  if (run.Wait() != 0) return {};
  return Trim(output.substr(0, output.find('\n')));
}

}  // namespace

JsRuntime FindJsRuntime() {
  const std::string own = UserToolFolder();
  for (bool inToolFolder : {true, false}) {
    for (const Candidate& candidate : kCandidates) {
      const std::string path =
          inToolFolder ? own + "/" + candidate.program : FindOnPath(candidate.program);
      if (path.empty() || !IsProgram(path)) continue;
      // quickjs has no --version; it is taken as it is.
      const std::optional<std::string> version =
          std::string(candidate.name) == "quickjs" ? std::string() : RuntimeVersion(path);
      if (!version || !Usable(candidate, *version)) continue;
      return JsRuntime{candidate.name, path, *version, inToolFolder};
    }
  }
  return {};
}

std::string DescribeJsRuntime() {
  const JsRuntime runtime = FindJsRuntime();
  if (runtime.name.empty()) {
    return StrFormat(Tx("none found (install deno, node 20 or newer, bun or quickjs; yt-dlp %s "
                        "and newer needs one for some sites)"),
                     kToolJsRuntimesSince);
  }
  std::string text = runtime.name;
  if (!runtime.version.empty()) text += " " + runtime.version;
  return text + (runtime.inToolFolder ? " (tools folder: " : " (PATH: ") + runtime.path + ")";
}

bool ToolVersionAtLeast(const std::string& versionLine, const std::string& since) {
  // The first "YYYY.MM.DD" in the line, compared field by field.
  const auto fields = [](const std::string& text, size_t from, int out[3]) {
    size_t at = from;
    for (int i = 0; i < 3; ++i) {
      const size_t start = at;
      while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
      if (at == start || at - start > 4) return false;
      out[i] = std::atoi(text.substr(start, at - start).c_str());
      if (i < 2) {
        if (at >= text.size() || text[at] != '.') return false;
        ++at;
      }
    }
    return out[0] >= 2000;
  };
  int want[3];
  if (!fields(since, 0, want)) return false;
  for (size_t at = 0; at < versionLine.size(); ++at) {
    if (at > 0 && versionLine[at - 1] >= '0' && versionLine[at - 1] <= '9') continue;
    int have[3];
    if (!fields(versionLine, at, have)) continue;
    for (int i = 0; i < 3; ++i) {
      if (have[i] != want[i]) return have[i] > want[i];
    }
    return true;
  }
  return false;
}

std::string CachedToolVersion(const ToolChoice& tool) {
  return RememberedVersion(tool.path, [&] { return AskToolVersion(tool); });
}

// The publisher's copy is youtube-dl, which never takes the option; asking it would cost a start
// per job, since it is unpacked afresh for every run.
std::string JsRuntimeArgumentFor(const ToolChoice& tool) {
  if (tool.source != ToolSource::kUserCopy && tool.source != ToolSource::kPath) return {};
  if (!ToolVersionAtLeast(CachedToolVersion(tool), kToolJsRuntimesSince)) return {};
  const JsRuntime runtime = FindJsRuntime();
  return runtime.name.empty() ? std::string() : runtime.name + ":" + runtime.path;
}

}  // namespace tw
