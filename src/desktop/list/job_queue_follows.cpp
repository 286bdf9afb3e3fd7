// The queue's follows: adding and forgetting them, and the turns that check them.

#include <algorithm>

#include "core/settings.h"
#include "jobs/follows.h"
#include "list/job_queue.h"
#include "platform/folders.h"

namespace tw::ui {
namespace {

constexpr int64_t kSecondsPerHour = 60 * 60;
// The longest the queue goes without looking at the follow clock (as for the schedule: a clock
// set by hand or a machine that slept moves the time without telling anyone).
constexpr int64_t kLongestFollowLookSeconds = 300;

int64_t TurnSeconds() {
  return static_cast<int64_t>(std::clamp(g_appSettings.m_nFollowCheckHours.load(), 1, 168)) *
         kSecondsPerHour;
}

}  // namespace

std::vector<StoredFollow> JobQueue::Follows() { return m_store.Follows(); }

JobQueue::FollowAdded JobQueue::AddFollow(StoredFollow follow) {
  if (!m_store.OnDisk()) return FollowAdded::kNoListFile;
  follow.id = 0;
  follow.folder = FolderAgainstHome(follow.folder);
  follow.added = m_pFollowClock->Now();
  follow.checked = 0;
  follow.marked = false;
  follow.status.clear();
  if (!m_store.AddFollow(follow)) {
    return m_store.OnDisk() ? FollowAdded::kFollowedAlready : FollowAdded::kNoListFile;
  }
  // Checked at once: what the list holds now is what the follow has seen, so an entry published
  // before the next turn still counts as new then.
  m_followsAsked.push_back(follow.id);
  emit FollowsChanged();
  RunFollowCheck();
  return FollowAdded::kAdded;
}

bool JobQueue::RemoveFollow(const std::string& address) {
  if (!m_store.RemoveFollow(address)) return false;
  emit FollowsChanged();
  return true;
}

void JobQueue::CheckFollowsNow() {
  m_bFollowAllAsked = true;
  RunFollowCheck();
}

void JobQueue::StartFollowTurns() {
  m_nLastFollowTurn = m_pFollowClock->Now();
  CheckFollowsNow();
  PlanFollowLook();
}

int64_t JobQueue::NextFollowTurn() const {
  return m_nLastFollowTurn == 0 ? 0 : m_nLastFollowTurn + TurnSeconds();
}

void JobQueue::LookAtFollows() {
  if (m_nLastFollowTurn == 0) return;
  const int64_t now = m_pFollowClock->Now();
  if (now >= NextFollowTurn()) {
    m_nLastFollowTurn = now;
    CheckFollowsNow();
  }
  PlanFollowLook();
}

void JobQueue::PlanFollowLook() {
  // A second late rather than early, and read again on every look: a setting changed meanwhile
  // holds from the next look on.
  const int64_t wait = std::clamp<int64_t>(NextFollowTurn() - m_pFollowClock->Now() + 1, 1,
                                           kLongestFollowLookSeconds);
  m_followTimer.start(static_cast<int>(wait * 1000));
}

void JobQueue::RunFollowCheck() {
  if (m_followRun.Busy() || m_bClosing) return;
  std::vector<StoredFollow> follows;
  for (StoredFollow& follow : m_store.Follows()) {
    if (m_bFollowAllAsked ||
        std::find(m_followsAsked.begin(), m_followsAsked.end(), follow.id) != m_followsAsked.end())
      follows.push_back(std::move(follow));
  }
  m_bFollowAllAsked = false;
  m_followsAsked.clear();
  if (follows.empty()) return;
  const FollowListing listing =
      m_followListing
          ? m_followListing
          : FollowListing([](const std::string& address, const std::function<bool()>& stop) {
              return ListToolEntries(address, stop);
            });
  m_followRun.Start(listing, std::move(follows),
                    [this](FollowAnswers answers) { ApplyFollowAnswers(std::move(answers)); });
  emit FollowsChanged();
}

void JobQueue::ApplyFollowAnswers(FollowAnswers answers) {
  // What the tool said is written here, on the thread that owns the list's file. A follow
  // forgotten while its list was read is left out.
  std::vector<StoredFollow> follows = m_store.Follows();
  bool added = false;
  for (auto& [id, list] : answers) {
    auto follow = std::find_if(follows.begin(), follows.end(),
                               [id = id](const StoredFollow& f) { return f.id == id; });
    if (follow == follows.end()) continue;
    const FollowCheck check = CheckFollow(m_store, *follow, list, m_pFollowClock->Now());
    for (const StoredJob& job : check.jobs) {
      // On disk already: the check wrote it with the entries it marked seen.
      Entry entry;
      entry.job = job;
      m_line.Wait(entry.job.id);
      m_entries.push_back(std::move(entry));
      emit JobAdded(job.id);
      added = true;
    }
  }
  emit FollowsChanged();
  if (added) StartWaiting();
  // A check asked while this one ran comes now.
  RunFollowCheck();
}

}  // namespace tw::ui
