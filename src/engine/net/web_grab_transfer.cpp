// CWebGrab's three transfers: a page into memory, an address into a file, an address's headers.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "net/progress_text.h"
#include "net/web_grab.h"
#include "platform/http.h"

namespace tw {
namespace {

// Progress is reported per block of this size, whatever size the reads off the line have.
constexpr size_t kBlockBytes = 4095;
constexpr size_t kFileBufferBytes = 256 * 1024;
constexpr size_t kMaxErrorText = 255;
const char kAgent[] = "Tarnwick";
const char kCaption[] = "Tarnwick";

// At most kMaxErrorText bytes, cut before a character rather than inside one.
std::string ClipErrorText(std::string text) {
  if (text.size() > kMaxErrorText) {
    size_t cut = kMaxErrorText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  return text;
}

// Cuts the body into blocks of kBlockBytes, each with its event, and stops after the block in
// which a stop was asked for. Blocks run over the byte stream, not over the reads: a block that
// a read leaves open is completed by the next one, as a blocking read of a full block would, so
// the number of events does not grow with the number of small reads. The clock starts when the
// final response's headers are in.
class BlockReceiver : public IHttpReceiver {
 public:
  explicit BlockReceiver(CWebGrab& grab) : m_grab(grab) {}

  void OnResponse() override { m_start = std::chrono::steady_clock::now(); }

  bool KeepGoing() override { return m_grab.m_bCancel.load(std::memory_order_relaxed) == 0; }

  bool OnBody(const char* data, size_t size) override {
    // One clock reading per read off the line: its blocks are handled within microseconds.
    int64_t elapsed = ElapsedSeconds();
    size_t taken = 0;
    bool goOn = true;
    while (taken < size && goOn) {
      size_t part = std::min(kBlockBytes - m_blockFill, size - taken);
      taken += part;
      m_total += part;
      m_blockFill += part;
      if (m_blockFill == kBlockBytes) {
        EndBlock(elapsed);
        goOn = KeepGoing();
      }
    }
    m_grab.QueueEvents(m_batch);
    return Keep(data, taken) && goOn;
  }

  // Reports the block still open when the body ended or broke off.
  void Finish() {
    if (m_blockFill == 0) return;
    EndBlock(ElapsedSeconds());
    m_grab.QueueEvents(m_batch);
  }

 protected:
  virtual GrabEvent BlockEvent(int64_t elapsedSeconds) = 0;
  virtual bool Keep(const char* data, size_t size) = 0;

  CWebGrab& m_grab;
  uint64_t m_total = 0;

 private:
  // Whole seconds since the response came, to the nearest.
  int64_t ElapsedSeconds() const {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now() - m_start)
                  .count();
    return (ms + 500) / 1000;
  }

  void EndBlock(int64_t elapsed) {
    m_blockFill = 0;
    if (elapsed > 0) m_grab.m_dSpeed = (static_cast<double>(m_total) / 1024.0) / elapsed;
    m_batch.push_back(BlockEvent(elapsed));
  }

  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
  size_t m_blockFill = 0;
  std::vector<GrabEvent> m_batch;  // kept between reads, so its storage is reused
};

class PageReceiver : public BlockReceiver {
 public:
  PageReceiver(CWebGrab& grab, std::string& page) : BlockReceiver(grab), m_page(page) {}

  bool tooLarge = false;  // the body passed kMaxPageBytes; what came before it is kept

 protected:
  GrabEvent BlockEvent(int64_t elapsedSeconds) override {
    return GrabEvent{0, PageProgressText(m_total, elapsedSeconds, m_grab.m_dSpeed), -1, m_total,
                     m_grab.m_dSpeed};
  }

  bool Keep(const char* data, size_t size) override {
    if (size > CWebGrab::kMaxPageBytes - m_page.size()) {
      tooLarge = true;
      return false;
    }
    m_page.append(data, size);
    return true;
  }

 private:
  std::string& m_page;
};

class FileReceiver : public BlockReceiver {
 public:
  FileReceiver(CWebGrab& grab, std::FILE* file, const std::string& prefix)
      : BlockReceiver(grab), m_file(file), m_prefix(prefix) {}

  int writeErrno = 0;  // set when the file refused bytes

 protected:
  GrabEvent BlockEvent(int64_t elapsedSeconds) override {
    return GrabEvent{1, DownloadProgressText(m_prefix, m_total, elapsedSeconds, m_grab.m_dSpeed),
                     m_grab.PercentOf(static_cast<uint32_t>(m_total)), m_total, m_grab.m_dSpeed};
  }

  // The blocks of one read go to the file in one call; what the events reported is on its way
  // to disk before the next read.
  bool Keep(const char* data, size_t size) override {
    if (std::fwrite(data, 1, size, m_file) == size) return true;
    writeErrno = errno != 0 ? errno : EIO;
    return false;
  }

