/*
 * Carries out one follow command against the job store on disk and returns the exit status. After
 * the date check and the opening of the store, the branches for adding, removing and listing are
 * tried in turn, and the first one set returns; checking the follows is what remains. Results go
 * to stdout as JSON lines or tab-separated text, complaints to stderr, and addresses are masked in
 * both.
 */
#include "cli/follows.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "cli/cli_translate.h"
#include "cli/printable.h"
#include "core/settings.h"
#include "jobs/follows.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "store/job_store.h"
#include "tools/formats/formats.h"

namespace tw::cli {
namespace {

// Zero or less stands for no time and gives "-". Other values are cut to their UTC day, so the
// machine's time zone does not matter: 86400 gives 1970-01-02.
std::string DateText(int64_t seconds) {
  if (seconds <= 0) return "-";
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm date{};
  gmtime_r(&time, &date);
  char text[16];
  std::strftime(text, sizeof(text), "%Y-%m-%d", &date);
  return text;
}

// Times stay raw seconds and the status stays untranslated here, unlike in the text listing. A
// mode other than 1 reads as music.
std::string FollowJson(const StoredFollow& follow) {
  return "{\"id\":" + std::to_string(follow.id) +
         ",\"url\":" + JsonString(MaskedAddress(follow.address)) + ",\"mode\":\"" +
         (follow.mode == 1 ? "video" : "music") +
         "\",\"quality\":" + std::to_string(follow.quality) +
         ",\"folder\":" + JsonString(follow.folder) + ",\"since\":" + std::to_string(follow.since) +
         ",\"added\":" + std::to_string(follow.added) +
         ",\"checked\":" + std::to_string(follow.checked) +
         ",\"seen\":" + std::to_string(follow.seen) + ",\"status\":" + JsonString(follow.status) +
         "}\n";
}

std::string CheckJson(const FollowCheck& check) {
  std::string jobs;
  for (const StoredJob& job : check.jobs) {
    // The comma goes before every job but the first, so no jobs leave an empty array.
    if (!jobs.empty()) jobs += ',';
    jobs += "{\"id\":" + std::to_string(job.id) +
            ",\"url\":" + JsonString(MaskedAddress(job.address)) + "}";
  }
  return "{\"url\":" + JsonString(MaskedAddress(check.address)) +
         ",\"added\":" + std::to_string(check.added) +
         ",\"marked\":" + std::to_string(check.marked) +
         ",\"failure\":" + JsonString(check.failure) + ",\"jobs\":[" + jobs + "]}\n";
}

void Complain(const std::string& text) { std::fprintf(stderr, "tarnwick-cli: %s\n", text.c_str()); }

}  // namespace

int RunFollowCommand(const CliOptions& options) {
  int64_t since = 0;
  // Checked before the store is opened, so a bad date changes nothing. Without the option `since`
  // stays 0.
  if (options.followFrom.set && !ParseFollowDate(options.followFrom.value, since)) {
    Complain(Tc("--follow-from takes a date: YYYY-MM-DD"));
    return kExitUsage;
  }
  JobStore store;
  std::vector<StoredJob> jobs;
  std::string fault;
  store.Open(DefaultJobStorePath(), jobs, [&fault](const std::string& text) { fault = text; });
  // Whether the store can be used is asked of OnDisk; the callback above only keeps the latest
  // message for the complaint.
  if (!store.OnDisk()) {
    Complain(fault);
    return kExitSomeFailed;
  }
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  if (options.follow.set) {
    StoredFollow follow;
    // Trimmed here as in the unfollow branch, so that blanks around an address do not keep the two
    // from matching.
    follow.address = Trim(options.follow.value);
    follow.mode = g_appSettings.m_nType.load() == 1 ? 1 : 0;
    // A quality given on the command line wins, 0 included. With -1, video stores 6 and any other
    // mode stores 1, the same defaults a download run uses.
    follow.quality = options.quality >= 0 ? options.quality : (follow.mode == 1 ? 6 : 1);
    follow.folder = g_appSettings.GetSavedDir();
    follow.since = since;
    follow.added = now;
    if (!store.AddFollow(follow)) {
      Complain(StrFormat(Tc("%s is followed already"), MaskedAddress(follow.address).c_str()));
      return kExitSomeFailed;
    }
    return kExitAllDone;
  }
  if (options.unfollow.set) {
    if (!store.RemoveFollow(Trim(options.unfollow.value))) {
      Complain(
          StrFormat(Tc("%s is not followed"), MaskedAddress(Trim(options.unfollow.value)).c_str()));
      return kExitSomeFailed;
    }
    return kExitAllDone;
  }
  if (options.follows) {
    for (const StoredFollow& follow : store.Follows()) {
      const std::string line =
          options.json
              ? FollowJson(follow)
              : PrintableText(MaskedAddress(follow.address)) + "\t" +
                    (follow.mode == 1 ? "video" : "music") + "\t" + std::to_string(follow.quality) +
                    "\t" + PrintableText(follow.folder) + "\t" + DateText(follow.checked) + "\t" +
                    std::to_string(follow.seen) + "\t" + PrintableText(Tx(follow.status)) + "\n";
      std::fputs(line.c_str(), stdout);
    }
    return kExitAllDone;
  }
  const std::vector<FollowCheck> checks = CheckFollows(
      store, [](const std::string& address) { return ListToolEntries(address, nullptr); }, now);
  // One failed check settles the status and a later good one does not reset it; the loop goes on
  // so that each check gets its line.
  int status = kExitAllDone;
  for (const FollowCheck& check : checks) {
    if (!check.failure.empty()) status = kExitSomeFailed;
    const std::string line = options.json ? CheckJson(check)
                                          : PrintableText(MaskedAddress(check.address)) + "\t" +
                                                std::to_string(check.added) + "\t" +
                                                std::to_string(check.marked) + "\t" +
                                                PrintableText(Tx(check.failure)) + "\n";
    std::fputs(line.c_str(), stdout);
  }
  return status;
}

}  // namespace tw::cli
