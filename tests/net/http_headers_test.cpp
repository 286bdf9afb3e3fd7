/*
 * Table-driven tests hold the header parsers to strict input: a length is digits and nothing else,
 * and a content range must lie whole inside a known total. A parser returns whether it accepted
 * the text and hands its numbers back through reference parameters. The tests read those numbers
 * only after a success, so what a refusal leaves in them is not pinned down.
 */
#include "net/http_headers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tw {
namespace {

TEST(HttpHeaders, LengthsAreDigitsWithinTheirRange) {
  struct Row {
    const char* text;
    bool ok64;
    uint64_t value64;
    bool ok32;
  };
  // The 64-bit parser stops at eighteen digits: 1000000000000000000 is refused although a uint64_t
  // could hold it. The 32-bit one accepts up to 4294967295.
  const Row rows[] = {
      {.text = "0", .ok64 = true, .value64 = 0, .ok32 = true},
      {.text = "1048576", .ok64 = true, .value64 = 1048576, .ok32 = true},
      {.text = "4294967295", .ok64 = true, .value64 = 4294967295u, .ok32 = true},
      {.text = "4294967296", .ok64 = true, .value64 = 4294967296u, .ok32 = false},
      {.text = "999999999999999999", .ok64 = true, .value64 = 999999999999999999u, .ok32 = false},
      {.text = "1000000000000000000", .ok64 = false, .value64 = 0, .ok32 = false},
      {.text = "", .ok64 = false, .value64 = 0, .ok32 = false},
      {.text = "12abc", .ok64 = false, .value64 = 0, .ok32 = false},
      {.text = "-5", .ok64 = false, .value64 = 0, .ok32 = false},
      {.text = " 5", .ok64 = false, .value64 = 0, .ok32 = false},
      {.text = "5 ", .ok64 = false, .value64 = 0, .ok32 = false},
      {.text = "+5", .ok64 = false, .value64 = 0, .ok32 = false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    // No row holds 7, so a parser that returned true without storing its result would fail, even
    // for "0".
    uint64_t value64 = 7;
    EXPECT_EQ(ParseLength64(r.text, value64), r.ok64);
    if (r.ok64) {
      EXPECT_EQ(value64, r.value64);
    }
    uint32_t value32 = 7;
    EXPECT_EQ(ParseLength32(r.text, value32), r.ok32);
    if (r.ok32) {
      EXPECT_EQ(value32, static_cast<uint32_t>(r.value64));
    }
  }
}

TEST(HttpHeaders, ContentRangeMustNameAWholeRangeInsideTheTotal) {
  struct Row {
    const char* text;
    bool ok;
    uint64_t first, last, total;
  };
  // Both ends are inclusive: 999-999/1000 is the last byte alone, while 100-1000/1000 reaches one
  // past the end.
  const Row rows[] = {
      {.text = "bytes 100-199/1000", .ok = true, .first = 100, .last = 199, .total = 1000},
      {.text = "bytes 0-0/1", .ok = true, .first = 0, .last = 0, .total = 1},
      {.text = "bytes 999-999/1000", .ok = true, .first = 999, .last = 999, .total = 1000},
      {.text = "bytes 100-1000/1000", .ok = false, .first = 0, .last = 0, .total = 0},
      {.text = "bytes 200-100/1000", .ok = false, .first = 0, .last = 0, .total = 0},
      {.text = "bytes 100-199/*", .ok = false, .first = 0, .last = 0, .total = 0},
      {.text = "bytes */1000", .ok = false, .first = 0, .last = 0, .total = 0},
      {.text = "bytes=100-199/1000", .ok = false, .first = 0, .last = 0, .total = 0},
      {.text = "items 100-199/1000", .ok = false, .first = 0, .last = 0, .total = 0},
      {.text = "bytes 100/199-1000", .ok = false, .first = 0, .last = 0, .total = 0},
      {.text = "bytes -5-199/1000", .ok = false, .first = 0, .last = 0, .total = 0},
      {.text = "", .ok = false, .first = 0, .last = 0, .total = 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    uint64_t first = 0, last = 0, total = 0;
    ASSERT_EQ(ParseContentRange(r.text, first, last, total), r.ok);
    if (!r.ok) continue;
    EXPECT_EQ(first, r.first);
    EXPECT_EQ(last, r.last);
    EXPECT_EQ(total, r.total);
  }
}

}  // namespace
}  // namespace tw
