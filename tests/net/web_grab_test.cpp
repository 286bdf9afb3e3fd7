#include "net/web_grab.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/page_messages.h"
#include "platform/folders.h"
#include "support/fake_page.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"
#include "support/transfer_fixture.h"

namespace tw {
namespace {

using test::Body;
using test::Drain;
using test::kEnd;
using test::kStart;
using namespace std::chrono_literals;
using test::FakePage;
using test::LoopbackServer;
using test::ReadFileBytes;
using test::TempDir;

// Serves `body` in pieces: the first `pauseAfter` bytes at once, the rest after a pause that
// puts the last blocks well past the first second. At `cutAt` the connection is dropped.
void ServeInPieces(httplib::Response& res, std::string body, bool withLength, size_t pauseAfter,
                   size_t cutAt = SIZE_MAX) {
  auto provider = [body, pauseAfter, cutAt](size_t offset, httplib::DataSink& sink) {
    if (offset >= cutAt) return false;
    if (offset == pauseAfter) std::this_thread::sleep_for(1600ms);
    size_t end = std::min(body.size(), cutAt);
    if (offset < pauseAfter) end = std::min(end, pauseAfter);
    return end <= offset || sink.write(body.data() + offset, end - offset);
  };
  if (withLength) {
    res.set_content_provider(body.size(), "application/octet-stream",
                             [provider](size_t offset, size_t, httplib::DataSink& sink) {
                               return provider(offset, sink);
                             });
  } else {
    size_t size = body.size();
    res.set_chunked_content_provider("application/octet-stream",
                                     [provider, size](size_t offset, httplib::DataSink& sink) {
                                       if (!provider(offset, sink)) return false;
                                       if (offset >= size) sink.done();
                                       return true;
                                     });
  }
}

class WebGrabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = m_server.server();
    s.Get("/video", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Last-Modified", "Wed, 21 Oct 2015 07:28:00 GMT");
      res.set_content(Body(100000), "video/mp4");
    });
    // A page as large as the video, for the page read (a media reply is not read as a page).
    s.Get("/page", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(Body(100000), "text/html");
    });
    s.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      ServeInPieces(res, Body(20000), false, SIZE_MAX);
    });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("", "video/mp4");
    });
    s.Get("/mebibyte-slowly", [](const httplib::Request&, httplib::Response& res) {
      ServeInPieces(res, Body(1048576), true, 1048576 - 5000);
    });
    s.Get("/cut-short", [](const httplib::Request&, httplib::Response& res) {
      ServeInPieces(res, Body(10000), true, SIZE_MAX, 3000);
    });
    s.Get("/dropped", [](const httplib::Request&, httplib::Response& res) {
      ServeInPieces(res, Body(10000), false, SIZE_MAX, 3000);
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("<html>not here</html>", "text/html");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("<html>server trouble</html>", "text/html");
    });
    s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
      res.status = 302;
      res.set_header("Location", "/video");
    });
    s.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
      res.status = 302;
      res.set_header("Location", "/loop");
    });
    s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.status = 302;
      res.set_header("Location", "file:///etc/hostname");
    });
    s.Get("/agent", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("User-Agent"), "text/plain");
    });
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("video/mp4", [this](size_t offset, httplib::DataSink& sink) {
        if (offset == 0) return sink.write(Body(5000).data(), 5000);
        while (!m_release) std::this_thread::sleep_for(5ms);
        return false;
      });
    });
    m_server.Start();
  }

  void TearDown() override {
    m_release = true;
    m_server.Stop();
  }

  int Save(CWebGrab& grab, const std::string& path, FakePage* page = nullptr) {
    return grab.SaveUrlToFile(page != nullptr ? page : &m_page, m_server.Url(path),
                              m_dir / "out.mp4", kStart, kEnd, "Tarnwick", "Downloading");
  }

  LoopbackServer m_server;
  FakePage m_page;
  TempDir m_dir;
  std::atomic<bool> m_release{false};
};

// The messages that announced events of this grabber.
size_t GrabMessages(const FakePage& page, const CWebGrab& grab) {
  size_t count = 0;
  for (const auto& m : page.Messages())
    if (GrabberOf(m) == &grab && m.lParam == 0) ++count;
  return count;
}

