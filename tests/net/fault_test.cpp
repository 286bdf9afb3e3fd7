// The grabber against servers that misbehave on purpose. Whatever the server does, a transfer
// ends with its stated result and a status text, the process stays up, and a failed download
// never ends with the end text that tells the job it may go on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/web_grab.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "support/fake_page.h"
#include "support/raw_server.h"
#include "support/temp_dir.h"
#include "support/transfer_fixture.h"
#include "support/wait.h"

namespace tw {
namespace {

using test::Body;
using test::Drain;
using test::Head;
using test::kEnd;
using test::kStart;
using namespace std::chrono_literals;
using test::FakePage;
using test::RawConnection;
using test::RawServer;
using test::ReadFileBytes;
using test::TempDir;

// Long enough for a loaded machine under TSan to get the first bytes across.
constexpr uint32_t kTimeoutMs = 2000;

// The job's view of a failed transfer: the error is the last status text and no end text came.
void ExpectFailureReported(CWebGrab& grab) {
  std::vector<GrabEvent> events = Drain(grab);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, 0);
  EXPECT_FALSE(grab.m_strError.empty());
  EXPECT_EQ(events.back().text, grab.m_strError);
  for (const GrabEvent& e : events) EXPECT_NE(e.text, kEnd);
}

bool IsPrefix(const std::string& part, const std::string& whole) {
  return part.size() <= whole.size() && whole.compare(0, part.size(), part) == 0;
}

struct Fault {
  const char* name;
  RawServer::Handler serve;
  int saveResult = 0;
  std::string fileAfter{};  // what stays on disk: exactly this, or (`prefixOnly`) a prefix of it
  bool prefixOnly = false;
  std::string errorPart{};  // a piece of the status text of a failure
};

TEST(FaultTest, MisbehavingServersEndEveryTransferWithItsStatedResult) {
  // Another server's port, where a redirect that was followed would show up as a connection.
  RawServer elsewhere(
      [](RawConnection& c) { c.Send(Head("200 OK", "Content-Length: 5\r\n") + "owned"); });
  const std::string other = "127.0.0.1:" + std::to_string(elsewhere.port());

  std::vector<Fault> faults = {
      {.name = "reset mid-body",
       .serve =
           [](RawConnection& c) {
             c.Send(Head("200 OK", "Content-Length: 100000\r\n") + Body(3000));
             c.Reset();
           },
       .saveResult = 0,
       .fileAfter = Body(3000),
       .prefixOnly = true},
      {.name = "announces more than it sends, then falls silent",
       .serve =
           [](RawConnection& c) {
             c.Send(Head("200 OK", "Content-Length: 100000\r\n") + Body(3000));
             c.Idle();
           },
       .saveResult = 0,
       .fileAfter = Body(3000),
       .prefixOnly = true,
       .errorPart = "Timeout"},
      {.name = "sends more than it announces",
       .serve =
           [](RawConnection& c) {
             c.Send(Head("200 OK", "Content-Length: 1000\r\n") + Body(5000));
             c.Idle();
           },
       .saveResult = 1,
       .fileAfter = Body(1000)},
      {.name = "header line of 10 MiB",
       .serve =
           [](RawConnection& c) {
             c.Send(Head("200 OK",
                         "X-Filler: " + std::string(10 << 20, 'a') + "\r\nContent-Length: 5\r\n") +
                    "hello");
           },
       .saveResult = 0},
      {.name = "redirect loop",
       .serve =
           [](RawConnection& c) {
             c.Send(Head("302 Found", "Location: /loop\r\nContent-Length: 0\r\n"));
           },
       .saveResult = 0,
       .errorPart = "redirect"},
      {.name = "closes without a reply",
       .serve = [](RawConnection&) {},
       .saveResult = 0,
       .errorPart = "Empty reply"},
      {.name = "speaks something other than HTTP",
       .serve = [](RawConnection& c) { c.Send("SSH-2.0-Server\r\n\r\nmore"); },
       .saveResult = 0},
      {.name = "broken chunk framing",
       .serve =
           [](RawConnection& c) {
             c.Send(Head("200 OK", "Transfer-Encoding: chunked\r\n") + "5\r\nhello\r\nzz\r\n");
           },
       .saveResult = 0,
       .fileAfter = "hello",
       .prefixOnly = true},
      {.name = "two different lengths",
       .serve =
           [](RawConnection& c) {
             c.Send(Head("200 OK", "Content-Length: 5\r\nContent-Length: 9\r\n") + "hello");
           },
       .saveResult = 0,
       .fileAfter = "hello",
       .prefixOnly = true},
  };
  for (const char* scheme : {"ftp", "gopher", "dict", "telnet", "smb", "ldap", "rtmp", "scp"}) {
    std::string to = std::string(scheme) + "://" + other + "/x";
    faults.push_back({.name = scheme,
                      .serve =
                          [to](RawConnection& c) {
                            c.Send(
                                Head("302 Found", "Location: " + to + "\r\nContent-Length: 0\r\n"));
                          },
                      .saveResult = 0});
  }

  TempDir dir;
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    RawServer server(fault.serve);
    const std::string path = dir / "out.mp4";
    ::unlink(path.c_str());
    ::unlink((path + ".part").c_str());
    {
      FakePage page;
      CWebGrab grab;
      grab.m_dwReceiveTimeout = kTimeoutMs;
      EXPECT_EQ(grab.SaveUrlToFile(&page, server.Url("/loop"), path, kStart, kEnd, "Tarnwick",
                                   "Downloading"),
                fault.saveResult);
      // A failure leaves nothing under the final name; what came is in the partial file.
      if (fault.saveResult == 0) {
        EXPECT_EQ(ReadFileBytes(path), "");
      }
      std::string file = ReadFileBytes(fault.saveResult == 1 ? path : path + ".part");
      if (fault.prefixOnly) {
        EXPECT_TRUE(IsPrefix(file, fault.fileAfter)) << file.size() << " bytes";
      } else {
        EXPECT_EQ(file, fault.fileAfter);
      }
      EXPECT_TRUE(page.Boxes().empty());
      if (fault.saveResult == 0) {
        EXPECT_NE(grab.m_strError.find(fault.errorPart), std::string::npos) << grab.m_strError;
        ExpectFailureReported(grab);
      }
    }
    {
      CWebGrab grab;
      grab.m_dwReceiveTimeout = kTimeoutMs;
      std::string page;
      EXPECT_EQ(grab.ReadPage(nullptr, server.Url("/loop"), page), fault.saveResult);
      if (fault.saveResult == 0) ExpectFailureReported(grab);
    }
    EXPECT_LE(server.Connections(), 2 * (HttpSession::kMaxRedirects + 1));
  }
  EXPECT_EQ(elsewhere.Connections(), 0);
}

