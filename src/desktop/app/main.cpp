// Tarnwick, the desktop program.

#include <QApplication>
#include <QString>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "app/application.h"
#include "app/head_start.h"
#include "core/file_version.h"
#include "core/settings.h"
#include "jobs/job_control.h"
#include "language/translations.h"
#include "linux/app_identity.h"
#include "linux/launch_request.h"
#include "linux/single_instance.h"
#include "look/skin_images.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/window.h"

namespace {

// "major.minor.build.revision", as tarnwick-cli --version shows it.
QString OwnVersion() {
  uint32_t high = 0, low = 0;
  tw::GetOwnFileVersion(high, low);
  return QStringLiteral("%1.%2.%3.%4")
      .arg(high >> 16)
      .arg(high & 0xFFFF)
      .arg(low >> 16)
      .arg(low & 0xFFFF);
}

// --install-browser-host: the browser extension's host writes its manifests into the user's
// browser folders. It is the host that knows the extensions' ids, so it does the writing; it
// lies beside this program once installed, one folder over in the build tree.
int InstallBrowserHost() {
  const std::string folder = tw::ProgramFolder();
  std::string host;
  for (const std::string& candidate :
       {folder + "/tarnwick-native-host", folder + "/../native_host/tarnwick-native-host",
        tw::FindOnPath("tarnwick-native-host")}) {
    if (!candidate.empty() && ::access(candidate.c_str(), X_OK) == 0) {
      host = candidate;
      break;
    }
  }
  if (host.empty()) {
    std::fputs("tarnwick: tarnwick-native-host was not found\n", stderr);
    return 1;
  }
  char install[] = "--install";
  char* hostArgv[] = {host.data(), install, nullptr};
  ::execv(host.c_str(), hostArgv);
  std::perror("tarnwick: tarnwick-native-host");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--install-browser-host") == 0) return InstallBrowserHost();
  }
  // --help and --version answer before anything starts: no display is needed for them, and no
  // running Tarnwick is asked.
  QStringList rawArgs;
  for (int i = 1; i < argc; ++i) rawArgs.append(QString::fromLocal8Bit(argv[i]));
  const QString reply = tw::LauncherReply(rawArgs, OwnVersion());
  if (!reply.isEmpty()) {
    std::fputs(reply.toLocal8Bit().constData(), stdout);
    return 0;
  }

  // Past the file size limit (ulimit -f) a write then fails with EFBIG and only the job writing
  // fails, with that reason, instead of the signal ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // libcurl is not set up here: the first transfer opens it, after the window is on the screen.
  // What the first window needs of fontconfig and of Qt's display library loads on another
  // core while this one connects to the display.
  tw::HeadStart headStart;
  QApplication::setApplicationName(QString::fromStdString(tw::ApplicationName()));
  // No display name: the window system would append it to every caption ("Theme — Tarnwick").
  QApplication::setDesktopFileName(QString::fromLatin1(tw::kAppId));
  QApplication app(argc, argv);
  headStart.QtReady();
  // Every way out of main from here: the helper's Qt part ends before QApplication goes.
  const struct JoinBeforeQtGoes {
    tw::HeadStart& start;
    ~JoinBeforeQtGoes() { start.Join(); }
  } joinBeforeQtGoes{headStart};
  // The language chosen in Settings, else the environment's, before any window is made.
  tw::ui::InstallTranslations(QString::fromStdString(tw::StoredLanguage()));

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
        std::fputs(qPrintable(QCoreApplication::translate(
                       "Application", "Tarnwick is running but does not answer.\n")),
                   stderr);
        return 1;
      case tw::SingleInstance::Role::kFirst:
      case tw::SingleInstance::Role::kAlone: theApp.SetLaunch(request, &instance); break;
    }
  }
  theApp.InitInstance();
  int status = theApp.ExitInstance();

  // Jobs still running are neither waited for nor stopped; leave before anything they might
  // still touch is taken down.
  if (tw::ActiveJobCount() != 0) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
