// One download on several connections: a server that sends ranges gets the file asked for in
// pieces, written at their places into the one partial file, which becomes the file only when
// every piece is whole. A server that ignores ranges, a file that changes under the pieces and a
// stop half-way must each still end with the whole file of one version, or none.
#include "net/pieces.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/web_grab.h"
#include "platform/http.h"
#include "platform/part_file.h"
#include "support/fake_page.h"
#include "support/raw_server.h"
#include "support/temp_dir.h"
#include "support/transfer_fixture.h"
#include "support/wait.h"

namespace tw {
namespace {

using test::Body;
using test::FakePage;
using test::RawConnection;
using test::RawServer;
using test::ReadFileBytes;
using test::TempDir;

constexpr uint64_t kMiB = uint64_t{1} << 20;
const char kLastModified[] = "Wed, 21 Oct 2015 07:28:00 GMT";

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// A file server that takes ranges as a real one does (or, asked to, ignores them), and notes
// every request's Range header and the bytes it sent.
class RangeSite {
 public:
  std::string body;
  std::string bodyLater;    // set: requests after the first get this version (another ETag)
  bool takesRanges = true;  // false: every request gets the whole file (200)
  bool saysRanges = true;   // Accept-Ranges: bytes
  size_t cutEachAfter = 0;  // above 0: each reply sends this much, then stays silent

  struct Request {
    std::string range;  // the Range header's value; empty when none
    uint64_t sent = 0;
  };

  std::vector<Request> Requests() {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_requests;
  }
  uint64_t SentInAll() {
    std::lock_guard<std::mutex> hold(m_lock);
    uint64_t sent = 0;
    for (const Request& r : m_requests) sent += r.sent;
    return sent;
  }
  void Forget() {
    std::lock_guard<std::mutex> hold(m_lock);
    m_requests.clear();
  }

  void Serve(RawConnection& c) {
    std::string head = c.head();
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    std::string range;
    if (const size_t at = lower.find("\r\nrange: bytes="); at != std::string::npos) {
      const size_t from = at + std::string("\r\nrange: bytes=").size();
      range = head.substr(from, head.find("\r\n", from) - from);
    }
    size_t index = 0;
    {
      std::lock_guard<std::mutex> hold(m_lock);
      index = m_requests.size();
      m_requests.push_back({range, 0});
    }
    const bool later = !bodyLater.empty() && index > 0;
    const std::string& file = later ? bodyLater : body;
    std::string headers = std::string("Content-Type: video/mp4\r\nLast-Modified: ") +
                          kLastModified + "\r\nETag: " + (later ? "\"v2\"" : "\"v1\"") + "\r\n";
    if (saysRanges) headers += "Accept-Ranges: bytes\r\n";
    uint64_t first = 0, last = file.size() - 1;
    std::string status = "200 OK";
    if (takesRanges && !range.empty()) {
      const size_t dash = range.find('-');
      first = std::stoull(range.substr(0, dash));
      if (dash + 1 < range.size()) last = std::stoull(range.substr(dash + 1));
      status = "206 Partial Content";
      headers += "Content-Range: bytes " + std::to_string(first) + "-" + std::to_string(last) +
                 "/" + std::to_string(file.size()) + "\r\n";
    }
    const uint64_t length = last - first + 1;
    headers += "Content-Length: " + std::to_string(length) + "\r\n";
    if (!c.Send(test::Head(status, headers))) return;
    uint64_t at = first;
    const uint64_t end =
        cutEachAfter > 0 ? std::min<uint64_t>(first + cutEachAfter, last + 1) : last + 1;
    while (at < end) {
      const uint64_t chunk = std::min<uint64_t>(64 * 1024, end - at);
      if (!c.Send(std::string_view(file).substr(at, chunk))) return;
      at += chunk;
      std::lock_guard<std::mutex> hold(m_lock);
      m_requests[index].sent += chunk;
    }
    if (at <= last) c.Idle();
  }

 private:
  std::mutex m_lock;
  std::vector<Request> m_requests;
};

// Saves a direct link's reply to one fixed name, as a job's target does.
class FixedTarget : public IMediaTarget {
 public:
  explicit FixedTarget(std::string path) : m_path(std::move(path)) {
    startText = test::kStart;
    endText = test::kEnd;
    progressPrefix = "Downloading";
  }
  std::string PathBeforeReply(const std::string&) override { return m_path; }
  std::string PathFor(const std::string&, const std::string&) override { return m_path; }

