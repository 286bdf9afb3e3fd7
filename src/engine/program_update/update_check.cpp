#include "program_update/update_check.h"

#include "core/file_version.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "platform/window.h"
#include "program_update/process_end.h"
#include "program_update/update_addresses.h"
#include "program_update/version_reply.h"
#include "publisher/small_reply.h"

namespace tw {

std::string NewVersionQuestion(uint32_t currentHigh, uint32_t announced) {
  return StrFormat(
      Tx("You currently use version %u.%u of this program. The newest version %u.%u is available "
         "online for Free. Do you want to see more information?"),
      currentHigh >> 16, currentHigh & 0xFFFFu, announced >> 16, announced & 0xFFFFu);
}

bool OpenInfoAddress(const std::string& address) {
  std::string scheme = ToLowerAscii(address.substr(0, 8));
  if (!StartsWith(scheme, "http://") && !StartsWith(scheme, "https://")) return false;
  return ShellOpen(address);
}

void CUpdateCheck::CheckById(int id) { Check(UpdateServiceAddress(id)); }

void CUpdateCheck::Check(const std::string& base) {
  uint32_t high = 0;
  uint32_t low = 0;
  if (!GetOwnFileVersion(high, low)) return;

  std::string reply;
  int read = ReadSmallReplyStatus(StrFormat("%s?m=%x&s=%x", base.c_str(), high, low), reply);
  if (read == 0) return;  // too long or holding 0xFF: not a reply of this service at all
  if (read < 0 || reply.empty()) {
    OnCheckFailed(high, low);
    return;
  }
  VersionReply parsed = ParseVersionReply(reply);
  if (parsed.announced > high) {
    OnNewVersion(high, low, parsed.announced, parsed.infoAddress, parsed.withdrawn);
  } else {
    OnLatestVersion(high, low);
  }
}

void CUpdateCheck::OnNewVersion(uint32_t currentHigh, uint32_t, uint32_t announced,
                                const std::string& infoAddress, const std::string& withdrawn) {
  if (withdrawn != "yes") {
    if (ShowMessageBox(nullptr, NewVersionQuestion(currentHigh, announced), kUpdateCaption,
                       MB_YESNO | MB_ICONINFORMATION) == IDYES) {
      OpenInfoAddress(infoAddress);
    }
    return;
  }
  ShowMessageBox(nullptr, kWithdrawnText, kUpdateCaption, MB_OK | MB_ICONINFORMATION);
  OpenInfoAddress(infoAddress);
  EndProcessNow(1);
}

void CUpdateCheck::OnLatestVersion(uint32_t, uint32_t) {
  if (m_bInteractive)
    ShowMessageBox(nullptr, kLatestVersionText, kUpdateCaption, MB_OK | MB_ICONINFORMATION);
}

void CUpdateCheck::OnCheckFailed(uint32_t, uint32_t) {
  if (m_bInteractive)
    ShowMessageBox(nullptr, kCheckFailedText, kUpdateCaption, MB_OK | MB_ICONINFORMATION);
}

}  // namespace tw
