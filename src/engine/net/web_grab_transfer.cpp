// CWebGrab's three transfers: a page into memory, an address into a file, an address's headers.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "net/http_headers.h"
#include "net/media_reply.h"
#include "net/pieces.h"
#include "net/progress_text.h"
#include "net/transient_reply.h"
#include "net/web_grab.h"
#include "platform/http.h"
#include "platform/part_file.h"
#include "platform/text.h"

namespace tw {
namespace {

// Progress is reported per block of this size, whatever size the reads off the line have.
constexpr size_t kBlockBytes = 4095;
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

// 100000 -> "100,000"
std::string GroupDigits(uint64_t value) {
  std::string digits = std::to_string(value);
  for (size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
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
    // A reply refused by its headers is not counted, nor reported as progress.
    if (!Accepts()) return false;
    // One clock reading per read off the line: its blocks are handled within microseconds.
    const Clock::duration elapsed = Elapsed();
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
    EndBlock(Elapsed());
    m_grab.QueueEvents(m_batch);
  }

 protected:
  virtual GrabEvent BlockEvent(int64_t elapsedSeconds) = 0;
  virtual bool Keep(const char* data, size_t size) = 0;
  virtual bool Accepts() const { return true; }

  CWebGrab& m_grab;
  uint64_t m_total = 0;

 private:
  using Clock = std::chrono::steady_clock;

  Clock::duration Elapsed() const { return Clock::now() - m_start; }

  // The text shows a speed once half a second has passed; the event's figure is there from the
  // first block, so a reader of numbers sees the speed of a transfer shorter than that too.
  void EndBlock(Clock::duration elapsed) {
    m_blockFill = 0;
    const int64_t seconds = WholeSeconds(elapsed);
    const double speed = AverageSpeedKBs(m_total, elapsed);
    if (seconds > 0) m_grab.m_dSpeed = speed;
    GrabEvent event = BlockEvent(seconds);
    event.speed = speed;
    m_batch.push_back(std::move(event));
  }

  Clock::time_point m_start = std::chrono::steady_clock::now();
  size_t m_blockFill = 0;
  std::vector<GrabEvent> m_batch;  // kept between reads, so its storage is reused
};

class PageReceiver : public BlockReceiver {
 public:
  PageReceiver(CWebGrab& grab, std::string& page, const HttpSession& session, std::string_view url)
      : BlockReceiver(grab), m_page(page), m_session(session), m_url(url) {}

  bool tooLarge = false;  // the body passed kMaxPageBytes; what came before it is kept
  std::string mediaType;  // the address answered with media of this type: its body is not read

  void OnResponse() override {
    BlockReceiver::OnResponse();
    const long status = m_session.StatusCode();
    if (status != 200 && status != 206) return;
    std::string type;
    m_session.Header("Content-Type", type);
    // A link straight to a file: reading it as a page would fetch it whole for nothing.
    if (IsMediaReply(type, m_url)) mediaType = type.empty() ? "application/octet-stream" : type;
  }

 protected:
  bool Accepts() const override { return mediaType.empty(); }

  GrabEvent BlockEvent(int64_t elapsedSeconds) override {
    return GrabEvent{.text = PageProgressText(m_total, elapsedSeconds, m_grab.m_dSpeed),
                     .bytes = m_total,
                     .speed = m_grab.m_dSpeed,
                     .pageRead = true};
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
  const HttpSession& m_session;
  std::string_view m_url;
};

// Judges the reply when its headers are in and writes its body to the partial file. A reply
// that is not the file asked for, or states its length in a way that cannot be trusted, is
// stopped before a byte of it is written.
class FileReceiver : public BlockReceiver {
 public:
  // With `adopt`, the reply itself says what the file is (its length and validators): there was
  // no header query before it, and a resumed reply must carry the validators of `source`.
  FileReceiver(CWebGrab& grab, PartFile& file, const std::string& prefix,
               const HttpSession& session, uint64_t from, const ResumeRecord& source,
               bool adopt = false)
      : BlockReceiver(grab),
        m_file(file),
        m_prefix(prefix),
        m_session(session),
        m_from(from),
        m_source(source),
        m_adopt(adopt) {}

  int writeErrno = 0;         // set when the file refused bytes
  bool noRoom = false;        // the reply announced more than the disk has free
  std::string failure;        // set when the reply was judged unfit; the status text to show
  bool rangeRefused = false;  // a resumed request got a 206 for another range: start over
  bool responded = false;
  uint64_t replyLength = 0;  // what the reply says its body holds, when it says
  bool replyHasLength = false;
  std::string url;                   // the address, for the pieces' requests
  std::unique_ptr<PieceRun> pieces;  // set when the download goes on several connections

  uint64_t received() const { return m_total; }
  const ResumeRecord& source() const { return m_source; }

