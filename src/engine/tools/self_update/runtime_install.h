#pragma once
// A JavaScript runtime for a machine that has none the tool accepts: deno, fetched from its
// release address into the user's tools folder, where the runtime choice looks first. Nothing
// fetched runs before its deno program has the SHA-256 this program ships for that version, a
// value the release's server cannot change; whatever fails, everything fetched is deleted and
// the deno installed before (if any) stays as it was. Only ever started at the user's word.

#include <functional>
#include <string>

namespace tw {

// The deno this program offers, and the SHA-256 of its `deno` program (the file inside
// deno-x86_64-unknown-linux-gnu.zip, the same file the npm package @deno/linux-x64-glibc of that
// version carries).
struct OfferedRuntime {
  const char* version;  // "2.9.10"
  const char* sha256;   // lower-case hex
};
// The newest one offered.
OfferedRuntime OfferedDeno();

// The archive's name in a release folder.
inline constexpr const char* kDenoArchiveName = "deno-x86_64-unknown-linux-gnu.zip";

// Where the archive of `version` is fetched from: the release address setting
// (m_strRuntimeRelease), then "/v<version>/" and the archive's name.
std::string DenoArchiveUrl(const std::string& releaseBase, const std::string& version);

// The tools folder's deno: UserToolFolder()/deno.
std::string OwnDenoPath();
// Its version ("2.9.10"), asked once per file and remembered; empty when there is none or it
// does not answer.
std::string OwnDenoVersion();

// What is on offer for this machine now: an install when the tools folder has no deno, an update
// when its deno is older than the one offered, nothing otherwise.
enum class RuntimeOffer { kNone, kInstall, kUpdate };
RuntimeOffer CurrentRuntimeOffer();

enum class RuntimeInstallOutcome { kInstalled, kAlreadyCurrent, kFailed };

struct RuntimeInstallResult {
  RuntimeInstallOutcome outcome = RuntimeInstallOutcome::kFailed;
  std::string oldVersion;  // of the deno installed before; empty when there was none
  std::string newVersion;  // of the one fetched; empty when it never ran
  std::string reason;      // why it failed
};

using RuntimeInstallProgress = std::function<void(const std::string& text)>;

// Fetches, checks and installs the offered deno from `releaseBase` (a release address as the
// setting holds it). A deno of the offered version already in place is left alone.
RuntimeInstallResult InstallJsRuntime(const std::string& releaseBase,
                                      const RuntimeInstallProgress& progress = nullptr);
// The same from the setting.
RuntimeInstallResult InstallJsRuntime(const RuntimeInstallProgress& progress = nullptr);

// One line for the user: "deno 2.9.10 installed in /home/u/.local/share/tarnwick/tools.",
// "deno 2.9.10 is current." or "deno install failed: <reason>".
std::string DescribeRuntimeInstall(const RuntimeInstallResult& result);

}  // namespace tw
