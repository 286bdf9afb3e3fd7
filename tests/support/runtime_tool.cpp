/*
 * Writes sh scripts that pose as the downloader and as JavaScript runtimes, and counts the calls
 * they log. The folder's path is written into each script inside single quotes, so it must hold no
 * single quote itself.
 */
#include "support/runtime_tool.h"

#include <sys/stat.h>

#include "support/temp_dir.h"

namespace tw::test {

void WriteRuntimeToolStandIn(const std::string& folder, const RuntimeToolStandIn& tool) {
  for (const auto& [name, item] : tool.says) WriteFileBytes(folder + "/says-" + name, item + "\n");
  // Written even when empty, because the script redirects from it. The script's read loop drops a
  // last line without a newline, so a non-empty extraHeader must end in one.
  WriteFileBytes(folder + "/header-extra", tool.extraHeader);
  // In a verbose call ${2%%:*} cuts node:/opt/node down to node, and a runtime without a says-
  // file is left out. Answers are joined in the order offered, as in "node-20.20.2 (unsupported),
  // deno-2.1.0"; without one the line says none.
  const std::string script =
      "#!/bin/sh\n"
      "echo \"$*\" >> '" +
      folder +
      "/yt-dlp.calls'\n"
      "[ \"$1\" = --version ] && { echo " +
      tool.version +
      "; exit 0; }\n"
      "if [ \"$1\" = -v ] || [ \"$1\" = --verbose ]; then\n"
      "  said=''\n"
      "  while [ $# -gt 0 ]; do\n"
      "    if [ \"$1\" = --js-runtimes ]; then\n"
      "      name=\"${2%%:*}\"\n"
      "      if [ -f '" +
      folder +
      "/says-'\"$name\" ]; then\n"
      "        read -r item < '" +
      folder +
      "/says-'\"$name\"\n"
      "        said=\"${said:+$said, }$item\"\n"
      "      fi\n"
      "      shift\n"
      "    fi\n"
      "    shift\n"
      "  done\n"
      "  echo \"[debug] Command-line config: ['-v']\" >&2\n"
      "  echo '[debug] yt-dlp version stable@" +
      tool.version +
      " from yt-dlp/yt-dlp [0123abcd] (zip)' >&2\n"
      "  echo '[debug] Optional libraries: " +
      tool.libraries +
      "' >&2\n"
      "  echo \"[debug] JS runtimes: ${said:-none}\" >&2\n"
      "  while read -r line; do echo \"$line\" >&2; done < '" +
      folder +
      "/header-extra'\n"
      "  echo '[debug] Loaded 1843 extractors' >&2\n"
      "  echo 'Usage: yt-dlp [OPTIONS] URL [URL...]' >&2\n"
      "  echo '' >&2\n"
      "  echo 'yt-dlp: error: You must provide at least one URL.' >&2\n"
      "  exit 2\n"
      "fi\n"
      "for a in \"$@\"; do printf '[%s]' \"$a\"; done > '" +
      folder +
      "/job-args'\n"
      "echo \"ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found\"\n"
      "exit 1\n";
  WriteFileBytes(folder + "/yt-dlp", script);
  ::chmod((folder + "/yt-dlp").c_str(), 0755);
}

void WriteRuntimeStandIn(const std::string& folder, const std::string& name,
                         const std::string& versionLine) {
  // versionLine reaches echo unquoted, so the shell splits it into words and acts on its special
  // characters.
  WriteFileBytes(folder + "/" + name, "#!/bin/sh\necho \"$*\" >> '" + folder + "/" + name +
                                          ".calls'\necho " + versionLine + "\n");
  ::chmod((folder + "/" + name).c_str(), 0755);
}

int CountCalls(const std::string& path, const std::string& prefix) {
  const std::string text = ReadFileBytes(path);
  int count = 0;
  size_t start = 0;
  // For "--version\n-v\n" start goes 0, 10, 13 and the loop ends, so the final newline adds no
  // empty line to the count.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (text.compare(start, prefix.size(), prefix) == 0) ++count;
    start = end + 1;
  }
  return count;
}

}  // namespace tw::test
