#pragma once
// One download fetched on several connections at once: its length cut into pieces, each asked
// for with a Range request and written at its offset into the one partial file. The first piece
// is the reply that found the length (its request asked for no range, or for the rest from the
// first missing byte); the others run on threads of their own, each with its own session.
//
// Every reply of a piece must be a 206 for exactly the bytes asked for, of the same length and
// with the same validators as the first: a server that answers a piece with the whole file
// (200) takes no ranges, and the first reply is let run to the end instead (one stream); a
// piece of another version of the file means the download starts over. What is on disk is
// written into the partial file's record as the pieces end, so a stopped download continues
// only the ranges still missing.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/job_result.h"
#include "platform/http.h"
#include "platform/part_file.h"

namespace tw {

struct ByteRange {
  uint64_t from = 0;
  uint64_t to = 0;  // not included
  uint64_t size() const { return to - from; }
  bool operator==(const ByteRange&) const = default;
};

// No piece is smaller: below it a connection's set-up and its first round trips cost more than
// the parallel transfer gains. A file of less than twice this stays one stream.
inline constexpr uint64_t kMinPieceBytes = uint64_t{1} << 20;

// How many pieces a file of `length` is cut into for this many connections; 1 = not split.
int PieceCount(uint64_t length, int connections);
// `count` pieces of nearly the same size covering [0, length).
std::vector<ByteRange> SplitEvenly(uint64_t length, int count);
// "0-1048576,2097152-3000000" (each `to` not included); ranges sorted and joined where they touch.
std::string RangesText(std::vector<ByteRange> ranges);
// The reverse; false (and `out` empty) for anything RangesText does not write, or a range past
// `length`.
bool ParseRanges(const std::string& text, uint64_t length, std::vector<ByteRange>& out);
// What of [0, length) `done` leaves out, in order.
std::vector<ByteRange> MissingRanges(const std::string& doneText, uint64_t length);

// What a piece run saw, for those who check how the download went.
struct PieceFigures {
  int pieces = 0;            // ranges the download was cut into (the first reply's included)
  int rangedRequests = 0;    // requests the other connections made
  int budgetedRequests = 0;  // of those, the ones held to the shared speed budget
  int64_t sharedRate = 0;    // that budget's bytes per second; 0 = no limit
  bool fellBack = false;     // a piece came back whole: the first reply ran to the end
  bool startedOver = false;  // a piece came from another version of the file
};

class PieceRun {
 public:
  struct Setup {
    std::string url;
    ResumeRecord source;  // length and validators every piece must carry
    int connections = 2;
    HttpSessionConfig session;  // for the other connections' sessions
    bool reload = false;
    const std::atomic<int32_t>* cancel = nullptr;  // the user's stop
    SharedReceiveBudget* budget = nullptr;         // null: no limit
  };
  enum class End { kWhole, kStopped, kStartOver, kFailed };

  PieceRun(PartFile& file, Setup setup);
  ~PieceRun();  // stops and joins whatever still runs
  PieceRun(const PieceRun&) = delete;
  PieceRun& operator=(const PieceRun&) = delete;

  // Starts the other connections on `others`; `first` is the caller's reply's range, and `done`
  // the ranges on disk already. False when the file cannot be given its length.
  bool Start(ByteRange first, const std::vector<ByteRange>& others,
             const std::vector<ByteRange>& done);

  // The first reply's body: written at its place, true while more of it is wanted. Returns
  // false once its range is whole (`reachedEnd`), or when the run is being ended.
  bool WriteFirst(const char* data, size_t size);
  bool FirstReachedEnd() const;

  // Once the first reply's request is over: what was left of its range goes to the others, the
  // caller's thread (with `own`, its session) takes ranges too, and all are waited for;
  // `progress` is called about four times a second with the bytes on disk.
  End Finish(HttpSession& own, const std::function<void(uint64_t)>& progress);

  uint64_t Done() const { return m_doneBytes.load(std::memory_order_relaxed); }
  const std::string& failure() const { return m_failure; }
  FailureKind failureKind() const { return m_failureKind; }
  int writeErrno() const { return m_writeErrno; }
  PieceFigures figures() const;

  class Writer;  // a piece's bytes gathered into large writes at their offsets

 private:
  struct Job {
    ByteRange range;
    int tries = 0;
  };
  void Worker();
  // Runs one range on `session`; false when the run must end (stop, failure, start over).
  bool RunRange(HttpSession& session, Job job, const std::function<void()>& tick);
  bool TakeJob(Job& job);
  void MarkDone(ByteRange range);  // and writes the record
  void Fail(std::string text, FailureKind kind, int writeErrno = 0);
  void StartOver();
  // A piece came back whole: the first reply takes the rest, when it still runs.
  void FallBack();
  bool Ending() const;

  PartFile& m_file;
  Setup m_setup;
  mutable std::mutex m_lock;
  std::condition_variable m_changed;
  std::vector<Job> m_queue;
  std::vector<ByteRange> m_done;
  int m_busy = 0;  // ranges being fetched by the other connections
  std::atomic<uint64_t> m_doneBytes{0};
  std::atomic<bool> m_end{false};  // every connection ends now
  std::atomic<bool> m_stopped{false};
  std::atomic<bool> m_othersEnd{false};  // the first reply alone goes on (FallBack)
  size_t m_workersOver = 0;              // threads that left Worker
  End m_result = End::kWhole;
  std::string m_failure;
  FailureKind m_failureKind = FailureKind::kNone;
  int m_writeErrno = 0;
  // The first reply: where its next byte goes and where its range ends.
  uint64_t m_firstAt = 0;
  uint64_t m_firstFrom = 0;
  uint64_t m_firstEnd = 0;
  std::unique_ptr<Writer> m_firstWriter;
  bool m_firstDone = false;  // reached m_firstEnd
  bool m_firstOver = false;  // its request ended (Finish was called)
  PieceFigures m_figures;
  std::vector<std::thread> m_threads;
};

}  // namespace tw