  void OnResponse() override {
    BlockReceiver::OnResponse();
    responded = true;
    const long status = m_session.StatusCode();
    if (!ReadLength() || !ReadEncoding()) return;
    if (m_from > 0 && status == 206) {
      // Only the rest of the very file asked about continues what is on disk.
      uint64_t first = 0, last = 0, total = 0;
      std::string range;
      if (!m_session.Header("Content-Range", range) ||
          !ParseContentRange(range, first, last, total) || first != m_from || last + 1 != total ||
          total != m_source.length || (replyHasLength && replyLength != last - first + 1) ||
          (m_adopt && !SameValidators())) {
        rangeRefused = true;
        return;
      }
      if (m_adopt) m_grab.m_dwContentLength = LengthForPercent(total);
      replyHasLength = true;
      replyLength = last - first + 1;
      m_base = m_from;
      if (!CheckRoom()) return;
      // The partial file was fetched in pieces: this reply is the first missing one.
      if (m_source.pieced && !m_file.direct()) ResumePieces(total);
      return;
    }
    if (status != 200) {
      failure = StrFormat("The server answered %ld instead of sending the file.", status);
      return;
    }
    if (m_adopt) {
      m_source.length = replyHasLength ? replyLength : 0;
      if (!m_session.Header("Last-Modified", m_source.lastModified)) m_source.lastModified.clear();
      if (!m_session.Header("ETag", m_source.etag)) m_source.etag.clear();
      m_grab.m_dwContentLength = LengthForPercent(m_source.length);
    } else if (replyHasLength && m_source.length > 0 && replyLength != m_source.length) {
      failure = "The server announced " + GroupDigits(replyLength) + " bytes, not the " +
                GroupDigits(m_source.length) + " it announced before.";
      return;
    }
    // A whole reply where the rest was asked for: what is on disk goes, the file starts over.
    if (m_file.size() > 0 && !m_file.Restart()) {
      writeErrno = m_file.lastErrno() != 0 ? m_file.lastErrno() : EIO;
      return;
    }
    m_base = 0;
    if (!CheckRoom()) return;
    // The record goes on only now: the file never carries one while it holds another reply.
    m_source.pieced = false;
    m_source.pieces.clear();
    if (!m_file.direct() && m_source.length > 0) m_file.WriteRecord(m_source);
    const int connections = m_grab.m_bOneStream ? 1 : m_grab.m_nPieceConnections;
    if (!m_file.direct() && replyHasLength && AcceptsRanges() &&
        PieceCount(replyLength, connections) > 1) {
      const std::vector<ByteRange> ranges =
          SplitEvenly(replyLength, PieceCount(replyLength, connections));
      StartPieces(ReplyRecord(replyLength), ranges.front(), {ranges.begin() + 1, ranges.end()}, {});
    }
  }

  // The bytes of the download on disk, a piece at a time.
  GrabEvent PieceEvent(uint64_t done) {
    const auto elapsed = std::chrono::steady_clock::now() - m_pieceStart;
    const uint64_t fetched = done >= m_pieceBase ? done - m_pieceBase : 0;
    const double speed = AverageSpeedKBs(fetched, elapsed);
    if (WholeSeconds(elapsed) > 0) m_grab.m_dSpeed = speed;
    GrabEvent event{1, DownloadProgressText(m_prefix, done, WholeSeconds(elapsed), m_grab.m_dSpeed),
                    m_grab.PercentOf(static_cast<uint32_t>(done)), done};
    event.speed = speed;
    event.total = m_grab.m_dwContentLength.load(std::memory_order_relaxed);
    return event;
  }

  bool Judged() const { return failure.empty() && !rangeRefused && writeErrno == 0; }

 protected:
  GrabEvent BlockEvent(int64_t elapsedSeconds) override {
    // Resumed bytes count, so the bar goes on from where the earlier run left it.
    const uint64_t done = pieces != nullptr ? pieces->Done() : m_base + m_total;
    GrabEvent event{1, DownloadProgressText(m_prefix, done, elapsedSeconds, m_grab.m_dSpeed),
                    m_grab.PercentOf(static_cast<uint32_t>(done)), done};
    event.total = m_grab.m_dwContentLength.load(std::memory_order_relaxed);
    return event;
  }

  bool Accepts() const override { return responded && Judged(); }

  bool Keep(const char* data, size_t size) override {
    if (pieces != nullptr) return pieces->WriteFirst(data, size);
    if (m_file.Write(data, size)) return true;
    writeErrno = m_file.lastErrno() != 0 ? m_file.lastErrno() : EIO;
    return false;
  }

 private:
  // A reply that announces more than the disk has free is refused before its first byte, rather
  // than written until the disk is full and then failed.
  bool CheckRoom() {
    uint64_t free = 0;
    if (!replyHasLength || !m_file.FreeBytes(free) || replyLength <= free) return true;
    noRoom = true;
    failure = "The file needs " + GroupDigits(replyLength) + " bytes, more than the " +
              GroupDigits(free) + " bytes free on the disk.";
    return false;
  }

  // Every Content-Length of the reply must be a plain number, and all the same one.
  bool ReadLength() {
    std::vector<std::string> lengths = m_session.HeaderValues("Content-Length");
    for (const std::string& text : lengths) {
      uint64_t value = 0;
      if (!ParseLength64(text, value)) {
        failure = "The server sent a length that is no number (\"" + ClipErrorText(text) + "\").";
        return false;
      }
      if (replyHasLength && value != replyLength) {
        failure = "The server sent two different lengths (" + GroupDigits(replyLength) + " and " +
                  GroupDigits(value) + " bytes).";
        return false;
      }
      replyHasLength = true;
      replyLength = value;
    }
    return true;
  }

