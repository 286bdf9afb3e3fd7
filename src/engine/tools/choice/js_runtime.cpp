#include "tools/choice/js_runtime.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "tools/choice/answers.h"
#include "tools/choice/source.h"
#include "tools/choice/versions.h"
#include "tools/run/process.h"

namespace tw {
namespace {

// The leading number of a version line ("v20.19.2" -> 20); -1 without one.
int MajorVersion(const std::string& line) {
  size_t at = line.find_first_of("0123456789");
  if (at == std::string::npos) return -1;
  return std::atoi(line.c_str() + at);
}

// The numbers of a dotted version ("v20.20.2" -> 20, 20, 2); empty without one.
std::vector<int> VersionNumbers(const std::string& text) {
  std::vector<int> numbers;
  size_t at = text.find_first_of("0123456789");
  while (at != std::string::npos && at < text.size() && text[at] >= '0' && text[at] <= '9') {
    size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    numbers.push_back(std::atoi(text.substr(at, end - at).c_str()));
    if (end + 1 >= text.size() || text[end] != '.') break;
    at = end + 1;
  }
  return numbers;
}

// Whether version `a` comes before `b`; missing numbers count as 0.
bool Older(const std::string& a, const std::string& b) {
  const std::vector<int> x = VersionNumbers(a);
  const std::vector<int> y = VersionNumbers(b);
  for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
    const int l = i < x.size() ? x[i] : 0;
    const int r = i < y.size() ? y[i] : 0;
    if (l != r) return l < r;
  }
  return false;
}

// "22.0.0" -> "22", "2.3.0" -> "2.3": a minimum reads as people say it.
std::string ShortVersion(std::string version) {
  while (version.size() > 2 && version.compare(version.size() - 2, 2, ".0") == 0) {
    version.resize(version.size() - 2);
  }
  return version;
}

struct Candidate {
  const char* name;     // the tool's name for the runtime
  const char* program;  // the file to look for
};
constexpr Candidate kCandidates[] = {
    {"deno", "deno"}, {"node", "node"},       {"node", "nodejs"},
    {"bun", "bun"},   {"quickjs", "quickjs"}, {"quickjs", "qjs"},
};
// The order the needs are told in.
constexpr const char* kNames[] = {"node", "deno", "bun", "quickjs"};

// Without a word from the tool: older node lacks what the tool's challenge scripts use.
bool UsableByOldRule(const std::string& name, const std::string& version) {
  if (name == "node") return MajorVersion(version) >= 20;
  return true;
}

bool IsProgram(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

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
// as silent, on disk, for as long as the file stays the same. An answer is kept with the other
// programs' (answers.h).
std::optional<std::string> RuntimeVersion(const std::string& path) {
  const std::string stamp = FileStamp(path);
  if (KnownSilent(path, stamp)) return std::nullopt;
  bool answered = true;
  std::string version = RememberedAnswer("--version", {path}, [&] {
    return ProgramVersionLine({path}, kRuntimeVersionTimeout, answered);
  });
  if (!answered) {
    RememberSilent(path, stamp);
    return std::nullopt;
  }
  return version;
}

// Every runtime program found that answers, in the order they are preferred: the tools folder's,
// then PATH's.
std::vector<JsRuntime> FoundRuntimes() {
  std::vector<JsRuntime> found;
  const std::string own = UserToolFolder();
  for (bool inToolFolder : {true, false}) {
    for (const Candidate& candidate : kCandidates) {
      const std::string path =
          inToolFolder ? own + "/" + candidate.program : FindOnPath(candidate.program);
      if (path.empty() || !IsProgram(path)) continue;
      // quickjs has no --version; it is taken as it is.
      const std::optional<std::string> version =
          std::string(candidate.name) == "quickjs" ? std::string() : RuntimeVersion(path);
      if (!version) continue;
      found.push_back(JsRuntime{candidate.name, path, *version, inToolFolder});
    }
  }
  return found;
}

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

// The publisher's copy is youtube-dl, which never takes the option; asking it would cost a start
// per job, since it is unpacked afresh for every run.
bool AskedAboutRuntimes(const ToolChoice& tool) {
  return tool.source == ToolSource::kUserCopy || tool.source == ToolSource::kPath;
}

bool TakesRuntimes(const ToolChoice& tool, const std::string& version) {
  return AskedAboutRuntimes(tool) && ToolVersionAtLeast(version, kToolJsRuntimesSince);
}

// Kept in place of a header that names no runtime, so that such a tool is not asked every run.
constexpr const char* kToldNothing = "(no runtime line)";

// The lines of the tool's verbose header that speak of runtimes, with the first of each name
// offered to it; asked once per tool file and set of runtime files.
std::string AskToolAboutRuntimes(const ToolChoice& tool, const std::vector<JsRuntime>& offered) {
  std::vector<std::string> files = {tool.path};
  for (const JsRuntime& runtime : offered) files.push_back(runtime.path);
  return RememberedAnswer("-v runtimes", files, [&] {
    // No address: the tool prints its header and ends with a usage error, which is expected.
    std::vector<std::string> argv = {tool.path, "-v", "--ignore-config"};
    for (const JsRuntime& runtime : offered) {
      argv.insert(argv.end(), {"--js-runtimes", runtime.name + ":" + runtime.path});
    }
    int status = -1;
    std::istringstream output(ToolOutput(LaunchedAs(tool, argv), status));
    std::string kept;
    for (std::string line; std::getline(output, line);) {
      if (ToLowerAscii(line).find("runtime") != std::string::npos) kept += line + "\n";
    }
    // A tool that did not answer in time is asked again next time.
    if (kept.empty() && status < 0) return std::string();
    return kept.empty() ? std::string(kToldNothing) : kept;
  });
}

// The tool's limits where its output does not say them, from what is known of its releases.
void FillKnownLimits(const std::string& toolVersion, ToolRuntimeVerdict& verdict) {
  std::map<std::string, std::string> minimum, maximum;
  if (ToolVersionAtLeast(toolVersion, kToolNewRuntimeRulesSince)) {
    minimum = {{"node", "22"}, {"deno", "2.3"}, {"bun", "1.2.11"}};
    maximum = {{"bun", "1.3.14"}};
  } else if (ToolVersionAtLeast(toolVersion, kToolJsRuntimesSince)) {
    minimum = {{"node", "20"}};
  }
  // The tool's own word goes first: a limit it names is never overridden.
  const bool toolNamedLimits = !verdict.minimum.empty() || !verdict.maximum.empty();
  if (toolNamedLimits) return;
  verdict.minimum = minimum;
  verdict.maximum = maximum;
}

std::string ToolName(const std::string& version) {
  if (version.empty()) return "yt-dlp";
  return StartsWith(version, "yt-dlp") ? version : "yt-dlp " + version;
}

// "node 22, deno 2.3 or bun 1.2.11-1.3.14"; empty when no limit is known.
std::string NeedsText(const ToolRuntimeVerdict& verdict) {
  std::vector<std::string> parts;
  for (const char* name : kNames) {
    auto low = verdict.minimum.find(name);
    if (low == verdict.minimum.end()) continue;
    std::string part = std::string(name) + " " + ShortVersion(low->second);
    if (auto high = verdict.maximum.find(name); high != verdict.maximum.end()) {
      part += "-" + high->second;
    }
    parts.push_back(part);
  }
  if (parts.empty()) return {};
  std::string text = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) {
    text += (i + 1 == parts.size() ? Tx(" or ") : std::string(", ")) + parts[i];
  }
  return text;
}

}  // namespace