 private:
  std::FILE* m_file;
  const std::string& m_prefix;
};

// Stops a header query when a stop is asked for; the body is never read.
class HeaderReceiver : public IHttpReceiver {
 public:
  explicit HeaderReceiver(CWebGrab& grab) : m_grab(grab) {}
  bool OnBody(const char*, size_t) override { return false; }
  bool KeepGoing() override { return m_grab.m_bCancel.load(std::memory_order_relaxed) == 0; }

 private:
  CWebGrab& m_grab;
};

bool ParseLength(const std::string& text, uint32_t& length) {
  if (text.empty()) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value > UINT32_MAX) return false;
  }
  length = static_cast<uint32_t>(value);
  return true;
}

}  // namespace

int CWebGrab::ReadPage(INotifyWindow* notify, const std::string& url, std::string& out) {
  out.clear();
  if (m_pSession == nullptr && OpenSession(kAgent) == 0) return 0;
  ClearEvents();
  if (notify != nullptr) m_hNotifyWnd = notify;
  QueueStatus(kPageReadStartText);

  PageReceiver receiver(*this, out);
  HttpRequest request{url, m_bReload};
  HttpOutcome outcome = m_pSession->Get(request, receiver);
  receiver.Finish();
  if (outcome == HttpOutcome::Failed || receiver.tooLarge) {
    // `out` keeps what came before the line broke.
    m_strError = receiver.tooLarge ? std::string("The page is larger than 64 MB.")
                                   : ClipErrorText(m_pSession->ErrorText());
    QueueStatus(m_strError);
    return 0;
  }
  return 1;
}

int CWebGrab::SaveUrlToFile(INotifyWindow* notify, const std::string& url,
                            const std::string& path, const std::string& startText,
                            const std::string& endText, const std::string& agent,
                            const std::string& progressPrefix) {
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (file == nullptr) {
    ShowMessageBox(notify, "can not open file to save, please change the save directory.",
                   kCaption, MB_OK);
    return 0;
  }
  // glibc ignores the size unless it is also given the buffer; without one it writes in pieces of
  // a few KiB, one system call each.
  std::unique_ptr<char[]> fileBuffer(new char[kFileBufferBytes]);
  std::setvbuf(file, fileBuffer.get(), _IOFBF, kFileBufferBytes);
  if (m_pSession == nullptr && OpenSession(agent) == 0) {
    std::fclose(file);
    ShowMessageBox(notify, "init network error.", kCaption, MB_OK);
    return 0;
  }
  if (notify != nullptr) m_hNotifyWnd = notify;
  ClearEvents();
  QueueStatus(startText);

  FileReceiver receiver(*this, file, progressPrefix);
  // An error page is no video: a status of 400 or more fails the download.
  HttpRequest request{url, m_bReload, /*failOnHttpError=*/true};
  HttpOutcome outcome = m_pSession->Get(request, receiver);
  receiver.Finish();
  errno = 0;
  bool closed = std::fclose(file) == 0;
  int closeErrno = errno != 0 ? errno : EIO;

  // The partial file stays on disk whatever went wrong.
  std::string failure;
  if (receiver.writeErrno != 0) {
    failure = std::strerror(receiver.writeErrno);
  } else if (outcome == HttpOutcome::Failed) {
    failure = m_pSession->ErrorText();
  } else if (!closed) {
    failure = std::strerror(closeErrno);
  }
  if (!failure.empty()) {
    m_strError = ClipErrorText(std::move(failure));
    QueueStatus(m_strError);
    return 0;
  }
  QueueStatus(endText);
  return 1;
}

int CWebGrab::QueryUrlInfo(INotifyWindow* notify, const std::string& url,
                           std::string& lastModified, uint32_t& contentLength,
                           std::string& contentType, uint32_t& statusCode) {
  statusCode = 0;
  if (m_pSession == nullptr && OpenSession(kAgent) == 0) return 0;
  ClearEvents();
  if (notify != nullptr) m_hNotifyWnd = notify;

  HeaderReceiver receiver(*this);
  HttpRequest request{url, m_bReload, /*failOnHttpError=*/false, /*headersOnly=*/true};
  HttpOutcome outcome = m_pSession->Get(request, receiver);
  if (outcome == HttpOutcome::Stopped) return 0;
  if (outcome == HttpOutcome::Failed) {
    m_strError = ClipErrorText(m_pSession->ErrorText());
    QueueStatus(m_strError);
    return 0;
  }

  // A missing header is an error only when the response itself was one.
  auto refused = [&] {
    statusCode = static_cast<uint32_t>(m_pSession->StatusCode());
    return statusCode > 399;
  };
  if (!m_pSession->Header("Last-Modified", lastModified)) {
    lastModified.clear();
    if (refused()) return 0;
  }
  contentLength = 0;
  std::string lengthText;
  if (!m_pSession->Header("Content-Length", lengthText) || !ParseLength(lengthText, contentLength)) {
    contentLength = 0;
    if (refused()) return 0;
  }
  m_dwContentLength = contentLength;
  if (!m_pSession->Header("Content-Type", contentType)) {
    contentType.clear();
    if (refused()) return 0;
  }
  return 1;
}

}  // namespace tw
