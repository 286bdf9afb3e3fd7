/*
 * Fetches one file as several byte ranges at once and keeps a record of which ranges are on disk.
 * The caller runs Start, feeds the first reply through WriteFirst, then calls Finish, which lends
 * its own thread to the queue. RunRange requests one range, PieceReceiver judges the reply, a
 * Writer stores it, and MarkDone adds what reached the disk to m_done. m_lock guards the queue,
 * the done list, the result and the first reply's end; the atomic flags m_end and m_othersEnd are
 * polled so that running transfers stop early. Finish reports kWhole only when m_done has grown
 * into the single range [0, length).
 */
#include "net/pieces.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>

#include "net/http_headers.h"
#include "net/transient_reply.h"
#include "platform/text.h"

namespace tw {

// The smaller of the connection count and the whole minimum-size pieces that fit: 5 MiB over 8
// connections gives 5 pieces, over 3 connections gives 3.
int PieceCount(uint64_t length, int connections) {
  if (connections <= 1 || length < 2 * kMinPieceBytes) return 1;
  return static_cast<int>(
      std::min<uint64_t>(static_cast<uint64_t>(connections), length / kMinPieceBytes));
}

// Neighbours share their border, so there is no gap or overlap: length 10 in 4 pieces gives [0,2),
// [2,5), [5,7), [7,10). With more pieces than bytes the empty ones are left out, so fewer than
// `count` may come back.
std::vector<ByteRange> SplitEvenly(uint64_t length, int count) {
  std::vector<ByteRange> ranges;
  if (count < 1 || length == 0) return ranges;
  const uint64_t n = static_cast<uint64_t>(count);
  for (uint64_t i = 0; i < n; ++i) {
    // length / n * i would leave the remainder all to the last piece; this spreads it.
    const uint64_t from = length / n * i + length % n * i / n;
    // The last end is `length` itself. Dividing before multiplying keeps the products from
    // overflowing, as length * i could for a huge length.
    const uint64_t to = i + 1 == n ? length : length / n * (i + 1) + length % n * (i + 1) / n;
    if (to > from) ranges.push_back({from, to});
  }
  return ranges;
}

namespace {

// Sorting by start means each range need only be compared with the last one kept. Empty ranges are
// dropped, and touching ones merge as overlapping ones do: [0,4), [4,9) becomes [0,9).
std::vector<ByteRange> Joined(std::vector<ByteRange> ranges) {
  std::sort(ranges.begin(), ranges.end(),
            [](const ByteRange& a, const ByteRange& b) { return a.from < b.from; });
  std::vector<ByteRange> out;
  for (const ByteRange& r : ranges) {
    if (r.to <= r.from) continue;
    if (!out.empty() && r.from <= out.back().to) {
      // The maximum matters when a range lies inside the one before: [0,9) then [2,4) must stay
      // [0,9).
      out.back().to = std::max(out.back().to, r.to);
    } else {
      out.push_back(r);
    }
  }
  return out;
}

// Reads digits from `at` and leaves `at` on the first character that is not one; false when there
// was no digit.
bool ParseNumber(const std::string& text, size_t& at, uint64_t& value) {
  const size_t start = at;
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    // Checked before each further digit, so that value * 10 + 9 still fits in 64 bits.
    if (value > (UINT64_MAX - 9) / 10) return false;
    value = value * 10 + static_cast<uint64_t>(text[at] - '0');
    ++at;
  }
  return at > start;
}

}  // namespace

std::string RangesText(std::vector<ByteRange> ranges) {
  std::string text;
  for (const ByteRange& r : Joined(std::move(ranges))) {
    if (!text.empty()) text += ',';
    text += std::to_string(r.from) + '-' + std::to_string(r.to);
  }
  return text;
}

// Empty text is valid and means no ranges. The conditions step `at` past each separator as they
// test it, so their order matters: the bounds test must come before text[at++].
bool ParseRanges(const std::string& text, uint64_t length, std::vector<ByteRange>& out) {
  out.clear();
  size_t at = 0;
  while (at < text.size()) {
    ByteRange r;
    if (!ParseNumber(text, at, r.from) || at >= text.size() || text[at++] != '-' ||
        !ParseNumber(text, at, r.to) || r.to <= r.from || r.to > length) {
      out.clear();
      return false;
    }
    out.push_back(r);
    // A comma comes between two ranges, never after the last.
    if (at < text.size() && (text[at++] != ',' || at == text.size())) {
      out.clear();
      return false;
    }
  }
  out = Joined(std::move(out));
  return true;
}

