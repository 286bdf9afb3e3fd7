#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <vector>

#include "platform/text.h"
#include "tools/provision.h"

namespace tw {
namespace {

constexpr size_t kReplyLimit = 1024;
constexpr const char* kAgent = "Tarnwick";

// The reply ends at its first zero byte as far as the 0xFF test goes, as a text would.
bool HoldsByteFF(const std::string& bytes) {
  for (char c : bytes) {
    if (c == '\0') return false;
    if (static_cast<unsigned char>(c) == 0xFF) return true;
  }
  return false;
}

struct SmallReply {
  std::string bytes;
  bool refused = false;
};

size_t CollectReply(char* data, size_t size, size_t count, void* user) {
  auto* reply = static_cast<SmallReply*>(user);
  size_t n = size * count;
  if (reply->bytes.size() + n > kReplyLimit) {
    reply->refused = true;
    return 0;  // stops the transfer
  }
  reply->bytes.append(data, n);
  if (HoldsByteFF(reply->bytes)) {
    reply->refused = true;
    return 0;
  }
  return n;
}

// A decimal integer as the C runtime reads one: white space, a sign, digits; anything else is 0.
long ParseLeadingInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
  (void)end;
  if (ec != std::errc()) return 0;
  return negative ? -value : value;
}

std::vector<std::string_view> SplitAtBars(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    size_t bar = text.find('|', start);
    pieces.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos
                                                                        : bar - start));
    if (bar == std::string_view::npos) return pieces;
    start = bar + 1;
  }
}

}  // namespace

int ReadSmallReplyStatus(const std::string& url, std::string& reply) {
  reply.clear();
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return -1;
  SmallReply got;
  curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
  headers = curl_slist_append(headers, "Pragma: no-cache");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kAgent);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
  // An error page is not the server's answer, however small it is.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CollectReply);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &got);
  CURLcode rc = curl_easy_perform(curl);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  if (got.refused) return 0;
  if (rc != CURLE_OK) return -1;
  reply = std::move(got.bytes);
  return 1;
}

bool ReadSmallReply(const std::string& url, std::string& reply) {
  return ReadSmallReplyStatus(url, reply) == 1;
}

bool QueryToolUpdate(const std::string& queryUrl, std::string& address, std::time_t& stamp) {
  std::string reply;
  if (!ReadSmallReply(queryUrl, reply) || reply.empty()) return false;
  std::string_view text(reply.data(), std::strlen(reply.c_str()));

  // Anything in front of the year (a byte-order mark, say) is skipped for the year alone; the
  // other fields count from the first byte.
  size_t yearStart = 0;
  while (yearStart < text.size() && ParseLeadingInt(text.substr(yearStart)) == 0) ++yearStart;

  std::vector<std::string_view> fields = SplitAtBars(text);
  fields[0] = SplitAtBars(text.substr(yearStart))[0];
  fields.resize(std::max<size_t>(fields.size(), 6));

  std::tm when{};
  long year = ParseLeadingInt(fields[0]);
  long month = ParseLeadingInt(fields[1]);
  long day = ParseLeadingInt(fields[2]);
  long hour = ParseLeadingInt(fields[3]);
  long minute = ParseLeadingInt(fields[4]);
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
