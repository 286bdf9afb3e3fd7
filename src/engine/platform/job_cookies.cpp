/*
 * Builds the text of a cookies file and manages such files in one private folder per user.
 * Writing, recognising and removing all go through the same folder lookup and the same name rule,
 * so a path that was written is recognised later as long as the environment still leads to the
 * same folder. Failures come back as an empty string, never as a partly written file's path.
 */
#include "platform/job_cookies.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tw {
namespace {

constexpr const char kFolderName[] = "tarnwick-cookies";

// Uses lstat so that a link to a folder fails the test. Any group or other permission bit refuses
// it too: 0750 & 077 leaves 050.
bool IsOwnPrivateFolder(const std::string& path) {
  struct stat folder {};
  return ::lstat(path.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
         folder.st_uid == ::geteuid() && (folder.st_mode & 077) == 0;
}

// Accepts 1 to 64 lowercase hex digits before ".txt". No slash or dot can pass in that part, so
// the name cannot lead out of the folder.
bool IsJobName(const std::string& name) {
  constexpr size_t kSuffix = 4;  // ".txt"
  if (name.size() <= kSuffix || name.size() > 64 + kSuffix ||
      name.compare(name.size() - kSuffix, kSuffix, ".txt") != 0) {
    return false;
  }
  for (size_t i = 0; i + kSuffix < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

std::string JobCookiesFolder() {
  std::string base;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat folder {};
  if (runtime != nullptr && *runtime != '\0' && ::stat(runtime, &folder) == 0 &&
      S_ISDIR(folder.st_mode)) {
    base = std::string(runtime) + '/' + kFolderName;
  } else {
    const char* temporary = std::getenv("TMPDIR");
    base = temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    base += '/' + std::string(kFolderName) + '-' + std::to_string(::getuid());
  }
  // An existing folder is fine at this point, since the check below judges old and new ones alike.
  if (::mkdir(base.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
  // A folder someone else made under the name (in a shared temporary folder) is not used.
  return IsOwnPrivateFolder(base) ? base : std::string();
}

std::string NetscapeCookieText(const std::vector<BrowserCookie>& cookies) {
  std::string text = "# Netscape HTTP Cookie File\n";
  for (const BrowserCookie& cookie : cookies) {
    // Leading dots are stripped first, so "example.org" and ".example.org" give the same result
    // and hostOnly alone decides about the dot.
    std::string domain = cookie.domain;
    while (!domain.empty() && domain.front() == '.') domain.erase(0, 1);
    // A cookie for the subdomains too is written with its leading dot, as the format has it.
    if (!cookie.hostOnly) domain.insert(0, ".");
    text += domain + '\t' + (cookie.hostOnly ? "FALSE" : "TRUE") + '\t' +
            (cookie.path.empty() ? std::string("/") : cookie.path) + '\t' +
            (cookie.secure ? "TRUE" : "FALSE") + '\t' +
            std::to_string(cookie.expires > 0 ? cookie.expires : 0) + '\t' + cookie.name + '\t' +
            cookie.value + '\n';
  }
  return text;
}

std::string WriteJobCookiesFile(const std::string& job, const std::string& text) {
  const std::string folder = JobCookiesFolder();
  if (folder.empty() || !IsJobName(job + ".txt")) return std::string();
  std::string path = folder + '/' + job + ".txt";
  // O_EXCL makes a second write for the same job fail while its first file exists, leaving that
  // file untouched.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return std::string();
  // The mode the file was made with, whatever the umask left of it.
  bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  size_t done = 0;
  while (written && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      written = false;
    }
  }
  // Close can report a late write error, so it counts as a failure and the incomplete file is
  // removed.
  if (::close(fd) != 0) written = false;
  if (!written) {
    ::unlink(path.c_str());
    return std::string();
  }
  return path;
}

bool IsJobCookiesFile(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || !IsJobName(path.substr(slash + 1))) return false;
  // The lookup creates the folder when it is missing, so even this check can touch the disk.
  const std::string folder = JobCookiesFolder();
  return !folder.empty() && path.compare(0, slash, folder) == 0 && slash == folder.size();
}

void RemoveJobCookiesFile(const std::string& path) {
  if (IsJobCookiesFile(path)) ::unlink(path.c_str());
}

}  // namespace tw