// Walks the gaps between the done ranges: "2-4,6-8" with length 10 leaves [0,2), [4,6), [8,10).
// Text that does not parse leaves `done` empty, so the whole file counts as missing.
std::vector<ByteRange> MissingRanges(const std::string& doneText, uint64_t length) {
  std::vector<ByteRange> done;
  ParseRanges(doneText, length, done);
  std::vector<ByteRange> missing;
  uint64_t at = 0;
  for (const ByteRange& r : done) {
    if (r.from > at) missing.push_back({at, r.from});
    at = std::max(at, r.to);
  }
  if (at < length) missing.push_back({at, length});
  return missing;
}

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kProgressEvery = std::chrono::milliseconds(250);

}  // namespace

// libcurl hands a body on in reads of 16 KiB; written one by one, the pieces of one file queue on
// its lock in the kernel. Each piece gathers this much and writes it in one call.
class PieceRun::Writer {
 public:
  static constexpr size_t kBytes = 512 * 1024;
  Writer(const PartFile& file, uint64_t at) : m_file(file), m_at(at), m_buffer(new char[kBytes]) {}

  // False with `error` set when the file refused bytes.
  bool Write(const char* data, size_t size, int& error) {
    while (size > 0) {
      // A block may be larger than the room left, so it is copied in parts, with a flush each time
      // the buffer fills. The tail stays in memory until the owner calls Flush.
      const size_t part = std::min(size, kBytes - m_fill);
      std::memcpy(m_buffer.get() + m_fill, data, part);
      m_fill += part;
      data += part;
      size -= part;
      if (m_fill == kBytes && !Flush(error)) return false;
    }
    return true;
  }
  bool Flush(int& error) {
    if (m_fill == 0) return true;
    const bool ok = m_file.WriteAt(m_at, m_buffer.get(), m_fill, error);
    // On failure m_at stays put and the buffered bytes are dropped, so written() still names the
    // end of the last successful write.
    if (ok) m_at += m_fill;
    m_fill = 0;
    return ok;
  }
  uint64_t written() const { return m_at; }  // the end of what is on disk

 private:
  const PartFile& m_file;
  uint64_t m_at;
  std::unique_ptr<char[]> m_buffer;
  size_t m_fill = 0;
};

namespace {

// One piece's reply: judged by its headers, written at its offsets.
class PieceReceiver : public IHttpReceiver {
 public:
  PieceReceiver(const HttpSession& session, PieceRun::Writer& file, const ResumeRecord& source,
                ByteRange range, std::atomic<uint64_t>& doneBytes, std::function<bool()> keepGoing,
                const std::function<void()>& tick)
      : m_session(session),
        m_file(file),
        m_source(source),
        m_range(range),
        m_doneBytes(doneBytes),
        m_keepGoing(std::move(keepGoing)),
        m_tick(tick) {
    at = range.from;
  }

  bool accepted = false;
  bool wholeFile = false;  // a 200: the server sent the file, not the range
  bool changed = false;    // a 206 of another length or version of the file
  int writeErrno = 0;
  uint64_t at = 0;  // where the next byte goes

  // Runs before the body and settles its fate through the flags: `accepted` lets OnBody write,
  // while `wholeFile` and `changed` tell RunRange what to do next. Any other status sets no flag
  // and is judged there by its code.
  void OnResponse() override {
    const long status = m_session.StatusCode();
    if (status == 200) {
      wholeFile = true;
      return;
    }
    if (status != 206) return;
    uint64_t first = 0, last = 0, total = 0;
    std::string range, lastModified, etag;
    // A missing validator is compared as an empty string, so it matches only if the record has
    // none either.
    if (!m_session.Header("Last-Modified", lastModified)) lastModified.clear();
    if (!m_session.Header("ETag", etag)) etag.clear();
    // Content-Range names its last byte inclusively: for [100,200) the reply must say 100-199,
    // hence last + 1.
    if (!m_session.Header("Content-Range", range) ||
        !ParseContentRange(range, first, last, total) || total != m_source.length ||
        first != m_range.from || last + 1 != m_range.to || lastModified != m_source.lastModified ||
        etag != m_source.etag) {
      changed = true;
      return;
    }
    // The offsets count bytes of the plain file, so a compressed body could not be placed by them.
    for (const std::string& value : m_session.HeaderValues("Content-Encoding")) {
      const std::string name = Trim(value);
      if (!name.empty() && !EqualsIgnoreCaseAscii(name, "identity")) {
        changed = true;
        return;
      }
    }
    accepted = true;
  }

