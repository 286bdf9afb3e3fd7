#include "linux/sleep_inhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tw {

SleepInhibitor::SleepInhibitor(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {}

void SleepInhibitor::JobStarted() {
  if (++m_running == 1) Take();
}

void SleepInhibitor::JobFinished() {
  if (m_running == 0) return;
  if (--m_running == 0) Release();
}

void SleepInhibitor::Take() {
  if (m_asking || Held() || !m_bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
  call << QStringLiteral("sleep") << QStringLiteral("Tarnwick")
       << QCoreApplication::translate("SleepInhibitor", "Downloads are running")
       << QStringLiteral("block");
  m_asking = true;
  // Asked without waiting: the GUI must not stall on the system bus.
  auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
    watcher->deleteLater();
    m_asking = false;
    QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
    if (reply.isError() || m_running == 0) return;  // refused, or every job ended meanwhile
    m_lock = reply.value();
    emit HeldChanged(true);
  });
}

void SleepInhibitor::Release() {
  if (!Held()) return;
  // Closing our copy of the descriptor is what tells logind the lock is gone.
  m_lock = QDBusUnixFileDescriptor();
  emit HeldChanged(false);
}

}  // namespace tw