ToolRuntimeVerdict ReadToolRuntimeVerdict(const std::string& output) {
  ToolRuntimeVerdict verdict;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // Limits: "node >= 22.0.0", "bun<=1.3.14", wherever a line gives them.
    for (const char* name : kNames) {
      for (size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
        size_t op = at + std::string(name).size();
        while (op < line.size() && line[op] == ' ') ++op;
        if (op + 1 >= line.size() || line[op + 1] != '=' || (line[op] != '>' && line[op] != '<'))
          continue;
        size_t from = op + 2;
        while (from < line.size() && (line[from] == ' ' || line[from] == 'v')) ++from;
        size_t to = from;
        while (to < line.size() && ((line[to] >= '0' && line[to] <= '9') || line[to] == '.')) {
          ++to;
        }
        while (to > from && line[to - 1] == '.') --to;
        if (to == from) continue;
        (line[op] == '>' ? verdict.minimum : verdict.maximum)[name] = line.substr(from, to - from);
      }
    }
    // The header's own line, not a warning that happens to use the words.
    constexpr std::string_view kLabel = "[debug] JS runtimes:";
    const size_t label = line.find(kLabel);
    if (label == std::string::npos || verdict.told) continue;
    verdict.told = true;
    std::istringstream items(line.substr(label + kLabel.size()));
    for (std::string item; std::getline(items, item, ',');) {
      item = Trim(item);
      // "node-20.20.2 (unsupported)": the name, its version, then remarks. "quickjs-ng-0.10.1"
      // is the tool's name for quickjs-ng, which it was offered as quickjs. "node (unknown)" is
      // a runtime it could not look at: no more accepted than an unsupported one.
      const size_t space = item.find(' ');
      std::string word = item.substr(0, space);
      if (StartsWith(word, "quickjs-ng")) word.replace(0, 10, "quickjs");
      const size_t dash = word.find('-');
      const std::string name = word.substr(0, dash);
      if (name.empty() || name == "none") continue;
      const std::string remarks = ToLowerAscii(item);
      verdict.accepted[name] = remarks.find("unsupported") == std::string::npos &&
                               remarks.find("(unknown)") == std::string::npos;
      if (dash != std::string::npos) verdict.versions[name] = word.substr(dash + 1);
    }
  }
  return verdict;
}

