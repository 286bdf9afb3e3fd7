/*
 * Turns the entries of a followed list into queued jobs, using the store's record of seen keys to
 * tell new entries from old. CheckFollows fetches each follow's list through the lister and hands
 * it to CheckFollow, which filters the entries, adds jobs or only marks, then writes the follow
 * back. ParseFollowDate stands apart and turns a typed date into seconds.
 */
#include "jobs/follows.h"

#include <ctime>

#include "platform/translate.h"

namespace tw {
namespace {

// The generic extractor hands a feed entry's address on with its own data behind a fragment;
// the job downloads the address itself.
std::string PlainAddress(const std::string& url) {
  const size_t smuggled = url.find("#__youtubedl_smuggle=");
  return smuggled == std::string::npos ? url : url.substr(0, smuggled);
}

bool IsWebAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

// The key is built without the fragment, so an entry without an id keeps its key when only the
// data behind the fragment changes.
std::string FollowEntryKey(const ToolListEntry& entry) {
  return entry.extractor + ':' + (entry.id.empty() ? PlainAddress(entry.url) : entry.id);
}

FollowCheck CheckFollow(JobStore& store, StoredFollow& follow, const ToolFormatList& list,
                        int64_t now) {
  FollowCheck check;
  check.address = follow.address;
  follow.checked = now;
  // Returns before the marked flag is touched, so a follow whose first check fails here is still
  // treated as new next time.
  if (!list.failure.empty() || !list.isList) {
    check.failure = !list.failure.empty() ? list.failure : TxMark("The address is no list.");
    follow.status = check.failure;
    store.UpdateFollow(follow);
    return check;
  }
  const bool first = !follow.marked;
  for (const ToolListEntry& entry : list.entries) {
    const std::string address = PlainAddress(entry.url);
    if (!IsWebAddress(address)) continue;
    const std::string key = FollowEntryKey(entry);
    if (store.FollowHasSeen(follow.id, key)) continue;
    // The first check takes only what was published since the follow's date, where it has one
    // and the entry says when it was published.
    const bool fetch =
        !first || (follow.since > 0 && entry.published > 0 && entry.published >= follow.since);
    if (fetch) {
      StoredJob job;
      job.address = address;
      job.mode = follow.mode;
      job.quality = follow.quality;
      job.folder = follow.folder;
      job.state = StoredJobState::kQueued;
      job.added = now;
      store.Add(job);
      // Leaving before the entry is marked seen keeps it open for a later check; jobs already
      // added stay.
      if (job.id <= 0) {
        check.failure = TxMark("The list's file could not be written.");
        break;
      }
      check.jobs.push_back(job);
      ++check.added;
    } else {
      ++check.marked;
    }
    store.MarkFollowSeen(follow.id, key);
  }
  // Once set, the flag survives a later failure.
  follow.marked = check.failure.empty() || follow.marked;
  follow.status = check.failure;
  store.UpdateFollow(follow);
  return check;
}

std::vector<FollowCheck> CheckFollows(JobStore& store, const FollowLister& lister, int64_t now) {
  std::vector<FollowCheck> checks;
  for (StoredFollow& follow : store.Follows()) {
    checks.push_back(CheckFollow(store, follow, lister(follow.address), now));
  }
  return checks;
}

bool ParseFollowDate(const std::string& text, int64_t& seconds) {
  std::string digits;
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    digits = text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2);
  } else if (text.size() == 8) {
    digits = text;
  } else {
    return false;
  }
  // Only digits may reach std::stoi, which throws on text it cannot read. "2024-03-05" arrives as
  // "20240305" and gives tm_year 124, tm_mon 2 and tm_mday 5.
  if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
  std::tm date{};
  date.tm_year = std::stoi(digits.substr(0, 4)) - 1900;
  date.tm_mon = std::stoi(digits.substr(4, 2)) - 1;
  date.tm_mday = std::stoi(digits.substr(6, 2));
  if (date.tm_mon < 0 || date.tm_mon > 11 || date.tm_mday < 1 || date.tm_mday > 31) return false;
  seconds = static_cast<int64_t>(timegm(&date));
  return true;
}

}  // namespace tw
