#include "app/head_start.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QThreadPool>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tw {
namespace {

// Qt picks the X11 platform unless told otherwise or started in a Wayland session.
bool WillUseX11() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && platform[0] != '\0') return std::strncmp(platform, "xcb", 3) == 0;
  const char* session = std::getenv("XDG_SESSION_TYPE");
  return session == nullptr || std::strcmp(session, "wayland") != 0;
}

}  // namespace

HeadStart::HeadStart() : m_thread([this] { Run(); }) {}

HeadStart::~HeadStart() { Join(); }

void HeadStart::QtReady() {
  // Qt's raster engine hands every tall fill (a frame's side, a gradient) to its global thread
  // pool in slices and waits for them. The first paint would start that pool's threads while
  // the window waits; two empty tasks start them now, while the window is built.
  QThreadPool* pool = QThreadPool::globalInstance();
  for (int i = 0; i < std::min(pool->maxThreadCount(), 2); ++i) pool->start([] {});
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_qtReady = true;
  }
  m_changed.notify_one();
}

void HeadStart::Join() {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_ending = true;
  }
  m_changed.notify_one();
  if (m_thread.joinable()) m_thread.join();
}

void HeadStart::Run() {
  // A small plugin over a large library and a dozen xcb libraries: loaded and relocated here,
  // QApplication finds them in place and maps only the plugin. The handle is kept, as the
  // library stays for the whole run anyway.
  if (WillUseX11()) dlopen("libQt6XcbQpa.so.6", RTLD_LAZY | RTLD_LOCAL);
  // Safe to race with Qt's own call: whichever thread finishes second drops its copy.
  FcInit();

  {
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait(hold, [this] { return m_qtReady || m_ending; });
    // Qt's part needs QApplication until the end; a start that ends early skips it.
    if (!m_qtReady || m_ending) return;
  }
  QFontDatabase::families();
  // The font engine made here stays with this thread; the fallback list it looks up does not.
  QFontMetrics(QGuiApplication::font()).height();
  QImageReader::supportedImageFormats();
}

}  // namespace tw