// Only the bytes as they are are asked for; a server that encodes the file all the same gets no
// file made of its encoded bytes (the job would call them the video and say done), while a page
// it encodes is read as the page it is.
TEST(FaultTest, AnEncodedReplyIsNeverSavedAsTheFile) {
  // "<html>a page</html>" in gzip.
  const std::string gzipped(
      "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\xff\xb3\xc9\x28\xc9\xcd\xb1\x4b\x54\x28\x48\x4c"
      "\x4f\xb5\xd1\x07\x73\x00\xc6\x9c\xf6\x88\x13\x00\x00\x00",
      35);
  struct Case {
    const char* name;
    std::string encoding;  // the Content-Encoding line, empty for none
    std::string body;
    bool saved;            // SaveUrlToFile succeeds (with `body` as the file)
    bool pageRead;         // ReadPage succeeds
    std::string pageText;  // what ReadPage then holds
  };
  const Case cases[] = {
      {"gzip", "Content-Encoding: gzip\r\n", gzipped, false, true, "<html>a page</html>"},
      {"gzip in capitals", "Content-Encoding: GZIP\r\n", gzipped, false, true,
       "<html>a page</html>"},
      {"gzip after identity", "Content-Encoding: identity, gzip\r\n", gzipped, false, true,
       "<html>a page</html>"},
      {"an encoding nobody knows", "Content-Encoding: x-secret\r\n", "scrambled", false, false, ""},
      {"identity", "Content-Encoding: identity\r\n", "plain bytes", true, true, "plain bytes"},
      {"none", "", "plain bytes", true, true, "plain bytes"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::mutex heads;
    std::vector<std::string> requests;
    RawServer server([&](RawConnection& conn) {
      {
        std::lock_guard<std::mutex> guard(heads);
        requests.push_back(conn.head());
      }
      const char* type = conn.Path() == "/watch" ? "text/html" : "video/mp4";
      conn.Send(Head("200 OK", c.encoding + "Content-Type: " + type + "\r\nContent-Length: " +
                                   std::to_string(c.body.size()) + "\r\n") +
                c.body);
    });
    const std::string path = dir / "clip.mp4";
    ::unlink(path.c_str());
    ::unlink((path + ".part").c_str());
    {
      FakePage page;
      CWebGrab grab;
      grab.m_dwReceiveTimeout = kTimeoutMs;
      EXPECT_EQ(grab.SaveUrlToFile(&page, server.Url("/clip.mp4"), path, kStart, kEnd, "Tarnwick",
                                   "Downloading"),
                c.saved ? 1 : 0);
      if (c.saved) {
        EXPECT_EQ(ReadFileBytes(path), c.body);
      } else {
        EXPECT_FALSE(FileExists(path));
        EXPECT_EQ(ReadFileBytes(path + ".part"), "");
        EXPECT_FALSE(grab.m_strError.empty());
        ExpectFailureReported(grab);
      }
    }
    {
      CWebGrab grab;
      grab.m_dwReceiveTimeout = kTimeoutMs;
      std::string text;
      EXPECT_EQ(grab.ReadPage(nullptr, server.Url("/watch"), text), c.pageRead ? 1 : 0);
      if (c.pageRead) {
        EXPECT_EQ(text, c.pageText);
      }
    }
    std::lock_guard<std::mutex> guard(heads);
    ASSERT_FALSE(requests.empty());
    for (const std::string& head : requests) {
      EXPECT_NE(head.find("\r\nAccept-Encoding: identity"), std::string::npos) << head;
    }
  }
}

// A page is read into memory: a reply that does not end is cut at the limit and fails.
TEST(FaultTest, EndlessPageStopsAtTheLimit) {
  struct Row {
    const char* name;
    std::string headers;
  };
  const Row rows[] = {
      {"no length", ""},
      {"length of 4 GiB", "Content-Length: 4294967296\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RawServer server([&row](RawConnection& c) {
      const std::string piece(64 * 1024, 'x');
      if (!c.Send(Head("200 OK", "Content-Type: text/html\r\n" + row.headers))) return;
      while (c.Send(piece)) {
      }
    });
    CWebGrab grab;
    std::string page;
    EXPECT_EQ(grab.ReadPage(nullptr, server.Url("/watch"), page), 0);
    EXPECT_LE(page.size(), CWebGrab::kMaxPageBytes);
    EXPECT_GT(page.size(), CWebGrab::kMaxPageBytes / 2);
    EXPECT_EQ(grab.m_strError, "The page is larger than 64 MB.");
    ExpectFailureReported(grab);
  }
}

