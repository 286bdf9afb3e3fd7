#include "tools/self_update/query.h"

#include <cstring>
#include <iterator>

#include "platform/text.h"
#include "publisher/reply_fields.h"
#include "publisher/small_reply.h"

namespace tw {

bool QueryToolUpdate(const std::string& queryUrl, std::string& address, std::time_t& stamp) {
  std::string reply;
  if (!ReadSmallReply(queryUrl, reply) || reply.empty()) return false;
  std::string_view text(reply.data(), std::strlen(reply.c_str()));

  // Anything in front of the year (a byte-order mark, say) is skipped for the year alone; the
  // other fields count from the first byte.
  std::string_view fields[6] = {BarField(text.substr(FirstNumberOffset(text)), 0)};
  for (size_t i = 1; i < std::size(fields); ++i) fields[i] = BarField(text, i);

  std::tm when{};
  long year = LeadingDecimal(fields[0]);
  long month = LeadingDecimal(fields[1]);
  long day = LeadingDecimal(fields[2]);
  long hour = LeadingDecimal(fields[3]);
  long minute = LeadingDecimal(fields[4]);
  if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59)
    return false;
  when.tm_year = static_cast<int>(year - 1900);
  when.tm_mon = static_cast<int>(month - 1);
  when.tm_mday = static_cast<int>(day);
  when.tm_hour = static_cast<int>(hour);
  when.tm_min = static_cast<int>(minute);
  when.tm_isdst = -1;
  std::time_t local = std::mktime(&when);
  if (local == static_cast<std::time_t>(-1)) return false;

  stamp = local;
  // A line end after the address would make it no address at all.
  address = Trim(fields[5]);
  return true;
}

}  // namespace tw
