#pragma once
// The single-download page's window as the engine sees it: the handle every job of the page
// holds, posts to and asks through. It outlives the page on purpose, as a window handle outlives
// its window: a worker still running when the page is gone posts into the void and gets default
// answers instead of touching freed widgets. One is made per page and never destroyed.
//
// Posted messages become queued Qt events and never block. The blocking calls (boxes, the
// quality list, the start button, job rows) are carried out on the GUI thread while the calling
// worker waits; called on the GUI thread they run directly.

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/download_page.h"

namespace tw::ui {

class CDownloaderPage;

// One posted message, delivered to the page on the GUI thread.
class PageMessageEvent : public QEvent {
 public:
  PageMessageEvent(uint32_t msg, uintptr_t wParam, intptr_t lParam)
      : QEvent(EventType()), m_msg(msg), m_wParam(wParam), m_lParam(lParam) {}
  static QEvent::Type EventType();

  uint32_t m_msg;
  uintptr_t m_wParam;
  intptr_t m_lParam;
};

class PageWindow final : public QObject, public IDownloadPage {
  Q_OBJECT

 public:
  // Made on the GUI thread; lives for the rest of the process.
  static PageWindow* Create(CDownloaderPage* page);

  void PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
  int MessageBox(const std::string& text, const std::string& caption, uint32_t type) override;
  int GetQualitySelection() override;
  void SetQualitySelection(int index) override;
  void EnableStartButton(bool enable) override;
  void AddJobRow(const std::string& name, int slot) override;

  // The page is going away: from now on messages are dropped and calls answer by default.
  void Detach();

 protected:
  bool event(QEvent* event) override;

 private:
  explicit PageWindow(CDownloaderPage* page);
  void CallOnPage(const std::function<void()>& fn);

  QPointer<CDownloaderPage> m_page;  // read on the GUI thread only
  std::atomic<bool> m_bAttached{true};
  // Qt's own hand-over between threads is invisible to the thread checker; this release and
  // acquire pair states it in our code (and costs one atomic add per message).
  std::atomic<uint64_t> m_handoff{0};
};

}  // namespace tw::ui