// A server that takes the request and never answers: the user's Stop ends the wait, and
// without one the receive time-out does, with a status that says so.
TEST(FaultTest, SilentServerEndsByStopOrByTimeout) {
  struct Row {
    const char* name;
    bool stop;
    bool save;
  };
  const Row rows[] = {
      {"download stopped", true, true},
      {"page read stopped", true, false},
      {"download timed out", false, true},
      {"page read timed out", false, false},
  };
  TempDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::atomic<bool> asked{false};
    RawServer server([&asked](RawConnection& c) {
      asked = true;
      c.Idle();
    });
    CWebGrab grab;
    // With a stop the time-out is far off, so only the stop can end the wait.
    grab.m_dwReceiveTimeout = row.stop ? 600000 : 300;
    std::thread stopper([&] {
      if (!row.stop) return;
      EXPECT_TRUE(test::WaitUntil([&] { return asked.load(); }, 120));
      grab.m_bCancel = 1;
    });
    int result;
    const std::string path = dir / "out.mp4";
    if (row.save) {
      FakePage page;
      result = grab.SaveUrlToFile(&page, server.Url("/v"), path, kStart, kEnd, "Tarnwick",
                                  "Downloading");
      EXPECT_EQ(ReadFileBytes(path), "");
    } else {
      std::string page;
      result = grab.ReadPage(nullptr, server.Url("/v"), page);
      EXPECT_EQ(page, "");
    }
    stopper.join();
    if (row.stop) {
      // A stopped transfer reports success; the job looks at m_bCancel next and says so.
      EXPECT_EQ(result, 1);
      EXPECT_EQ(grab.m_strError, "");
    } else {
      EXPECT_EQ(result, 0);
      EXPECT_NE(grab.m_strError.find("Timeout"), std::string::npos) << grab.m_strError;
      ExpectFailureReported(grab);
    }
  }
}

