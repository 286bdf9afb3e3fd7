/*
 * Installs and updates the program's own copy of deno in the user's tool folder. InstallJsRuntime
 * takes the install turn, clears old staging folders and makes a new one. InstallInStaging then
 * fetches the archive, unpacks it, compares the program's SHA-256 with the built-in one, runs it
 * once for its version and renames it into place. That order matters: the fetched program is not
 * started before its hash has matched, and the deno in use stays untouched until the final rename.
 * CurrentRuntimeOffer tells whether an install or update is worth offering, and
 * DescribeRuntimeInstall puts a result into words.
 */
#include "tools/self_update/runtime_install.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "core/settings.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "tools/choice/answers.h"
#include "tools/choice/source.h"
#include "tools/choice/versions.h"
#include "tools/provision/delete_tree.h"
#include "tools/self_update/release_check.h"

namespace tw {
namespace {

// Newest first. A new deno is offered by adding its line here, with the SHA-256 of its program
// taken from a copy checked by hand; the server it comes from has no say in this value.
constexpr OfferedRuntime kOffered[] = {
    {"2.9.10", "33a65bff89cc744cdd766078f37b5076e0b1f3b1b3b0c18d1ef1c0025c0638c2"},
};

// Used both to name a new staging folder and to find old ones. The lock file ".runtime.lock" does
// not begin with it, dot against hyphen, so the sweep leaves it alone.
constexpr const char* kStagingPrefix = ".runtime-";
// Far above any real release (2.9's archive is about 40 MB); keeps a broken mirror from filling
// the disk.
constexpr size_t kMaxArchiveBytes = 512u * 1024 * 1024;
// deno's first start unpacks and maps a large program; a loaded machine needs its time.
constexpr auto kVersionTimeout = std::chrono::seconds(60);

// Writes the body to the file as it arrives. When it gives up it leaves a flag behind, from which
// FetchArchive learns that the stop came from this side and why.
class ArchiveReceiver : public IHttpReceiver {
 public:
  ArchiveReceiver(FILE* file, const RuntimeInstallProgress& progress)
      : m_file(file), m_progress(progress) {}
  bool OnBody(const char* data, size_t size) override {
    m_written += size;
    // Counted and tested before the write, so the file never grows past the limit, whatever length
    // the server announced.
    if (m_written > kMaxArchiveBytes) {
      m_tooLarge = true;
      return false;
    }
    if (std::fwrite(data, 1, size, m_file) != size) {
      m_writeFailed = true;
      return false;
    }
    // Reports when the count of whole MiB changes, not for every chunk. The first report comes
    // once 1 MiB is reached; the text itself is in decimal megabytes, so 10 MiB reads "10.5 MB".
    if (m_progress && m_written / (1024 * 1024) != m_reported) {
      m_reported = m_written / (1024 * 1024);
      char amount[32];
      std::snprintf(amount, sizeof(amount), "%.1f MB", static_cast<double>(m_written) / 1e6);
      m_progress(StrFormat(Tx("Downloading %s.. %s"), "deno", amount));
    }
    return true;
  }
  bool m_tooLarge = false;
  bool m_writeFailed = false;