 private:
  std::string m_path;
};

enum class Path { kDirectLink, kAfterHeaderQuery };

// The download as a job makes it: a direct link's first read, or the header query and then the
// download of a stream.
int Download(CWebGrab& grab, Path path, const std::string& url, const std::string& file) {
  FakePage page;
  if (path == Path::kDirectLink) {
    FixedTarget target(file);
    std::string out;
    if (grab.ReadPage(&page, url, out, &target) == 0 || grab.m_strMediaReplyType.empty()) return 0;
    return grab.m_nMediaSaved;
  }
  std::string lastModified, contentType;
  uint32_t length = 0, status = 0;
  if (grab.QueryUrlInfo(nullptr, url, lastModified, length, contentType, status) == 0) return 0;
  return grab.SaveUrlToFile(&page, url, file, test::kStart, test::kEnd, "Tarnwick", "Downloading");
}

size_t Ranged(const std::vector<RangeSite::Request>& requests) {
  return static_cast<size_t>(std::count_if(requests.begin(), requests.end(),
                                           [](const auto& r) { return !r.range.empty(); }));
}

TEST(PieceRanges, CutJoinAndWhatIsMissing) {
  EXPECT_EQ(PieceCount(2 * kMiB - 1, 8), 1) << "below two pieces' worth: one stream";
  EXPECT_EQ(PieceCount(2 * kMiB, 8), 2);
  EXPECT_EQ(PieceCount(200 * kMiB, 8), 8);
  EXPECT_EQ(PieceCount(200 * kMiB, 1), 1);

  const std::vector<ByteRange> three = SplitEvenly(10, 3);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three.front().from, 0u);
  EXPECT_EQ(three.back().to, 10u);
  for (size_t i = 1; i < three.size(); ++i) EXPECT_EQ(three[i].from, three[i - 1].to);

