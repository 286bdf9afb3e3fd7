/*
 * Runs the desktop program as one modal dialog: boxes, skin and settings are set up first, the
 * dialog blocks until closed, and the settings are saved at exit.
 */
#include "app/brindle_app.h"

#include <QCoreApplication>

#include "app/brindle_dlg.h"
#include "app/screenshots.h"
#include "app/settings.h"
#include "ui/message_boxes.h"
#include "ui/skin.h"

namespace tw {

bool CBrindleApp::InitInstance() {
  ui::InstallOwnerlessBoxHandler();
  ui::Skin::Instance().Install();
  LoadSettings();
  MarkFirstRun();

  CBrindleDlg dialog;
  if (!m_screenshotFolder.isEmpty()) ScheduleScreenshots(dialog, m_screenshotFolder);
  dialog.exec();
  return false;
}

int CBrindleApp::ExitInstance() {
  SaveSettings();
  return 0;
}

}  // namespace tw
