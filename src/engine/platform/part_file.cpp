#include "platform/part_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/file_read.h"
#include "platform/http.h"

namespace tw {
namespace {

// Large enough that a fast download costs one system call per quarter MiB.
constexpr size_t kBufferBytes = 256 * 1024;
constexpr const char* kOriginAttr = "user.xdg.origin.url";
constexpr const char* kRecordAttr = "user.tarnwick.resume";
constexpr const char* kPartSuffix = ".part";
constexpr const char* kSidecarSuffix = ".resume";
constexpr size_t kMaxRecordBytes = 16 * 1024;

constexpr const char* kPiecesWord = "pieces ";

std::string RecordText(const ResumeRecord& r) {
  std::string text = std::to_string(r.length) + "\n" + r.lastModified + "\n" + r.etag + "\n";
  if (r.pieced) text += kPiecesWord + r.pieces + "\n";
  return text;
}

// length \n last-modified \n etag \n, as RecordText writes it.
bool ParseRecordText(const std::string& text, ResumeRecord& out) {
  size_t a = text.find('\n');
  if (a == std::string::npos || a == 0) return false;
  size_t b = text.find('\n', a + 1);
  if (b == std::string::npos) return false;
  size_t c = text.find('\n', b + 1);
  if (c == std::string::npos) return false;
  uint64_t length = 0;
  for (size_t i = 0; i < a; ++i) {
    if (text[i] < '0' || text[i] > '9' || length > (UINT64_MAX - 9) / 10) return false;
    length = length * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  out.length = length;
  out.lastModified = text.substr(a + 1, b - a - 1);
  out.etag = text.substr(b + 1, c - b - 1);
  // A fourth line, where there is one, lists the pieces already on disk.
  out.pieced = false;
  out.pieces.clear();
  const size_t d = text.find('\n', c + 1);
  const std::string_view word = kPiecesWord;
  if (d != std::string::npos && text.compare(c + 1, word.size(), word) == 0) {
    out.pieced = true;
    out.pieces = text.substr(c + 1 + word.size(), d - c - 1 - word.size());
  }
  return true;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string ReadAttr(int fd, const char* name) {
  char buf[kMaxRecordBytes];
  ssize_t n = ::fgetxattr(fd, name, buf, sizeof(buf));
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

bool IsDevice(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
}

}  // namespace

PartFile::PartFile() = default;

PartFile::~PartFile() { Close(); }

bool PartFile::Open(const std::string& finalPath, std::string& error) {
  Close();
  m_finalPath = finalPath;
  m_errno = 0;
  m_fill = 0;
  m_size = 0;
  if (!m_buffer) m_buffer.reset(new char[kBufferBytes]);
  m_direct = IsDevice(finalPath);
  if (m_direct) {
    m_partPath = finalPath;
    m_fd = ::open(finalPath.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0) {
      error = std::strerror(errno);
      return false;
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    return true;
  }

  m_partPath = finalPath + kPartSuffix;
  // The name is reserved for this job, so anything found under it is ours to replace: a link
  // (never followed), a FIFO (never waited on), a file with a second name somewhere (a hard
  // link: writing it would overwrite that other file). The replacement is made exclusively, so
  // nothing slipped in between is opened instead. A folder left by hand stays and fails the open.
  m_inTheWay.clear();
  m_pendingRecord.reset();
  m_mayHaveAttr = true;
  m_mayHaveSideFile = true;
  // Most often nothing is under the name yet: made exclusively, the file is new, regular, empty
  // and ours, with nothing to look at, and no earlier run left a record on it.
  m_fd = ::open(m_partPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (m_fd >= 0) {
    m_mayHaveAttr = false;
    m_mayHaveSideFile = false;
    return true;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int exclusive = attempt == 0 ? 0 : O_EXCL;
    m_fd = ::open(m_partPath.c_str(),
                  O_RDWR | O_CREAT | exclusive | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    struct stat st;
    const bool opened = m_fd >= 0 && ::fstat(m_fd, &st) == 0;
    if (opened && S_ISREG(st.st_mode) && st.st_nlink <= 1) {
      ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
      m_size = static_cast<uint64_t>(st.st_size);
      if (::lseek(m_fd, 0, SEEK_END) < 0) break;
      return true;
    }
    const int openErrno = m_fd < 0 ? errno : EINVAL;
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (openErrno == EISDIR) m_inTheWay = "a folder";
    if (attempt == 1 || (openErrno != ELOOP && openErrno != EINVAL && openErrno != ENXIO) ||
        ::unlink(m_partPath.c_str()) != 0) {
      error = std::strerror(openErrno);
      return false;
    }
  }
  error = std::strerror(errno);
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  return false;
}

bool PartFile::ReadRecord(ResumeRecord& out) const {
  if (m_fd < 0 || m_direct) return false;
  if (m_pendingRecord) {
    out = *m_pendingRecord;
    return true;
  }
  std::string text = ReadAttr(m_fd, kRecordAttr);
  if (!text.empty()) {
    out.url = ReadAttr(m_fd, kOriginAttr);
    return ParseRecordText(text, out);
  }
  // The side file: url on its first line, then the same text as the attribute.
  std::string side;
  if (ReadWholeFile(m_partPath + kSidecarSuffix, side, kMaxRecordBytes) != 1) return false;
  size_t eol = side.find('\n');
  if (eol == std::string::npos) return false;
  out.url = side.substr(0, eol);
  return ParseRecordText(side.substr(eol + 1), out);
}

bool PartFile::WriteRecord(const ResumeRecord& record) {
  if (m_fd < 0 || m_direct) return false;
  // Nothing of the file is on the disk yet: the record would describe an empty file, which no
  // later run continues. It goes out with the first bytes (FlushBuffer).
  if (m_size == m_fill) {
    m_pendingRecord = record;
    // Read back as the disk would give it: a record of one stream names no pieces.
    if (!record.pieced) m_pendingRecord->pieces.clear();
    return true;
  }
  return WriteRecordNow(record);
}

bool PartFile::WriteRecordNow(const ResumeRecord& record) {
  const std::string text = RecordText(record);
  // The address is a courtesy to file managers; the record is what decides. It travels with
  // copies and archives of the file, so whatever may be a secret stays out of it.
  const std::string origin = AddressWithoutSecrets(record.url);
  if (::fsetxattr(m_fd, kRecordAttr, text.data(), text.size(), 0) == 0) {
    m_mayHaveAttr = true;
    if (!origin.empty()) ::fsetxattr(m_fd, kOriginAttr, origin.data(), origin.size(), 0);
    return true;
  }
  const std::string side = m_partPath + kSidecarSuffix;
  ::unlink(side.c_str());
  m_mayHaveSideFile = true;
  int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::string bytes = origin + "\n" + text;
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  ok = ::close(fd) == 0 && ok;
  if (!ok) ::unlink(side.c_str());
  return ok;
}

void PartFile::DropRecord() {
  if (m_fd < 0 || m_direct) return;
  m_pendingRecord.reset();
  if (m_mayHaveAttr) ::fremovexattr(m_fd, kRecordAttr);
  m_mayHaveAttr = false;
  RemoveSideFile();
}

// Before any bytes go out: a file with bytes on the disk always carries what they came from.
void PartFile::WritePendingRecord() {
  if (!m_pendingRecord) return;
  WriteRecordNow(*m_pendingRecord);
  m_pendingRecord.reset();
}

void PartFile::RemoveSideFile() {
  if (m_mayHaveSideFile) ::unlink((m_partPath + kSidecarSuffix).c_str());
  m_mayHaveSideFile = false;
}

bool PartFile::Restart() {
  if (m_fd < 0) return false;
  m_fill = 0;
  if (m_direct) return true;
  DropRecord();
  if (::ftruncate(m_fd, 0) != 0 || ::lseek(m_fd, 0, SEEK_SET) < 0) {
    m_errno = errno;
    return false;
  }
  m_size = 0;
  return true;
}

bool PartFile::FlushBuffer() {
  if (m_fill == 0) return true;
  WritePendingRecord();
  const bool ok = WriteAll(m_fd, m_buffer.get(), m_fill);
  if (!ok) m_errno = errno != 0 ? errno : EIO;
  m_fill = 0;
  return ok;
}

bool PartFile::Write(const char* data, size_t size) {
  if (m_fd < 0) {
    m_errno = EBADF;
    return false;
  }
  m_size += size;
  if (m_fill + size <= kBufferBytes) {
    std::memcpy(m_buffer.get() + m_fill, data, size);
    m_fill += size;
    return true;
  }
  if (!FlushBuffer()) return false;
  if (size >= kBufferBytes) {
    WritePendingRecord();
    if (WriteAll(m_fd, data, size)) return true;
    m_errno = errno != 0 ? errno : EIO;
    return false;
  }
  std::memcpy(m_buffer.get(), data, size);
  m_fill = size;
  return true;
}

bool PartFile::Reserve(uint64_t length) {
  if (m_fd < 0 || m_direct || !FlushBuffer()) return false;
  if (::ftruncate(m_fd, static_cast<off_t>(length)) != 0) {
    m_errno = errno;
    return false;
  }
  m_size = length;
  return true;
}

bool PartFile::WriteAt(uint64_t offset, const char* data, size_t size, int& error) const {
  while (size > 0) {
    const ssize_t n = ::pwrite(m_fd, data, size, static_cast<off_t>(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
    offset += static_cast<uint64_t>(n);
  }
  return true;
}

bool PartFile::CloseFile() {
  if (m_fd < 0) return true;
  bool ok = FlushBuffer();
  if (::close(m_fd) != 0 && ok) {
    m_errno = errno;
    ok = false;
  }
  m_fd = -1;
  return ok;
}

bool PartFile::Close() {
  if (m_fd < 0) return true;
  const bool ok = CloseFile();
  // An empty partial file has nothing to continue from; it would only clutter the folder.
  if (!m_direct && m_size == 0) {
    ::unlink(m_partPath.c_str());
    RemoveSideFile();
  }
  return ok;
}

void PartFile::Discard() {
  m_fill = 0;
  m_pendingRecord.reset();
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  // The job holds the name's lease, so nothing else has taken the name since it was opened.
  if (!m_direct && !m_partPath.empty()) {
    ::unlink(m_partPath.c_str());
    RemoveSideFile();
  }
  m_size = 0;
}

bool PartFile::FreeBytes(uint64_t& bytes) const {
  struct statvfs fs {};
  if (m_fd < 0 || m_direct || ::fstatvfs(m_fd, &fs) != 0) return false;
  bytes = static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
  return true;
}

bool PartFile::Commit(std::string& error) {
  if (m_fd < 0) {
    error = std::strerror(EBADF);
    return false;
  }
  // Whole now: a record that never went out has nothing left to describe; the address it came
  // from stays with the file all the same.
  if (m_pendingRecord) {
    const std::string origin = AddressWithoutSecrets(m_pendingRecord->url);
    if (!origin.empty()) ::fsetxattr(m_fd, kOriginAttr, origin.data(), origin.size(), 0);
    m_pendingRecord.reset();
  }
  if (!FlushBuffer()) {
    error = std::strerror(m_errno);
    CloseFile();
    return false;
  }
  if (m_direct) {
    if (!CloseFile()) {
      error = std::strerror(m_errno);
      return false;
    }
    return true;
  }
  // On disk before it carries the final name, so a crash leaves the old file or the whole new
  // one, never a name over missing blocks.
  if (::fdatasync(m_fd) != 0) {
    error = std::strerror(errno);
    CloseFile();
    return false;
  }
  if (m_mayHaveAttr) ::fremovexattr(m_fd, kRecordAttr);
  if (!CloseFile()) {
    error = std::strerror(m_errno);
    return false;
  }
  if (::rename(m_partPath.c_str(), m_finalPath.c_str()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  RemoveSideFile();
  return true;
}

}  // namespace tw