  // Only the bytes as they are make the file: an encoding the server applied although only
  // "identity" was asked for would be saved under a media name, and its Content-Length and
  // ranges count the encoded bytes, not the file's.
  bool ReadEncoding() {
    for (const std::string& value : m_session.HeaderValues("Content-Encoding")) {
      std::string_view rest = value;
      while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string name = Trim(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (name.empty() || EqualsIgnoreCaseAscii(name, "identity")) continue;
        failure = "The server sent the file encoded (" + ClipErrorText(name) +
                  "), which was not asked for.";
        return false;
      }
    }
    return true;
  }

  // The server says it sends ranges of this reply.
  bool AcceptsRanges() const {
    for (const std::string& value : m_session.HeaderValues("Accept-Ranges")) {
      if (EqualsIgnoreCaseAscii(Trim(value), "bytes")) return true;
    }
    return false;
  }

  // What this reply says the file is: every piece must say the same.
  ResumeRecord ReplyRecord(uint64_t length) const {
    ResumeRecord record;
    record.url = m_source.url;
    record.length = length;
    if (!m_session.Header("Last-Modified", record.lastModified)) record.lastModified.clear();
    if (!m_session.Header("ETag", record.etag)) record.etag.clear();
    return record;
  }

  void StartPieces(const ResumeRecord& source, ByteRange first,
                   const std::vector<ByteRange>& others, const std::vector<ByteRange>& done) {
    PieceRun::Setup setup;
    setup.url = url;
    setup.source = source;
    setup.connections = std::max(1, static_cast<int>(m_grab.m_nPieceConnections));
    setup.session.agent = m_grab.m_strAgent;
    setup.session.receiveTimeoutMs = m_grab.m_dwReceiveTimeout;
    if (m_grab.m_bUseProxy != 0)
      setup.session.proxy = m_grab.m_strProxyHost + ":" + std::to_string(m_grab.m_nProxyPort);
    setup.reload = m_grab.m_bReload;
    setup.cancel = &m_grab.m_bCancel;
    setup.budget = m_grab.m_pPieceBudget.get();
    pieces = std::make_unique<PieceRun>(m_file, std::move(setup));
    if (!pieces->Start(first, others, done)) {
      writeErrno = pieces->writeErrno() != 0 ? pieces->writeErrno() : EIO;
      pieces.reset();
      return;
    }
    m_pieceStart = std::chrono::steady_clock::now();
    m_pieceBase = pieces->Done();
  }

  // Continues a download fetched in pieces: the ranges still missing, this reply the first.
  void ResumePieces(uint64_t total) {
    std::vector<ByteRange> done;
    ParseRanges(m_source.pieces, total, done);
    std::vector<ByteRange> missing = MissingRanges(m_source.pieces, total);
    // Appended to as one stream, a file of its whole length would grow past it: what is on disk
    // and what was asked for must agree, or the file starts over.
    if (missing.empty() || missing.front().from != m_from) {
      rangeRefused = true;
      return;
    }
    // Connections left over take halves of the largest gaps.
    const int connections = std::max(1, static_cast<int>(m_grab.m_nPieceConnections));
    while (static_cast<int>(missing.size()) < connections) {
      auto largest = std::max_element(
          missing.begin(), missing.end(),
          [](const ByteRange& a, const ByteRange& b) { return a.size() < b.size(); });
      if (largest->size() < 2 * kMinPieceBytes) break;
      const uint64_t middle = largest->from + largest->size() / 2;
      const ByteRange upper{middle, largest->to};
      largest->to = middle;
      missing.insert(largest + 1, upper);
    }
    StartPieces(ReplyRecord(total), missing.front(), {missing.begin() + 1, missing.end()}, done);
  }

  // A resumed reply is of the very file the partial one was started against.
  bool SameValidators() const {
    std::string lastModified, etag;
    if (!m_session.Header("Last-Modified", lastModified)) lastModified.clear();
    if (!m_session.Header("ETag", etag)) etag.clear();
    return lastModified == m_source.lastModified && etag == m_source.etag;
  }

  // Percentages count in 32 bits; a longer file shows none rather than a wrong one.
  static uint32_t LengthForPercent(uint64_t length) {
    return length <= UINT32_MAX ? static_cast<uint32_t>(length) : 0;
  }

  PartFile& m_file;
  const std::string& m_prefix;
  const HttpSession& m_session;
  const uint64_t m_from;
  ResumeRecord m_source;
  const bool m_adopt;
  uint64_t m_base = 0;  // bytes on disk before this reply's first
  std::chrono::steady_clock::time_point m_pieceStart;
  uint64_t m_pieceBase = 0;  // bytes on disk when the pieces started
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

// The first read of an address with somewhere to put media: a page is read into memory as by
// PageReceiver, while a media reply is judged and written as by FileReceiver, into the file the
// target names once the reply's type is known. A partial file opened before the request (`from`
// above 0) is continued when the reply is the rest of it.
class FirstReadReceiver : public IHttpReceiver {
 public:
  FirstReadReceiver(CWebGrab& grab, std::string& page, const HttpSession& session,
                    const std::string& url, IMediaTarget& target, PartFile& file,
                    std::string& openPath, const ResumeRecord& record, uint64_t from)
      : page(grab, page, session, url),
        m_grab(grab),
        m_session(session),
        m_url(url),
        m_target(target),
        m_file(file),
        m_openPath(openPath),
        m_record(record),
        m_from(from) {}