std::vector<GrabEvent> OfKind(const std::vector<GrabEvent>& events, int32_t kind) {
  std::vector<GrabEvent> out;
  for (const auto& e : events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

// Whether `text` has the shape `shape`, in which '#' stands for one or more digits and '0' for
// exactly one. (std::regex would do, but trips a false warning of GCC 12 under the sanitizers.)
bool HasShape(std::string_view text, std::string_view shape) {
  size_t t = 0;
  for (char c : shape) {
    auto digit = [&] { return t < text.size() && text[t] >= '0' && text[t] <= '9'; };
    if (c == '#' || c == '0') {
      if (!digit()) return false;
      ++t;
      while (c == '#' && digit()) ++t;
    } else if (t >= text.size() || text[t++] != c) {
      return false;
    }
  }
  return t == text.size();
}

bool IsDownloadText(const std::string& text) {
  return HasShape(text, "Downloading..   Read # Bytes") ||
         HasShape(text, "Downloading..   Read #.0 KBytes (#.0 KB/s)") ||
         HasShape(text, "Downloading..   Read #.0 MBytes (#.0 KB/s)");
}

TEST_F(WebGrabTest, SavesBodiesBlockByBlockWithOneMessagePerEvent) {
  struct Row {
    const char* path;
    size_t size;
    uint32_t contentLength;  // what the percentages are based on
  };
  const Row rows[] = {
      {"/video", 100000, 100000},  // known length: percentages up to 100
      {"/video", 100000, 0},       // no length known: -1 throughout
      {"/chunked", 20000, 0},      // no Content-Length on the wire
      {"/video", 100000, 40000},   // body longer than announced: past 100
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.path) + " length " + std::to_string(row.contentLength));
    FakePage page;
    CWebGrab grab;
    grab.m_dwContentLength = row.contentLength;
    ASSERT_EQ(Save(grab, row.path, &page), 1);
    EXPECT_EQ(ReadFileBytes(m_dir / "out.mp4"), Body(row.size));

    std::vector<GrabEvent> events = Drain(grab);
    EXPECT_EQ(GrabMessages(page, grab), events.size());
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front().text, kStart);
    EXPECT_EQ(events.back().text, kEnd);
    EXPECT_EQ(events.front().kind, 0);
    EXPECT_EQ(events.back().kind, 0);
    EXPECT_EQ(events.back().percent, -1);

    std::vector<GrabEvent> progress = OfKind(events, 1);
    EXPECT_EQ(progress.size() + 2, events.size());
    // Blocks run over the stream, whatever sizes the reads had.
    EXPECT_EQ(progress.size(), (row.size + 4094) / 4095);
    if (row.size == 0) continue;
    int32_t expected =
        row.contentLength == 0 ? -1 : static_cast<int32_t>(row.size * 100 / row.contentLength);
    EXPECT_EQ(progress.back().percent, expected);
    for (size_t i = 1; i < progress.size(); ++i)
      EXPECT_GE(progress[i].percent, progress[i - 1].percent);
    for (const auto& e : progress) EXPECT_TRUE(IsDownloadText(e.text)) << e.text;
    for (const auto& e : events) EXPECT_FALSE(e.pageRead) << e.text;
  }
}

