// Replies of the tool-update query, served over loopback as the reply body: the query never
// fails hard, refuses replies over 1,024 bytes, and a time stamp it accepts is a real one.
#include <cstdint>
#include <ctime>
#include <string>

#include "fuzz_check.h"
#include "loopback_reply.h"
#include "tools/self_update/query.h"

using tw::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& server = tw::fuzz::LoopbackReply::Get();
  server.Set(std::string(reinterpret_cast<const char*>(data), size), "");
  std::string address = "unchanged";
  std::time_t stamp = 0;
  const bool ok = tw::QueryToolUpdate(server.Url("/page/udl.php"), address, stamp);
  server.WaitIdle();
  if (size > 1024) Check(!ok, "a reply over the limit was taken");
  if (ok) {
    Check(stamp != static_cast<std::time_t>(-1), "accepted a time that does not exist");
    Check(address.find('|') == std::string::npos, "address ran into another field");
  }
  return 0;
}
