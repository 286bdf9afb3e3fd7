#pragma once
// Which outside programs a run would use and what versions they are, for `tarnwick-cli
// --version`: each tool is asked for its version the way it answers it, with a time limit.

#include <chrono>
#include <string>
#include <vector>

namespace tw {

// The first line `argv` prints for `--version`, trimmed; empty when it does not start, fails,
// or prints nothing within a few seconds.
std::string ProgramVersionLine(const std::vector<std::string>& argv);
// The same within `timeout`. `answered` is false when the program did not start or printed no
// whole first line (nor ended) in time; it is killed then.
std::string ProgramVersionLine(const std::vector<std::string>& argv,
                               std::chrono::milliseconds timeout, bool& answered);

// The converter a job would run and where it was found: "ffmpeg version 5.1.6 (program folder:
// /opt/tarnwick/ffmpeg/ffmpeg)", "... (PATH: /usr/bin/ffmpeg)", or "none found".
std::string DescribeConverter();

// The downloader tool a fallback would run is described by DescribeDownloaderTool
// (tools/choice/source.h), which knows the user-level copy as well.

}  // namespace tw
