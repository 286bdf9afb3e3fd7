// Many downloads through a server that misbehaves at random (with a fixed seed, so a failure can
// be replayed): resets, stalls, truncated bodies, lying lengths, a dropped Range header, a 200
// to a Range request, a 206 for the wrong range, and files that change between jobs. Whatever
// happens, a download that reports success has a file equal to its source byte for byte, and
// one that fails leaves the final name as it was. The figures go to the test's output; the
// latest run's are in docs/reliability.md.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "net/web_grab.h"
#include "support/fake_page.h"
#include "support/raw_server.h"
#include "support/temp_dir.h"
#include "support/transfer_fixture.h"

namespace tw {
namespace {

using test::Head;
using namespace std::chrono_literals;
using test::RawConnection;
using test::RawServer;
using test::ReadFileBytes;
using test::TempDir;

constexpr int kJobs = 320;
constexpr int kFiles = 16;
constexpr uint32_t kSeed = 20261214;

enum Fault {
  kHonest,
  kReset,        // the connection is reset part-way through the body
  kStall,        // the body stops and the line stays silent
  kTruncate,     // the body ends early and the connection closes, no length said
  kShortLength,  // the length announced is smaller than the file, the body cut to it
  kLongLength,   // the length announced is larger than what is sent before the close
  kDropRange,    // the Range header is dropped: the whole file with 200
  kPartAs200,    // the rest of the file, but called a whole reply (200)
  kWrongRange,   // a 206 for a range other than the one asked for
  kFaultKinds
};
const char* const kFaultNames[kFaultKinds] = {"honest",
                                              "reset",
                                              "stall",
                                              "truncate",
                                              "short length",
                                              "long length",
                                              "dropped Range",
                                              "200 with the rest",
                                              "206 for another range"};

class ChaosSite {
 public:
  explicit ChaosSite(std::mt19937& rng)
      : m_rng(rng), m_server([this](RawConnection& c) { Answer(c); }) {
    for (int i = 0; i < kFiles; ++i) Publish(i);
  }

  // A new version of file `i`: other bytes, maybe another length, another Last-Modified.
  void Publish(int i) {
    std::lock_guard<std::mutex> guard(m_lock);
    File& f = m_files[i];
    const size_t size = 32768 + m_rng() % 200000;
    f.body.resize(size);
    for (char& c : f.body) c = static_cast<char>(m_rng());
    f.lastModified = "Mon, 0" + std::to_string(1 + ++f.version % 9) +
                     " Jun 2026 10:00:" + std::to_string(10 + i) + " GMT";
  }
  std::string Body(int i) {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_files[i].body;
  }
  std::string Url(int i) const { return m_server.Url("/f" + std::to_string(i)); }

  // The header query gets the same faults, except a reply without a length: with no length from
  // the query and none in the reply, a body cut short cannot be told from a whole one by
  // anybody, so that pair is left out of the run.
  void QueryComes(bool query) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_query = query;
  }
  std::array<int, kFaultKinds> Faults() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_faults;
  }
  int RangesAsked() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_rangeAsked;
  }

 private:
  struct File {
    std::string body;
    std::string lastModified;
    int version = 0;
  };

  void Answer(RawConnection& c) {
    const std::string path = c.Path();
    const int i = std::stoi(path.substr(2));
    std::string body, lastModified;
    Fault fault;
    size_t cut;
    size_t from = 0;
    bool ranged = false;
    {
      std::lock_guard<std::mutex> guard(m_lock);
      body = m_files[i].body;
      lastModified = m_files[i].lastModified;
      // Half the replies are honest; the other half share the faults evenly.
      const uint32_t roll = m_rng() % (2 * (kFaultKinds - 1));
      fault = roll < kFaultKinds - 1 ? kHonest : static_cast<Fault>(roll - (kFaultKinds - 1) + 1);
      if (m_query && fault == kTruncate) fault = kShortLength;
      cut = 1 + m_rng() % (body.size() - 1);
      const size_t at = c.head().find("\r\nRange: bytes=");
      if (at != std::string::npos) {
        ranged = true;
        ++m_rangeAsked;
        from = std::stoul(c.head().substr(at + 15));
      }
      ++m_faults[fault];
    }
    const std::string validators =
        "Last-Modified: " + lastModified + "\r\nContent-Type: video/mp4\r\n";
    auto whole = [&](size_t length) {
      return Head("200 OK", validators + "Content-Length: " + std::to_string(length) + "\r\n");
    };
    if (ranged && fault != kDropRange && from < body.size()) {
      std::string rest = body.substr(from);
      if (fault == kPartAs200) {
        c.Send(whole(rest.size()) + rest);
        return;
      }
      size_t first = fault == kWrongRange ? from / 2 : from;
      std::string head =
          Head("206 Partial Content",
               validators + "Content-Range: bytes " + std::to_string(first) + "-" +
                   std::to_string(body.size() - 1) + "/" + std::to_string(body.size()) +
                   "\r\nContent-Length: " + std::to_string(body.size() - first) + "\r\n");
      body = body.substr(first);
      cut = std::min(cut, body.size() - 1);
      if (fault == kWrongRange || fault == kHonest || fault == kDropRange || fault == kPartAs200) {
        c.Send(head + body);
        return;
      }
      Misbehave(c, fault, head, body, cut);
      return;
    }
    if (fault == kShortLength) {
      c.Send(whole(cut) + body.substr(0, cut));
      return;
    }
    if (fault == kTruncate) {
      c.Send(Head("200 OK", validators) + body.substr(0, cut));
      return;
    }
    if (fault == kLongLength) {
      c.Send(whole(body.size() + 1 + cut) + body);
      return;
    }
    if (fault == kReset || fault == kStall) {
      Misbehave(c, fault, whole(body.size()), body, cut);
      return;
    }
    c.Send(whole(body.size()) + body);
  }

  static void Misbehave(RawConnection& c, Fault fault, const std::string& head,
                        const std::string& body, size_t cut) {
    switch (fault) {
      case kReset:
        c.Send(head + body.substr(0, cut));
        c.Reset();
        return;
      case kStall:
        c.Send(head + body.substr(0, cut));
        c.Idle();
        return;
      case kTruncate:
      case kShortLength:
      case kLongLength:
        // Within a 206 these all come to a body that ends before its length.
        c.Send(head + body.substr(0, cut));
        return;
      default: c.Send(head + body);
    }
  }

  std::mutex m_lock;
  std::mt19937& m_rng;
  bool m_query = false;
  std::array<int, kFaultKinds> m_faults{};
  int m_rangeAsked = 0;
  File m_files[kFiles];
  RawServer m_server;
};

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