JsRuntimeChoice ChooseJsRuntime(const ToolChoice& tool) {
  JsRuntimeChoice choice;
  const std::vector<JsRuntime> found = FoundRuntimes();
  const std::string toolVersion =
      AskedAboutRuntimes(tool) ? CachedToolVersion(tool, [&] { return AskToolVersion(tool); })
                               : std::string();
  ToolRuntimeVerdict verdict;
  if (TakesRuntimes(tool, toolVersion)) {
    std::vector<JsRuntime> offered;
    for (const JsRuntime& runtime : found) {
      bool seen = false;
      for (const JsRuntime& other : offered) seen = seen || other.name == runtime.name;
      if (!seen) offered.push_back(runtime);
    }
    verdict = ReadToolRuntimeVerdict(AskToolAboutRuntimes(tool, offered));
    if (verdict.told) {
      FillKnownLimits(toolVersion, verdict);
      std::vector<std::string> refused;
      bool tooOld = false;  // the first refused is below the tool's minimum
      for (const JsRuntime& runtime : offered) {
        auto said = verdict.accepted.find(runtime.name);
        if (said != verdict.accepted.end() && said->second) {
          choice.runtime = runtime;
          return choice;
        }
        if (said == verdict.accepted.end()) continue;  // offered but not taken up at all
        std::string version = verdict.versions[runtime.name];
        if (version.empty()) version = Trim(runtime.version);
        if (StartsWith(version, "v")) version.erase(0, 1);
        auto low = verdict.minimum.find(runtime.name);
        if (refused.empty()) tooOld = low != verdict.minimum.end() && Older(version, low->second);
        refused.push_back(Trim(runtime.name + " " + version));
      }
      const std::string needs = NeedsText(verdict);
      const std::string toolName = ToolName(toolVersion);
      if (refused.empty()) {
        if (!needs.empty())
          choice.needed = StrFormat(Tx("%s needs %s"), toolName.c_str(), needs.c_str());
        return choice;
      }
      // The first one refused speaks for the rest: what is needed is the same for all.
      choice.refused = true;
      choice.needed =
          StrFormat(tooOld ? Tx("%s is too old for %s") : Tx("%s is not accepted by %s"),
                    refused[0].c_str(), toolName.c_str());
      if (!needs.empty()) choice.needed += StrFormat(Tx(": it needs %s"), needs.c_str());
      return choice;
    }
  }
  // The tool says nothing about runtimes: the first one usable by the old rule.
  for (const JsRuntime& runtime : found) {
    if (UsableByOldRule(runtime.name, runtime.version)) {
      choice.runtime = runtime;
      return choice;
    }
  }
  return choice;
}

JsRuntimeChoice ChooseJsRuntime() { return ChooseJsRuntime(ChooseDownloaderTool(std::string())); }

std::string DescribeJsRuntime() {
  const JsRuntimeChoice choice = ChooseJsRuntime();
  const JsRuntime& runtime = choice.runtime;
  if (runtime.name.empty()) {
    if (choice.refused) return StrFormat(Tx("none the tool accepts (%s)"), choice.needed.c_str());
    if (!choice.needed.empty()) {
      return StrFormat(Tx("none found (%s for some sites)"), choice.needed.c_str());
    }
    return StrFormat(Tx("none found (install deno, node 20 or newer, bun or quickjs; yt-dlp %s "
                        "and newer needs one for some sites)"),
                     kToolJsRuntimesSince);
  }
  // deno names itself in its line ("deno 2.9.10 (stable, ...)"), node does not ("v22.1.0").
  std::string text = runtime.name;
  if (StartsWith(runtime.version, runtime.name + " ")) {
    text = runtime.version;
  } else if (!runtime.version.empty()) {
    text += " " + runtime.version;
  }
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

std::string JsRuntimeArgumentFor(const ToolChoice& tool) {
  if (!AskedAboutRuntimes(tool)) return {};
  if (!TakesRuntimes(tool, CachedToolVersion(tool, [&] { return AskToolVersion(tool); }))) {
    return {};
  }
  const JsRuntime runtime = ChooseJsRuntime(tool).runtime;
  return runtime.name.empty() ? std::string() : runtime.name + ":" + runtime.path;
}

}  // namespace tw