  bool OnBody(const char* data, size_t size) override {
    if (!accepted) return false;
    // Bytes past the range belong to another piece and must not be written; getting more than was
    // asked for also ends the transfer, by the return below.
    const size_t take = static_cast<size_t>(std::min<uint64_t>(size, m_range.to - at));
    if (take > 0 && !m_file.Write(data, take, writeErrno)) return false;
    at += take;
    // Counts bytes as they arrive, so Done() can run ahead of the disk by what the Writers still
    // hold.
    m_doneBytes.fetch_add(take, std::memory_order_relaxed);
    if (m_tick && Clock::now() - m_lastTick >= kProgressEvery) {
      m_lastTick = Clock::now();
      m_tick();
    }
    return take == size && m_keepGoing();
  }

  bool KeepGoing() override { return m_keepGoing(); }

 private:
  const HttpSession& m_session;
  PieceRun::Writer& m_file;
  const ResumeRecord& m_source;
  const ByteRange m_range;
  std::atomic<uint64_t>& m_doneBytes;
  std::function<bool()> m_keepGoing;
  // A reference: the function passed in must outlive the receiver. An empty one means no reports.
  const std::function<void()>& m_tick;
  Clock::time_point m_lastTick = Clock::now();
};

}  // namespace

PieceRun::PieceRun(PartFile& file, Setup setup) : m_file(file), m_setup(std::move(setup)) {
  m_figures.sharedRate = m_setup.budget != nullptr ? m_setup.budget->rate() : 0;
}

// The flag goes up before the joins, since the threads notice it by polling; joining first could
// wait for whole downloads.
PieceRun::~PieceRun() {
  m_end = true;
  for (std::thread& thread : m_threads) {
    if (thread.joinable()) thread.join();
  }
}

PieceFigures PieceRun::figures() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_figures;
}

bool PieceRun::Start(ByteRange first, const std::vector<ByteRange>& others,
                     const std::vector<ByteRange>& done) {
  // Comes before anything else, so a file that cannot get its length fails with no thread started.
  if (!m_file.Reserve(m_setup.source.length)) {
    m_writeErrno = m_file.lastErrno();
    return false;
  }
  // These fields are set without the lock, which holds only because no helper thread exists yet.
  m_firstAt = m_firstFrom = first.from;
  m_firstEnd = first.to;
  m_firstWriter = std::make_unique<Writer>(m_file, first.from);
  m_done = done;
  uint64_t bytes = 0;
  for (const ByteRange& r : done) bytes += r.size();
  // Starts at what an earlier run left on disk, so progress covers the whole file and not just
  // this run.
  m_doneBytes = bytes;
  for (const ByteRange& r : others) m_queue.push_back({r, 0});
  // Taken from the front: the ranges nearest the start go first.
  std::reverse(m_queue.begin(), m_queue.end());
  m_figures.pieces = static_cast<int>(others.size()) + 1;
  {
    ResumeRecord record = m_setup.source;
    record.pieced = true;
    record.pieces = RangesText(m_done);
    m_file.WriteRecord(record);
  }
  // One connection is the caller's; with no other, its thread takes the other ranges in turn.
  const size_t helpers =
      std::min<size_t>(static_cast<size_t>(std::max(0, m_setup.connections - 1)), others.size());
  for (size_t i = 0; i < helpers; ++i) m_threads.emplace_back([this] { Worker(); });
  return true;
}

bool PieceRun::Ending() const {
  return m_end.load() || (m_setup.cancel != nullptr && m_setup.cancel->load() != 0);
}

// The caller's thread alone moves m_firstAt, but FallBack may move m_firstEnd from another thread.
// The end is therefore read under the lock, the lock is let go during the disk write so the other
// pieces are not held up, and the end is read again afterwards.
bool PieceRun::WriteFirst(const char* data, size_t size) {
  std::unique_lock<std::mutex> hold(m_lock);
  if (m_end.load() || m_firstDone) return false;
  const uint64_t end = m_firstEnd;
  hold.unlock();
  const size_t take = static_cast<size_t>(std::min<uint64_t>(size, end - m_firstAt));
  int error = 0;
  if (take > 0 && !m_firstWriter->Write(data, take, error)) {
    Fail(std::strerror(error), FailureKindOfErrno(error), error);
    return false;
  }
  m_firstAt += take;
  m_doneBytes.fetch_add(take, std::memory_order_relaxed);
  hold.lock();
  // The end may have moved meanwhile (a piece came back whole): only the end now counts.
  if (m_firstAt >= m_firstEnd) m_firstDone = true;
  return !m_firstDone && take == size;
}

bool PieceRun::FirstReachedEnd() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_firstDone;
}

