#pragma once
// The registry on Linux: one text file per root key in the `.reg` format, kept in
// ConfigFolder() as e.g. HKEY_CURRENT_USER.reg. Values keep their Windows types and byte images,
// so code written against the registry's rules (types checked on read, sizes limited) behaves
// the same here.
//
// Reads take the file whole without locking: it is only ever replaced by a rename, so a reader
// sees the old content or the new, never a mix. Writes are read-modify-write under an advisory
// lock on a separate lock file, so two running copies never lose each other's values. A file
// that cannot be parsed (or only in part) is read as far as it goes and is never rewritten by
// a read; the next write that changes something keeps every section that could be parsed.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/reg_text.h"
#include "platform/registry_hive.h"

namespace tw {

// ConfigFolder()/<root name>.reg; empty for an unknown root.
std::string RegistryFilePath(HKEY root);

// kDamaged: parts of the file could not be parsed (`out` holds the rest); kUnreadable: the file
// exists but reading it failed (`out` is empty, and updates are refused rather than replace it).
enum class RegLoad { kMissing, kClean, kDamaged, kUnreadable };
// A registry file above this size is not ours to read: it is refused as kUnreadable, so the
// defaults serve and the file is left as it is.
inline constexpr size_t kMaxRegistryFileBytes = size_t{4} << 20;

// Reads the root's file into `out` (empty when missing). Never writes anything. The file must be
// a regular file of at most kMaxRegistryFileBytes; its bytes are read again only when it has been
// replaced or changed since the last read.
RegLoad LoadRegistry(HKEY root, RegHive& out);
// How many times a registry file's bytes have been read in this process.
uint64_t RegistryFileReads();
// Read-modify-write of the root's file under its lock. `edit` changes the hive and returns
// false to give up; the file is written (to a temporary file, synced, renamed over the old one)
// only when the hive actually changed. Returns 1 when the edit succeeded and anything it changed
// is on disk, else 0.
int UpdateRegistry(HKEY root, const std::function<bool(RegHive&)>& edit);

}  // namespace tw
