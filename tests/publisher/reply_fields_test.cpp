/*
 * Runs each reply text through LeadingDecimal, FirstNumberOffset and BarField, so a row pins all
 * three on the same input.
 */
#include "publisher/reply_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

TEST(ReplyFields, NumbersAndFieldsAsTheServicesSendThem) {
  struct Row {
    const char* name;
    std::string text;
    int32_t number;
    // Offset from which a nonzero number can be read, blanks before it included: 1 for "0 2016|6".
    // Without one it is the text's length, 6 for "<html>".
    size_t firstNumber;
    // Fields count from zero, and a missing one is empty.
    const char* field2;
  };
  const Row rows[] = {
      {"plain reply", "9|1|http://h/a|yes", 9, 0, "http://h/a"},
      {"byte-order mark and blank line first", "\xEF\xBB\xBF\r\n9|1", 0, 3, ""},
      {"zero before the number", "0 2016|6", 0, 1, ""},
      {"signs and blanks", " \t-42|x|", -42, 0, ""},
      {"a sign alone", "+-5|a|b", 0, 1, "b"},
      {"clamped to 32 bits", "99999999999|a|b", 2147483647, 0, "b"},
      {"clamped below", "-99999999999", -2147483647 - 1, 0, ""},
      {"zero byte ends the number",
       std::string("1\0"
                   "2|a|b",
                   7),
       1, 0, "b"},
      {"no number", "<html>", 0, 6, ""},
      {"empty", "", 0, 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(LeadingDecimal(r.text), r.number);
    EXPECT_EQ(FirstNumberOffset(r.text), r.firstNumber);
    EXPECT_EQ(BarField(r.text, 2), r.field2);
  }
}

}  // namespace
}  // namespace tw
