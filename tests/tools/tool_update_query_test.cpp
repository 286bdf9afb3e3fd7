#include <gtest/gtest.h>

#include <ctime>

#include "publisher/small_reply.h"
#include "tools/provision/provision.h"
#include "tools/self_update/query.h"
#include "tools/tool_fixture.h"

namespace tw {
namespace {

TEST(ReadSmallReply, AcceptsUpTo1024BytesWithoutFF) {
  test::PublisherStandIn server;
  struct Row {
    const char* name;
    std::string body;
    int status;
  };
  // Status 1 is a reply taken, 0 one that came but was refused, and -1 below one that could not be
  // fetched. The length 4 keeps the bytes from the zero on, and a 0xFF behind it does not refuse
  // the reply.
  const Row rows[] = {
      {"exactly 1024", std::string(1024, 'a'), 1},
      {"1025", std::string(1025, 'a'), 0},
      {"far too long", std::string(200000, 'a'), 0},
      {"holds 0xFF", "2016|6|\xFF", 0},
      {"0xFF behind a zero byte", std::string("ok\0\xFF", 4), 1},
      {"empty", "", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    server.Serve("/reply", r.body, test::Signed::kNone);
    // Filled beforehand, so that a refused reply shows whether the old text was cleared.
    std::string reply = "stale";
    EXPECT_EQ(ReadSmallReplyStatus(server.Url("/reply"), reply), r.status);
    EXPECT_EQ(reply, r.status == 1 ? r.body : "");
    EXPECT_EQ(ReadSmallReply(server.Url("/reply"), reply), r.status == 1);
  }
  std::string reply;
  EXPECT_EQ(ReadSmallReplyStatus(server.Url("/absent"), reply), -1);
  EXPECT_EQ(ReadSmallReplyStatus("http://127.0.0.1:1/closed", reply), -1);
}

TEST(QueryToolUpdate, ReadsStampAndAddress) {
  test::PublisherStandIn server;
  const std::time_t june = test::LocalMinute(2016, 6, 15, 2, 49);
  struct Row {
    const char* name;
    std::string reply;
    bool ok;
    std::time_t stamp;
    const char* address;
  };
  // The byte-order mark is a literal of its own, since \xBF would otherwise take the digits of
  // 2016 into its escape. The too long row is 15 + 1010 = 1025 bytes, one over the limit.
  const Row rows[] = {
      {"plain", "2016|6|15|2|49|http://h/new.dat", true, june, "http://h/new.dat"},
      {"byte-order mark before the year",
       "\xEF\xBB\xBF"
       "2016|6|15|2|49|http://h/a",
       true, june, "http://h/a"},
      {"line end after the address", "2016|6|15|2|49|http://h/a\r\n", true, june, "http://h/a"},
      {"zero before the year", "0 2016|6|15|2|49|a", true, june, "a"},
      {"no address", "2016|6|15|2|49", true, june, ""},
      {"month out of range", "2016|13|15|2|49|a", false, 0, ""},
      {"minute out of range", "2016|6|15|2|60|a", false, 0, ""},
      {"no number at all", "<html>oops</html>", false, 0, ""},
      {"empty", "", false, 0, ""},
      {"too long", "2016|6|15|2|49|" + std::string(1010, 'a'), false, 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    server.Serve("/q", r.reply, test::Signed::kNone);
    std::string address = "untouched";
    std::time_t stamp = 7;
    EXPECT_EQ(QueryToolUpdate(server.Url("/q"), address, stamp), r.ok);
    EXPECT_EQ(address, r.ok ? r.address : "untouched");
    EXPECT_EQ(stamp, r.ok ? r.stamp : 7);
  }
  std::string address;
  std::time_t stamp;
  EXPECT_FALSE(QueryToolUpdate(server.Url("/absent"), address, stamp));
}

}  // namespace
}  // namespace tw