  PageReceiver page;
  std::unique_ptr<FileReceiver> media;  // set once the reply was media and has a file
  bool refused = false;                 // media the target or the file system would not take

  void OnResponse() override {
    page.OnResponse();
    if (page.mediaType.empty()) return;
    const std::string path = m_target.PathFor(m_url, page.mediaType);
    if (path.empty()) {
      refused = true;
      return;
    }
    uint64_t from = m_from;
    if (path != m_openPath) {
      m_file.Close();
      m_openPath.clear();
      std::string error;
      if (!m_file.Open(path, error)) {
        m_grab.m_strError = ClipErrorText(m_file.inTheWay().empty()
                                              ? "can not open file to save: " + error
                                              : "can not open file to save: " + m_file.inTheWay() +
                                                    " is in the way at " + m_file.path() + ".");
        m_grab.m_failureKind = FailureKind::kNameTaken;
        refused = true;
        return;
      }
      m_openPath = path;
      from = 0;
    }
    m_grab.QueueStatus(m_target.startText);
    ResumeRecord source = from > 0 ? m_record : ResumeRecord{};
    source.url = m_url;
    media = std::make_unique<FileReceiver>(m_grab, m_file, m_target.progressPrefix, m_session, from,
                                           source, /*adopt=*/true);
    media->url = m_url;
    media->OnResponse();
  }

  bool OnBody(const char* data, size_t size) override {
    if (refused) return false;
    return media != nullptr ? media->OnBody(data, size) : page.OnBody(data, size);
  }

  bool KeepGoing() override { return page.KeepGoing(); }

  void Finish() {
    if (media != nullptr) {
      media->Finish();
    } else {
      page.Finish();
    }
  }

