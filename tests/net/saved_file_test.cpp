// A download is whole or absent: the grabber writes `<name>.part` and renames it onto the name
// only when the transfer was whole. Servers that misbehave on purpose must never leave a short or
// wrong file under the final name, nor touch what was there before; a stopped or broken transfer
// is continued by the next one with a Range request when the server still has the same file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/web_grab.h"
#include "support/fake_page.h"
#include "support/raw_server.h"
#include "support/temp_dir.h"
#include "support/transfer_fixture.h"

namespace tw {
namespace {

using test::Body;
using test::Head;
using test::kEnd;
using test::kStart;
using namespace std::chrono_literals;
using test::FakePage;
using test::RawConnection;
using test::RawServer;
using test::ReadFileBytes;
using test::TempDir;

const char kLastModified[] = "Wed, 21 Oct 2015 07:28:00 GMT";

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The header query, then the download, as a job does them.
int QueryThenSave(CWebGrab& grab, const std::string& url, const std::string& path) {
  std::string lastModified, contentType;
  uint32_t length = 0, status = 0;
  if (grab.QueryUrlInfo(nullptr, url, lastModified, length, contentType, status) == 0) return 0;
  FakePage page;
  return grab.SaveUrlToFile(&page, url, path, kStart, kEnd, "Tarnwick", "Downloading");
}

// What was under the final name before the transfer: nothing, a whole older file, or a link to a
// file outside the folder.
enum class Before { kNothing, kOlderFile, kLink };

struct Prepared {
  std::string path;
  std::string outside;  // the link's target
};

Prepared Prepare(TempDir& dir, TempDir& elsewhere, Before before) {
  Prepared p{dir / "Plain Clip.mp4", elsewhere / "precious.txt"};
  ::unlink(p.path.c_str());
  ::unlink((p.path + ".part").c_str());
  test::WriteFileBytes(p.outside, "the user's own file");
  if (before == Before::kOlderFile) test::WriteFileBytes(p.path, Body(100000, 9));
  if (before == Before::kLink) {
    EXPECT_EQ(::symlink(p.outside.c_str(), p.path.c_str()), 0);
  }
  return p;
}

void ExpectUntouched(const Prepared& p, Before before) {
  EXPECT_EQ(ReadFileBytes(p.outside), "the user's own file");
  switch (before) {
    case Before::kNothing: EXPECT_FALSE(Exists(p.path)); break;
    case Before::kOlderFile: EXPECT_EQ(ReadFileBytes(p.path), Body(100000, 9)); break;
    case Before::kLink: {
      char target[4096];
      ssize_t n = ::readlink(p.path.c_str(), target, sizeof(target));
      ASSERT_GT(n, 0);
      EXPECT_EQ(std::string(target, static_cast<size_t>(n)), p.outside);
      break;
    }
  }
}

const char* Name(Before before) {
  switch (before) {
    case Before::kNothing: return "nothing there before";
    case Before::kOlderFile: return "an older whole file there";
    case Before::kLink: return "a link to a file outside the folder there";
  }
  return "";
}

// The header query announces 100,000 bytes; the download's reply is something else.
TEST(SavedFile, ARepliesThatIsNotTheWholeFileFailsAndLeavesTheNameAsItWas) {
  struct Row {
    const char* name;
    std::string reply;  // what the download's connection gets
    std::string errorPart{};
  };
  const std::string honest =
      "Content-Length: 100000\r\nLast-Modified: " + std::string(kLastModified) +
      "\r\nContent-Type: video/mp4\r\n";
  const Row rows[] = {
      {.name = "closes early without a length",
       .reply = Head("200 OK", "") + Body(1000),
       .errorPart = "The server sent 1,000 of 100,000 bytes."},
      {.name = "no content",
       .reply = Head("204 No Content", ""),
       .errorPart = "The server answered 204"},
      {.name = "moved without a Location",
       .reply = Head("301 Moved Permanently", "Content-Type: text/html\r\nContent-Length: 20\r\n") +
                "<html>moved</html>\r\n",
       .errorPart = "The server answered 301"},
      {.name = "found without a Location",
       .reply = Head("302 Found", "Content-Length: 5\r\n") + "moved",
       .errorPart = "The server answered 302"},
      {.name = "a length with letters in it",
       .reply = Head("200 OK", "Content-Length: 12abc\r\n") + Body(100000),
       .errorPart = "no number (\"12abc\")"},
      {.name = "a length of twenty digits",
       .reply = Head("200 OK", "Content-Length: 99999999999999999999\r\n") + Body(100000),
       .errorPart = "no number"},
      {.name = "two lengths, the smaller first",
       .reply = Head("200 OK", "Content-Length: 5000\r\nContent-Length: 6000\r\n") + Body(6000),
       .errorPart = "two different lengths (5,000 and 6,000 bytes)"},
      {.name = "two lengths, the larger first",
       .reply = Head("200 OK", "Content-Length: 6000\r\nContent-Length: 5000\r\n") + Body(6000),
       .errorPart = "two different lengths (6,000 and 5,000 bytes)"},
      {.name = "a length other than the query's",
       .reply = Head("200 OK", "Content-Length: 50000\r\n") + Body(50000),
       .errorPart = "announced 50,000 bytes, not the 100,000"},
      {.name = "cut short of its own length",
       .reply = Head("200 OK", "Content-Length: 100000\r\n") + Body(3000)},
      {.name = "an interim reply, then nothing", .reply = "HTTP/1.1 100 Continue\r\n\r\n"},
      {.name = "partial content never asked for",
       .reply = Head("206 Partial Content",
                     "Content-Range: bytes 0-99999/100000\r\n"
                     "Content-Length: 100000\r\n") +
                Body(100000),
       .errorPart = "The server answered 206"},
  };
  TempDir dir, elsewhere;
  for (const Row& row : rows) {
    for (Before before : {Before::kNothing, Before::kOlderFile, Before::kLink}) {
      SCOPED_TRACE(std::string(row.name) + ", " + Name(before));
      std::atomic<int> served{0};
      RawServer server([&](RawConnection& c) {
        if (served++ == 0) {
          c.Send(Head("200 OK", honest) + Body(100000));
        } else {
          c.Send(row.reply);
        }
      });
      Prepared p = Prepare(dir, elsewhere, before);
      CWebGrab grab;
      grab.m_dwReceiveTimeout = 2000;
      grab.m_bResume = 1;
      EXPECT_EQ(QueryThenSave(grab, server.Url("/v"), p.path), 0);
      EXPECT_NE(grab.m_strError.find(row.errorPart), std::string::npos) << grab.m_strError;
      std::vector<std::string> texts;
      for (GrabEvent e; grab.TakeEvent(e);) texts.push_back(e.text);
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts.back(), grab.m_strError);
      for (const std::string& t : texts) EXPECT_NE(t, kEnd);
      ExpectUntouched(p, before);
    }
  }
}

// A whole transfer replaces what was under the name: a file by the new one, a link by a file,
// never the link's target.
TEST(SavedFile, AWholeTransferReplacesTheNameAndNeverFollowsALink) {
  RawServer server([](RawConnection& c) {
    c.Send(Head("200 OK", "Content-Length: 100000\r\nContent-Type: video/mp4\r\n") + Body(100000));
  });
  TempDir dir, elsewhere;
  // What stands in place of the partial file: another name of the user's file either way, which
  // writing the partial file would overwrite.
  struct PartInPlace {
    const char* name;
    int (*make)(const char* target, const char* name);
  };
  const PartInPlace parts[] = {{"a symbolic link", ::symlink}, {"a hard link", ::link}};
  for (const PartInPlace& part : parts) {
    for (Before before : {Before::kNothing, Before::kOlderFile, Before::kLink}) {
      SCOPED_TRACE(std::string(part.name) + " as the partial file, " + Name(before));
      Prepared p = Prepare(dir, elsewhere, before);
      ASSERT_EQ(part.make(p.outside.c_str(), (p.path + ".part").c_str()), 0);
      CWebGrab grab;
      ASSERT_EQ(QueryThenSave(grab, server.Url("/v"), p.path), 1) << grab.m_strError;
      struct stat st;
      ASSERT_EQ(::lstat(p.path.c_str(), &st), 0);
      EXPECT_TRUE(S_ISREG(st.st_mode));
      EXPECT_EQ(st.st_nlink, 1u);
      EXPECT_EQ(ReadFileBytes(p.path), Body(100000));
      EXPECT_FALSE(Exists(p.path + ".part"));
      EXPECT_EQ(ReadFileBytes(p.outside), "the user's own file");
    }
  }
}

// A folder under the partial file's name is the user's: it stays, and the box says it is in the
// way rather than sending the user off to another folder.
TEST(SavedFile, AFolderInPlaceOfThePartialFileIsNamedInTheBox) {
  RawServer server([](RawConnection& c) {
    c.Send(Head("200 OK", "Content-Length: 10\r\nContent-Type: video/mp4\r\n") + Body(10));
  });
  TempDir dir;
  const std::string path = dir / "Plain Clip.mp4";
  ASSERT_EQ(::mkdir((path + ".part").c_str(), 0755), 0);
  CWebGrab grab;
  FakePage page;
  EXPECT_EQ(
      grab.SaveUrlToFile(&page, server.Url("/v"), path, kStart, kEnd, "Tarnwick", "Downloading"),
      0);
  const std::string said =
      "can not open file to save: a folder is in the way at " + path + ".part.";
  ASSERT_EQ(page.Boxes().size(), 1u);
  EXPECT_EQ(page.Boxes()[0].text, said);
  EXPECT_EQ(grab.m_strError, said);
  struct stat st;
  ASSERT_EQ(::lstat((path + ".part").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_FALSE(Exists(path));
}

// The saved file names its origin for file managers; the attribute goes wherever the file is
// copied or archived with its attributes, so no credential or token of the address goes with it.
TEST(SavedFile, TheOriginKeptWithTheFileHoldsNoCredentialsOrTokens) {
  RawServer server([](RawConnection& c) {
    c.Send(Head("200 OK", "Content-Length: 1000\r\nContent-Type: video/mp4\r\n") + Body(1000));
  });
  const std::string hostPort = "127.0.0.1:" + std::to_string(server.port());
  struct Row {
    const char* name;
    std::string url;
    std::string origin;
  };
  const Row rows[] = {
      {"plain", "http://" + hostPort + "/media/clip.mp4", "http://" + hostPort + "/media/clip.mp4"},
      {"user and password", "http://alice:s3cret@" + hostPort + "/media/clip.mp4",
       "http://" + hostPort + "/media/clip.mp4"},
      {"token in the query and a fragment",
       "http://" + hostPort + "/media/clip.mp4?token=abc123&sig=x#t=10",
       "http://" + hostPort + "/media/clip.mp4"},
      {"all of them", "http://bob:pw@" + hostPort + "/a/b.mp4?session=1#frag",
       "http://" + hostPort + "/a/b.mp4"},
  };
  TempDir dir;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string path = dir / "clip.mp4";
    ::unlink(path.c_str());
    CWebGrab grab;
    ASSERT_EQ(QueryThenSave(grab, r.url, path), 1) << grab.m_strError;
    char value[4096];
    const ssize_t size = ::getxattr(path.c_str(), "user.xdg.origin.url", value, sizeof(value));
    if (size < 0 && errno == ENOTSUP) GTEST_SKIP() << "no extended attributes in " << dir.path();
    ASSERT_GE(size, 0) << std::strerror(errno);
    EXPECT_EQ(std::string(value, static_cast<size_t>(size)), r.origin);
  }
}

// A small file is whole before any of it is written out: it never carries the partial file's
// record, so no attribute is left on it and no side file beside it, only the address it came
// from. A large one carries the record while it is partial (the resume tests read it) and sheds
// it on the rename.
TEST(SavedFile, AFinishedFileKeepsItsOriginAndNoRecord) {
  struct Row {
    const char* name;
    size_t size;
  };
  const Row rows[] = {{"smaller than the write buffer", 1000}, {"several buffers", 3 << 20}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const size_t size = r.size;
    RawServer server([size](RawConnection& c) {
      c.Send(Head("200 OK", "Content-Length: " + std::to_string(size) +
                                "\r\nContent-Type: video/mp4\r\nLast-Modified: Mon, 01 Jan 2024 "
                                "00:00:00 GMT\r\n") +
             Body(size));
    });
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/clip.mp4";
    TempDir dir;
    const std::string path = dir / "clip.mp4";
    CWebGrab grab;
    ASSERT_EQ(QueryThenSave(grab, url, path), 1) << grab.m_strError;
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(static_cast<size_t>(st.st_size), size);
    char value[4096];
    const ssize_t origin = ::getxattr(path.c_str(), "user.xdg.origin.url", value, sizeof(value));
    if (origin < 0 && errno == ENOTSUP) GTEST_SKIP() << "no extended attributes in " << dir.path();
    ASSERT_GE(origin, 0) << std::strerror(errno);
    EXPECT_EQ(std::string(value, static_cast<size_t>(origin)), url);
    EXPECT_LT(::getxattr(path.c_str(), "user.tarnwick.resume", value, sizeof(value)), 0);
    EXPECT_EQ(errno, ENODATA);
    EXPECT_NE(::access((path + ".part").c_str(), F_OK), 0);
    EXPECT_NE(::access((path + ".part.resume").c_str(), F_OK), 0);
  }
}

// A server that keeps one file, answers Range requests the way the row says, and can be made
// to change the file between runs.
class ResumableServer {
 public:
  enum class RangeAnswer { kHonoured, kIgnored, kWrongRange, kNotSatisfiable };

  ResumableServer() : m_server([this](RawConnection& c) { Answer(c); }) {}

  void Set(std::string body, std::string lastModified, std::string etag) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_body = std::move(body);
    m_lastModified = std::move(lastModified);
    m_etag = std::move(etag);
  }
  void SetRangeAnswer(RangeAnswer answer) { m_answer = answer; }
  // Bodies go out in pieces with a pause, so a test can stop a transfer half-way.
  void SetPace(size_t piece, std::chrono::milliseconds pause) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_piece = piece;
    m_pause = pause;
  }
  std::vector<std::string> Ranges() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_ranges;
  }
  std::string Url() const { return m_server.Url("/media"); }
  void Stop() { m_server.Stop(); }

 private:
  void Answer(RawConnection& c) {
    std::string body, validators;
    size_t piece;
    std::chrono::milliseconds pause;
    std::string range;
    {
      std::lock_guard<std::mutex> guard(m_lock);
      body = m_body;
      validators = "Last-Modified: " + m_lastModified + "\r\n";
      if (!m_etag.empty()) validators += "ETag: " + m_etag + "\r\n";
      piece = m_piece;
      pause = m_pause;
      const size_t at = c.head().find("\r\nRange: bytes=");
      if (at != std::string::npos) {
        range = c.head().substr(at + 15, c.head().find("\r\n", at + 2) - at - 15);
      }
      m_ranges.push_back(range);
    }
    size_t from = 0;
    std::string head;
    if (!range.empty() && m_answer != RangeAnswer::kIgnored) {
      from = std::stoul(range);
      if (m_answer == RangeAnswer::kNotSatisfiable) {
        c.Send(Head("416 Range Not Satisfiable", "Content-Length: 0\r\n"));
        return;
      }
      const size_t claimed = m_answer == RangeAnswer::kWrongRange ? from + 10 : from;
      head = Head("206 Partial Content",
                  validators + "Content-Range: bytes " + std::to_string(claimed) + "-" +
                      std::to_string(body.size() - 1) + "/" + std::to_string(body.size()) +
                      "\r\nContent-Length: " + std::to_string(body.size() - claimed) +
                      "\r\nContent-Type: video/mp4\r\n");
      from = claimed;
    } else {
      head = Head("200 OK", validators + "Content-Length: " + std::to_string(body.size()) +
                                "\r\nContent-Type: video/mp4\r\n");
    }
    if (!c.Send(head)) return;
    if (piece == 0) piece = body.size();
    for (size_t at = from; at < body.size(); at += piece) {
      if (!c.Send(std::string_view(body).substr(at, std::min(piece, body.size() - at)))) return;
      if (pause.count() > 0 && !c.Pause(pause)) return;
    }
  }

  std::mutex m_lock;
  std::string m_body, m_lastModified, m_etag;
  size_t m_piece = 0;
  std::chrono::milliseconds m_pause{0};
  std::atomic<RangeAnswer> m_answer{RangeAnswer::kHonoured};
  std::vector<std::string> m_ranges;
  RawServer m_server;
};

