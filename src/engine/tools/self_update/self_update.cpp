#include "tools/self_update/self_update.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/registry.h"
#include "core/settings.h"
#include "platform/file_read.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "tools/choice/source.h"
#include "tools/provision/delete_tree.h"
#include "tools/self_update/release_check.h"

namespace tw {
namespace {

constexpr const char* kToolName = "yt-dlp";
constexpr const char* kSumsName = "SHA2-256SUMS";
constexpr const char* kSignatureName = "SHA2-256SUMS.sig";
constexpr const char* kLastCheckValue = "ToolLastCheck";
constexpr const char* kHighestVersionValue = "ToolHighestVersion";
constexpr const char* kStagingPrefix = ".release-";
constexpr std::time_t kCheckInterval = 24 * 60 * 60;
// Far above any real release; keeps a broken mirror from filling the disk.
constexpr size_t kMaxToolBytes = 256u * 1024 * 1024;
constexpr size_t kMaxSmallBytes = 1024 * 1024;

std::string PreviousCopy() { return UserToolCopy() + ".previous"; }

// Writes a response body to a file, refusing more than `limit` bytes.
class FileReceiver : public IHttpReceiver {
 public:
  FileReceiver(FILE* file, size_t limit, const std::string& name,
               const ToolUpdateProgress& progress)
      : m_file(file), m_limit(limit), m_name(name), m_progress(progress) {}
  bool OnBody(const char* data, size_t size) override {
    m_written += size;
    if (m_written > m_limit) {
      m_tooLarge = true;
      return false;
    }
    if (std::fwrite(data, 1, size, m_file) != size) {
      m_writeFailed = true;
      return false;
    }
    // About every 256 KiB, so a fast line does not flood the status line.
    if (m_progress && m_written / (256 * 1024) != m_reported) {
      m_reported = m_written / (256 * 1024);
      char amount[32];
      std::snprintf(amount, sizeof(amount), "%.1f MB", static_cast<double>(m_written) / 1e6);
      m_progress(StrFormat(Tx("Downloading %s.. %s"), m_name.c_str(), amount));
    }
    return true;
  }
  bool m_tooLarge = false;
  bool m_writeFailed = false;

