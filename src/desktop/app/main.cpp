// Tarnwick, the desktop program.

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "app/brindle_app.h"
#include "core/job_table.h"
#include "platform/http.h"
#include "platform/window.h"
#include "ui/skin_images.h"

int main(int argc, char** argv) {
  tw::InitHttp();
  QApplication::setApplicationName(QString::fromStdString(tw::ApplicationName()));
  // No display name: the window system would append it to every caption ("Theme — Tarnwick").
  QApplication::setDesktopFileName(QStringLiteral("tarnwick"));
  QApplication app(argc, argv);

  // Two switches for building the package, not for users: the icon file, and the pictures of
  // the documentation.
  QStringList args = QApplication::arguments();
  int iconArg = args.indexOf(QStringLiteral("--write-icon"));
  if (iconArg > 0 && iconArg + 1 < args.size()) {
    return tw::ui::DrawAppIcon(256).save(args[iconArg + 1]) ? 0 : 1;
  }

  tw::CBrindleApp theApp;
  const char* shots = std::getenv("TARNWICK_SCREENSHOT_DIR");
  if (shots != nullptr && shots[0] != '\0') theApp.SetScreenshotFolder(QString::fromLocal8Bit(shots));
  theApp.InitInstance();
  int status = theApp.ExitInstance();

  // Jobs still running are neither waited for nor stopped; leave before anything they might
  // still touch is taken down.
  if (tw::g_nActiveJobs.load() != 0) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
