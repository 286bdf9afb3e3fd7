#pragma once
// A stand-in for a current yt-dlp (2026.08.19) as it answers about JavaScript runtimes: its
// verbose header, asked with no address, names each runtime it was offered with
// `--js-runtimes NAME:PATH` and whether it finds it unsupported, and its optional libraries, then
// ends with the usage error.
// Written in plain sh with builtins only, so it runs with PATH set to a test's folder alone.

#include <map>
#include <string>

namespace tw::test {

struct RuntimeToolStandIn {
  std::string version = "2026.08.19";
  // What its header says of each runtime when offered: "node-20.20.2 (unsupported)".
  std::map<std::string, std::string> says;
  std::string extraHeader;  // more lines for the header (limits the tool names), or none
  // Its "Optional libraries:" line: by default the zipapp's on Debian, which has no curl_cffi.
  std::string libraries =
      "Cryptodome-3.20.0, brotli-1.1.0, certifi-2025.08.03, mutagen-1.47.0, requests-2.32.3, "
      "sqlite3-3.46.1, urllib3-2.3.0, websockets-15.0.1";
};

// Writes the stand-in as `folder`/yt-dlp (mode 0755) with its answers beside it. Every call
// adds its arguments as one line to `folder`/yt-dlp.calls; a run with an address writes its
// arguments, each in brackets, to `folder`/job-args and fails with the tool's reason.
void WriteRuntimeToolStandIn(const std::string& folder, const RuntimeToolStandIn& tool);

// Writes a runtime stand-in `folder`/`name` answering --version with `versionLine`; each call is
// a line in `folder`/`name`.calls.
void WriteRuntimeStandIn(const std::string& folder, const std::string& name,
                         const std::string& versionLine);

// How many lines of `folder`/`file` start with `prefix` (0 without the file).
int CountCalls(const std::string& path, const std::string& prefix);

}  // namespace tw::test