 private:
  FILE* m_file;
  size_t m_limit;
  std::string m_name;
  const ToolUpdateProgress& m_progress;
  size_t m_written = 0;
  size_t m_reported = 0;
};

bool SyncAndClose(FILE* file) {
  bool ok = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  return std::fclose(file) == 0 && ok;
}

bool Fetch(HttpSession& session, const std::string& url, const std::string& path, size_t limit,
           const std::string& name, const ToolUpdateProgress& progress, std::string& reason) {
  FILE* file = std::fopen(path.c_str(), "wbe");
  if (file == nullptr) {
    reason = StrFormat(Tx("cannot write %s"), Isolated(path).c_str());
    return false;
  }
  if (progress) progress(StrFormat(Tx("Downloading %s.."), name.c_str()));
  FileReceiver receiver(file, limit, name, progress);
  HttpRequest request;
  request.url = url;
  request.reload = true;
  request.failOnHttpError = true;
  HttpOutcome outcome = session.Get(request, receiver);
  const bool closed = SyncAndClose(file);
  if (receiver.m_tooLarge) {
    reason = name + " is larger than any release should be";
  } else if (receiver.m_writeFailed || !closed) {
    reason = StrFormat(Tx("cannot write %s"), Isolated(path).c_str());
  } else if (outcome != HttpOutcome::Complete) {
    reason = session.StatusCode() >= 400
                 ? name + ": the server answered " + std::to_string(session.StatusCode())
                 : name + ": " + session.ErrorText();
  } else {
    return true;
  }
  return false;
}

// Turns of every thread and every process that updates the copy.
class UpdateTurn {
 public:
  UpdateTurn() : m_hold(ThreadLock()) {
    m_fd = ::open((UserToolFolder() + "/.update.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
  }
  ~UpdateTurn() {
    if (m_fd >= 0) ::close(m_fd);  // closing drops the lock
  }

 private:
  static std::mutex& ThreadLock() {
    static std::mutex* const lock = new std::mutex;
    return *lock;
  }
  std::lock_guard<std::mutex> m_hold;
  int m_fd = -1;
};

// Puts the verified file in place of the copy: the old copy is linked as "yt-dlp.previous"
// first, so there is no moment without a copy, then the new file is renamed over it.
bool Install(const std::string& fresh, std::string& reason) {
  if (FileExists(UserToolCopy())) {
    const std::string previousTemp = PreviousCopy() + ".new";
    ::unlink(previousTemp.c_str());
    if (::link(UserToolCopy().c_str(), previousTemp.c_str()) != 0 ||
        ::rename(previousTemp.c_str(), PreviousCopy().c_str()) != 0) {
      ::unlink(previousTemp.c_str());
      reason = Tx("cannot keep the previous copy");
      return false;
    }
  }
  if (::rename(fresh.c_str(), UserToolCopy().c_str()) != 0) {
    reason = Tx("cannot put the new copy in place");
    return false;
  }
  SyncFolder(UserToolFolder());
  return true;
}

// The newest version ever installed here. Kept apart from the copy, so that a copy that is gone
// or no longer answers --version does not open the door to an older release.
std::string HighestInstalledVersion() {
  CRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.SetKey(kSettingsKey, 0)) return {};
  return reg.ReadString(kHighestVersionValue, "");
}

void NoteInstalledVersion(const std::string& version) {
  if (CompareToolVersions(version, HighestInstalledVersion()) <= 0) return;
  CRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (reg.SetKey(kSettingsKey, 1)) reg.WriteString(kHighestVersionValue, version);
}

// Why a release of `version` must not be installed: it is older than the copy, than any copy
// installed before, or than the yt-dlp on PATH, which it would stand in front of from then on.
// Empty when none of them is newer.
std::string OlderThanWhatWasHere(const std::string& version, const std::string& installed) {
  const char* release = version.c_str();
  if (!installed.empty() && CompareToolVersions(version, installed) < 0)
    return StrFormat(Tx("the release (%s) is older than the installed copy (%s)"), release,
                     installed.c_str());
  const std::string highest = HighestInstalledVersion();
  if (!highest.empty() && CompareToolVersions(version, highest) < 0)
    return StrFormat(Tx("the release (%s) is older than yt-dlp %s, installed before"), release,
                     highest.c_str());
  if (const std::string system = FindOnPath(kToolName); !system.empty()) {
    const std::string onPath = ToolVersion({system});
    if (!onPath.empty() && CompareToolVersions(version, onPath) < 0)
      return StrFormat(Tx("the release (%s) is older than the yt-dlp on PATH (%s)"), release,
                       onPath.c_str());
  }
  return {};
}

// Staging folders of an update that never got to clean up (its process was killed). Only called
// while holding the update turn, so none of them is in use.
void RemoveLeftStagingFolders() {
  DIR* folder = ::opendir(UserToolFolder().c_str());
  if (folder == nullptr) return;
  std::vector<std::string> left;
  while (dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (name.rfind(kStagingPrefix, 0) == 0) left.push_back(UserToolFolder() + "/" + name);
  }
  ::closedir(folder);
  for (const std::string& path : left) DeleteTree(path);
}

ToolUpdateResult UpdateInStaging(const ToolUpdateRequest& request, const std::string& staging,
                                 const ToolUpdateProgress& progress) {
  ToolUpdateResult result;
  if (FileExists(UserToolCopy())) result.oldVersion = ToolVersion({"python3", UserToolCopy()});

  std::string base = request.releaseUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  HttpSessionConfig config;
  config.agent = "Tarnwick";
  std::unique_ptr<HttpSession> session(HttpSession::Open(config));
  if (!session) {
    result.reason = Tx("no HTTP session");
    return result;
  }
  const std::string tool = staging + "/" + kToolName;
  const std::string sums = staging + "/" + kSumsName;
  const std::string signature = staging + "/" + kSignatureName;
  if (!Fetch(*session, base + "/" + kSumsName, sums, kMaxSmallBytes, kSumsName, nullptr,
             result.reason) ||
      !Fetch(*session, base + "/" + kSignatureName, signature, kMaxSmallBytes, kSignatureName,
             nullptr, result.reason) ||
      !Fetch(*session, base + "/" + kToolName, tool, kMaxToolBytes, kToolName, progress,
             result.reason))
    return result;

  if (progress) progress(Tx("Checking yt-dlp.."));
  const std::string gpgHome = staging + "/gnupg";
  ::mkdir(gpgHome.c_str(), 0700);
  if (!VerifyDetachedSignature(sums, signature, request.keyText, gpgHome, result.reason))
    return result;
  std::string sumsText;
  if (ReadWholeFile(sums, sumsText) != 1) {
    result.reason = Tx("cannot read SHA2-256SUMS");
    return result;
  }
  const std::string listed = ListedSha256(sumsText, kToolName);
  if (listed.empty()) {
    result.reason = Tx("yt-dlp is not listed in SHA2-256SUMS");
    return result;
  }
  if (FileSha256(tool) != listed) {
    result.reason = Tx("the SHA-256 of yt-dlp does not match SHA2-256SUMS");
    return result;
  }

  // Only now may it run: still not executable, so python3 runs it.
  result.newVersion = ToolVersion({"python3", tool});
  if (result.newVersion.empty()) {
    result.reason = Tx("the new yt-dlp does not run (--version failed)");
    return result;
  }
  result.reason = OlderThanWhatWasHere(result.newVersion, result.oldVersion);
  if (!result.reason.empty()) return result;
  if (!result.oldVersion.empty() &&
      CompareToolVersions(result.newVersion, result.oldVersion) == 0) {
    result.outcome = ToolUpdateOutcome::kAlreadyCurrent;
    return result;
  }
  ::chmod(tool.c_str(), 0755);
  if (!Install(tool, result.reason)) return result;
  NoteInstalledVersion(result.newVersion);
  result.outcome = ToolUpdateOutcome::kInstalled;
  return result;
}

}  // namespace

bool ReadToolReleaseKey(const std::string& file, std::string& keyText, std::string& reason) {
  if (ReadWholeFile(file, keyText) == 1) return true;
  reason = StrFormat(Tx("cannot read the release key %s"), Isolated(file).c_str());
  return false;
}

bool ToolUpdateRequestFromSettings(ToolUpdateRequest& request, std::string& reason) {
  request.releaseUrl = g_appSettings.m_strToolRelease.Get();
  const std::string keyFile = g_appSettings.m_strToolKey.Get();
  if (keyFile.empty()) {
    request.keyText = ShippedToolReleaseKey();
    return true;
  }
  return ReadToolReleaseKey(keyFile, request.keyText, reason);
}

ToolUpdateResult UpdateUserTool(const ToolUpdateRequest& request,
                                const ToolUpdateProgress& progress) {
  std::error_code ec;
  std::filesystem::create_directories(UserToolFolder(), ec);
  if (!DirectoryExists(UserToolFolder())) {
    ToolUpdateResult result;
    result.reason = StrFormat(Tx("cannot create %s"), Isolated(UserToolFolder()).c_str());
    return result;
  }
  UpdateTurn turn;
  RemoveLeftStagingFolders();
  // Beside the copy, so that the final rename stays on one file system.
  std::string staging = UserToolFolder() + "/" + kStagingPrefix + "XXXXXX";
  if (::mkdtemp(staging.data()) == nullptr) {
    ToolUpdateResult result;
    result.reason =
        StrFormat(Tx("cannot create a folder in %s"), Isolated(UserToolFolder()).c_str());
    return result;
  }
  ToolUpdateResult result = UpdateInStaging(request, staging, progress);
  DeleteTree(staging);
  return result;
}

std::string DescribeToolUpdate(const ToolUpdateResult& result) {
  switch (result.outcome) {
    case ToolUpdateOutcome::kInstalled:
      if (result.oldVersion.empty())
        return StrFormat(Tx("yt-dlp %s installed."), result.newVersion.c_str());
      return StrFormat(Tx("yt-dlp %s installed (was %s)."), result.newVersion.c_str(),
                       result.oldVersion.c_str());
    case ToolUpdateOutcome::kAlreadyCurrent:
      return StrFormat(Tx("yt-dlp %s is current."), result.newVersion.c_str());
    default: return StrFormat(Tx("yt-dlp update failed: %s"), result.reason.c_str());
  }
}

void UserToolCopyServed() { ::unlink(PreviousCopy().c_str()); }

bool StartDailyToolCheck(std::function<void(const ToolUpdateResult&)> onInstalled) {
  if (g_appSettings.m_nToolDailyCheck.load() == 0) return false;
  CRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.SetKey(kSettingsKey, 1)) return false;
  const std::time_t now = std::time(nullptr);
  const std::string last = reg.ReadString(kLastCheckValue, "0");
  const long long lastTime = std::strtoll(last.c_str(), nullptr, 10);
  // A clock set back (a stamp in the future) counts as a day gone by.
  if (lastTime <= now && now - lastTime < kCheckInterval) return false;
  // Noted before the check, so a check that fails or hangs is not retried at every start.
  reg.WriteString(kLastCheckValue, std::to_string(static_cast<long long>(now)));
  ToolUpdateRequest request;
  std::string reason;
  if (!ToolUpdateRequestFromSettings(request, reason)) return false;
  std::thread([request, onInstalled = std::move(onInstalled)] {
    ToolUpdateResult result = UpdateUserTool(request);
    if (result.outcome == ToolUpdateOutcome::kInstalled && onInstalled) onInstalled(result);
  }).detach();
  return true;
}

}  // namespace tw