TEST_F(WebGrabTest, TextsCarryTheSpeedAfterTheFirstSecondAndSwitchToMegabytes) {
  // Page read and download side by side, so the pause is waited for once.
  std::string page;
  int readResult = 0;
  CWebGrab reader;
  std::thread readThread(
      [&] { readResult = reader.ReadPage(&m_page, m_server.Url("/mebibyte-slowly"), page); });
  CWebGrab grab;
  grab.m_dwContentLength = 1048576;
  EXPECT_EQ(Save(grab, "/mebibyte-slowly"), 1);
  readThread.join();

  std::vector<GrabEvent> progress = OfKind(Drain(grab), 1);
  ASSERT_GE(progress.size(), 3u);
  for (const auto& e : progress) EXPECT_TRUE(IsDownloadText(e.text)) << e.text;
  // The last blocks came after the pause: 256 whole blocks (1,048,320 bytes, 1023.75 KB, a tie
  // that goes to the even digit), then the 256 bytes left, which make exactly 1 MiB.
  ASSERT_EQ(progress.size(), 257u);
  const std::string& last = progress.back().text;
  EXPECT_EQ(last.rfind("Downloading..   Read 1.0 MBytes (", 0), 0u) << last;
  EXPECT_EQ(progress.back().percent, 100);
  const std::string& before = progress[progress.size() - 2].text;
  EXPECT_EQ(before.rfind("Downloading..   Read 1023.8 KBytes (", 0), 0u) << before;
  EXPECT_EQ(progress[progress.size() - 2].percent, 99);
  EXPECT_GT(grab.m_dSpeed, 0.0);
  EXPECT_EQ(OfKind(Drain(grab), 0).size(), 0u);

  EXPECT_EQ(readResult, 1);
  EXPECT_EQ(page, Body(1048576));
  std::vector<GrabEvent> status = Drain(reader);
  ASSERT_GE(status.size(), 3u);
  EXPECT_EQ(status.front().text, "Analyse the video page, please wait..");
  for (const auto& e : status) {
    EXPECT_EQ(e.kind, 0);
    EXPECT_EQ(e.percent, -1);
    // Every text but the first is a running count, and says so.
    EXPECT_EQ(e.pageRead, &e != &status.front()) << e.text;
    if (&e == &status.front()) continue;
    EXPECT_TRUE(HasShape(e.text, "Analyse the video page..  Read # Bytes") ||
                HasShape(e.text, "Analyse the video page..  Read # Bytes (#.0 KB/s)"))
        << e.text;
  }
  // past the pause the speed is shown
  EXPECT_TRUE(
      HasShape(status.back().text, "Analyse the video page..  Read 1048576 Bytes (#.0 KB/s)"))
      << status.back().text;
}

// A page is kept whatever its body; an address that answers with media is no page, and its body
// is not read at all. A server that stays in trouble sends no page either: the read fails.
TEST_F(WebGrabTest, ReadPageKeepsWhateverBodyComes) {
  struct Row {
    const char* path;
    std::string body;
    const char* mediaType;
    int result = 1;
  };
  const Row rows[] = {
      {"/chunked", Body(20000), ""},  // zero bytes inside are kept as they are
      {"/missing", "<html>not here</html>", ""},
      {"/broken", "", "", 0},
      {"/video", "", "video/mp4"},
      {"/redirect", "", "video/mp4"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    CWebGrab grab;
    std::string page = "stale";
    EXPECT_EQ(grab.ReadPage(&m_page, m_server.Url(row.path), page), row.result);
    EXPECT_EQ(page, row.body);
    EXPECT_EQ(grab.m_strMediaReplyType, row.mediaType);
  }
}

TEST_F(WebGrabTest, FailedTransfersQueueTheLibraryTextAndNoEndText) {
  struct Row {
    const char* name;
    std::string url;
    std::string errorPart;  // a piece of libcurl's text
    std::string fileAfter;  // what stays on disk
  };
  // A port nobody listens on: bound, then closed again.
  LoopbackServer closed;
  closed.Start();
  std::string refused = closed.Url("/video");
  closed.Stop();
  const Row rows[] = {
      {"not found", m_server.Url("/missing"), "404", ""},
      {"server error", m_server.Url("/broken"), "500", ""},
      {"body cut short of its length", m_server.Url("/cut-short"), "", Body(3000)},
      {"connection dropped mid-body", m_server.Url("/dropped"), "", Body(3000)},
      {"redirect to a file", m_server.Url("/to-file"), "", ""},
      {"endless redirects", m_server.Url("/loop"), "redirects", ""},
      {"malformed address", "http://[::1", "", ""},
      {"scheme other than http", "file:///etc/hostname", "", ""},
      {"connection refused", refused, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ::unlink((m_dir / "out.mp4.part").c_str());
    FakePage page;
    CWebGrab grab;
    EXPECT_EQ(grab.SaveUrlToFile(&page, row.url, m_dir / "out.mp4", kStart, kEnd, "Tarnwick",
                                 "Downloading"),
              0);
    // Nothing under the final name; what came stays in the partial file for a later run.
    EXPECT_FALSE(FileExists(m_dir / "out.mp4"));
    EXPECT_EQ(ReadFileBytes(m_dir / "out.mp4.part"), row.fileAfter);
    EXPECT_TRUE(page.Boxes().empty());
    std::vector<GrabEvent> events = Drain(grab);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front().text, kStart);
    const GrabEvent& error = events.back();
    EXPECT_EQ(error.kind, 0);
    EXPECT_EQ(error.text, grab.m_strError);
    EXPECT_FALSE(error.text.empty());
    EXPECT_LE(error.text.size(), 255u);
    EXPECT_NE(error.text.find(row.errorPart), std::string::npos) << error.text;
    for (const auto& e : events) EXPECT_NE(e.text, kEnd);

    std::string body = "stale";
    // A server error is asked again and stays one: no page comes of it.
    bool readable = row.errorPart == "404";
    EXPECT_EQ(grab.ReadPage(&page, row.url, body), readable ? 1 : 0);
    EXPECT_EQ(body.size() == 0, !readable && row.fileAfter.empty());
  }
}

// An empty reply where media was announced is no file: the download fails, and what was under
// the name stays as it was; no empty file is left beside it either.
TEST_F(WebGrabTest, AnEmptyReplyFailsAndLeavesTheFileUnderItsName) {
  for (const bool before : {false, true}) {
    SCOPED_TRACE(before ? "a file under the name" : "nothing under the name");
    ::unlink((m_dir / "out.mp4").c_str());
    if (before) test::WriteFileBytes(m_dir / "out.mp4", "the user's own clip");
    FakePage page;
    CWebGrab grab;
    EXPECT_EQ(Save(grab, "/empty", &page), 0);
    EXPECT_EQ(grab.m_strError, "The server sent an empty file.");
    EXPECT_EQ(FileExists(m_dir / "out.mp4"), before);
    if (before) {
      EXPECT_EQ(ReadFileBytes(m_dir / "out.mp4"), "the user's own clip");
    }
    EXPECT_FALSE(FileExists(m_dir / "out.mp4.part"));
    std::vector<GrabEvent> events = Drain(grab);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().text, "The server sent an empty file.");
    for (const auto& e : events) EXPECT_NE(e.text, kEnd);
  }
}

