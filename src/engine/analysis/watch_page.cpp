#include "analysis/watch_page.h"

#include <algorithm>

#include "analysis/page_text.h"
#include "analysis/stream_choice.h"
#include "analysis/stream_map.h"
#include "analysis/unescape.h"
#include "net/media_reply.h"
#include "platform/text.h"

namespace tw {

namespace {

// The server refused an address of media: its own answer is the reason.
int RefusedMedia(CWebGrab& grabber, long status) {
  std::string text = StrFormat("The server answered %ld instead of sending the file.", status);
  grabber.m_failureKind = FailureKind::kHttpStatus;
  if (grabber.m_strError != text) {  // a transfer that retried may have said so already
    grabber.m_strError = std::move(text);
    grabber.QueueStatus(grabber.m_strError);
  }
  return -1;
}

// The address is the media itself: it is downloaded as it stands, named after its file name.
// The header query gives the download its length and validators, as for a stream. What the
// media is was judged once, by the page read, on the reply whose body is the file: a header
// query that names another type (or none) changes nothing about its name.
int DirectMedia(const std::string& url, IDownloadPage* notify, CWebGrab& grabber,
                std::string& mediaUrl, std::string& extension, std::string& title,
                uint32_t& contentLength) {
  std::string lastModified, contentType;
  uint32_t status = 0;
  // The answer announced media: the tool would only ask for the same file again.
  const int queried =
      grabber.QueryUrlInfo(notify, url, lastModified, contentLength, contentType, status);
  if (status > 399) return RefusedMedia(grabber, status);
  if (queried == 0) return -1;  // the query's own text says why
  extension = MediaReplyExtension(grabber.m_strMediaReplyType, url);
  mediaUrl = url;
  title = DirectMediaTitle(url);
  return title.empty() ? 1 : 2;
}

}  // namespace

std::string DirectMediaTitle(const std::string& url) {
  std::string title = UrlDecode(MediaReplyFileStem(url));
  // An escaped '/' must not make a folder of the name.
  title.erase(std::remove(title.begin(), title.end(), '/'), title.end());
  return title;
}

std::string WatchPageRequestUrl(std::string pageUrl) {
  // Inside the address, what a request line cannot carry goes escaped, as for the media address.
  return EscapeForRequest(NormaliseWatchUrl(std::move(pageUrl)));
}

int AnalyseWatchPage(std::string pageUrl, int32_t& qualityIndex, IDownloadPage* notify,
                     CWebGrab& grabber, std::string& mediaUrl, std::string& extension,
                     std::string& title, uint32_t& contentLength, int32_t type,
                     IMediaTarget* target) {
  pageUrl = WatchPageRequestUrl(std::move(pageUrl));

  std::string pageText;
  {
    std::string pageBytes;
    // An address of media that failed is said in our words: the tool is for pages we cannot
    // read, not for a file the server already refused.
    const bool mediaAddress = NamesMediaFile(pageUrl);
    if (grabber.ReadPage(notify, pageUrl, pageBytes, target) == 0) {
      // A server slower than the user's limit would be as slow for the tool.
      const bool tooSlow = grabber.m_failureKind == FailureKind::kTooSlow;
      return grabber.m_bPageRetriedOut || tooSlow || (mediaAddress && grabber.m_bCancel.load() == 0)
                 ? -1
                 : 0;
    }
    if (!grabber.m_strMediaReplyType.empty() && target != nullptr) {
      return grabber.m_nMediaSaved == 1 ? 3 : -1;
    }
    if (!grabber.m_strMediaReplyType.empty()) {
      return DirectMedia(pageUrl, notify, grabber, mediaUrl, extension, title, contentLength);
    }
    if (mediaAddress && (grabber.m_nPageStatus < 200 || grabber.m_nPageStatus > 299)) {
      return RefusedMedia(grabber, grabber.m_nPageStatus);
    }
    pageText = Utf8ToWide(pageBytes);
  }

  std::string url;
  if (ChooseMediaUrl(pageText, qualityIndex, notify, url, type) == 0) return 0;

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
