/*
 * Assembles a private folder for each run holding the converter, its probe and the downloader
 * tool, and removes it afterwards. The shared copies live in the program folder: what is missing
 * is fetched there through FetchSigned, unpacked with the extractor, then copied into the run
 * folder. The tool's archive is cached with its signature and checked again on each preparation.
 * One lock covers the shared copies, the parent of the run folders and the count behind
 * g_bToolReady. A successful PrepareToolFolder is to be paired with one RemoveToolFolder.
 */
#include "tools/provision/provision.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>

#include "core/job_texts.h"
#include "core/tool_flags.h"
#include "net/download_page.h"
#include "net/web_grab.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/translate.h"
#include "platform/window.h"
#include "publisher/publisher.h"
#include "publisher/signature.h"
#include "publisher/signed_fetch.h"
#include "tools/provision/delete_tree.h"
#include "tools/run/commands.h"
#include "tools/self_update/query.h"

namespace tw {
namespace {

// Both paths are joined straight onto PublisherServer(), and file names straight onto this one,
// hence its closing slash.
constexpr const char* kUpdatesPath = "/download/updates/";
constexpr const char* kToolQueryPath = "/php/CheckUpdateFile/udl.php";
constexpr const char* kSignatureSuffix = ".minisig";

constexpr FetchTexts kExtractorTexts = {TxMark("Downloading updates"),
                                        TxMark("Downloading updates.."), TxMark("Please wait.")};
constexpr FetchTexts kConverterTexts = {TxMark("Downloading updates1"),
                                        TxMark("Downloading updates1 for conversion.."),
                                        TxMark("Please wait.")};
constexpr FetchTexts kProbeTexts = {TxMark("Downloading updates2"),
                                    TxMark("Downloading updates2 for conversion.."),
                                    TxMark("Please wait.")};
constexpr FetchTexts kToolArchiveTexts = {TxMark("Downloading updates3"),
                                          TxMark("Downloading updates.."), TxMark("Please wait.")};
constexpr FetchTexts kEnsureConverterTexts = {
    TxMark("Downloading"), TxMark("Downloading updates for conversion.."), kDownloadEndText};

// Guards the program folder's shared copies and the parent of the run folders.
std::mutex& ProvisionLock() {
  // Never destroyed, so a job still running while the program's statics are torn down finds a live
  // mutex.
  static std::mutex* const lock = new std::mutex;
  return *lock;
}
// Run folders assembled and not yet removed; g_bToolReady says whether there is any.
int g_runFolders = 0;

// Folder and program share a name: the converter itself is ffmpeg/ffmpeg under g_strAppDir.
std::string ConverterFolder() { return g_strAppDir + "/ffmpeg"; }
std::string ToolFolderParent() { return g_strLocalAppData + "/ZedovaRer"; }
std::string CachedArchive() { return g_strAppDir + "/vozeze.dat"; }

// The window a job's fetches report to; none for a job without one.
INotifyWindow* PageOf(const JobParams* params) {
  return params != nullptr ? params->m_hPageWnd : nullptr;
}

bool CopyOver(const std::string& from, const std::string& to) {
  // With an error_code, a missing source gives false instead of an exception.
  std::error_code ec;
  return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing,
                                    ec);
}

// Reports nothing, and does nothing without an extractor. Callers pass `archive` as a bare name
// lying in `folder`.
void Unpack(const std::string& archive, const std::string& folder, const std::string& password) {
  std::string extractor = ExtractorPath();
  if (!extractor.empty()) RunAndWait(UnpackArguments(extractor, archive, password), folder);
}

// Fetches a converter-folder archive (`name` + ".rar"), unpacks `name` from it and drops it.
void FetchAndUnpack(CWebGrab& grabber, INotifyWindow* page, const std::string& name,
                    const FetchTexts& texts) {
  // For "ffprobe", ffprobe.rar is fetched into the converter folder, which must already exist. The
  // archive is unlinked even after a failed fetch, so no partial one stays behind.
  const std::string archive = name + ".rar";
  const std::string archivePath = ConverterFolder() + "/" + archive;
  if (FetchSigned(grabber, page, PublisherServer() + kUpdatesPath + archive, archivePath, texts)) {
    Unpack(archive, ConverterFolder(), std::string());
    MakeExecutable(ConverterFolder() + "/" + name);
  }
  ::unlink(archivePath.c_str());
}

void EnsureExtractor(INotifyWindow* page) {
  const std::string own = g_strAppDir + "/unrar";
  if (FileExists(own)) return;
  if (FetchSigned(ToolGrabberFor(ToolGrabber::kExtractor), page,
                  PublisherServer() + kUpdatesPath + "UnRAR.exe", own, kExtractorTexts))
    MakeExecutable(own);
}

bool CachedArchiveVerifies() {
  return VerifyMinisign(CachedArchive(), CachedArchive() + kSignatureSuffix, PublisherPublicKey());
}

// Fetches the tool archive into a side file and moves it over the cache only once it verified,
// so a bad download never costs the archive we had.
void RefreshCachedArchive(INotifyWindow* page, const std::string& url) {
  const std::string fresh = CachedArchive() + ".new";
  const std::string freshSignature = fresh + kSignatureSuffix;
  // The signature moves first, and the archive only if that worked. Should the second rename fail,
  // the old archive no longer matches its signature, so the next UpdateCachedArchive drops both
  // and fetches anew.
  if (FetchSigned(ToolGrabberFor(ToolGrabber::kToolArchive), page, url, fresh, kToolArchiveTexts,
                  freshSignature) &&
      ::rename(freshSignature.c_str(), (CachedArchive() + kSignatureSuffix).c_str()) == 0) {
    ::rename(fresh.c_str(), CachedArchive().c_str());
  }
  ::unlink(fresh.c_str());
  ::unlink(freshSignature.c_str());
}

void UpdateCachedArchive(INotifyWindow* page) {
  // A cache whose signature does not check is no cache: nothing of it may ever run.
  if (FileExists(CachedArchive()) && !CachedArchiveVerifies()) {
    ::unlink(CachedArchive().c_str());
    ::unlink((CachedArchive() + kSignatureSuffix).c_str());
  }
  // Also taken when a cache was just discarded above.
  if (!FileExists(CachedArchive())) {
    RefreshCachedArchive(page, PublisherServer() + kUpdatesPath + "vozeze.dat");
    return;
  }
  std::string address;
  std::time_t stamp = 0;
  struct stat st;
  // The stamp has a value only once the query succeeded, so it is compared last. An archive
  // modified at 1000 is kept for stamp 1000 and refreshed for 1001.
  if (!PublisherServerIsPlaceholder() &&
      QueryToolUpdate(PublisherServer() + kToolQueryPath, address, stamp) &&
      ::stat(CachedArchive().c_str(), &st) == 0 && stamp > st.st_mtime) {
    RefreshCachedArchive(page, address);
  }
}

bool MakeFolders(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // create_directories returns false for a folder that already exists, so its presence decides
  // instead.
  return DirectoryExists(path);
}

}  // namespace