TEST(Chaos, EverySuccessIsWholeAndEveryFailureLeavesTheNameAsItWas) {
  std::mt19937 rng(kSeed);
  std::mt19937 jobRng(kSeed + 1);
  ChaosSite site(rng);
  TempDir dir;
  CWebGrab grab;
  grab.m_bResume = 1;
  grab.m_dwReceiveTimeout = 400;  // what a stall costs
  int succeeded = 0, failed = 0, wrongSuccess = 0, touchedOnFailure = 0, republished = 0;
  const auto start = std::chrono::steady_clock::now();

  for (int job = 0; job < kJobs; ++job) {
    const int i = static_cast<int>(jobRng() % kFiles);
    if (jobRng() % 40 == 0) {
      site.Publish(i);
      ++republished;
    }
    const std::string path = dir / ("File " + std::to_string(i) + ".mp4");
    const bool existed = Exists(path);
    const std::string before = existed ? ReadFileBytes(path) : std::string();
    const std::string source = site.Body(i);

    std::string lastModified, contentType;
    uint32_t length = 0, status = 0;
    site.QueryComes(true);
    int result = grab.QueryUrlInfo(nullptr, site.Url(i), lastModified, length, contentType, status);
    site.QueryComes(false);
    if (result == 1) {
      test::FakePage page;
      result =
          grab.SaveUrlToFile(&page, site.Url(i), path, "start", "end", "Tarnwick", "Downloading");
    }
    if (result == 1) {
      ++succeeded;
      if (ReadFileBytes(path) != source) {
        ++wrongSuccess;
        ADD_FAILURE() << "job " << job << ": success with a file that differs from its source";
      }
    } else {
      ++failed;
      if (Exists(path) != existed || (existed && ReadFileBytes(path) != before)) {
        ++touchedOnFailure;
        ADD_FAILURE() << "job " << job << ": failure changed the final name (" << grab.m_strError
                      << ")";
      }
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const std::array<int, kFaultKinds> counts = site.Faults();
  const int ranges = site.RangesAsked();
  std::string faults;
  for (int f = 0; f < kFaultKinds; ++f) {
    faults += std::string(f ? ", " : "") + kFaultNames[f] + " " + std::to_string(counts[f]);
  }
  std::printf(
      "chaos: seed %u, %d jobs over %d files (%d republished) in %.1f s: %d succeeded, "
      "%d failed, %d successes not equal to their source, %d failures that changed the "
      "final name; %d Range requests; replies: %s\n",
      kSeed, kJobs, kFiles, republished, seconds, succeeded, failed, wrongSuccess, touchedOnFailure,
      ranges, faults.c_str());
  EXPECT_EQ(wrongSuccess, 0);
  EXPECT_EQ(touchedOnFailure, 0);
  // The run is worth something only if both outcomes and continued downloads happened.
  EXPECT_GT(succeeded, kJobs / 4);
  EXPECT_GT(failed, kJobs / 10);
  EXPECT_GT(ranges, 10);
}

}  // namespace
}  // namespace tw
