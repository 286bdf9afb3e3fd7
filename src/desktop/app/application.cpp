#include "app/application.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEventLoop>
#include <QPointer>

#include <memory>

#include "app/desktop_integration.h"
#include "app/main_window.h"
#include "app/screenshots.h"
#include "bridge/after_first_paint.h"
#include "bridge/gui_call.h"
#include "bridge/message_boxes.h"
#include "bridge/widget_window.h"
#include "core/settings.h"
#include "linux/single_instance.h"
#include "look/skin.h"
#include "pages/multiple_down_page.h"
#include "program_update/startup_upgrade.h"
#include "program_update/update_threads.h"
#include "store/job_store.h"
#include "tools/self_update/self_update.h"

namespace tw {

namespace {

// The download list of earlier runs comes back, and what ran or waited goes on, and the follows'
// turns begin; a fault of its file is said once, in a box of its own that blocks nothing.
void OpenDownloadList(CBrindleDlg& window) {
  ui::JobQueue& queue = window.MultiplePage()->Queue();
  QObject::connect(&queue, &ui::JobQueue::StoreFault, &window, [](const QString& text) {
    ui::OpenBox(nullptr, text.toStdString(), "Tarnwick", MB_OK | MB_ICONINFORMATION);
  });
  queue.Open(DefaultJobStorePath(), g_appSettings.m_nContinueAtStart.load() == 1);
  // Followed channels and lists are checked now and every few hours while the window runs.
  queue.StartFollowTurns();
}

}  // namespace

bool CBrindleApp::InitInstance() {
  ui::InstallOwnerlessBoxHandler();
  ui::Skin::Instance().Install();
  LoadSettings();
  MarkFirstRun();

  if (m_screenshotFolder.isEmpty()) {
    // Last in the main window's start: a waiting upgrade (which may end the process here). The
    // update threads wait for the window's first paint; their start does not belong between
    // the program's start and its window. libcurl is opened by the first transfer.
    CBrindleDlg::SetInitFinishedHook([](CBrindleDlg& window) {
      QPointer<CBrindleDlg> shown(&window);
      ui::RunAfterFirstPaint(&window, [shown] {
        StartUpdateThreads();
        // Silent unless it installed something; then the status line says so.
        StartDailyToolCheck([shown](const ToolUpdateResult& result) {
          const std::string text = DescribeToolUpdate(result);
          ui::PostToGui([shown, text] {
            if (shown) shown->ShowToolStatus(text);
          });
        });
      });
      ui::WidgetWindow owner(&window);
      RunUpgradeAtStartup(&owner);
    });
  }
  CBrindleDlg dialog;
  dialog.SetUpdateAction(&RunInteractiveUpdateCheck);
  // Pictures of the windows are taken at their first size, the same on every machine.
  if (m_screenshotFolder.isEmpty()) dialog.RestorePlace();
  if (m_screenshotFolder.isEmpty()) {
    // The list shows on a page the first picture does not show.
    ui::RunAfterFirstPaint(&dialog, [&dialog] { OpenDownloadList(dialog); });
  } else {
    ScheduleScreenshots(dialog, m_screenshotFolder);
  }
  std::unique_ptr<DesktopIntegration> desktop;
  if (m_bDesktop) {
    // The buses are reached once the window is on the screen. A later start that calls before
    // that is answered at once; its request waits here and follows the command line's.
    auto early = std::make_shared<QList<LaunchRequest>>();
    QMetaObject::Connection waiting;
    if (m_pInstance != nullptr) {
      waiting = QObject::connect(m_pInstance, &SingleInstance::Received,
                                 [early](const LaunchRequest& request) { early->append(request); });
    }
    ui::RunAfterFirstPaint(&dialog, [&desktop, &dialog, this, early, waiting] {
      QObject::disconnect(waiting);
      desktop = std::make_unique<DesktopIntegration>(
          dialog, m_pInstance, QDBusConnection::sessionBus(), QDBusConnection::systemBus());
      desktop->TakeRequest(m_launch, false);
      for (const LaunchRequest& request : *early) desktop->TakeRequest(request, true);
    });
  }
  // Shown and waited for instead of exec(): a dialog's exec() ends when the dialog is hidden,
  // and the window hides into the tray icon.
  QEventLoop running;
  QObject::connect(&dialog, &QDialog::finished, &running, &QEventLoop::quit);
  dialog.show();
  running.exec();
  return false;
}

int CBrindleApp::ExitInstance() {
  SaveSettings();
  return 0;
}

}  // namespace tw