// False for an empty queue as well as for an ending run. A helper that gets false leaves for good,
// so a range queued later may be left to the thread in Finish.
bool PieceRun::TakeJob(Job& job) {
  std::lock_guard<std::mutex> hold(m_lock);
  if (m_queue.empty() || m_end.load()) return false;
  job = m_queue.back();
  m_queue.pop_back();
  return true;
}

// Takes m_lock itself, so it must not be called with the lock held. The record is written under
// the lock too, so two pieces ending together cannot put an older list over a newer one.
void PieceRun::MarkDone(ByteRange range) {
  if (range.to <= range.from) return;
  std::lock_guard<std::mutex> hold(m_lock);
  m_done.push_back(range);
  std::vector<ByteRange> joined;
  // Writing the list out and parsing it back joins it: [0,4) and [8,9) plus [4,8) becomes [0,9).
  // Finish depends on this when it compares against one whole range.
  ParseRanges(RangesText(m_done), m_setup.source.length, joined);
  m_done = std::move(joined);
  ResumeRecord record = m_setup.source;
  record.pieced = true;
  record.pieces = RangesText(m_done);
  m_file.WriteRecord(record);
}

// The first cause wins: once one piece has failed, the errors of those cut off by it do not
// replace its text.
void PieceRun::Fail(std::string text, FailureKind kind, int writeErrno) {
  std::lock_guard<std::mutex> hold(m_lock);
  if (m_result == End::kWhole) {
    m_result = End::kFailed;
    m_failure = std::move(text);
    m_failureKind = kind;
    m_writeErrno = writeErrno;
  }
  m_end = true;
  m_changed.notify_all();
}

void PieceRun::StartOver() {
  std::lock_guard<std::mutex> hold(m_lock);
  m_figures.startedOver = true;
  if (m_result == End::kWhole) m_result = End::kStartOver;
  m_end = true;
  m_changed.notify_all();
}

void PieceRun::FallBack() {
  std::unique_lock<std::mutex> hold(m_lock);
  m_figures.fellBack = true;
  // The first reply can only be stretched while it still runs and has not been told to stop at its
  // old end; otherwise the download has to start over.
  if (!m_firstDone && !m_firstOver) {
    // The first reply is the whole file: it goes on to the end, the others end.
    m_firstEnd = m_setup.source.length;
    m_queue.clear();
    m_othersEnd = true;
    return;
  }
  // StartOver locks the same mutex, which is not recursive, so holding on here would deadlock.
  hold.unlock();
  StartOver();
}

