// tarnwick-native-host: the browsers start it for the Tarnwick extension and talk to it over its
// standard input and output. Each message names one address to download; the answer says whether
// the window took it, with the job's id.

#include <sys/random.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "native_host/frames.h"
#include "native_host/hand_over.h"
#include "native_host/host_message.h"
#include "native_host/manifests.h"
#include "platform/folders.h"
#include "platform/job_cookies.h"

namespace {

std::string Answer(bool ok, const std::string& what) {
  nlohmann::json answer;
  answer["ok"] = ok;
  answer[ok ? "job" : "error"] = what;
  return answer.dump();
}

// 128 random bits as hex: the job's name towards the extension and its cookies file's name.
std::string NewJobId() {
  unsigned char bytes[16];
  size_t got = 0;
  while (got < sizeof(bytes)) {
    const ssize_t n = ::getrandom(bytes + got, sizeof(bytes) - got, 0);
    if (n > 0) got += static_cast<size_t>(n);
  }
  static const char kHex[] = "0123456789abcdef";
  std::string id;
  for (const unsigned char b : bytes) {
    id += kHex[b >> 4];
    id += kHex[b & 15];
  }
  return id;
}

std::string Handle(const std::string& message) {
  tw::host::HostRequest request;
  std::string error;
  if (!tw::host::ParseHostRequest(message, &request, &error)) return Answer(false, error);
  const std::string job = NewJobId();
  std::string cookiesFile;
  if (request.sentCookies) {
    cookiesFile = tw::WriteJobCookiesFile(job, tw::NetscapeCookieText(request.cookies));
    if (cookiesFile.empty()) return Answer(false, "cookies-not-written");
  }
  if (!tw::host::HandToWindow(request.address, cookiesFile, TARNWICK_APP_ID)) {
    tw::RemoveJobCookiesFile(cookiesFile);
    return Answer(false, "tarnwick-did-not-answer");
  }
  return Answer(true, job);
}

}  // namespace

// The host's own commands, never given by a browser (which passes an origin or a manifest's
// path first): print a manifest for the package's build, or install the per-user ones.
int RunCommand(int argc, char** argv) {
  const std::string command = argv[1];
  if (command == "--manifest" && argc == 4) {
    const std::string browser = argv[2];
    if (browser != "firefox" && browser != "chromium") return 2;
    std::fputs(tw::host::HostManifest(browser == "firefox" ? tw::host::Browser::kFirefox
                                                           : tw::host::Browser::kChromium,
                                      argv[3])
                   .c_str(),
               stdout);
    return 0;
  }
  if (command == "--install" && argc == 2) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return 1;
    std::string written;
    const bool ok = tw::host::InstallUserManifests(home, tw::ExecutablePath(), &written);
    std::fputs(written.c_str(), stdout);
    return ok ? 0 : 1;
  }
  return 2;
}

int main(int argc, char** argv) {
  if (argc >= 2 && std::strncmp(argv[1], "--", 2) == 0) return RunCommand(argc, argv);
  if (!tw::host::OriginAllowed(argc, argv, TARNWICK_CHROMIUM_EXTENSION_ID,
                               TARNWICK_FIREFOX_EXTENSION_ID)) {
    tw::host::WriteFrame(STDOUT_FILENO, Answer(false, "origin-not-allowed"));
    return 1;
  }
  for (;;) {
    std::string message;
    switch (tw::host::ReadFrame(STDIN_FILENO, &message)) {
      case tw::host::FrameRead::kMessage:
        if (!tw::host::WriteFrame(STDOUT_FILENO, Handle(message))) return 1;
        break;
      case tw::host::FrameRead::kEnd: return 0;
      case tw::host::FrameRead::kShort: return 1;
      case tw::host::FrameRead::kTooLong:
        // The rest of the stream cannot be framed again: say why and end.
        tw::host::WriteFrame(STDOUT_FILENO, Answer(false, "message-too-long"));
        return 1;
    }
  }
}