TEST(SavedFile, AStoppedDownloadIsContinuedOnlyWhenTheServerStillHasTheSameFile) {
  using RangeAnswer = ResumableServer::RangeAnswer;
  struct Row {
    const char* name;
    std::string etag;
    std::function<void(ResumableServer&)> change;  // between the two runs
    RangeAnswer answer;
    bool resumeSetting;
    bool rangeAsked;  // the second run asks for the rest
    bool appended;    // and the bytes of the first run are kept
  };
  const size_t kSize = 400000;
  const Row rows[] = {
      {"same file", "", nullptr, RangeAnswer::kHonoured, true, true, true},
      {"same file and ETag", "\"v1\"", nullptr, RangeAnswer::kHonoured, true, true, true},
      {"resume turned off", "", nullptr, RangeAnswer::kHonoured, false, false, false},
      {"changed Last-Modified", "",
       [&](ResumableServer& s) { s.Set(Body(kSize, 2), "Thu, 22 Oct 2015 07:28:00 GMT", ""); },
       RangeAnswer::kHonoured, true, false, false},
      {"changed length", "",
       [&](ResumableServer& s) { s.Set(Body(kSize + 1, 3), kLastModified, ""); },
       RangeAnswer::kHonoured, true, false, false},
      {"changed ETag", "\"v1\"",
       [&](ResumableServer& s) { s.Set(Body(kSize, 4), kLastModified, "\"v2\""); },
       RangeAnswer::kHonoured, true, false, false},
      {"the server ignores the range", "", nullptr, RangeAnswer::kIgnored, true, true, false},
      {"the server sends another range", "", nullptr, RangeAnswer::kWrongRange, true, true, false},
      {"the server cannot satisfy the range", "", nullptr, RangeAnswer::kNotSatisfiable, true, true,
       false},
  };
  TempDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ResumableServer server;
    server.Set(Body(kSize, 1), kLastModified, row.etag);
    server.SetPace(16384, 5ms);
    const std::string path = dir / "Clip.mp4";
    ::unlink(path.c_str());

    {
      // First run: stopped once a good part has arrived.
      CWebGrab grab;
      grab.m_bResume = 1;
      std::atomic<bool> done{false};
      std::thread stopper([&] {
        while (!done) {
          struct stat st;
          if (::stat((path + ".part").c_str(), &st) == 0 && st.st_size >= 100000) {
            grab.m_bCancel = 1;
            return;
          }
          std::this_thread::sleep_for(2ms);
        }
      });
      EXPECT_EQ(QueryThenSave(grab, server.Url(), path), 1);
      done = true;
      stopper.join();
    }
    ASSERT_FALSE(Exists(path));
    const std::string partial = ReadFileBytes(path + ".part");
    ASSERT_GE(partial.size(), 100000u);
    ASSERT_LT(partial.size(), kSize);
    ASSERT_EQ(partial, Body(kSize, 1).substr(0, partial.size()));

    if (row.change) row.change(server);
    server.SetPace(0, 0ms);
    server.SetRangeAnswer(row.answer);
    CWebGrab grab;
    grab.m_bResume = row.resumeSetting ? 1 : 0;
    ASSERT_EQ(QueryThenSave(grab, server.Url(), path), 1) << grab.m_strError;
    std::vector<std::string> ranges = server.Ranges();
    // query and download of the first run, then of the second: [3] is the second download
    ASSERT_GE(ranges.size(), 4u);
    EXPECT_EQ(ranges[3], row.rangeAsked ? std::to_string(partial.size()) + "-" : "");
    if (row.answer == RangeAnswer::kWrongRange || row.answer == RangeAnswer::kNotSatisfiable) {
      // asked again from the start
      ASSERT_EQ(ranges.size(), 5u);
      EXPECT_EQ(ranges[4], "");
    }
    std::string expected = Body(kSize, 1);
    if (row.change) {
      expected = row.name == std::string("changed length") ? Body(kSize + 1, 3)
                 : row.name == std::string("changed ETag") ? Body(kSize, 4)
                                                           : Body(kSize, 2);
    }
    EXPECT_EQ(ReadFileBytes(path), expected);
    EXPECT_FALSE(Exists(path + ".part"));

    // The bar goes on from where it was: the first progress of a continued run is past the
    // part that was there already.
    std::vector<GrabEvent> progress;
    for (GrabEvent e; grab.TakeEvent(e);)
      if (e.kind == 1) progress.push_back(e);
    ASSERT_FALSE(progress.empty());
    const int32_t resumedPercent = static_cast<int32_t>(partial.size() * 100 / expected.size());
    if (row.appended) {
      EXPECT_GE(progress.front().percent, resumedPercent);
    } else {
      EXPECT_LT(progress.front().percent, 5);
    }
  }
}

}  // namespace
}  // namespace tw
