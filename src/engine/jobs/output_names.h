#pragma once
// Running jobs never write the same file at once. A job leases the stem (title) of its output
// names in its folder for as long as it runs; a second running job that would use the same stem
// in the same folder gets "stem (2)", "stem (3)", ... instead. A file left by a job that has
// ended is not protected: the next job with that name overwrites it.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>

namespace tw {

class OutputStemLease {
 public:
  OutputStemLease() = default;
  ~OutputStemLease() { Release(); }
  OutputStemLease(const OutputStemLease&) = delete;
  OutputStemLease& operator=(const OutputStemLease&) = delete;

  // Leases `stem` or the first free numbered variant of it in `folder`; returns the stem leased.
  // A lease held already is released first.
  const std::string& Acquire(const std::string& folder, const std::string& stem);
  void Release();
  const std::string& stem() const { return m_stem; }

 private:
  std::string m_key;   // the folder's resolved path + "/" + stem
  std::string m_stem;
};

}  // namespace tw
