#include "app/desktop_integration.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>

#include "app/main_window.h"
#include "app/tray_icon.h"
#include "core/settings.h"
#include "linux/clipboard_links.h"
#include "linux/link_drop.h"
#include "linux/notifications.h"
#include "linux/single_instance.h"
#include "linux/sleep_inhibitor.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"

namespace tw {

DesktopIntegration::DesktopIntegration(CBrindleDlg& window, SingleInstance* instance,
                                       const QDBusConnection& sessionBus,
                                       const QDBusConnection& systemBus, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_notifier(new DesktopNotifier(sessionBus, this)),
      m_inhibitor(new SleepInhibitor(systemBus, this)),
      m_tray(new TrayIcon(window, this)),
      m_clipboard(new ClipboardLinks(QGuiApplication::clipboard(), this)) {
  ui::CDownloaderPage* page = window.SinglePage();
  connect(page, &ui::CDownloaderPage::JobStarted, m_inhibitor, &SleepInhibitor::JobStarted);
  connect(page, &ui::CDownloaderPage::JobFinished, m_inhibitor, &SleepInhibitor::JobFinished);
  connect(page, &ui::CDownloaderPage::JobEnded, this, &DesktopIntegration::OnJobEnded);
  connect(m_clipboard, &ClipboardLinks::Copied, this, &DesktopIntegration::OnLinkCopied);
  AcceptLinkDrops(&window, [this](const QString& link) { m_window.TakeAddressFromOutside(link); });
  if (instance != nullptr) {
    connect(instance, &SingleInstance::Received, this,
            [this](const LaunchRequest& request) { TakeRequest(request, true); });
  }
}

void DesktopIntegration::TakeRequest(const LaunchRequest& request, bool raise) {
  if (!request.cookiesFile.isEmpty()) {
    for (const QString& address : request.addresses) {
      m_window.SinglePage()->SetJobCookies(address.toStdString(),
                                           request.cookiesFile.toStdString());
    }
  }
  if (request.start) {
    // One hand-over: the jobs beyond the free places wait in the list, and the box that says
    // every place is taken opens once at most.
    std::vector<std::string> addresses;
    for (const QString& address : request.addresses) addresses.push_back(address.toStdString());
    if (!request.addresses.isEmpty()) m_window.TakeAddressFromOutside(request.addresses.last());
    m_window.SinglePage()->StartAddresses(addresses);
  } else if (!request.addresses.isEmpty()) {
    // One field, so one address: the first, as the user listed it.
    m_window.TakeAddressFromOutside(request.addresses.first());
  }
  if (raise) Raise();
}

void DesktopIntegration::Raise() {
  // show() alone would leave a minimized window minimized.
  if (m_window.isMinimized()) m_window.showNormal();
  m_window.show();
  m_window.raise();
  m_window.activateWindow();
}

void DesktopIntegration::OnJobEnded(const JobEnd& end) {
  if (g_appSettings.m_nNotify.load() == 0) return;
  // While the user is at the window (or at one of its boxes) the job's own box says it all; a
  // finished job that asks nothing at its end is said by the notification, with "Open folder".
  const bool noBox = end.outcome == JobOutcome::kDone && g_appSettings.m_nAskAtEnd.load() == 0;
  if (!noBox && QApplication::activeWindow() != nullptr) return;
  // A job that got no slot goes back in line; it has not ended for the user.
  if (end.outcome == JobOutcome::kNotRun) return;
  m_notifier->Notify(NotificationFor(end), QString::fromStdString(end.folder));
}

}  // namespace tw

namespace tw {

void DesktopIntegration::OnLinkCopied(const QString& address) {
  ui::MultipleDownPage* list = m_window.MultiplePage();
  const std::string link = address.toStdString();
  list->Submit({m_window.SinglePage()->JobFromFields(link)});
  const int64_t id = list->Queue().JobAt(list->Queue().Count() - 1).id;
  // Undo forgets the job (stopping it when it started already), never a file it made.
  QPointer<ui::MultipleDownPage> page(list);
  m_notifier->NotifyWithUndo(AddedNotification(link), [page, id] {
    if (page) page->Queue().Remove(id);
  });
}

}  // namespace tw
