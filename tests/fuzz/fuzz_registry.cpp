// Any file text through the registry parser: it never fails hard, and whatever it reads survives
// being written back and read again unchanged, so a damaged file loses nothing more on the next
// save than the parts that could not be read.
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "platform/registry_store.h"

using tw::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

  tw::RegHive hive;
  tw::ParseRegFile(text, kRoot, hive);
  for (const tw::RegKey& key : hive.keys)
    Check(key.path.empty() || tw::IsValidKeyPath(key.path), "parser accepted a bad key path");

  const std::string written = tw::FormatRegFile(hive, kRoot);
  tw::RegHive again;
  Check(tw::ParseRegFile(written, kRoot, again), "our own file text did not parse cleanly");
  Check(again == hive, "a written hive read back differently");
  Check(tw::FormatRegFile(again, kRoot) == written, "writing is not stable");
  return 0;
}