TEST_F(WebGrabTest, AFileThatRefusesItsBytesFailsTheDownload) {
  CWebGrab grab;
  EXPECT_EQ(grab.SaveUrlToFile(&m_page, m_server.Url("/video"), "/dev/full", kStart, kEnd,
                               "Tarnwick", "Downloading"),
            0);
  std::vector<GrabEvent> events = Drain(grab);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().text, std::strerror(ENOSPC));
  EXPECT_EQ(grab.m_strError, std::strerror(ENOSPC));
  for (const auto& e : events) EXPECT_NE(e.text, kEnd);
}

TEST_F(WebGrabTest, StopEndsEvenAStalledTransferKeepingThePartialFile) {
  CWebGrab grab;
  std::thread stopper([&] {
    // start text, then the first whole block
    if (m_page.WaitFor(WM_GRAB_EVENT, 2)) grab.m_bCancel = 1;
  });
  EXPECT_EQ(Save(grab, "/stall"), 1);
  stopper.join();
  EXPECT_FALSE(FileExists(m_dir / "out.mp4"));
  EXPECT_EQ(ReadFileBytes(m_dir / "out.mp4.part"), Body(5000));
  std::vector<GrabEvent> events = Drain(grab);
  // start text, the first block, and the block left open when the line went quiet, reported
  // as the transfer ends; no end text, since a stopped transfer did not complete
  ASSERT_EQ(events.size(), 3u);
  const std::string& partial = events[2].text;
  EXPECT_TRUE(partial == "Downloading..   Read 5000 Bytes" ||
              partial.rfind("Downloading..   Read 4.9 KBytes (", 0) == 0)
      << partial;

  std::string page;
  // A stop still standing ends the next transfer before it reads anything.
  EXPECT_EQ(grab.ReadPage(&m_page, m_server.Url("/stall"), page), 1);
  EXPECT_EQ(page, "");
}

TEST_F(WebGrabTest, SilenceLongerThanTheReceiveTimeoutFails) {
  CWebGrab grab;
  grab.m_dwReceiveTimeout = 2000;  // the first bytes come well inside it, even under TSan
  EXPECT_EQ(Save(grab, "/stall"), 0);
  EXPECT_FALSE(FileExists(m_dir / "out.mp4"));
  EXPECT_EQ(ReadFileBytes(m_dir / "out.mp4.part"), Body(5000));
  std::vector<GrabEvent> events = Drain(grab);
  ASSERT_FALSE(events.empty());
  EXPECT_NE(events.back().text.find("Timeout"), std::string::npos) << events.back().text;
  EXPECT_EQ(events.back().kind, 0);
}

