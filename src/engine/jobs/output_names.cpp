#include "jobs/output_names.h"

#include <climits>
#include <cstdlib>
#include <mutex>
#include <set>

namespace tw {
namespace {

struct LeaseRegistry {
  std::mutex lock;
  std::set<std::string> keys;
};

// Never destroyed: a worker may still release its lease while the process exits.
LeaseRegistry& Registry() {
  static LeaseRegistry& registry = *new LeaseRegistry;
  return registry;
}

// "dir", "dir/" and "./dir" must meet under one key.
std::string ResolvedFolder(const std::string& folder) {
  char buf[PATH_MAX];
  if (::realpath(folder.c_str(), buf) != nullptr) return buf;
  return folder;
}

}  // namespace

const std::string& OutputStemLease::Acquire(const std::string& folder, const std::string& stem) {
  Release();
  std::string base = ResolvedFolder(folder) + "/";
  LeaseRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  std::string candidate = stem;
  for (int n = 2; registry.keys.count(base + candidate) != 0; ++n) {
    candidate = stem + " (" + std::to_string(n) + ")";
  }
  m_key = base + candidate;
  m_stem = candidate;
  registry.keys.insert(m_key);
  return m_stem;
}

void OutputStemLease::Release() {
  if (m_key.empty()) return;
  LeaseRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.lock);
  registry.keys.erase(m_key);
  m_key.clear();
}

}  // namespace tw
