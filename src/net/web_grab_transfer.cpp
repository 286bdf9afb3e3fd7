// CWebGrab's three transfers: a page into memory, an address into a file, an address's headers.
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "net/web_grab.h"
#include "platform/http.h"

namespace tw {
namespace {

// Progress is reported per block of this size, whatever size the reads off the line have.
constexpr size_t kBlockBytes = 4095;
constexpr size_t kFileBufferBytes = 256 * 1024;
constexpr uint64_t kMegabyte = 1048576;
constexpr size_t kMaxErrorText = 255;
const char kAgent[] = "Tarnwick";
const char kCaption[] = "Tarnwick";

__attribute__((format(printf, 1, 2))) std::string Printf(const char* format, ...) {
  char small[256];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  std::string text;
  if (length > 0 && static_cast<size_t>(length) < sizeof small) {
    text.assign(small, static_cast<size_t>(length));
  } else if (length > 0) {
    text.resize(static_cast<size_t>(length));
    std::vsnprintf(text.data(), text.size() + 1, format, again);
  }
  va_end(again);
  return text;
}

// At most kMaxErrorText bytes, cut before a character rather than inside one.
std::string ClipErrorText(std::string text) {
  if (text.size() > kMaxErrorText) {
    size_t cut = kMaxErrorText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  return text;
}

// Cuts the body into blocks, each with its event, and stops after the block in which a stop was
// asked for. The clock starts when the final response's headers are in.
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
      size_t block = std::min(kBlockBytes, size - taken);
      taken += block;
      m_total += block;
      if (elapsed > 0) m_grab.m_dSpeed = (static_cast<double>(m_total) / 1024.0) / elapsed;
      QueueBlockEvent(elapsed);
      goOn = KeepGoing();
    }
    return Keep(data, taken) && goOn;
  }

 protected:
  virtual void QueueBlockEvent(int64_t elapsedSeconds) = 0;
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

  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

class PageReceiver : public BlockReceiver {
 public:
  PageReceiver(CWebGrab& grab, std::string& page) : BlockReceiver(grab), m_page(page) {}

 protected:
  void QueueBlockEvent(int64_t elapsedSeconds) override {
    auto total = static_cast<unsigned long long>(m_total);
    std::string text =
        elapsedSeconds > 0
            ? Printf("Analyse the video page..  Read %llu Bytes (%0.1f KB/s)", total, m_grab.m_dSpeed)
            : Printf("Analyse the video page..  Read %llu Bytes", total);
    m_grab.QueueEvent(GrabEvent{0, std::move(text), -1});
  }

  bool Keep(const char* data, size_t size) override {
    m_page.append(data, size);
    return true;
  }

 private:
  std::string& m_page;
};

class FileReceiver : public BlockReceiver {
 public:
  FileReceiver(CWebGrab& grab, std::FILE* file, const std::string& prefix)
      : BlockReceiver(grab), m_file(file), m_prefix(prefix.c_str()) {}

  int writeErrno = 0;  // set when the file refused bytes

 protected:
  void QueueBlockEvent(int64_t elapsedSeconds) override {
    std::string text;
    if (elapsedSeconds <= 0) {
      text = Printf("%s..   Read %llu Bytes", m_prefix, static_cast<unsigned long long>(m_total));
    } else if (m_total < kMegabyte) {
      text = Printf("%s..   Read %0.01f KBytes (%0.1f KB/s)", m_prefix,
                    static_cast<double>(m_total) / 1024.0, m_grab.m_dSpeed);
    } else {
      text = Printf("%s..   Read %0.01f MBytes (%0.1f KB/s)", m_prefix,
                    static_cast<double>(m_total) / static_cast<double>(kMegabyte),
                    m_grab.m_dSpeed);
    }
    m_grab.QueueEvent(
        GrabEvent{1, std::move(text), m_grab.PercentOf(static_cast<uint32_t>(m_total))});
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
  const char* m_prefix;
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
  QueueStatus("Analyse the video page, please wait..");

  PageReceiver receiver(*this, out);
  HttpRequest request{url, m_bReload};
  if (m_pSession->Get(request, receiver) == HttpOutcome::Failed) {
    // `out` keeps what came before the line broke.
    m_strError = ClipErrorText(m_pSession->ErrorText());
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
  std::setvbuf(file, nullptr, _IOFBF, kFileBufferBytes);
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