// `job` is a copy: its start moves up to what is on disk after each attempt, so a retry asks only
// for the rest. If [0,100) breaks off with 60 bytes written, the next request is for [60,100).
bool PieceRun::RunRange(HttpSession& session, Job job, const std::function<void()>& tick) {
  for (;;) {
    auto keepGoing = [this] { return !Ending() && !m_othersEnd.load(); };
    Writer writer(m_file, job.range.from);
    PieceReceiver rx(session, writer, m_setup.source, job.range, m_doneBytes, keepGoing, tick);
    HttpRequest request{m_setup.url, m_setup.reload, /*failOnHttpError=*/false,
                        /*headersOnly=*/false, job.range.from};
    request.rangeEnd = job.range.to;
    request.sharedBudget = m_setup.budget;
    {
      std::lock_guard<std::mutex> hold(m_lock);
      ++m_figures.rangedRequests;
      if (request.sharedBudget != nullptr) ++m_figures.budgetedRequests;
    }
    const HttpOutcome outcome = session.Get(request, rx);
    // The tail is flushed even when the transfer failed, so that bytes already received need not
    // be fetched again; after a write error there is no point in trying.
    if (rx.writeErrno == 0) writer.Flush(rx.writeErrno);
    // Only what is on disk counts as done.
    const uint64_t wrote = writer.written() - job.range.from;
    MarkDone({job.range.from, writer.written()});
    job.range.from = writer.written();
    // Tested ahead of every stop and error check: a range that is fully on disk is done however
    // its request ended.
    if (job.range.from >= job.range.to) return true;
    if (m_setup.cancel != nullptr && m_setup.cancel->load() != 0) {
      m_stopped = true;
      m_end = true;
      return false;
    }
    // Must precede the reply checks below, because a transfer cut off by another piece would
    // otherwise look like an error of its own.
    if (m_end.load() || m_othersEnd.load()) return false;
    if (rx.writeErrno != 0) {
      Fail(std::strerror(rx.writeErrno), FailureKindOfErrno(rx.writeErrno), rx.writeErrno);
      return false;
    }
    if (rx.wholeFile) {
      FallBack();
      return false;
    }
    if (rx.changed) {
      StartOver();
      return false;
    }
    const long status = session.StatusCode();
    const bool transient = IsTransientStatus(status) ||
                           (outcome == HttpOutcome::Failed && session.ConnectionDropped()) ||
                           (status == 206 && rx.accepted);  // a reply that ended short
    if (!transient || job.tries >= kTransientRetries) {
      const std::string text =
          outcome == HttpOutcome::Failed && status < 400
              ? session.ErrorText()
              : StrFormat("The server answered %ld instead of sending the file.", status);
      Fail(text, status >= 400 ? FailureKind::kHttpStatus : FailureKind::kNetwork);
      return false;
    }
    if (wrote > 0) job.tries = 0;  // a piece that moves on is no failing one
    const auto wait = RetryWait(job.tries, {}, std::time(nullptr));
    ++job.tries;
    const auto until = Clock::now() + wait;
    // Sleeps in short steps so that a stop or another piece's failure is noticed within about 20
    // ms rather than after the full wait.
    while (Clock::now() < until) {
      if (Ending()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
}

// A session that cannot be opened fails the whole run. Each way out ends in the count at the
// bottom, which Finish waits for; a path that skipped it would leave Finish waiting forever.
void PieceRun::Worker() {
  std::unique_ptr<HttpSession> session(HttpSession::Open(m_setup.session));
  if (session == nullptr) {
    Fail("init network error.", FailureKind::kNetwork);
  } else {
    const std::function<void()> noTick;
    Job job;
    while (TakeJob(job)) {
      {
        std::lock_guard<std::mutex> hold(m_lock);
        ++m_busy;
      }
      const bool goOn = RunRange(*session, job, noTick);
      {
        std::lock_guard<std::mutex> hold(m_lock);
        --m_busy;
      }
      if (!goOn) break;
    }
  }
  std::lock_guard<std::mutex> hold(m_lock);
  ++m_workersOver;
  m_changed.notify_all();
}

PieceRun::End PieceRun::Finish(HttpSession& own, const std::function<void(uint64_t)>& progress) {
  int error = 0;
  // The first reply's last bytes may still be in its buffer; they must be on disk before written()
  // is read below.
  if (!m_firstWriter->Flush(error)) Fail(std::strerror(error), FailureKindOfErrno(error), error);
  ByteRange firstDone;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    // From here on FallBack can no longer stretch the first reply.
    m_firstOver = true;
    // Drops back from the bytes received to the bytes on disk, so anything lost in a failed flush
    // is not taken as done.
    m_firstAt = m_firstWriter->written();
    firstDone = {m_firstFrom, m_firstAt};
    // What the first reply left of its range is fetched again, from where it broke off.
    if (!m_end.load() && m_firstAt < m_firstEnd) m_queue.push_back({{m_firstAt, m_firstEnd}, 0});
  }
  MarkDone(firstDone);
  if (m_setup.cancel != nullptr && m_setup.cancel->load() != 0) {
    m_stopped = true;
    m_end = true;
  }
  const std::function<void()> tick = [&] { progress(Done()); };
  Job job;
  while (!Ending() && TakeJob(job)) {
    if (!RunRange(own, job, tick)) break;
  }
  {
    std::unique_lock<std::mutex> hold(m_lock);
    while (m_workersOver < m_threads.size()) {
      if (m_changed.wait_for(hold, kProgressEvery) == std::cv_status::timeout) {
        // The callback runs without the lock, so the workers are not blocked by it and it may call
        // figures().
        hold.unlock();
        progress(Done());
        hold.lock();
      }
    }
  }
  for (std::thread& thread : m_threads) thread.join();
  m_threads.clear();
  progress(Done());

  // A user's stop outranks any failure, since ending the transfers can itself produce errors.
  if (m_stopped.load() || (m_setup.cancel != nullptr && m_setup.cancel->load() != 0))
    return End::kStopped;
  std::lock_guard<std::mutex> hold(m_lock);
  if (m_result != End::kWhole) return m_result;
  const std::vector<ByteRange> whole{{0, m_setup.source.length}};
  // No recorded failure is not enough: after a fallback the first reply may still have ended
  // short, and only the joined list shows it.
  if (m_done != whole) {
    m_result = End::kFailed;
    m_failure = "The server sent " + std::to_string(Done()) + " of " +
                std::to_string(m_setup.source.length) + " bytes.";
    m_failureKind = FailureKind::kNetwork;
  }
  return m_result;
}

}  // namespace tw
