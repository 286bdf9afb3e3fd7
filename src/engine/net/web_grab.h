#pragma once
// CWebGrab: the program's only HTTP client, and a job slot at the same time. One object serves
// one thread's transfers at a time; its event queue is shared with the user interface, which
// takes one event per WM_GRAB_EVENT message (TakeEvent).
//
// Transfer operations return 1 for success and 0 for failure and never throw.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/job_result.h"
#include "net/event_ring.h"
#include "platform/translate.h"
#include "platform/window.h"

namespace tw {

struct GrabEvent {
  int32_t kind = 0;      // 0 = status text, 1 = progress
  std::string text;      // what the status line and the job's row show
  int32_t percent = -1;  // kind 1 with a known length: bytes * 100 / length, truncated; else -1
  // The figures behind a block's text, for readers that want numbers (the CLI's JSON lines).
  uint64_t bytes = 0;  // bytes of the transfer so far
  double speed = 0.0;  // KB/s, average since the response came, from the first block on
  // A page read's running count ("Analyse the video page..  Read N Bytes"): a kind 0 text that
  // stands for a figure, not a status of its own, so a reader that keeps statuses may skip it.
  bool pageRead = false;
  uint64_t total = 0;  // kind 1: the length the transfer comes to, as its percent counts; 0 =
                       // unknown
};

// The status a page read begins with.
inline constexpr const char* kPageReadStartText = TxMark("Analyse the video page, please wait..");

// Scope lock on an event lock; the receiver of the queue uses it too.
class CAutoLock {
 public:
  explicit CAutoLock(std::mutex* lock) : m_pLock(lock) { m_pLock->lock(); }
  virtual ~CAutoLock() { m_pLock->unlock(); }
  CAutoLock(const CAutoLock&) = delete;
  CAutoLock& operator=(const CAutoLock&) = delete;

 private:
  std::mutex* m_pLock;
};

class HttpSession;  // libcurl behind it: platform/http.h
class SharedReceiveBudget;
class PartFile;
struct ResumeRecord;

// Where the body of a first read goes once its reply turned out to be media, so that a link
// straight to a file costs one request: the reply read as a page becomes the download.
struct IMediaTarget {
  virtual ~IMediaTarget() = default;
  // The file a partial file of an earlier run may be continued in, known before any reply came
  // (the first request then asks for the rest at once); empty when the name depends on the reply.
  virtual std::string PathBeforeReply(const std::string& url) = 0;
  // The file the media of this type is saved to; empty refuses the reply, with m_strError and
  // m_failureKind of the grabber set by the target.
  virtual std::string PathFor(const std::string& url, const std::string& contentType) = 0;
  std::string startText, endText, progressPrefix;  // as for SaveUrlToFile
};

class CWebGrab {
 public:
  CWebGrab();
  virtual ~CWebGrab();
  CWebGrab(const CWebGrab&) = delete;
  CWebGrab& operator=(const CWebGrab&) = delete;

  std::atomic<int32_t> m_bCancel{0};  // 1 = stop after the current block
  std::atomic<int32_t> m_nSlot{0};    // the job this object reports for
  std::atomic<int32_t> m_bBusy{0};    // a worker owns the slot
  uint32_t m_dwReceiveTimeout = 0;    // ms; 0 = the library default
  bool m_bReload = false;
  std::atomic<INotifyWindow*> m_hNotifyWnd{nullptr};
  std::atomic<uint32_t> m_dwContentLength{0};  // basis of every percentage; 0 = unknown
  std::mutex m_csEvents;                       // guards m_events
  EventRing<GrabEvent> m_events;
  double m_dSpeed = 0.0;  // KB/s, average since the request opened
  int32_t m_bUseProxy = 0;
  int32_t m_nProxyPort = 0;
  std::string m_strError;
  // Our own: the kind of failure m_strError tells, set with it (kNone while it is empty).
  FailureKind m_failureKind = FailureKind::kNone;
  std::string m_strProxyHost;
  // Our own: 1 = SaveUrlToFile continues a partial file that an earlier run left (see there).
  int32_t m_bResume = 0;
  // What the last header query found, kept for the download of the same address: the length a
  // saved file must have, and the validators a partial file must have been started against.
  std::string m_strQueriedUrl;    // empty when the last query failed
  uint64_t m_nQueriedLength = 0;  // 0 = the server named none
  std::string m_strQueriedLastModified;
  std::string m_strQueriedETag;
  // Our own: connections a download of a server that sends ranges is fetched on (net/pieces.h);
  // 0 = the user's choice (CurrentTransferChoices), 1 = one stream.
  int32_t m_nConnections = 0;
  // Of the last download fetched in pieces: how it went (net/pieces.h's PieceFigures, kept as
  // plain numbers here): pieces, the other connections' requests, those of them held to the
  // shared speed budget, its rate, and whether it fell back to one stream or started over.
  struct PieceCounts {
    int pieces = 0;
    int rangedRequests = 0;
    int budgetedRequests = 0;
    int64_t sharedRate = 0;
    bool fellBack = false;
    bool startedOver = false;
  } m_lastPieces;

  // For the transfer's own parts (web_grab_transfer.cpp), set when a download starts: the
  // connections it may take, its agent, whether it must stay one stream (it started over after
  // its pieces came from another version of the file) and the speed budget its connections
  // share.
  int32_t m_nPieceConnections = 1;
  std::string m_strAgent;
  bool m_bOneStream = false;
  std::shared_ptr<SharedReceiveBudget> m_pPieceBudget;
  HttpSession* Session() const { return m_pSession; }

