#include "publisher/signed_fetch.h"

#include <unistd.h>

#include <fstream>

#include "core/job_table.h"
#include "net/web_grab.h"
#include "publisher/publisher.h"
#include "publisher/signature.h"
#include "publisher/small_reply.h"

namespace tw {
namespace {

constexpr const char* kAgent = "Tarnwick";

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

bool FetchSigned(CWebGrab& grabber, INotifyWindow* page, const std::string& url,
                 const std::string& path, const FetchTexts& texts,
                 const std::string& keepSignatureAs) {
  // An installed program folder (/usr/bin, say) takes no files from us: the system's copies
  // serve then, without a box about a file that could not be opened for every fetch.
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  if (::access(folder.c_str(), W_OK) != 0) return false;
  // Nothing can come from a server that cannot exist; the system's copies serve without a line
  // of resolver errors in front of the job's real texts.
  if (PublisherServerIsPlaceholder()) return false;

  grabber.m_nSlot.store(g_nCurrentSlot.load());
  // A failed fetch has been reported by the grabber itself; whatever it left behind is removed
  // below without a second text.
  const int fetched = grabber.SaveUrlToFile(page, url, path, texts.startText, texts.endText, kAgent,
                                            texts.progressLabel);

  std::string signature;
  if (fetched == 1 && ReadSmallReply(url + ".minisig", signature) &&
      VerifyMinisignText(path, signature, PublisherPublicKey())) {
    if (keepSignatureAs.empty() || WriteText(keepSignatureAs, signature)) return true;
  }
  if (::unlink(path.c_str()) == 0 && fetched == 1) grabber.QueueStatus(kSignatureFailedText);
  return false;
}

}  // namespace tw
