#pragma once
// What makes the main window a citizen of the Linux desktop, kept apart from the window itself:
// addresses from the command line and from later starts, dropped links, notifications when a
// job ends behind other windows, the sleep inhibitor while jobs run, the tray icon, and links
// copied anywhere joining the list.

#include <QDBusConnection>
#include <QObject>

#include "core/job_end.h"
#include "linux/launch_request.h"

namespace tw {

class CBrindleDlg;
class ClipboardLinks;
class DesktopNotifier;
class SingleInstance;
class SleepInhibitor;
class TrayIcon;

class DesktopIntegration : public QObject {
  Q_OBJECT

 public:
  // `instance` may be null (no socket: nothing comes from later starts). The buses are the
  // session bus for notifications and the system bus for logind; tests pass private ones.
  DesktopIntegration(CBrindleDlg& window, SingleInstance* instance,
                     const QDBusConnection& sessionBus, const QDBusConnection& systemBus,
                     QObject* parent = nullptr);

  // Puts the addresses into the window; with `start`, one job per address. `raise` brings the
  // window to the front (a later start asked for it).
  void TakeRequest(const LaunchRequest& request, bool raise);

  DesktopNotifier& Notifier() const { return *m_notifier; }
  SleepInhibitor& Inhibitor() const { return *m_inhibitor; }
  TrayIcon& Tray() const { return *m_tray; }
  ClipboardLinks& Clipboard() const { return *m_clipboard; }

 private:
  void OnJobEnded(const JobEnd& end);
  void Raise();
  // A web address copied anywhere: a queued job of the list, said in a notification with Undo.
  void OnLinkCopied(const QString& address);

  CBrindleDlg& m_window;
  DesktopNotifier* m_notifier;
  SleepInhibitor* m_inhibitor;
  TrayIcon* m_tray;
  ClipboardLinks* m_clipboard;
};

}  // namespace tw