  // Replaces the session by a new one with this user agent; non-zero when one exists afterwards.
  int OpenSession(const std::string& agent);
  void CloseSession();
  bool HasSession() const { return m_pSession != nullptr; }
  // The user's current proxy and speed limit for this object's next transfers; a job slot's
  // session outlives its job, so each job calls this first. Nothing without a session (the
  // one opened later takes them anyway).
  void ApplyTransferChoices();

  // A page is held in memory whole; a reply past this size is no page and fails the read.
  static constexpr size_t kMaxPageBytes = size_t{64} << 20;

  // Reads the whole body (raw bytes) into `out`, with "Analyse the video page" status events.
  // An address that answers with media (net/media_reply.h) is no page: its body is not read,
  // `out` stays empty, m_strMediaReplyType names the reply's type and the result is 1.
  // A transient answer (net/transient_reply.h) is asked again a few times; one that stays
  // fails the read (0) with the server's answer in m_strError and m_bPageRetriedOut set.
  // With a `target`, a media reply's body is not dropped but saved as SaveUrlToFile saves it,
  // into the file the target names; m_nMediaSaved says how that went.
  int ReadPage(INotifyWindow* notify, const std::string& url, std::string& out,
               IMediaTarget* target = nullptr);
  std::string m_strMediaReplyType;  // set by the last ReadPage; empty: the reply was a page
  // Of the last ReadPage with a target that met media: 1 = saved (or stopped, m_bCancel set),
  // 0 = failed, m_strError says why.
  int m_nMediaSaved = 0;
  long m_nPageStatus = 0;          // the last ReadPage's final status; 0 = no reply came
  bool m_bPageRetriedOut = false;  // the last ReadPage failed on a transient answer that stayed
  // Downloads `url` into `path` with progress events, then queues `endText`; 1 also when
  // stopped by m_bCancel (the end text is left out then).
  // The bytes go to `path` + ".part" and are renamed onto `path` only when the transfer was
  // whole: a final status of 200 (206 to a resumed request), every length the reply states
  // well-formed and the same, and as many bytes as it and the header query of the same address
  // announced. Anything else fails (0) with a status text, and a file already under `path` is
  // left as it was. A stopped or failed transfer leaves the ".part" file; with m_bResume set, the
  // next call continues it with a Range request when the header query still finds the length
  // and validators it was started against, and starts it over otherwise.
  // A transient answer is asked again a few times before it fails the download; an empty reply
  // is never the file and fails it too.
  int SaveUrlToFile(INotifyWindow* notify, const std::string& url, const std::string& path,
                    const std::string& startText, const std::string& endText,
                    const std::string& agent, const std::string& progressPrefix);
  // Reads Last-Modified, Content-Length and Content-Type; sets m_dwContentLength. A transient
  // answer is asked again a few times; one that stays fails the query.
  int QueryUrlInfo(INotifyWindow* notify, const std::string& url, std::string& lastModified,
                   uint32_t& contentLength, std::string& contentType, uint32_t& statusCode);

  void QueueStatus(const std::string& text);
  void QueueProgress(const std::string& text, uint32_t bytesDone);
  // Appends events built by the caller, without copying their texts, and announces each one.
  // A batch takes the lock once: the events of one read off the line go in together.
  void QueueEvent(GrabEvent&& event);
  void QueueEvents(std::vector<GrabEvent>& events);  // leaves `events` empty
  // What QueueProgress puts into `percent` for this many bytes.
  int32_t PercentOf(uint32_t bytesDone) const;
  void ClearEvents();
  // Drops the events that were queued while no window was known: no message announces them, so
  // a receiver that takes one event per message would otherwise run that many behind for good.
  // Announced events stay, so a receiver sees every status a job went through, in order.
  void DropUnannouncedEvents();

  // Receiver side: removes the front event into `out`; false when the queue is empty. `out` is
  // written over, its text's storage reused: a receiver that keeps one event to take into
  // allocates nothing per event.
  bool TakeEvent(GrabEvent& out);
  // The same for a receiver that must never wait on the worker: kBusy, with nothing taken, when
  // the lock is held at this moment. A worker preempted while it holds the lock would otherwise
  // stall the user interface for as long as the scheduler leaves that worker off the CPU.
  enum class Take { kTaken, kEmpty, kBusy };
  Take TryTakeEvent(GrabEvent& out);

 private:
  // The kind of a failed transfer: the server's error status where it answered with one, else
  // the connection's.
  FailureKind TransferFailureKind() const;
  // Says `answer` and waits before retry `retry` (0 for the first) for as long as the last
  // reply's Retry-After or the doubling delay says; false when a stop was asked for meanwhile.
  bool WaitBeforeRetry(int retry, const std::string& answer);
  // SaveUrlToFile from its first request on, into an open partial file; `firstRetry` counts
  // the tries made already, `adopt` takes the length and validators from the reply itself.
  int SaveInto(const std::string& url, PartFile& file, ResumeRecord source, bool adopt,
               const std::string& endText, const std::string& progressPrefix, int firstRetry);

  // Makes a download that came back from pieces of another version of the file again, from
  // byte 0 on one stream.
  int StartOverAsOne(const std::string& url, PartFile& file, const std::string& endText,
                     const std::string& progressPrefix);
  // Takes the connections and the speed budget for the download that starts now.
  void ChoosePieces();

  HttpSession* m_pSession = nullptr;
  // How many events at the front of m_events no message announced (guarded by m_csEvents). The
  // window is only ever set, never taken away, so such events always come before announced ones.
  size_t m_nUnannounced = 0;
};

}  // namespace tw
