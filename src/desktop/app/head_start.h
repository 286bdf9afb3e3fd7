#pragma once
// Work the first window needs but need not do itself, done on another core while the main thread
// does what only it can: connecting to the display and building the window. Nothing here changes
// what the main thread asks for later; it finds the answers ready (or, when it asks first, works
// them out itself as it always did, and the early copy is dropped).

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tw {

class HeadStart {
 public:
  // Made before QApplication. At once, on a thread of its own:
  //  - Qt's X11 display library, when that is the platform QApplication will load;
  //  - the font configuration: some forty XML files parsed and every font folder's cache read,
  //    about a tenth of a start, which Qt's first font would otherwise do on the main thread in
  //    the middle of building the window.
  HeadStart();
  HeadStart(const HeadStart&) = delete;
  HeadStart& operator=(const HeadStart&) = delete;
  // Joins the thread; its Qt part is skipped if QtReady was never called.
  ~HeadStart();

  // QApplication exists and stays until Join (or the destructor). Starts the threads of Qt's
  // paint pool, and the same thread goes on with Qt's own caches:
  //  - Qt's list of fonts and the fallbacks of the application font, which the font database
  //    keeps for every thread;
  //  - the image-format plugins: Fusion draws its group-box frame from a picture, and Qt's image
  //    reader opens every plugin to ask it about that picture before it reads it.
  void QtReady();
  // Waits for the thread; call before QApplication goes.
  void Join();

 private:
  void Run();

  std::mutex m_lock;
  std::condition_variable m_changed;
  bool m_qtReady = false;
  bool m_ending = false;
  std::thread m_thread;  // last: it starts once the members above exist
};

}  // namespace tw
