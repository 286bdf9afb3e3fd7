/*
 * Reads the whole job store into memory and then writes one line per job to stdout, in the order
 * the store gave them. Both line forms pass the address through MaskedAddress before it is escaped
 * or cleaned.
 */
#include "cli/history.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cli/printable.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "store/job_store.h"

namespace tw::cli {
namespace {

// Strings from the job go through JsonString, which supplies their quotes, while the numbers are
// written bare. A mode other than 1 is reported as "music".
std::string JsonLine(const StoredJob& job) {
  return "{\"id\":" + std::to_string(job.id) + ",\"state\":\"" + StoredJobStateName(job.state) +
         "\",\"url\":" + JsonString(MaskedAddress(job.address)) + ",\"mode\":\"" +
         (job.mode == 1 ? "video" : "music") + "\",\"quality\":" + std::to_string(job.quality) +
         ",\"folder\":" + JsonString(job.folder) + ",\"file\":" + JsonString(job.file) +
         ",\"reason\":" + JsonString(job.reason) + ",\"bytes\":" + std::to_string(job.bytes) +
         ",\"added\":" + std::to_string(job.added) + ",\"started\":" + std::to_string(job.started) +
         ",\"ended\":" + std::to_string(job.ended) + "}\n";
}

// A field from outside never steers the terminal, nor splits its line with a tab or a break.
std::string Field(const std::string& text) { return PrintableText(text); }

}  // namespace

int PrintHistory(bool json) {
  const std::string path = DefaultJobStorePath();
  std::vector<StoredJob> jobs;
  std::string error;
  // A failed read returns before the loop, so stdout stays empty and a reader never gets a partial
  // list.
  if (!ReadJobStore(path, jobs, error)) {
    std::fprintf(stderr, "tarnwick-cli: %s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  for (const StoredJob& job : jobs) {
    // Only the plain line translates the reason, and it does so before Field cleans the result;
    // the JSON line keeps the stored wording, so programs can match it in any language.
    const std::string line = json ? JsonLine(job)
                                  : std::to_string(job.id) + "\t" + StoredJobStateName(job.state) +
                                        "\t" + Field(MaskedAddress(job.address)) + "\t" +
                                        Field(job.file) + "\t" + Field(Tx(job.reason)) + "\n";
    std::fputs(line.c_str(), stdout);
  }
  return 0;
}

}  // namespace tw::cli
