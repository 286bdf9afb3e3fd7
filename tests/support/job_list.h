#pragma once
// A download list's file as an earlier run left it, for the tests that open one.

#include <string>
#include <vector>

#include "store/job_store.h"

namespace tw::test {

// Makes the list at `path` (its folders too) holding `jobs`, in order; each job's id is set as
// the file gave it.
void WriteJobList(const std::string& path, std::vector<StoredJob>& jobs);

// The same for one job; returns its id.
int64_t WriteJobList(const std::string& path, StoredJob job);

}  // namespace tw::test
