#include <curl/curl.h>

#include <cstring>
#include <iterator>

#include "net/reply_fields.h"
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
