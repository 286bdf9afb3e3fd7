#include "tools/helper/launch.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "tools/choice/source.h"

namespace tw {
namespace {

// An entry script is a few lines; a zipapp's directory ends within its last 64 KiB (a zip
// comment is at most that long).
constexpr size_t kHeadBytes = 4096;
constexpr size_t kTailBytes = 65536 + 22;

struct ToolFile {
  std::string head;    // the first kHeadBytes
  bool whole = false;  // the head is the whole file
  bool zip = false;    // a zip archive ends it: a zipapp
};

bool ReadAt(int fd, off_t at, size_t size, std::string& out) {
  out.assign(size, '\0');
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, out.data() + done, size - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReadToolFile(const std::string& path, ToolFile& file) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const size_t size = ok ? static_cast<size_t>(info.st_size) : 0;
  ok = ok && ReadAt(fd, 0, std::min(size, kHeadBytes), file.head);
  file.whole = size <= kHeadBytes;
  std::string tail;
  const size_t tailSize = std::min(size, kTailBytes);
  if (ok && ReadAt(fd, static_cast<off_t>(size - tailSize), tailSize, tail))
    file.zip = tail.find(std::string("PK\x05\x06", 4)) != std::string::npos;
  ::close(fd);
  return ok;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

bool IsPythonName(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  if (!StartsWith(name, "python")) return false;
  return name.find_first_not_of("0123456789.", 6) == std::string::npos;
}

// The interpreter words of a "#!" line that runs Python: "/usr/bin/python3", the same with one
// option ("-s"; the kernel passes the rest of the line as one word), or "/usr/bin/env python3".
// Empty for anything else.
std::vector<std::string> PythonOfScript(const std::string& head) {
  const std::string line = FirstLine(head);
  if (!StartsWith(line, "#!")) return {};
  std::vector<std::string> words;
  size_t at = 2;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string::npos) break;
    size_t end = line.find_first_of(" \t\r", start);
    if (end == std::string::npos) end = line.size();
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  if (words.empty() || words[0][0] != '/' || words.size() > 2) return {};
  if (words.size() == 2 && words[0] == "/usr/bin/env") {
    return IsPythonName(words[1]) && words[1].find('/') == std::string::npos
               ? words
               : std::vector<std::string>{};
  }
  if (!IsPythonName(words[0])) return {};
  if (words.size() == 2 && (words[1].size() < 2 || words[1][0] != '-')) return {};
  return words;
}

// Whether a script does no more than run yt-dlp's main(), the way packagers write such entries
// (Debian's /usr/bin/yt-dlp, pip's console script). Anything else it might do first is not done
// by the helper, so such a script is run a process per job.
bool IsEntryScript(const std::string& text) {
  static const char* const kLines[] = {
      "import sys",
      "import re",
      "import os",
      "from yt_dlp import main",
      "import yt_dlp",
      "if __name__ == \"__main__\":",
      "sys.argv[0] = re.sub(r\"(-script\\.pyw|\\.exe)?$\", \"\", sys.argv[0])",
      "sys.exit(main())",
      "sys.exit(yt_dlp.main())",
      "yt_dlp.main()",
      "main()",
  };
  bool imports = false;
  bool runs = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    std::replace(line.begin(), line.end(), '\'', '"');
    if (std::find(std::begin(kLines), std::end(kLines), line) == std::end(kLines)) return false;
    imports = imports || line.find("yt_dlp import") != std::string::npos || line == "import yt_dlp";
    runs = runs || line.find("main()") != std::string::npos;
  }
  return imports && runs;
}

}  // namespace

std::string ToolHelperScript() {
  const std::string exeFolder = ProgramFolder();
  if (exeFolder.empty()) return {};
#ifdef TARNWICK_BUILD_DIR
  const std::string build = TARNWICK_BUILD_DIR;
  std::string built = build + "/share/tarnwick/tool_helper.py";
  if (StartsWith(exeFolder, build + "/") && FileExists(built)) return built;
#endif
  const std::string installed = exeFolder + "/../share/tarnwick/tool_helper.py";
  return FileExists(installed) ? installed : std::string();
}

HelperLaunch HelperLaunchFor(const ToolChoice& tool) {
  HelperLaunch launch;
  if (tool.source != ToolSource::kUserCopy && tool.source != ToolSource::kPath) return launch;
  ToolFile file;
  if (!ReadToolFile(tool.path, file)) return launch;
  // The user-level copy is run by the python3 on PATH whatever its first line says; a tool on
  // PATH by the interpreter its first line names.
  std::vector<std::string> python = tool.source == ToolSource::kUserCopy
                                        ? std::vector<std::string>{"python3"}
                                        : PythonOfScript(file.head);
  if (python.empty()) return launch;
  const char* mode = file.zip                                 ? "--zipapp"
                     : file.whole && IsEntryScript(file.head) ? "--script"
                                                              : nullptr;
  const std::string script = ToolHelperScript();
  if (mode == nullptr || script.empty()) return launch;
  launch.argv = python;
  launch.argv.insert(launch.argv.end(), {script, "--channel", "3", mode, tool.path});
  // A bare interpreter name is the one PATH finds now.
  if (launch.argv[0].find('/') == std::string::npos) launch.key = FindOnPath(launch.argv[0]);
  // Appended piece by piece: "\n" + word trips a false -Wrestrict of GCC 12 in optimised builds.
  for (const std::string& word : launch.argv) launch.key.append("\n").append(word);
  launch.key.append("\n").append(FileStamp(tool.path)).append("\n").append(FileStamp(script));
  return launch;
}

}  // namespace tw