 private:
  FILE* m_file;
  // A reference to the caller's function, which has to outlive the receiver.
  const RuntimeInstallProgress& m_progress;
  size_t m_written = 0;
  size_t m_reported = 0;
};

bool FetchArchive(const std::string& url, const std::string& path,
                  const RuntimeInstallProgress& progress, std::string& reason) {
  HttpSessionConfig config;
  config.agent = "Tarnwick";
  std::unique_ptr<HttpSession> session(HttpSession::Open(config));
  if (!session) {
    reason = Tx("no HTTP session");
    return false;
  }
  FILE* file = std::fopen(path.c_str(), "wbe");
  if (file == nullptr) {
    reason = StrFormat(Tx("cannot write %s"), path.c_str());
    return false;
  }
  if (progress) progress(StrFormat(Tx("Downloading %s.."), "deno"));
  ArchiveReceiver receiver(file, progress);
  HttpRequest request;
  request.url = url;
  request.reload = true;
  request.failOnHttpError = true;
  const HttpOutcome outcome = session->Get(request, receiver);
  // Pushes stdio's buffer to the kernel and then the file to the disk, so that a late write error
  // is seen here and not as a damaged archive when unpacking.
  const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  const bool closed = std::fclose(file) == 0 && flushed;
  // The receiver's own reasons come first: a transfer it stopped would otherwise be reported as a
  // network error, hiding the size limit or the full disk behind it.
  if (receiver.m_tooLarge) {
    reason = Tx("the archive is larger than any release should be");
  } else if (receiver.m_writeFailed || !closed) {
    reason = StrFormat(Tx("cannot write %s"), path.c_str());
  } else if (outcome != HttpOutcome::Complete) {
    // A status of 400 or more means the server did answer, so its number says more than the
    // session's error text. Both texts pass the address through AddressWithoutSecrets, since the
    // reason is shown to the user.
    reason = session->StatusCode() >= 400
                 ? StrFormat(Tx("%s: the server answered %d"), AddressWithoutSecrets(url).c_str(),
                             static_cast<int>(session->StatusCode()))
                 : AddressWithoutSecrets(url) + ": " + session->ErrorText();
  } else {
    return true;
  }
  return false;
}

// Takes the one member "deno" out of the zip into `folder`, with 7-Zip or unzip, whichever is
// there. Nothing of the archive runs: both only read it.
bool Unzip(const std::string& archive, const std::string& folder, std::string& reason) {
  std::vector<std::string> argv;
  std::string sevenZip = FindOnPath("7zz");
  if (sevenZip.empty()) sevenZip = FindOnPath("7z");
  if (!sevenZip.empty()) {
    // "e" here and "-j" for unzip drop any folders stored in the archive, so that the program
    // lands directly in the working folder. "-y" and "-o" keep the tools from stopping to ask
    // about overwriting.
    argv = {sevenZip, "e", "-y", "-bd", "-tzip", archive, "deno"};
  } else if (const std::string unzip = FindOnPath("unzip"); !unzip.empty()) {
    argv = {unzip, "-o", "-j", "-qq", archive, "deno"};
  } else {
    reason = Tx("no program to unpack a zip archive (install 7zip or unzip)");
    return false;
  }
  // The file is looked for besides the exit status, so an archive without a deno member fails even
  // if the tool reports success.
  if (RunAndWait(argv, folder) != 0 || !FileExists(folder + "/deno")) {
    reason = Tx("the archive cannot be unpacked, or holds no deno");
    return false;
  }
  return true;
}

// Turns of every thread and process that installs deno.
class InstallTurn {
 public:
  // The mutex is taken before the file lock and, as a member, released after the destructor has
  // closed the file. Threads of this process therefore queue on the mutex, and one at a time goes
  // for the lock that other processes share.
  InstallTurn() : m_hold(ThreadLock()) {
    m_fd =
        ::open((UserToolFolder() + "/.runtime.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
  }
  ~InstallTurn() {
    if (m_fd >= 0) ::close(m_fd);
  }
  InstallTurn(const InstallTurn&) = delete;
  InstallTurn& operator=(const InstallTurn&) = delete;

 private:
  static std::mutex& ThreadLock() {
    // Allocated once and never deleted, so a thread still installing while the process exits does
    // not meet a destroyed mutex.
    static std::mutex* const lock = new std::mutex;
    return *lock;
  }
  std::lock_guard<std::mutex> m_hold;
  int m_fd = -1;
};

// "deno 2.9.10 (stable, release, x86_64-unknown-linux-gnu)" -> "2.9.10".
std::string DenoVersionOf(const std::string& line) {
  if (!StartsWith(line, "deno ")) return {};
  const std::string rest = line.substr(5);
  // Without a second space find gives npos, and substr then takes the whole rest.
  return rest.substr(0, rest.find(' '));
}

// Each early return leaves `outcome` at its initial value and puts the cause in `reason`; only the
// already-current and installed paths set an outcome. Cleaning up the staging folder is left to
// the caller.
RuntimeInstallResult InstallInStaging(const std::string& releaseBase, const std::string& staging,
                                      const RuntimeInstallProgress& progress) {
  RuntimeInstallResult result;
  const OfferedRuntime offered = OfferedDeno();
  result.oldVersion = OwnDenoVersion();
  // Only the exact version counts as current; any other, a newer one included, goes on to be
  // replaced. With no deno installed the old version is empty and never matches.
  if (result.oldVersion == offered.version) {
    result.newVersion = result.oldVersion;
    result.outcome = RuntimeInstallOutcome::kAlreadyCurrent;
    return result;
  }
  const std::string archive = staging + "/" + kDenoArchiveName;
  if (!FetchArchive(DenoArchiveUrl(releaseBase, offered.version), archive, progress, result.reason))
    return result;
  if (progress) progress(Tx("Checking deno.."));
  if (!Unzip(archive, staging, result.reason)) return result;
  const std::string fresh = staging + "/deno";
  struct stat info {};
  // lstat does not follow links, so a symbolic link named deno is refused here instead of having
  // its target hashed and run.
  if (::lstat(fresh.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    result.reason = Tx("the archive's deno is not a plain file");
    return result;
  }
  // The hash is that of the unpacked program, not of the archive, so it covers exactly the file
  // that is run and moved into place.
  if (FileSha256(fresh) != offered.sha256) {
    result.reason = StrFormat(
        Tx("the SHA-256 of the fetched deno does not match the one Tarnwick ships for deno %s"),
        offered.version);
    return result;
  }
  // Only now may it run.
  ::chmod(fresh.c_str(), 0755);
  bool answered = false;
  const std::string line = ProgramVersionLine({fresh}, kVersionTimeout, answered);
  result.newVersion = DenoVersionOf(line);
  // Shows that the program starts on this machine and is the version it was offered as. No answer
  // gives an empty version, which fails here too.
  if (result.newVersion != offered.version) {
    result.reason = Tx("the fetched deno does not run (--version failed)");
    result.newVersion.clear();
    return result;
  }
  // The rename replaces an existing deno in one step: whoever starts it meanwhile gets the old
  // program or the new one, never a partial file, and a running old one goes on undisturbed.
  if (::rename(fresh.c_str(), OwnDenoPath().c_str()) != 0) {
    result.reason = StrFormat(Tx("cannot put deno in %s"), UserToolFolder().c_str());
    return result;
  }
  SyncFolder(UserToolFolder());
  result.outcome = RuntimeInstallOutcome::kInstalled;
  return result;
}

}  // namespace

// Relies on kOffered being sorted newest first; a line added in the wrong place would not be
// offered.
OfferedRuntime OfferedDeno() { return kOffered[0]; }

std::string DenoArchiveUrl(const std::string& releaseBase, const std::string& version) {
  // Trailing slashes go first so that none is doubled: a base ending in "//" and version "2.9.10"
  // still give a single "/v2.9.10/".
  std::string base = releaseBase;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/v" + version + "/" + kDenoArchiveName;
}

std::string OwnDenoPath() { return UserToolFolder() + "/deno"; }

std::string OwnDenoVersion() {
  const std::string path = OwnDenoPath();
  if (::access(path.c_str(), X_OK) != 0) return {};
  // The version is asked for through RememberedAnswer, which gets the --version run as a function
  // to call when it needs a fresh answer; starting deno can take long.
  return DenoVersionOf(RememberedAnswer("--version", {path}, [&] {
    bool answered = false;
    return ProgramVersionLine({path}, kVersionTimeout, answered);
  }));
}

RuntimeOffer CurrentRuntimeOffer() {
  if (::access(OwnDenoPath().c_str(), X_OK) != 0) return RuntimeOffer::kInstall;
  const std::string version = OwnDenoVersion();
  // An empty version has to be excluded: CompareToolVersions reads missing numbers as 0, so a deno
  // that gave no version would pass for an old one and be offered an update.
  if (!version.empty() && CompareToolVersions(version, OfferedDeno().version) < 0)
    return RuntimeOffer::kUpdate;
  return RuntimeOffer::kNone;
}

RuntimeInstallResult InstallJsRuntime(const std::string& releaseBase,
                                      const RuntimeInstallProgress& progress) {
  std::error_code ec;
  std::filesystem::create_directories(UserToolFolder(), ec);
  // The error code is not looked at; what counts is whether the folder is there afterwards.
  if (!DirectoryExists(UserToolFolder())) {
    RuntimeInstallResult result;
    result.reason = StrFormat(Tx("cannot create %s"), UserToolFolder().c_str());
    return result;
  }
  // Comes after the folder is made, because the lock file lives in it, and before the sweep, which
  // would otherwise delete the staging folder of an install under way.
  InstallTurn turn;
  // A staging folder a killed install left behind; none is in use while this turn is held.
  for (const auto& entry : std::filesystem::directory_iterator(UserToolFolder(), ec)) {
    if (entry.path().filename().string().rfind(kStagingPrefix, 0) == 0)
      DeleteTree(entry.path().string());
  }
  // Beside the tools folder's deno, so that the final rename stays on one file system.
  std::string staging = UserToolFolder() + "/" + kStagingPrefix + "XXXXXX";
  // mkdtemp replaces the X's inside `staging` itself, so from here on the string holds the real
  // folder's name.
  if (::mkdtemp(staging.data()) == nullptr) {
    RuntimeInstallResult result;
    result.reason = StrFormat(Tx("cannot create a folder in %s"), UserToolFolder().c_str());
    return result;
  }
  RuntimeInstallResult result = InstallInStaging(releaseBase, staging, progress);
  // Runs after success and failure alike: an installed deno has already been moved out, leaving
  // the archive and other leftovers.
  DeleteTree(staging);
  return result;
}

RuntimeInstallResult InstallJsRuntime(const RuntimeInstallProgress& progress) {
  return InstallJsRuntime(g_appSettings.m_strRuntimeRelease.Get(), progress);
}

std::string DescribeRuntimeInstall(const RuntimeInstallResult& result) {
  switch (result.outcome) {
    case RuntimeInstallOutcome::kInstalled:
      if (result.oldVersion.empty())
        return StrFormat(Tx("deno %s installed in %s."), result.newVersion.c_str(),
                         UserToolFolder().c_str());
      return StrFormat(Tx("deno %s installed (was %s)."), result.newVersion.c_str(),
                       result.oldVersion.c_str());
    case RuntimeInstallOutcome::kAlreadyCurrent:
      return StrFormat(Tx("deno %s is current."), result.newVersion.c_str());
    default: return StrFormat(Tx("deno install failed: %s"), result.reason.c_str());
  }
}

}  // namespace tw
