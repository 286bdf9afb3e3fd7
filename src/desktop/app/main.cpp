// Tarnwick, the desktop program.

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "app/application.h"
#include "core/job_table.h"
#include "linux/app_identity.h"
#include "linux/launch_request.h"
#include "linux/single_instance.h"
#include "platform/http.h"
#include "platform/window.h"
#include "ui/skin_images.h"

int main(int argc, char** argv) {
  tw::InitHttp();
  QApplication::setApplicationName(QString::fromStdString(tw::ApplicationName()));
  // No display name: the window system would append it to every caption ("Theme — Tarnwick").
  QApplication::setDesktopFileName(QString::fromLatin1(tw::kAppId));
  QApplication app(argc, argv);

  // Two switches for building the package, not for users: the icon file (--write-icon FILE
  // [SIZE]), and the pictures of the documentation.
  QStringList args = QApplication::arguments();
  int iconArg = args.indexOf(QStringLiteral("--write-icon"));
  if (iconArg > 0 && iconArg + 1 < args.size()) {
    int size = iconArg + 2 < args.size() ? args[iconArg + 2].toInt() : 256;
    return tw::ui::DrawAppIcon(size > 0 ? size : 256).save(args[iconArg + 1]) ? 0 : 1;
  }

  tw::CBrindleApp theApp;
  const char* shots = std::getenv("TARNWICK_SCREENSHOT_DIR");
  const bool photographing = shots != nullptr && shots[0] != '\0';
  if (photographing) theApp.SetScreenshotFolder(QString::fromLocal8Bit(shots));

  // One Tarnwick per user: a later start hands its addresses to the running one and ends.
  const tw::LaunchRequest request = tw::ParseLaunchArguments(args.mid(1));
  tw::SingleInstance instance;
  if (!photographing) {
    switch (instance.Claim(request)) {
      case tw::SingleInstance::Role::kHandedOver: return 0;
      case tw::SingleInstance::Role::kUnanswered:
        std::fprintf(stderr, "Tarnwick is running but does not answer.\n");
        return 1;
      case tw::SingleInstance::Role::kFirst:
      case tw::SingleInstance::Role::kAlone: theApp.SetLaunch(request, &instance); break;
    }
  }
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
