#include "net/transient_reply.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

using std::chrono::milliseconds;

TEST(TransientReplyTest, OnlyAnswersThatSayNotNowAreTransient) {
  for (long status : {408L, 429L, 500L, 502L, 503L, 504L}) EXPECT_TRUE(IsTransientStatus(status));
  for (long status : {0L, 200L, 206L, 302L, 400L, 401L, 403L, 404L, 416L, 501L, 505L})
    EXPECT_FALSE(IsTransientStatus(status)) << status;
}

// The server's word counts where it gives one, a doubling delay where it does not, and no wait
// runs past the cap whatever the server asks.
TEST(TransientReplyTest, TheWaitFollowsRetryAfterUpToTheCap) {
  const std::time_t now = 1700000000;  // Tue, 14 Nov 2023 22:13:20 GMT
  struct Row {
    const char* name;
    int retry;
    std::string retryAfter;
    milliseconds wait;
  };
  const Row rows[] = {
      {"no word, first retry", 0, "", kRetryBaseWait},
      {"no word, second retry", 1, "", kRetryBaseWait * 2},
      {"no word, third retry", 2, "", kRetryBaseWait * 4},
      {"no word, far on", 30, "", kRetryMaxWait},
      {"at once", 2, "0", milliseconds(0)},
      {"a second, blanks around", 0, " 1 ", milliseconds(1000)},
      {"two minutes", 0, "120", kRetryMaxWait},
      {"a number past 64 bits", 0, "99999999999999999999999", kRetryBaseWait},
      {"negative", 1, "-5", kRetryBaseWait * 2},
      {"no number", 0, "soon", kRetryBaseWait},
      {"a date five seconds on", 0, "Tue, 14 Nov 2023 22:13:25 GMT", milliseconds(5000)},
      {"a date gone by", 0, "Tue, 14 Nov 2023 22:13:00 GMT", milliseconds(0)},
      {"a date an hour on", 0, "Tue, 14 Nov 2023 23:13:20 GMT", kRetryMaxWait},
      {"a date in no zone we read", 0, "Tue, 14 Nov 2023 22:13:25 CET", kRetryBaseWait},
      {"a month that is none", 0, "Tue, 14 Nox 2023 22:13:25 GMT", kRetryBaseWait},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(RetryWait(r.retry, r.retryAfter, now).count(), r.wait.count());
  }
}

}  // namespace
}  // namespace tw
