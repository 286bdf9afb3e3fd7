#pragma once
// A download's file while it is being written: `<final name>.part` beside the final name, opened
// without following a link and written only by the job that holds the name. It becomes the
// final file in one rename, and only when the caller says the transfer was whole; until then a
// file under the final name is neither truncated, nor deleted, nor followed if it is a link.
//
// What the partial file was started against (address, length, validators) is kept with it, in
// extended attributes where the file system has them and in `<final name>.part.resume` where it
// has not, so that a later run can tell whether the server still has the same file. The record
// goes to the disk with the file's first bytes: a file that is whole before its buffer ever
// fills (most small ones) is renamed without ever carrying one, and nothing is taken off it; the
// address it came from is set on it once, either way.
//
// Writing to a device (/dev/null, a FIFO) named as the final path goes straight to it: there is
// nothing to make whole there.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tw {

struct ResumeRecord {
  std::string url;  // kept without user, password, query and fragment (user.xdg.origin.url)
  uint64_t length = 0;
  std::string lastModified;
  std::string etag;
  // The file is fetched in pieces at their offsets (it has its whole length from the start):
  // `pieces` lists the byte ranges already on disk, "from-to" with `to` not included, comma
  // between; the others are still missing.
  bool pieced = false;
  std::string pieces;
};

class PartFile {
 public:
  PartFile();
  ~PartFile();  // closes what is still open; the partial file stays
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;

  // Opens (creating when missing) the partial file of `finalPath`. A link, a file with more than
  // one name (a hard link) or anything but a regular file or folder in its place is removed and
  // a new file made exclusively. False with the system's text in `error`; when a folder holds
  // the name, inTheWay() says so.
  bool Open(const std::string& finalPath, std::string& error);
  // What holds the partial file's name so that it cannot be made ("a folder"); empty otherwise.
  const std::string& inTheWay() const { return m_inTheWay; }
  bool direct() const { return m_direct; }
  const std::string& path() const { return m_partPath; }
  uint64_t size() const { return m_size; }  // bytes in the file, written ones included

  // The record of the run that started the partial file; false when there is none.
  bool ReadRecord(ResumeRecord& out) const;
  bool WriteRecord(const ResumeRecord& record);
  // Empties the file and forgets its record: what follows starts from byte 0.
  bool Restart();

  // Appends (buffered). False when the file refused bytes; errno() says why.
  bool Write(const char* data, size_t size);
  int lastErrno() const { return m_errno; }

  // Gives the file its whole length at once (its blocks are not taken until written), for pieces
  // written at their offsets; false with errno() set.
  bool Reserve(uint64_t length);
  // Writes at an offset, unbuffered; safe beside other calls of it on other threads, never
  // beside the others. False with the system's error number in `error`.
  bool WriteAt(uint64_t offset, const char* data, size_t size, int& error) const;

  // Writes out the buffer and closes, keeping the partial file and its record for a later run;
  // an empty one is removed.
  bool Close();
  // Closes (when still open) without writing out the buffer and removes the partial file with its
  // record: for a download the disk has no room for, whose bytes would only keep the disk full.
  // A device is only closed.
  void Discard();
  // The bytes the partial file's file system still gives this user; false where it cannot tell
  // (a device, a file not open).
  bool FreeBytes(uint64_t& bytes) const;
  // Writes out the buffer, syncs, closes and renames the file onto the final name (replacing a
  // link there, never its target). False with the system's text in `error`; the partial file
  // then stays.
  bool Commit(std::string& error);

 private:
  bool FlushBuffer();
  bool CloseFile();  // flushes and closes, whatever the size
  void DropRecord();
  bool WriteRecordNow(const ResumeRecord& record);
  void WritePendingRecord();
  void RemoveSideFile();

  int m_fd = -1;
  bool m_direct = false;
  std::string m_finalPath;
  std::string m_partPath;
  std::string m_inTheWay;
  uint64_t m_size = 0;
  int m_errno = 0;
  std::unique_ptr<char[]> m_buffer;
  size_t m_fill = 0;
  std::optional<ResumeRecord> m_pendingRecord;  // written with the first bytes that go out
  // What may be on the file or beside it. Both false for a file this object made and gave no
  // record yet: then there is nothing to take away, and no call is spent finding that out.
  bool m_mayHaveAttr = true;
  bool m_mayHaveSideFile = true;
};

}  // namespace tw
