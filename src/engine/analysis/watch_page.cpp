#include "analysis/watch_page.h"

#include "analysis/page_text.h"
#include "analysis/stream_choice.h"
#include "analysis/stream_map.h"
#include "analysis/unescape.h"
#include "platform/text.h"

namespace tw {

int AnalyseWatchPage(std::string pageUrl, int32_t& qualityIndex, IDownloadPage* notify,
                     CWebGrab& grabber, std::string& mediaUrl, std::string& extension,
                     std::string& title, uint32_t& contentLength) {
  // A pasted address often brings a line break or blanks along; inside it, what a request line
  // cannot carry goes escaped, as for the media address.
  pageUrl = EscapeForRequest(NormaliseWatchUrl(Trim(pageUrl)));

  std::string pageText;
  {
    std::string pageBytes;
    if (grabber.ReadPage(notify, pageUrl, pageBytes) == 0) return 0;
    pageText = Utf8ToWide(pageBytes);
  }

  std::string url;
  if (ChooseMediaUrl(pageText, qualityIndex, notify, url) == 0) return 0;

  std::string lastModified;
  std::string contentType;
  uint32_t status = 0;
  if (grabber.QueryUrlInfo(notify, url, lastModified, contentLength, contentType, status) == 0) {
    return 0;
  }
  std::string ext = ExtensionForContentType(contentType);
  if (ext.empty()) return 0;

  extension = std::move(ext);
  mediaUrl = std::move(url);
  return ExtractTitle(pageText, title) ? 2 : 1;
}

}  // namespace tw
