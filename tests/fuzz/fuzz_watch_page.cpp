// The whole watch-page analysis over loopback: the page bytes come from the input and so do the
// answers to the header query of the media address it rebuilds. Byte 0 steers mode and list
// entry, byte 1 the Yes/No answers, byte 2 the header answer; the rest is the page.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/watch_page.h"
#include "core/settings.h"
#include "fuzz_check.h"
#include "loopback_reply.h"
#include "support/fake_page.h"

using tw::fuzz::Check;
using tw::fuzz::IsValidUtf8;

namespace {

// Treats `pick` as mixed digits: the remainder by 5 is the status, the next factor of 8 the type,
// the rest the length, while bit 7 separately adds a date. For example, 169 gives 302 Found,
// video/x-flv, length 4294967296 and Last-Modified.
std::string HeaderAnswer(uint8_t pick) {
  static const char* const kStatus[] = {"200 OK", "206 Partial Content", "403 Forbidden",
                                        "404 Not Found", "302 Found"};
  static const char* const kType[] = {"video/mp4",  "video/x-flv", "video/x-matroska",
                                      "VIDEO/MP4",  "text/html",   "",
                                      "video/webm", "video/mp4; x"};
  // 4294967295 is the largest value the target's uint32_t length can hold, and the next entry is
  // one past it.
  static const char* const kLength[] = {"",           "0",   "1000", "4294967295",
                                        "4294967296", "abc", "-1",   "12 34"};
  std::string head = std::string("HTTP/1.1 ") + kStatus[pick % 5] + "\r\nConnection: close\r\n";
  // The new target does not contain "/page", so the server answers it with this same 302 again,
  // and the redirect never ends by itself.
  if (pick % 5 == 4) head += "Location: /elsewhere\r\n";
  const char* type = kType[(pick / 5) % 8];
  if (*type != '\0') head += std::string("Content-Type: ") + type + "\r\n";
  const char* length = kLength[(pick / 40) % 8];
  if (*length != '\0') head += std::string("Content-Length: ") + length + "\r\n";
  if (pick & 0x80) head += "Last-Modified: Wed, 21 Oct 2015 07:28:00 GMT\r\n";
  return head + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without three steering bytes, size - 3 would wrap around; -1 keeps the input out of the
  // corpus.
  if (size < 3) return -1;
  auto& server = tw::fuzz::LoopbackReply::Get();
  // Must come before the analysis, which reads whatever replies are set at that moment.
  server.Set(std::string(reinterpret_cast<const char*>(data + 3), size - 3), HeaderAnswer(data[2]));

  tw::g_appSettings.m_nType = data[0] & 1;
  // Bits 1-3 give -1 to 6: 0x0F, say, sets mode 1 and entry 6.
  const int32_t asked = static_cast<int32_t>((data[0] >> 1) % 8) - 1;
  tw::test::FakePage fake;
  fake.SetSelection(asked);
  std::vector<int> script;
  for (int bit = 0; bit < 8; ++bit) script.push_back((data[1] >> bit) & 1 ? tw::IDYES : tw::IDNO);
  fake.ScriptAnswers(script);

  tw::CWebGrab grab;
  grab.m_dwReceiveTimeout = 5000;
  int32_t quality = asked;
  std::string mediaUrl, extension, title;
  uint32_t length = 0;
  const int result = tw::AnalyseWatchPage(server.Url("/page?v=1"), quality, &fake, grab, mediaUrl,
                                          extension, title, length);
  server.WaitIdle();
  Check(result >= -1 && result <= 2, "analysis result out of range");
  if (result > 0) {
    // Holds whatever Content-Type was served, including text/html or none.
    Check(extension == ".mp4" || extension == ".flv" || extension == ".mkv", "odd extension");
    Check(IsValidUtf8(mediaUrl), "media address is not valid UTF-8");
  }
  if (result == 2) Check(IsValidUtf8(title), "title is not valid UTF-8");
  return 0;
}
