#pragma once
// Following a channel or list: a check asks the tool for the list's entries and makes every entry
// the follow has not seen a queued job of the list, in the follow's mode, quality and folder.
// The first check of a new follow only marks what is there (or takes what was published since
// the follow's date).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/job_store.h"
#include "tools/formats/formats.h"

namespace tw {

struct FollowCheck {
  std::string address;
  int added = 0;                // new queued jobs
  int marked = 0;               // entries marked seen without a job (the first check's)
  std::string failure;          // why the check failed, in English (also the follow's status)
  std::vector<StoredJob> jobs;  // the jobs added, in the list's order
};

// Names the entries of a followed address; ListToolEntries in the program, a stand-in in tests.
using FollowLister = std::function<ToolFormatList(const std::string& address)>;

// What names an entry for good: its extractor and its id (its address where it has no id).
std::string FollowEntryKey(const ToolListEntry& entry);

// Checks one follow at `now` (seconds since 1970) and writes the result to `store`: the new
// jobs, the entries seen, and the follow's checked time, marked flag and status. A failing
// check changes nothing but the status, and the next check tries again.
FollowCheck CheckFollow(JobStore& store, StoredFollow& follow, const ToolFormatList& list,
                        int64_t now);

// Checks every follow of `store` in turn.
std::vector<FollowCheck> CheckFollows(JobStore& store, const FollowLister& lister, int64_t now);

// Reads a date as YYYY-MM-DD or YYYYMMDD into seconds since 1970 (midnight UTC); false when it
// is neither.
bool ParseFollowDate(const std::string& text, int64_t& seconds);

}  // namespace tw
