#pragma once
// The application object: loads the settings, marks the first run, runs the main window as the
// whole program and saves the settings on the way out.

#include <QString>

#include "linux/launch_request.h"

namespace tw {

class CBrindleDlg;
class SingleInstance;

// The application object; named like the main window's class, as the program always was.
class CBrindleApp {
 public:
  CBrindleApp() = default;

  // Everything up to the end of the main window's modal run. Returns false: there is no message
  // loop after it, the program goes on to ExitInstance.
  bool InitInstance();
  // Saves the settings; the result is the process's exit status.
  int ExitInstance();

  // Windows are photographed into this folder and the program ends, instead of waiting for
  // the user (used to make the pictures of the documentation).
  void SetScreenshotFolder(const QString& folder) { m_screenshotFolder = folder; }

  // The command line's addresses, and the socket later starts reach this one through (may be
  // null). Without a call the window is not joined to the desktop (the pictures are taken so).
  void SetLaunch(const LaunchRequest& request, SingleInstance* instance) {
    m_launch = request;
    m_pInstance = instance;
    m_bDesktop = true;
  }

 private:
  QString m_screenshotFolder;
  LaunchRequest m_launch;
  SingleInstance* m_pInstance = nullptr;
  bool m_bDesktop = false;
};

}  // namespace tw
