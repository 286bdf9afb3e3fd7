/*
 * Builds page addresses by one shared rule, looking the README up on disk at each call, so nothing
 * is cached.
 */
#include "linux/web_addresses.h"

#include <filesystem>

#include "platform/folders.h"
#include "publisher/publisher.h"

namespace tw {
namespace {

// The publisher's page, or the README while there is no publisher to speak of.
std::string PublisherPage(const std::string& path) {
  if (PublisherServerIsPlaceholder()) {
    std::string readme = ReadmeUrl();
    // With no README found, the placeholder address is still returned, so callers get a non-empty
    // string.
    if (!readme.empty()) return readme;
  }
  return PublisherServer() + path;
}

}  // namespace

std::string HomePageUrl() { return PublisherPage("/"); }
std::string ProductPageUrl() { return PublisherPage("/tarnwick/"); }
std::string ConverterPageUrl() { return PublisherPage("/converter/"); }

std::string ReadmeUrl() {
  namespace fs = std::filesystem;
  const fs::path programFolder(g_strAppDir.empty() ? ProgramFolder() : g_strAppDir);
  // The installed copy wins: from /opt/t/bin the first try is /opt/t/share/doc/tarnwick/README.md.
  for (const char* relative : {"../share/doc/tarnwick/README.md", "../../../README.md"}) {
    std::error_code ec;
    // Resolves the ".." parts and links; a missing file sets ec instead of throwing, and the next
    // candidate is tried.
    const fs::path found = fs::canonical(programFolder / relative, ec);
    if (!ec && fs::is_regular_file(found, ec)) return "file://" + found.string();
  }
  return {};
}

}  // namespace tw