  struct Row {
    const char* name;
    std::vector<ByteRange> done;
    const char* text;
    const char* missing;  // as RangesText writes it
  };
  const Row rows[] = {
      {"nothing", {}, "", "0-100"},
      {"touching ranges join", {{20, 40}, {0, 20}}, "0-40", "40-100"},
      {"gaps stay", {{10, 20}, {50, 100}}, "10-20,50-100", "0-10,20-50"},
      {"overlaps join", {{0, 30}, {10, 60}, {60, 100}}, "0-100", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string text = RangesText(row.done);
    EXPECT_EQ(text, row.text);
    EXPECT_EQ(RangesText(MissingRanges(text, 100)), row.missing);
  }
  std::vector<ByteRange> parsed;
  for (const char* bad : {"5-5", "7-3", "0-101", "1-2,", "a-b", "1-2;3-4", "-4"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseRanges(bad, 100, parsed));
    EXPECT_TRUE(parsed.empty());
  }
}

TEST(PieceRanges, TheRecordKeepsThePiecesOnDisk) {
  TempDir dir;
  PartFile file;
  std::string error;
  ASSERT_TRUE(file.Open(dir / "clip.mp4", error)) << error;
  ResumeRecord record;
  record.url = "http://127.0.0.1/clip.mp4";
  record.length = 4 * kMiB;
  record.etag = "\"v1\"";
  record.pieced = true;
  record.pieces = "0-1024,2097152-2098176";
  ASSERT_TRUE(file.WriteRecord(record));
  ResumeRecord read;
  ASSERT_TRUE(file.ReadRecord(read));
  EXPECT_TRUE(read.pieced);
  EXPECT_EQ(read.pieces, record.pieces);
  EXPECT_EQ(read.length, record.length);
  // A record of one stream says nothing of pieces.
  record.pieced = false;
  ASSERT_TRUE(file.WriteRecord(record));
  ASSERT_TRUE(file.ReadRecord(read));
  EXPECT_FALSE(read.pieced);
  EXPECT_EQ(read.pieces, "");
  file.Discard();
}

TEST(Pieces, FourConnectionsMakeTheSameFileFromFourPieces) {
  for (const Path path : {Path::kDirectLink, Path::kAfterHeaderQuery}) {
    SCOPED_TRACE(path == Path::kDirectLink ? "direct link" : "after the header query");
    RangeSite site;
    site.body = Body(8 * kMiB + 12345);
    RawServer server([&](RawConnection& c) { site.Serve(c); });
    TempDir dir;
    const std::string file = dir / "clip.mp4";
    CWebGrab grab;
    grab.m_nConnections = 4;
    ASSERT_EQ(Download(grab, path, server.Url("/clip.mp4"), file), 1) << grab.m_strError;
    EXPECT_TRUE(ReadFileBytes(file) == site.body) << "not byte for byte the server's file";
    EXPECT_FALSE(Exists(file + ".part"));
    EXPECT_EQ(grab.m_lastPieces.pieces, 4);
    EXPECT_FALSE(grab.m_lastPieces.fellBack);
    // The first reply is the first piece; the other three each ask for their range, with an end.
    const std::vector<RangeSite::Request> requests = site.Requests();
    EXPECT_EQ(Ranged(requests), 3u);
    EXPECT_EQ(requests.size(), path == Path::kDirectLink ? 4u : 5u);
    for (const RangeSite::Request& r : requests) {
      if (r.range.empty()) continue;
      EXPECT_NE(r.range.back(), '-') << r.range;
    }
  }
}

TEST(Pieces, OneConnectionOrASmallFileStaysOneStream) {
  struct Row {
    const char* name;
    int connections;
    uint64_t size;
  };
  const Row rows[] = {{"one connection", 1, 8 * kMiB}, {"too small to split", 8, 2 * kMiB - 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RangeSite site;
    site.body = Body(row.size);
    RawServer server([&](RawConnection& c) { site.Serve(c); });
    TempDir dir;
    CWebGrab grab;
    grab.m_nConnections = row.connections;
    ASSERT_EQ(Download(grab, Path::kDirectLink, server.Url("/clip.mp4"), dir / "clip.mp4"), 1);
    EXPECT_TRUE(ReadFileBytes(dir / "clip.mp4") == site.body);
    EXPECT_EQ(site.Requests().size(), 1u);
    EXPECT_EQ(grab.m_lastPieces.pieces, 0);
  }
}

TEST(Pieces, AServerThatIgnoresRangesGetsOneStream) {
  struct Row {
    const char* name;
    bool saysRanges;
  };
  // One says nothing of ranges (never split), one says it takes them but answers every range
  // with the whole file: the first reply then runs to the end and the others are dropped.
  const Row rows[] = {{"no Accept-Ranges", false}, {"Accept-Ranges, but 200 to a range", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RangeSite site;
    site.body = Body(8 * kMiB, 3);
    site.takesRanges = false;
    site.saysRanges = row.saysRanges;
    RawServer server([&](RawConnection& c) { site.Serve(c); });
    TempDir dir;
    CWebGrab grab;
    grab.m_nConnections = 4;
    ASSERT_EQ(Download(grab, Path::kDirectLink, server.Url("/clip.mp4"), dir / "clip.mp4"), 1)
        << grab.m_strError;
    EXPECT_TRUE(ReadFileBytes(dir / "clip.mp4") == site.body);
    EXPECT_FALSE(Exists(dir / "clip.mp4.part"));
    const std::vector<RangeSite::Request> requests = site.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_TRUE(requests.front().range.empty());
    if (!row.saysRanges) {
      EXPECT_EQ(requests.size(), 1u);
    } else {
      // Whether the first reply was still running then (it goes on to the end) or had already
      // ended (the file starts over on one stream) is the race's to decide.
      EXPECT_TRUE(grab.m_lastPieces.fellBack);
    }
  }
}

TEST(Pieces, APieceOfAnotherVersionStartsTheWholeOverOnOneStream) {
  RangeSite site;
  site.body = Body(8 * kMiB, 1);
  site.bodyLater = Body(8 * kMiB, 2);
  RawServer server([&](RawConnection& c) { site.Serve(c); });
  TempDir dir;
  CWebGrab grab;
  grab.m_nConnections = 4;
  ASSERT_EQ(Download(grab, Path::kDirectLink, server.Url("/clip.mp4"), dir / "clip.mp4"), 1)
      << grab.m_strError;
  // The whole of the newer version, nothing of the older one.
  EXPECT_TRUE(ReadFileBytes(dir / "clip.mp4") == site.bodyLater);
  EXPECT_TRUE(grab.m_lastPieces.startedOver);
  const std::vector<RangeSite::Request> requests = site.Requests();
  ASSERT_GE(requests.size(), 3u);
  EXPECT_TRUE(requests.back().range.empty()) << "the new start asks for the whole file";
}

// Whether each of the four pieces of `body` has its first `bytes` in the partial file. What the
// server sent may still sit in the socket; only what reached the file is kept at a stop.
bool EveryPieceBegunOnDisk(const std::string& part, const std::string& body, uint64_t bytes) {
  const std::string onDisk = ReadFileBytes(part);
  if (onDisk.size() < body.size()) return false;
  for (uint64_t at = 0; at < body.size(); at += body.size() / 4)
    if (onDisk.compare(at, bytes, body, at, bytes) != 0) return false;
  return true;
}

TEST(Pieces, AStoppedDownloadContinuesOnlyTheMissingRanges) {
  struct Row {
    const char* name;
    Path path;
    int nextConnections;  // of the run that continues it
  };
  // With one connection the next run takes the missing ranges one after another.
  const Row rows[] = {{"direct link", Path::kDirectLink, 4},
                      {"after the header query", Path::kAfterHeaderQuery, 4},
                      {"direct link, continued on one connection", Path::kDirectLink, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Path path = row.path;
    RangeSite site;
    site.body = Body(8 * kMiB, 5);
    constexpr uint64_t kEach = 512 * 1024;
    site.cutEachAfter = kEach;
    RawServer server([&](RawConnection& c) { site.Serve(c); });
    TempDir dir;
    const std::string file = dir / "clip.mp4";
    const std::string url = server.Url("/clip.mp4");
    CWebGrab grab;
    grab.m_nConnections = 4;
    grab.m_bResume = 1;
    int result = -1;
    std::thread job([&] { result = Download(grab, path, url, file); });
    // Every piece has been sent its first half MiB, has written at least half of it, and waits:
    // the user stops the job. (The header query, which reads no body, is not waited for.)
    const size_t query = path == Path::kDirectLink ? 0 : 1;
    const size_t requests = 4 + query;
    const bool allWaiting = test::WaitUntil([&] {
      const std::vector<RangeSite::Request> now = site.Requests();
      return now.size() >= requests &&
             std::all_of(now.begin() + static_cast<std::ptrdiff_t>(query), now.end(),
                         [&](const auto& r) { return r.sent == kEach; }) &&
             EveryPieceBegunOnDisk(file + ".part", site.body, kEach / 2);
    });
    grab.m_bCancel = 1;
    job.join();
    ASSERT_TRUE(allWaiting);
    EXPECT_EQ(result, 1) << "a stop is no failure";
    EXPECT_FALSE(Exists(file));
    ASSERT_TRUE(Exists(file + ".part"));
    EXPECT_EQ(site.Requests().size(), requests);

    // The next run asks for the four pieces' rest, each from where it stopped (what had come off
    // the line, at most what the server sent), and nothing else.
    site.Forget();
    site.cutEachAfter = 0;
    grab.m_bCancel = 0;
    grab.m_nConnections = row.nextConnections;
    ASSERT_EQ(Download(grab, path, url, file), 1) << grab.m_strError;
    EXPECT_TRUE(ReadFileBytes(file) == site.body);
    std::vector<uint64_t> starts;
    for (const RangeSite::Request& r : site.Requests()) {
      if (r.range.empty()) continue;  // the header query
      starts.push_back(std::stoull(r.range.substr(0, r.range.find('-'))));
    }
    std::sort(starts.begin(), starts.end());
    ASSERT_EQ(starts.size(), 4u);
    for (size_t i = 0; i < starts.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_GT(starts[i], i * 2 * kMiB) << "a piece started over";
      EXPECT_LE(starts[i], i * 2 * kMiB + kEach);
    }
    EXPECT_EQ(Ranged(site.Requests()), 4u);
  }
}

TEST(Pieces, EveryConnectionDrawsOnTheOneSpeedLimit) {
  RangeSite site;
  site.body = Body(4 * kMiB, 7);
  RawServer server([&](RawConnection& c) { site.Serve(c); });
  TempDir dir;
  TransferChoices choices = CurrentTransferChoices();
  const TransferChoices before = choices;
  choices.maxReceiveBytesPerSecond = 64 * 1024 * 1024;
  SetTransferChoices(choices);
  CWebGrab grab;
  grab.m_nConnections = 4;
  ASSERT_EQ(grab.OpenSession("Tarnwick"), 1);
  const int saved = Download(grab, Path::kDirectLink, server.Url("/clip.mp4"), dir / "clip.mp4");
  SetTransferChoices(before);
  ASSERT_EQ(saved, 1) << grab.m_strError;
  EXPECT_TRUE(ReadFileBytes(dir / "clip.mp4") == site.body);
  EXPECT_EQ(grab.m_lastPieces.pieces, 4);
  // One budget of the user's limit for the download, not one per connection.
  EXPECT_EQ(grab.m_lastPieces.sharedRate, 64 * 1024 * 1024);
  EXPECT_EQ(grab.m_lastPieces.budgetedRequests, grab.m_lastPieces.rangedRequests);
  EXPECT_GE(grab.m_lastPieces.rangedRequests, 3);
}

}  // namespace
}  // namespace tw
