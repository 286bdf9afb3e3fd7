#include "app/application.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QPointer>
#include <QTimer>

#include <memory>

#include "app/desktop_integration.h"
#include "app/main_window.h"
#include "app/screenshots.h"
#include "core/settings.h"
#include "tools/tool_update.h"
#include "ui/gui_call.h"
#include "ui/message_boxes.h"
#include "ui/skin.h"
#include "ui/widget_window.h"
#include "update/startup_upgrade.h"
#include "update/update_threads.h"

namespace tw {

bool CBrindleApp::InitInstance() {
  ui::InstallOwnerlessBoxHandler();
  ui::Skin::Instance().Install();
  LoadSettings();
  MarkFirstRun();

  if (m_screenshotFolder.isEmpty()) {
    // Last in the main window's start: the update threads, then a waiting upgrade (which may
    // end the process here).
    CBrindleDlg::SetInitFinishedHook([](CBrindleDlg& window) {
      StartUpdateThreads();
      // Silent unless it installed something; then the status line says so.
      QPointer<CBrindleDlg> shown(&window);
      StartDailyToolCheck([shown](const ToolUpdateResult& result) {
        const std::string text = DescribeToolUpdate(result);
        ui::PostToGui([shown, text] {
          if (shown) shown->ShowToolStatus(text);
        });
      });
      ui::WidgetWindow owner(&window);
      RunUpgradeAtStartup(&owner);
    });
  }
  CBrindleDlg dialog;
  dialog.SetUpdateAction(&RunInteractiveUpdateCheck);
  if (!m_screenshotFolder.isEmpty()) ScheduleScreenshots(dialog, m_screenshotFolder);
  std::unique_ptr<DesktopIntegration> desktop;
  if (m_bDesktop) {
    desktop = std::make_unique<DesktopIntegration>(
        dialog, m_pInstance, QDBusConnection::sessionBus(), QDBusConnection::systemBus());
    // The command line's addresses once the window runs, as a later start's would be.
    QTimer::singleShot(0, desktop.get(),
                       [&desktop, this] { desktop->TakeRequest(m_launch, false); });
  }
  dialog.exec();
  return false;
}

int CBrindleApp::ExitInstance() {
  SaveSettings();
  return 0;
}

}  // namespace tw