TEST_F(WebGrabTest, QueryUrlInfoReadsTheStatusOnlyWhenAHeaderIsMissing) {
  struct Row {
    const char* path;
    int result;
    std::string lastModified;
    uint32_t length;
    std::string type;
    uint32_t status;
  };
  const Row rows[] = {
      // every header there: the status is not even looked at
      {"/video", 1, "Wed, 21 Oct 2015 07:28:00 GMT", 100000, "video/mp4", 0},
      // the headers of the final response of a redirect
      {"/redirect", 1, "Wed, 21 Oct 2015 07:28:00 GMT", 100000, "video/mp4", 0},
      // no Last-Modified and no length, status 200: not an error
      {"/chunked", 1, "", 0, "application/octet-stream", 200},
      // the body never ends; the headers come back at once all the same
      {"/stall", 1, "", 0, "video/mp4", 200},
      {"/missing", 0, "", 0, "", 404},
      {"/broken", 0, "", 0, "", 500},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    CWebGrab grab;
    grab.m_dwContentLength = 77;
    std::string lastModified = "x", type = "x";
    uint32_t length = 5, status = 9;
    EXPECT_EQ(
        grab.QueryUrlInfo(&m_page, m_server.Url(row.path), lastModified, length, type, status),
        row.result);
    EXPECT_EQ(status, row.status);
    if (row.result == 0) {
      EXPECT_EQ(grab.m_dwContentLength, 77u);
      continue;
    }
    EXPECT_EQ(lastModified, row.lastModified);
    EXPECT_EQ(length, row.length);
    EXPECT_EQ(grab.m_dwContentLength, row.length);
    EXPECT_EQ(type, row.type);
  }
}

TEST_F(WebGrabTest, EventsWaitWithoutAWindowAndTheNextCallClearsThem) {
  CWebGrab grab;
  std::string page;
  ASSERT_EQ(grab.ReadPage(nullptr, m_server.Url("/video"), page), 1);
  EXPECT_EQ(m_page.CountMessages(WM_GRAB_EVENT), 0u);
  GrabEvent first;
  ASSERT_TRUE(grab.TakeEvent(first));
  EXPECT_EQ(first.text, "Analyse the video page, please wait..");

  ASSERT_EQ(Save(grab, "/video"), 1);
  std::vector<GrabEvent> events = Drain(grab);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().text, kStart);
  EXPECT_EQ(GrabMessages(m_page, grab), events.size());

  // The window stays for later calls that name none.
  ASSERT_EQ(grab.ReadPage(nullptr, m_server.Url("/video"), page), 1);
  EXPECT_EQ(GrabMessages(m_page, grab), events.size() + Drain(grab).size());
  grab.QueueStatus("after the job");
  grab.ClearEvents();
  EXPECT_FALSE(grab.TakeEvent(first));
}

// A job's calls follow each other faster than a script's reader takes their events: what was
// announced stays queued through the next call, so the reader sees every status, in order.
TEST_F(WebGrabTest, AnnouncedEventsOutliveTheNextCall) {
  CWebGrab grab;
  std::string page;
  ASSERT_EQ(grab.ReadPage(&m_page, m_server.Url("/page"), page), 1);
  std::string lastModified, type;
  uint32_t length = 0, status = 0;
  ASSERT_EQ(grab.QueryUrlInfo(&m_page, m_server.Url("/video"), lastModified, length, type, status),
            1);
  ASSERT_EQ(Save(grab, "/video"), 1);

  std::vector<GrabEvent> events = Drain(grab);
  EXPECT_EQ(GrabMessages(m_page, grab), events.size());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().text, "Analyse the video page, please wait..");
  const auto start = std::find_if(events.begin(), events.end(),
                                  [](const GrabEvent& e) { return e.text == kStart; });
  ASSERT_NE(start, events.end());
  // Every page block came before the download's start, which the last event ends.
  const auto pageBlocks = static_cast<size_t>(start - events.begin()) - 1;
  EXPECT_EQ(pageBlocks, (100000u + 4094) / 4095);
  EXPECT_EQ(events.back().text, kEnd);
}

