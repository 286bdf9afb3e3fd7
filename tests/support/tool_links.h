#pragma once
// A folder of links to real programs, for a child whose PATH is that folder alone: it finds the
// programs a test lets it have (the converter, Debian's yt-dlp, ...) and nothing else, so a job
// that would fall back to a tool the test left out fails instead of reaching elsewhere.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
class ChildProcess;
}

namespace tw::test {

// Makes `folder` (its parent exists) and links each of `tools`, as found on the test's own PATH,
// into it under its name; the failure names a tool that is not installed.
::testing::AssertionResult LinkRealTools(const std::string& folder,
                                         const std::vector<std::string>& tools);

// Starts `child` (as ChildProcess::Start with its output captured) with PATH set to `path` for
// it alone: the test's own PATH is back before this returns, and two starts at once take turns.
bool StartWithPath(ChildProcess& child, const std::vector<std::string>& argv,
                   const std::string& workingDir, const std::string& path);

}  // namespace tw::test
