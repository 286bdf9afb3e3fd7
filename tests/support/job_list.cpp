/*
 * Fills a list file through JobStore itself, adding to the caller's own elements by reference so
 * that the ids given reach the caller.
 */
#include "support/job_list.h"

namespace tw::test {

void WriteJobList(const std::string& path, std::vector<StoredJob>& jobs) {
  JobStore store;
  std::vector<StoredJob> none;
  store.Open(path, none, nullptr);
  for (StoredJob& job : jobs) store.Add(job);
}

int64_t WriteJobList(const std::string& path, StoredJob job) {
  std::vector<StoredJob> jobs = {std::move(job)};
  WriteJobList(path, jobs);
  return jobs.front().id;
}

}  // namespace tw::test
