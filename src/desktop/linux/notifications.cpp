#include "linux/notifications.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVariantMap>

#include "linux/app_identity.h"
#include "linux/external_open.h"
#include "platform/http.h"
#include "platform/translate.h"

namespace tw {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// Host and path only: daemons keep a history and show it on the lock screen, so the user name,
// password and tokens of the address stay out of the notification.
QString HostAndPath(const std::string& url) {
  const std::string kept = AddressWithoutSecrets(url);
  const size_t scheme = kept.find("://");
  return QString::fromStdString(scheme == std::string::npos ? kept : kept.substr(scheme + 3));
}

// The same for every address a reason quotes: the tool's error lines often name the address
// they could not read, tokens and all (a bracket around an address is not part of it).
QString WithoutSecretsInAddresses(QString text) {
  static const QRegularExpression address(
      QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://[^\\s'\"<>()]+"));
  QString kept;
  qsizetype from = 0;
  for (auto it = address.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    kept += text.mid(from, match.capturedStart() - from);
    kept += QString::fromStdString(AddressWithoutSecrets(match.captured().toStdString()));
    from = match.capturedEnd();
  }
  return kept + text.mid(from);
}

}  // namespace

NotificationText NotificationFor(const JobEnd& end) {
  NotificationText text;
  switch (end.outcome) {
    case JobOutcome::kDone:
      text.summary = QCoreApplication::translate("Notifications", "Download finished");
      break;
    case JobOutcome::kStopped:
      text.summary = QCoreApplication::translate("Notifications", "Download stopped");
      break;
    case JobOutcome::kFailed:
    case JobOutcome::kNotRun:
      text.summary = QCoreApplication::translate("Notifications", "Download failed");
      break;
  }
  const QString what = end.file.empty() ? HostAndPath(end.url)
                                        : QFileInfo(QString::fromStdString(end.file)).fileName();
  // The success box asks whether to open the folder; here the action does that, so the body
  // says where the file went instead.
  QString detail = end.outcome == JobOutcome::kDone
                       ? QCoreApplication::translate("Notifications", "Saved in %1")
                             .arg(QString::fromStdString(Isolated(end.folder)))
                       : QString::fromStdString(end.text);
  // The box's few words, then the job's own reason (the tool's error line, the server's answer).
  if (end.outcome != JobOutcome::kDone && !end.reason.empty() && end.reason != end.text)
    detail += QLatin1Char('\n') + WithoutSecretsInAddresses(QString::fromStdString(Tx(end.reason)));
  text.category = end.outcome == JobOutcome::kDone ? QStringLiteral("transfer.complete")
                                                   : QStringLiteral("transfer.error");
  text.body = what.isEmpty() ? detail : what + QLatin1Char('\n') + detail;
  return text;
}

NotificationText AddedNotification(const std::string& address) {
  NotificationText text;
  text.summary = QCoreApplication::translate("Notifications", "Added: %1")
                     .arg(QString::fromStdString(Isolated(HostAndPath(address).toStdString())));
  text.category = QStringLiteral("transfer");
  return text;
}

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {
  m_openFolder = [](const QString& folder) { ui::OpenExternal(folder.toStdString()); };
  if (!m_bus.isConnected()) return;
  m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                SLOT(OnActionInvoked(uint, QString)));
  m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                SLOT(OnClosed(uint, uint)));
  // A file named "a<b>" must show as such where the service reads markup.
  auto* watcher = new QDBusPendingCallWatcher(
      m_bus.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                     QStringLiteral("GetCapabilities"))),
      this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
    watcher->deleteLater();
    QDBusPendingReply<QStringList> reply = *watcher;
    if (!reply.isError()) m_markup = reply.value().contains(QStringLiteral("body-markup"));
  });
}

void DesktopNotifier::Notify(const NotificationText& text, const QString& folder) {
  Send(text, {QString::fromLatin1(kOpenFolderAction), QString::fromLatin1(kOpenFolderLabel)},
       [this, folder](uint id) { m_folders.insert(id, folder); });
}

void DesktopNotifier::NotifyWithUndo(const NotificationText& text, std::function<void()> undo) {
  Send(text,
       {QString::fromLatin1(kUndoAction), QCoreApplication::translate("Notifications", "Undo")},
       [this, undo = std::move(undo)](uint id) { m_undos.insert(id, undo); });
}

void DesktopNotifier::Send(const NotificationText& text, const QStringList& actions,
                           std::function<void(uint id)> shown) {
  if (!m_bus.isConnected()) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  QVariantMap hints;
  // Lets the desktop group the notification under the program and use its icon and settings.
  hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(kAppId));
  hints.insert(QStringLiteral("category"), text.category);
  call << QStringLiteral("Tarnwick") << uint(0) << QString::fromLatin1(kAppId) << text.summary
       << (m_markup ? text.body.toHtmlEscaped() : text.body) << actions << hints << int(-1);
  auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, watcher, shown = std::move(shown)] {
            watcher->deleteLater();
            QDBusPendingReply<uint> reply = *watcher;
            if (reply.isError()) return;
            shown(reply.value());
            emit Shown(reply.value());
          });
}

void DesktopNotifier::OnActionInvoked(uint id, const QString& action) {
  if (auto undo = m_undos.find(id); undo != m_undos.end()) {
    std::function<void()> run = std::move(undo.value());
    m_undos.erase(undo);
    if (action == QLatin1String(kUndoAction) && run) run();
    return;
  }
  auto found = m_folders.constFind(id);
  if (found == m_folders.constEnd()) return;  // another program's notification
  if (action == QLatin1String(kOpenFolderAction) && m_openFolder) m_openFolder(found.value());
}

void DesktopNotifier::OnClosed(uint id, uint reason) {
  (void)reason;
  m_folders.remove(id);
  m_undos.remove(id);
}

}  // namespace tw