// A disk that fills up mid-download fails the download with the system's text for it.
TEST(FaultTest, FullDiskFailsTheDownload) {
  RawServer server([](RawConnection& c) {
    c.Send(Head("200 OK", "Content-Length: 2000000\r\n") + Body(2000000));
  });
  FakePage page;
  CWebGrab grab;
  EXPECT_EQ(grab.SaveUrlToFile(&page, server.Url("/v"), "/dev/full", kStart, kEnd, "Tarnwick",
                               "Downloading"),
            0);
  EXPECT_EQ(grab.m_strError, "No space left on device");
  ExpectFailureReported(grab);
}

// No room on the disk for a download: one whose announced length is more than the disk has free
// fails before a byte is written, one whose bytes outgrow the room (an endless body, a length
// that looked as if it fitted) fails when the file refuses them, and neither leaves a partial
// file that would keep the disk full. The process may grow a file only so far, as a small disk
// lets it; a download that fits comes through as before.
TEST(FaultTest, NoRoomForADownloadFailsItAndLeavesNoPartialFile) {
  struct Row {
    const char* name;
    std::string reply;
    rlim_t fileLimit;  // RLIM_INFINITY: no limit
    int result;
    std::string errorPart;
  };
  const Row rows[] = {
      {"a length far beyond the free space",
       Head("200 OK", "Content-Length: 999999999999999999\r\n") + Body(100000), RLIM_INFINITY, 0,
       "free on the disk"},
      {"an endless body on a small disk", Head("200 OK", "") + Body(4000000), 256 * 1024, 0,
       std::strerror(EFBIG)},
      {"an announced length that the disk cannot hold after all",
       Head("200 OK", "Content-Length: 4000000\r\n") + Body(4000000), 256 * 1024, 0,
       std::strerror(EFBIG)},
      {"a download that fits", Head("200 OK", "Content-Length: 100000\r\n") + Body(100000),
       RLIM_INFINITY, 1, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string reply = row.reply;
    RawServer server([reply](RawConnection& c) { c.Send(reply); });
    TempDir dir;
    const std::string path = dir / "out.mp4";
    FakePage page;
    CWebGrab grab;
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = row.fileLimit;
    setrlimit(RLIMIT_FSIZE, &small);
    const int result =
        grab.SaveUrlToFile(&page, server.Url("/v"), path, kStart, kEnd, "Tarnwick", "Downloading");
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result, row.result) << grab.m_strError;
    EXPECT_FALSE(FileExists(path + ".part"));
    if (row.result == 1) {
      EXPECT_EQ(ReadFileBytes(path), Body(100000));
      continue;
    }
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(grab.m_failureKind, FailureKind::kDiskFull);
    EXPECT_NE(grab.m_strError.find(row.errorPart), std::string::npos) << grab.m_strError;
    ExpectFailureReported(grab);
  }
}

}  // namespace
}  // namespace tw
