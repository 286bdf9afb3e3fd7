/*
 * Moves job ids between a waiting set sorted by place and a running set, while a separate map
 * keeps each id's place through both. The Remember calls or Wait assign the place, TakeNext moves
 * the front id to running, and Ended, Wait or Forget frees its count there.
 */
#include "jobs/job_line.h"

#include <algorithm>

#include "core/job_table.h"

namespace tw {

void JobLine::Remember(int64_t id) {
  if (m_places.try_emplace(id, m_nNextPlace).second) ++m_nNextPlace;
}

void JobLine::RememberAt(int64_t id, uint64_t place) {
  // A known id keeps its old place. On a new line, place 40 makes the next Remember give 41.
  if (m_places.try_emplace(id, place).second) m_nNextPlace = std::max(m_nNextPlace, place + 1);
}

void JobLine::Wait(int64_t id) {
  Remember(id);
  m_running.erase(id);
  m_waiting.emplace(m_places[id], id);
}

void JobLine::Leave(int64_t id) {
  const auto place = m_places.find(id);
  if (place != m_places.end()) m_waiting.erase({place->second, id});
}

void JobLine::Forget(int64_t id) {
  const auto place = m_places.find(id);
  if (place == m_places.end()) return;
  // Waiting entries are keyed by place and id, so this must come before the place is erased.
  m_waiting.erase({place->second, id});
  m_running.erase(id);
  m_places.erase(place);
}

JobLine::Next JobLine::TakeNext(int limit, int64_t& id) {
  id = 0;
  if (m_waiting.empty() || RunningCount() >= limit) return Next::kNothing;
  if (!WindowOpen()) return Next::kScheduled;
  if (g_nActiveJobs.load() >= MAX_JOBS) return Next::kWaitForSlot;
  id = m_waiting.begin()->second;
  m_waiting.erase(m_waiting.begin());
  m_running.insert(id);
  m_nMostRunning = std::max(m_nMostRunning, RunningCount());
  return Next::kStart;
}

void JobLine::SetSchedule(Schedule schedule, const ScheduleClock& clock) {
  m_schedule = std::move(schedule);
  m_pClock = &clock;
}

bool JobLine::WindowOpen() const {
  return m_pClock == nullptr || m_schedule.AlwaysOpen() || m_schedule.Inside(m_pClock->Now());
}

void JobLine::Ended(int64_t id) { m_running.erase(id); }

bool JobLine::IsWaiting(int64_t id) const {
  const auto place = m_places.find(id);
  return place != m_places.end() && m_waiting.contains({place->second, id});
}

}  // namespace tw