// The user interface's way in never waits: while another thread holds the queue's lock it
// takes nothing and says so; afterwards it takes the events in order, then reports the end.
TEST(WebGrabQueue, TryTakeEventNeverWaitsForTheLock) {
  CWebGrab grab;
  grab.QueueStatus("first");
  grab.QueueProgress("second", 0);
  std::atomic<bool> held{false}, release{false};
  std::thread holder([&] {
    CAutoLock lock(&grab.m_csEvents);
    held = true;
    while (!release.load()) std::this_thread::yield();
  });
  while (!held.load()) std::this_thread::yield();
  GrabEvent event;
  EXPECT_EQ(grab.TryTakeEvent(event), CWebGrab::Take::kBusy);
  EXPECT_TRUE(event.text.empty());
  release = true;
  holder.join();
  ASSERT_EQ(grab.TryTakeEvent(event), CWebGrab::Take::kTaken);
  EXPECT_EQ(event.text, "first");
  EXPECT_EQ(event.kind, 0);
  ASSERT_EQ(grab.TryTakeEvent(event), CWebGrab::Take::kTaken);
  EXPECT_EQ(event.text, "second");
  EXPECT_EQ(event.kind, 1);
  EXPECT_EQ(grab.TryTakeEvent(event), CWebGrab::Take::kEmpty);
}

// The queue keeps order across its growth and its wrap-around, forgets on request, and once
// warm moves events without allocating: a taken text lands in the taker's own storage.
TEST(WebGrabQueue, RingKeepsOrderAndReusesStorage) {
  EventRing<GrabEvent> ring;
  GrabEvent out;
  int next = 0, expected = 0;
  auto push = [&](int n) {
    for (int i = 0; i < n; ++i)
      ring.push_back(
          GrabEvent{1, "a progress text longer than any short string " + std::to_string(next++)});
  };
  auto take = [&](int n) {
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(expected);
      ASSERT_FALSE(ring.empty());
      ring.pop_front_into(out);
      EXPECT_EQ(out.text,
                "a progress text longer than any short string " + std::to_string(expected++));
    }
  };
  push(10);
  take(7);
  push(20);  // wraps round, then grows past 16 with the front in the middle
  EXPECT_EQ(ring.size(), 23u);
  EXPECT_EQ(std::distance(ring.begin(), ring.end()), 23);
  EXPECT_EQ(ring.begin()->text, "a progress text longer than any short string 7");
  take(23);
  EXPECT_TRUE(ring.empty());

  push(5);
  ring.drop_front(2);
  expected += 2;
  take(3);
  const char* storage = out.text.data();
  push(40);
  take(40);
  EXPECT_EQ(out.text.data(), storage);

  push(3);
  ring.ReleaseIfIdle(0);  // not idle: nothing goes
  EXPECT_EQ(ring.size(), 3u);
  ring.clear();
  ring.ReleaseIfIdle(0);
  EXPECT_TRUE(ring.empty());
  push(1);
  expected = next - 1;
  take(1);
}

TEST_F(WebGrabTest, UnwritableTargetShowsABoxAndQueuesNothing) {
  CWebGrab grab;
  EXPECT_EQ(grab.SaveUrlToFile(&m_page, m_server.Url("/video"), m_dir / "no/such/dir/x.mp4", kStart,
                               kEnd, "Tarnwick", "Downloading"),
            0);
  std::vector<test::ShownBox> boxes = m_page.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "can not open file to save, please change the save directory.");
  EXPECT_EQ(boxes[0].caption, "Tarnwick");
  EXPECT_EQ(boxes[0].type, MB_OK);
  GrabEvent event;
  EXPECT_FALSE(grab.TakeEvent(event));
  EXPECT_FALSE(grab.HasSession());
}

TEST_F(WebGrabTest, TheAgentOfTheCallThatOpensTheSessionStays) {
  CWebGrab grab;
  ASSERT_EQ(grab.SaveUrlToFile(&m_page, m_server.Url("/agent"), m_dir / "a.txt", kStart, kEnd,
                               "First agent", "Downloading"),
            1);
  EXPECT_EQ(ReadFileBytes(m_dir / "a.txt"), "First agent");
  std::string page;
  ASSERT_EQ(grab.ReadPage(&m_page, m_server.Url("/agent"), page), 1);
  EXPECT_EQ(page, "First agent");

  CWebGrab fresh;
  ASSERT_EQ(fresh.ReadPage(&m_page, m_server.Url("/agent"), page), 1);
  EXPECT_EQ(page, "Tarnwick");
}

}  // namespace
}  // namespace tw