CWebGrab& ToolGrabberFor(ToolGrabber which) {
  // The enumerators index this array, so their values must stay within 0 to 4.
  static CWebGrab* const grabbers = new CWebGrab[5];
  return grabbers[static_cast<int>(which)];
}

std::string ConverterPath() {
  std::string own = ConverterFolder() + "/ffmpeg";
  if (FileExists(own)) return own;
  std::string system = FindOnPath("ffmpeg");
  // With no converter anywhere this is still our own path, never empty, so the result may name a
  // file that does not exist.
  return system.empty() ? own : system;
}

void EnsureConverter(JobParams* params) {
  const std::string converter = ConverterFolder() + "/ffmpeg";
  // Checked before locking, so a job that has its converter does not wait behind another's
  // downloads.
  if (FileExists(converter)) return;
  std::lock_guard<std::mutex> hold(ProvisionLock());
  if (FileExists(converter)) return;  // another job fetched it while we waited
  ::mkdir(ConverterFolder().c_str(), 0755);
  FetchAndUnpack(ToolGrabberFor(ToolGrabber::kEnsureConverter), PageOf(params), "ffmpeg",
                 kEnsureConverterTexts);
}

int PrepareToolFolder(JobParams* params, std::string& toolFolder) {
  // Held through the downloads, so a second job finds the first one's files, and RemoveToolFolder
  // cannot remove the parent between its creation and mkdtemp.
  std::lock_guard<std::mutex> hold(ProvisionLock());
  std::string pattern = ToolFolderParent() + "/run-XXXXXX";
  if (!MakeFolders(ToolFolderParent()) || ::mkdtemp(pattern.data()) == nullptr) {
    ShowMessageBox(
        nullptr,
        TxMark("Engine Init Failed. Is there any antivirus software blocks our downloading?"),
        ApplicationName(), MB_OK);
    return -1;
  }
  // mkdtemp replaced the X's in place, so the pattern is now the real path.
  toolFolder = pattern;

  INotifyWindow* const page = PageOf(params);
  // Comes first because every Unpack below needs the extractor.
  EnsureExtractor(page);
  ::mkdir(ConverterFolder().c_str(), 0755);
  if (!FileExists(ConverterFolder() + "/ffmpeg"))
    FetchAndUnpack(ToolGrabberFor(ToolGrabber::kConverter), page, "ffmpeg", kConverterTexts);
  CopyOver(ConverterFolder() + "/ffmpeg", toolFolder + "/ffmpeg");
  if (!FileExists(ConverterFolder() + "/ffprobe"))
    FetchAndUnpack(ToolGrabberFor(ToolGrabber::kProbe), page, "ffprobe", kProbeTexts);
  CopyOver(ConverterFolder() + "/ffprobe", toolFolder + "/ffprobe");

  UpdateCachedArchive(page);
  // Must follow UpdateCachedArchive, which drops a cache that fails its check; the copy then fails
  // and nothing is unpacked.
  if (CopyOver(CachedArchive(), toolFolder + "/vozeze.rar")) {
    Unpack("vozeze.rar", toolFolder, ToolArchivePassword());
    MakeExecutable(toolFolder + "/youtube-dl");
  }

  // Two runs bring the count to 2; the first removal leaves 1 and the flag set, the second clears
  // it.
  g_bToolReady.store(++g_runFolders > 0 ? 1 : 0);
  // Zero means the folder exists and is counted, not that each program reached it: failed fetches
  // and copies do not change the result.
  return 0;
}

void RemoveToolFolder(const std::string& toolFolder) {
  // Done before locking, since the folder is this run's own and a slow deletion need not hold up
  // other jobs.
  DeleteTree(toolFolder);
  std::lock_guard<std::mutex> hold(ProvisionLock());
  ::rmdir(ToolFolderParent().c_str());  // fails while another run still has its folder there
  if (g_runFolders > 0) --g_runFolders;
  g_bToolReady.store(g_runFolders > 0 ? 1 : 0);
}

}  // namespace tw