 private:
  CWebGrab& m_grab;
  const HttpSession& m_session;
  const std::string& m_url;
  IMediaTarget& m_target;
  PartFile& m_file;
  std::string& m_openPath;
  const ResumeRecord& m_record;
  const uint64_t m_from;
};

// Where a partial file of an earlier run is continued when no header query came first: from its
// end, when its record names a length it has not reached and a validator the reply can be held
// against. `record` receives that record.
uint64_t ResumableByRecord(PartFile& file, ResumeRecord& record) {
  if (file.direct() || file.size() == 0 || !file.ReadRecord(record)) return 0;
  if (record.pieced) {
    // Fetched in pieces: from the first byte still missing.
    if (record.length == 0 || file.size() != record.length ||
        (record.lastModified.empty() && record.etag.empty()))
      return 0;
    const std::vector<ByteRange> missing = MissingRanges(record.pieces, record.length);
    return missing.empty() ? 0 : missing.front().from;
  }
  if (record.length == 0 || file.size() >= record.length ||
      (record.lastModified.empty() && record.etag.empty())) {
    return 0;
  }
  return file.size();
}

// What a failed request says: our own words where it stayed below the low-speed limit, else the
// library's.
std::string RequestFailure(const HttpSession& session) {
  if (!session.TooSlow()) return session.ErrorText();
  return StrFormat(Tx("The transfer was slower than %lld KB/s for %d s."),
                   static_cast<long long>(session.LowSpeedLimit() / 1024),
                   static_cast<int>(session.LowSpeedTime()));
}

FailureKind FailureKindOf(const HttpSession* session) {
  if (session != nullptr && session->TooSlow()) return FailureKind::kTooSlow;
  const long status = session != nullptr ? session->StatusCode() : 0;
  return status != 0 && status != 200 && status != 206 ? FailureKind::kHttpStatus
                                                       : FailureKind::kNetwork;
}

// Where a partial file left by an earlier run may be continued: from its end when it was started
// against the same length and validators the header query finds now, else from 0 (the file is
// emptied then, so nothing of another reply is ever joined to this one).
uint64_t ResumableFrom(PartFile& file, ResumeRecord& now) {
  if (file.direct() || file.size() == 0) return 0;
  ResumeRecord was;
  now.pieced = false;
  now.pieces.clear();
  const bool same = now.length > 0 && (!now.lastModified.empty() || !now.etag.empty()) &&
                    file.ReadRecord(was) && was.length == now.length &&
                    was.lastModified == now.lastModified && was.etag == now.etag;
  if (!same) return 0;
  if (was.pieced && file.size() == now.length) {
    // Fetched in pieces: the ranges still missing go on, from the first of them.
    const std::vector<ByteRange> missing = MissingRanges(was.pieces, was.length);
    if (missing.empty()) return 0;
    now.pieced = true;
    now.pieces = was.pieces;
    return missing.front().from;
  }
  return file.size() < now.length ? file.size() : 0;
}

// What the last request said when asking it again may help: the server's transient status, or
// the library's text of a line that broke; empty when the answer stands.
std::string TransientAnswer(const HttpSession& session, HttpOutcome outcome) {
  if (outcome == HttpOutcome::Stopped) return {};
  const long status = session.StatusCode();
  if (IsTransientStatus(status)) return StrFormat("The server answered %ld", status);
  if (outcome == HttpOutcome::Failed && session.ConnectionDropped()) return session.ErrorText();
  return {};
}

// The reason a transient answer that stayed gives: the server's own status where it sent one.
// `what` is what was asked for, "file" or "page".
std::string FinalAnswer(const HttpSession& session, const std::string& answer, const char* what) {
  if (!IsTransientStatus(session.StatusCode())) return ClipErrorText(answer);
  return StrFormat("The server answered %ld instead of sending the %s.", session.StatusCode(),
                   what);
}

// What FinishSave returns when the pieces of a download came from another version of the file:
// the caller starts it over on one stream.
constexpr int kStartOver = -1;

// The end of a download fetched in pieces: the first reply's request is over; the other
// connections are waited for (the caller's session takes ranges too) and the file is whole only
// when every piece is.
int FinishPieces(CWebGrab& grab, HttpSession& session, PartFile& file, FileReceiver& rx,
                 const std::string& endText) {
  PieceRun& run = *rx.pieces;
  const PieceRun::End end = run.Finish(session, [&](uint64_t done) {
    GrabEvent event = rx.PieceEvent(done);
    grab.QueueEvent(std::move(event));
  });
  const PieceFigures figures = run.figures();
  grab.m_lastPieces = {figures.pieces,     figures.rangedRequests, figures.budgetedRequests,
                       figures.sharedRate, figures.fellBack,       figures.startedOver};
  const std::string failure = run.failure();
  const FailureKind kind = run.failureKind();
  const int writeErrno = run.writeErrno();
  rx.pieces.reset();
  auto fail = [&](std::string text, FailureKind failureKind) {
    file.Close();
    grab.m_strError = ClipErrorText(std::move(text));
    grab.m_failureKind = failureKind;
    grab.QueueStatus(grab.m_strError);
    return 0;
  };
  switch (end) {
    case PieceRun::End::kStartOver: return kStartOver;
    case PieceRun::End::kStopped:
      if (!file.Close())
        return fail(std::strerror(file.lastErrno()), FailureKindOfErrno(file.lastErrno()));
      return 1;
    case PieceRun::End::kFailed:
      if (writeErrno != 0 && FailureKindOfErrno(writeErrno) == FailureKind::kDiskFull) {
        file.Discard();
        grab.m_strError = ClipErrorText(failure);
        grab.m_failureKind = FailureKind::kDiskFull;
        grab.QueueStatus(grab.m_strError);
        return 0;
      }
      return fail(failure, kind);
    case PieceRun::End::kWhole: break;
  }
  std::string commitError;
  if (!file.Commit(commitError)) {
    const bool full = FailureKindOfErrno(file.lastErrno()) == FailureKind::kDiskFull;
    if (full) file.Discard();
    return fail(commitError, full ? FailureKind::kDiskFull : FailureKind::kOther);
  }
  grab.QueueStatus(endText);
  return 1;
}

// How a download ended, once no more tries are due: the partial file becomes the file when the
// reply was whole, and stays (or goes, where it would only keep the disk full) otherwise.
int FinishSave(CWebGrab& grab, HttpSession& session, PartFile& file, FileReceiver& rx,
               HttpOutcome outcome, const std::string& endText) {
  if (rx.pieces != nullptr) return FinishPieces(grab, session, file, rx, endText);
  auto fail = [&](std::string text, FailureKind kind = FailureKind::kNetwork) {
    file.Close();
    grab.m_strError = ClipErrorText(std::move(text));
    grab.m_failureKind = kind;
    grab.QueueStatus(grab.m_strError);
    return 0;
  };
  const FileReceiver* receiver = &rx;
  const ResumeRecord& source = rx.source();
  // the same room again.
  if (receiver->noRoom) {
    file.Discard();
    return fail(receiver->failure, FailureKind::kDiskFull);
  }
  if (receiver->writeErrno != 0) {
    const FailureKind kind = FailureKindOfErrno(receiver->writeErrno);
    if (kind == FailureKind::kDiskFull) file.Discard();
    return fail(std::strerror(receiver->writeErrno), kind);
  }
  if (!receiver->failure.empty()) return fail(receiver->failure, FailureKindOf(&session));
  if (receiver->rangeRefused)
    return fail(TxMark("The server did not send the part of the file asked for."));
  if (outcome == HttpOutcome::Failed) return fail(RequestFailure(session), FailureKindOf(&session));
  if (outcome == HttpOutcome::Stopped) {
    // Stopped by the user: the partial file stays, to be continued by the next run. It did not
    // complete, so no end text claims it did.
    if (!file.Close()) {
      const FailureKind kind = FailureKindOfErrno(file.lastErrno());
      if (kind == FailureKind::kDiskFull) file.Discard();
      return fail(std::strerror(file.lastErrno()), kind);
    }
    return 1;
  }
  if (!receiver->responded) return fail(TxMark("The server sent no reply."));
  if (receiver->replyHasLength && receiver->received() != receiver->replyLength) {
    return fail("The server sent " + GroupDigits(receiver->received()) + " of " +
                GroupDigits(receiver->replyLength) + " bytes.");
  }
  if (source.length > 0 && file.size() != source.length) {
    return fail("The server sent " + GroupDigits(file.size()) + " of " +
                GroupDigits(source.length) + " bytes.");
  }
  // An empty reply is never the media asked for, whatever its headers say: it fails, and a file
  // already under the name stays as it was rather than become nothing.
  if (!file.direct() && file.size() == 0) return fail(TxMark("The server sent an empty file."));
  std::string commitError;
  if (!file.Commit(commitError)) {
    const bool full = FailureKindOfErrno(file.lastErrno()) == FailureKind::kDiskFull;
    if (full) file.Discard();
    return fail(commitError, full ? FailureKind::kDiskFull : FailureKind::kOther);
  }
  grab.QueueStatus(endText);
  return 1;
}

}  // namespace

bool CWebGrab::WaitBeforeRetry(int retry, const std::string& answer) {
  std::string retryAfter;
  if (!m_pSession->Header("Retry-After", retryAfter)) retryAfter.clear();
  const std::chrono::milliseconds wait = RetryWait(retry, retryAfter, std::time(nullptr));
  const long long ms = static_cast<long long>(wait.count());
  const std::string when = ms == 0     ? std::string("at once")
                           : ms < 1000 ? StrFormat("in %lld ms", ms)
                                       : StrFormat("in %lld s", (ms + 999) / 1000);
  QueueStatus(ClipErrorText(StrFormat("%s; asking again %s (%d of %d).", answer.c_str(),
                                      when.c_str(), retry + 1, kTransientRetries)));
  // In short naps, so that a stop is heard at once.
  const auto until = std::chrono::steady_clock::now() + wait;
  for (auto now = std::chrono::steady_clock::now(); now < until;
       now = std::chrono::steady_clock::now()) {
    if (m_bCancel.load() != 0) return false;
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(until - now, std::chrono::milliseconds(50)));
  }
  return m_bCancel.load() == 0;
}

int CWebGrab::ReadPage(INotifyWindow* notify, const std::string& url, std::string& out,
                       IMediaTarget* target) {
  out.clear();
  if (m_pSession == nullptr && OpenSession(kAgent) == 0) return 0;
  DropUnannouncedEvents();
  if (notify != nullptr) m_hNotifyWnd = notify;
  QueueStatus(kPageReadStartText);

  m_strMediaReplyType.clear();
  m_nPageStatus = 0;
  m_bPageRetriedOut = false;
  m_nMediaSaved = 0;
  if (target != nullptr) ChoosePieces();
  // A partial file of an earlier run, under a name the address alone gives, is continued by the
  // first request itself: it asks for the rest straight away.
  PartFile file;
  std::string openPath;
  ResumeRecord record;
  uint64_t from = 0;
  if (target != nullptr && m_bResume != 0) {
    const std::string early = target->PathBeforeReply(url);
    struct stat info {};
    std::string error;
    if (!early.empty() && ::stat((early + ".part").c_str(), &info) == 0 &&
        file.Open(early, error)) {
      openPath = early;
      from = ResumableByRecord(file, record);
    }
  }
  for (int retry = 0;; ++retry) {
    out.clear();
    std::optional<PageReceiver> plain;
    std::optional<FirstReadReceiver> first;
    PageReceiver* page = nullptr;
    if (target != nullptr) {
      page =
          &first.emplace(*this, out, *m_pSession, url, *target, file, openPath, record, from).page;
    } else {
      page = &plain.emplace(*this, out, *m_pSession, url);
    }
    HttpRequest request{url, m_bReload, /*failOnHttpError=*/false, /*headersOnly=*/false, from};
    if (target != nullptr) request.sharedBudget = m_pPieceBudget.get();
    HttpOutcome outcome = m_pSession->Get(
        request, first ? static_cast<IHttpReceiver&>(*first) : static_cast<IHttpReceiver&>(*plain));
    if (first) {
      first->Finish();
    } else {
      plain->Finish();
    }
    m_nPageStatus = m_pSession->StatusCode();
    if (!page->mediaType.empty()) {
      m_strMediaReplyType = page->mediaType;
      if (!first) return 1;
      // The reply is the file: the rest of the download goes on as SaveUrlToFile's would.
      auto refuse = [&](std::string text, FailureKind kind) {
        file.Close();
        m_strError = ClipErrorText(std::move(text));
        m_failureKind = kind;
        QueueStatus(m_strError);
        return 1;
      };
      if (first->refused || first->media == nullptr) return refuse(m_strError, m_failureKind);
      FileReceiver& media = *first->media;
      if (media.rangeRefused) {
        if (!file.Restart())
          return refuse(std::strerror(file.lastErrno()), FailureKindOfErrno(file.lastErrno()));
        ResumeRecord fresh;
        fresh.url = url;
        m_nMediaSaved = SaveInto(url, file, fresh, /*adopt=*/true, target->endText,
                                 target->progressPrefix, retry);
        return 1;
      }
      const std::string answer =
          media.writeErrno == 0 ? TransientAnswer(*m_pSession, outcome) : std::string();
      if (!answer.empty() && retry < kTransientRetries && media.pieces == nullptr) {
        // Stopped while waiting: as a stop during the transfer, the partial file stays.
        if (!WaitBeforeRetry(retry, answer)) {
          m_nMediaSaved = file.Close() ? 1 : 0;
          return 1;
        }
        m_nMediaSaved = SaveInto(url, file, media.source(), /*adopt=*/true, target->endText,
                                 target->progressPrefix, retry + 1);
        return 1;
      }
      m_nMediaSaved = FinishSave(*this, *m_pSession, file, media, outcome, target->endText);
      if (m_nMediaSaved == kStartOver)
        m_nMediaSaved = StartOverAsOne(url, file, target->endText, target->progressPrefix);
      return 1;
    }
    // The rest of a partial file the server will not give: all of it is asked for instead.
    if (from > 0 && m_nPageStatus == 416) {
      from = 0;
      --retry;  // no try of the server's, only of ours
      continue;
    }
    // A busy server's error page is no page to analyse: it is asked again, and one that stays
    // busy is the reason, never a page handed on.
    if (const std::string answer = TransientAnswer(*m_pSession, outcome); !answer.empty()) {
      if (retry < kTransientRetries) {
        if (!WaitBeforeRetry(retry, answer)) return 0;
        continue;
      }
      m_bPageRetriedOut = true;
      if (IsTransientStatus(m_nPageStatus)) out.clear();  // an error page, not the page
      m_strError = FinalAnswer(*m_pSession, answer, NamesMediaFile(url) ? "file" : "page");
      m_failureKind = TransferFailureKind();
      QueueStatus(m_strError);
      return 0;
    }
    if (outcome == HttpOutcome::Failed || page->tooLarge) {
      // `out` keeps what came before the line broke.
      m_strError = page->tooLarge ? std::string(TxMark("The page is larger than 64 MB."))
                                  : ClipErrorText(RequestFailure(*m_pSession));
      m_failureKind = page->tooLarge ? FailureKind::kOther : TransferFailureKind();
      QueueStatus(m_strError);
      return 0;
    }
    return 1;
  }
}

FailureKind CWebGrab::TransferFailureKind() const { return FailureKindOf(m_pSession); }

int CWebGrab::SaveUrlToFile(INotifyWindow* notify, const std::string& url, const std::string& path,
                            const std::string& startText, const std::string& endText,
                            const std::string& agent, const std::string& progressPrefix) {
  PartFile file;
  std::string openError;
  if (!file.Open(path, openError)) {
    // Something of the user's holding the name is no reason to change folders: say what it is.
    const std::string text =
        file.inTheWay().empty()
            ? std::string(TxMark("can not open file to save, please change the save directory."))
            : "can not open file to save: " + file.inTheWay() + " is in the way at " + file.path() +
                  ".";
    if (!file.inTheWay().empty()) {
      m_strError = text;  // the job's end line says it too
      m_failureKind = FailureKind::kNameTaken;
    }
    ShowMessageBox(notify, text, kCaption, MB_OK);
    return 0;
  }
  if (m_pSession == nullptr && OpenSession(agent) == 0) {
    file.Close();
    ShowMessageBox(notify, TxMark("init network error."), kCaption, MB_OK);
    return 0;
  }
  if (notify != nullptr) m_hNotifyWnd = notify;
  DropUnannouncedEvents();
  QueueStatus(startText);

  // The header query counts only when it was about this very address.
  ResumeRecord source;
  source.url = url;
  if (m_strQueriedUrl == url) {
    source.length = m_nQueriedLength;
    source.lastModified = m_strQueriedLastModified;
    source.etag = m_strQueriedETag;
  }
  ChoosePieces();
  return SaveInto(url, file, source, /*adopt=*/false, endText, progressPrefix, 0);
}

void CWebGrab::ChoosePieces() {
  m_bOneStream = false;
  m_lastPieces = {};
  m_nPieceConnections = std::clamp<int32_t>(
      m_nConnections > 0 ? m_nConnections : CurrentTransferChoices().connections, 1, 16);
  // The user's limit is the download's, whatever number of connections share it.
  const int64_t limit = m_pSession != nullptr ? m_pSession->ReceiveLimit() : 0;
  m_pPieceBudget.reset();
  if (m_nPieceConnections > 1 && limit > 0)
    m_pPieceBudget = std::make_shared<SharedReceiveBudget>(limit);
}

int CWebGrab::StartOverAsOne(const std::string& url, PartFile& file, const std::string& endText,
                             const std::string& progressPrefix) {
  if (!file.Restart()) {
    file.Close();
    m_strError = ClipErrorText(std::strerror(file.lastErrno()));
    m_failureKind = FailureKindOfErrno(file.lastErrno());
    QueueStatus(m_strError);
    return 0;
  }
  m_bOneStream = true;
  ResumeRecord fresh;
  fresh.url = url;
  const int result = SaveInto(url, file, fresh, /*adopt=*/true, endText, progressPrefix, 0);
  m_bOneStream = false;
  return result;
}

int CWebGrab::SaveInto(const std::string& url, PartFile& file, ResumeRecord source, bool adopt,
                       const std::string& endText, const std::string& progressPrefix,
                       int firstRetry) {
  auto fail = [&](std::string text, FailureKind kind) {
    file.Close();
    m_strError = ClipErrorText(std::move(text));
    m_failureKind = kind;
    QueueStatus(m_strError);
    return 0;
  };

  HttpOutcome outcome = HttpOutcome::Failed;
  std::unique_ptr<FileReceiver> receiver;
  for (int retry = firstRetry;; ++retry) {
    const uint64_t from = m_bResume != 0 ? ResumableFrom(file, source) : 0;
    // A resumed request that is answered with some other range is asked again from the start.
    for (uint64_t askFrom = from;;) {
      receiver = std::make_unique<FileReceiver>(*this, file, progressPrefix, *m_pSession, askFrom,
                                                source, adopt);
      receiver->url = url;
      // An error page is no video: a status of 400 or more fails the download.
      HttpRequest request{url, m_bReload, /*failOnHttpError=*/true, /*headersOnly=*/false, askFrom};
      request.sharedBudget = m_pPieceBudget.get();
      outcome = m_pSession->Get(request, *receiver);
      receiver->Finish();
      const bool refused = receiver->rangeRefused ||
                           (outcome == HttpOutcome::Failed && m_pSession->StatusCode() == 416);
      if (askFrom == 0 || !refused || receiver->pieces != nullptr) break;
      askFrom = 0;
      if (!file.Restart())
        return fail(std::strerror(file.lastErrno()), FailureKindOfErrno(file.lastErrno()));
    }
    // What a whole reply said the file is holds for the rest of it, asked for after a break.
    if (adopt && receiver->responded && receiver->Judged() && m_pSession->StatusCode() == 200)
      source = receiver->source();
    // The pieces retry their own ranges; the first one's rest goes to them.
    if (receiver->pieces != nullptr) break;
    const std::string answer =
        receiver->writeErrno == 0 ? TransientAnswer(*m_pSession, outcome) : std::string();
    if (answer.empty() || retry == kTransientRetries) break;
    if (!WaitBeforeRetry(retry, answer)) {
      // Stopped while waiting: as a stop during the transfer, the partial file stays.
      if (!file.Close())
        return fail(std::strerror(file.lastErrno()), FailureKindOfErrno(file.lastErrno()));
      return 1;
    }
  }

  const int result = FinishSave(*this, *m_pSession, file, *receiver, outcome, endText);
  if (result == kStartOver) return StartOverAsOne(url, file, endText, progressPrefix);
  return result;
}

int CWebGrab::QueryUrlInfo(INotifyWindow* notify, const std::string& url, std::string& lastModified,
                           uint32_t& contentLength, std::string& contentType,
                           uint32_t& statusCode) {
  statusCode = 0;
  m_strQueriedUrl.clear();
  m_nQueriedLength = 0;
  m_strQueriedLastModified.clear();
  m_strQueriedETag.clear();
  if (m_pSession == nullptr && OpenSession(kAgent) == 0) return 0;
  DropUnannouncedEvents();
  if (notify != nullptr) m_hNotifyWnd = notify;

  HeaderReceiver receiver(*this);
  HttpRequest request{url, m_bReload, /*failOnHttpError=*/false, /*headersOnly=*/true};
  HttpOutcome outcome = HttpOutcome::Failed;
  for (int retry = 0;; ++retry) {
    outcome = m_pSession->Get(request, receiver);
    const std::string answer = TransientAnswer(*m_pSession, outcome);
    if (answer.empty()) break;
    if (retry == kTransientRetries) {
      statusCode = static_cast<uint32_t>(m_pSession->StatusCode());
      m_strError = FinalAnswer(*m_pSession, answer, "file");
      m_failureKind = TransferFailureKind();
      QueueStatus(m_strError);
      return 0;
    }
    if (!WaitBeforeRetry(retry, answer)) return 0;
  }
  if (outcome == HttpOutcome::Stopped) return 0;
  if (outcome == HttpOutcome::Failed) {
    m_strError = ClipErrorText(RequestFailure(*m_pSession));
    m_failureKind = TransferFailureKind();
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
  if (!m_pSession->Header("Content-Length", lengthText) ||
      !ParseLength32(lengthText, contentLength)) {
    contentLength = 0;
    if (refused()) return 0;
  }
  m_dwContentLength = contentLength;
  if (!m_pSession->Header("Content-Type", contentType)) {
    contentType.clear();
    if (refused()) return 0;
  }
  // Kept for the download of this address: the length it must come to, and what a partial file
  // of it must have been started against. Lengths that disagree name no length at all.
  uint64_t length = 0;
  bool lengthKnown = false;
  for (const std::string& text : m_pSession->HeaderValues("Content-Length")) {
    uint64_t value = 0;
    if (!ParseLength64(text, value) || (lengthKnown && value != length)) {
      lengthKnown = false;
      length = 0;
      break;
    }
    lengthKnown = true;
    length = value;
  }
  m_strQueriedUrl = url;
  m_nQueriedLength = lengthKnown ? length : 0;
  m_strQueriedLastModified = lastModified;
  if (!m_pSession->Header("ETag", m_strQueriedETag)) m_strQueriedETag.clear();
  return 1;
}

}  // namespace tw
