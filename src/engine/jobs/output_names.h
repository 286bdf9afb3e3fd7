#pragma once
// Running jobs never write the same file at once, in this process or in another one (a second
// tarnwick-cli, the desktop program beside the CLI). A job leases the stem (title) of its output
// names in its folder for as long as it runs; a second running job that would use the same stem
// in the same folder gets "stem (2)", "stem (3)", ... instead. A file left by a job that has
// ended is not protected: the next job with that name replaces it once its own file is whole.
//
// Across processes the lease is an exclusive flock on a hidden lock file in the folder
// (".<stem>.tarnwick-lock"), removed when the lease ends; the kernel lets go of it when the
// process dies, so a killed run blocks nobody. A folder that cannot take a lock file at all
// (missing, read-only, full: nothing under the name and none can be made) is leased within this
// process only; anything else that keeps a lock from being taken (a folder or a link under the
// lock's name) counts as the name being taken.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstddef>
#include <string>

namespace tw {

// Bytes of a name kept free for what is added to a stem: " (30)", the extension, ".part",
// ".resume", and the lock file's decoration.
inline constexpr size_t kStemSuffixRoom = 40;

class OutputStemLease {
 public:
  OutputStemLease() = default;
  ~OutputStemLease() { Release(); }
  OutputStemLease(const OutputStemLease&) = delete;
  OutputStemLease& operator=(const OutputStemLease&) = delete;

  // Leases `stem` or the first free numbered variant of it in `folder`; returns the stem leased.
  // A stem too long for the folder's file system is first shortened at a character boundary, so
  // that every name made from it fits. A lease held already is released first. Empty, with
  // error() saying why, when no name can be leased (out of file descriptors, say).
  const std::string& Acquire(const std::string& folder, const std::string& stem);
  void Release();
  const std::string& stem() const { return m_stem; }
  const std::string& error() const { return m_error; }

 private:
  std::string m_key;  // the folder's device and inode + "/" + stem
  std::string m_stem;
  std::string m_lockPath;
  std::string m_error;
  int m_lockFd = -1;
};

}  // namespace tw
