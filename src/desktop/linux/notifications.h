#pragma once
// Desktop notifications through the freedesktop notification service on the session bus. A job
// that ends while the window is behind others gets a notification naming its file and how it
// ended, with "Open folder" (also while the window is active, for a finished job that opens no
// box at its end); the job's own box still opens in the window otherwise. An address
// taken from the clipboard is said with "Undo".

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

#include "core/job_end.h"

namespace tw {

inline constexpr const char* kOpenFolderAction = "open-folder";
inline constexpr const char* kOpenFolderLabel = "Open folder";
inline constexpr const char* kUndoAction = "undo";

struct NotificationText {
  QString summary;
  QString body;      // plain text; the sender escapes it for servers that read markup
  QString category;  // the notification standard's "transfer.complete" or "transfer.error"
};

// What a notification about a job's end says: the outcome as its summary, the file's name (or
// the address's host and path when the downloader tool chose the name) and the detail as its
// body.
NotificationText NotificationFor(const JobEnd& end);

// What the notification about an address taken from the clipboard says: "Added: " and the
// address's host and path.
NotificationText AddedNotification(const std::string& address);

class DesktopNotifier : public QObject {
  Q_OBJECT

 public:
  explicit DesktopNotifier(const QDBusConnection& bus, QObject* parent = nullptr);

  // Sends without waiting for the service; a missing service means no notification, nothing else.
  void Notify(const NotificationText& text, const QString& folder);
  // The same with "Undo" as its action, which runs `undo` (once at most).
  void NotifyWithUndo(const NotificationText& text, std::function<void()> undo);

  // What "Open folder" does with the job's folder (the desktop's file manager by default).
  void SetFolderOpener(std::function<void(const QString&)> opener) {
    m_openFolder = std::move(opener);
  }

 signals:
  // The service's id for a notification just shown (tests wait for it).
  void Shown(uint id);

 private slots:
  void OnActionInvoked(uint id, const QString& action);
  void OnClosed(uint id, uint reason);

 private:
  QDBusConnection m_bus;
  bool m_markup = false;                       // the service reads the body as markup
  QHash<uint, QString> m_folders;              // folder of each notification still on screen
  QHash<uint, std::function<void()>> m_undos;  // Undo of each notification still on screen

  void Send(const NotificationText& text, const QStringList& actions,
            std::function<void(uint id)> shown);
  std::function<void(const QString&)> m_openFolder;
};

}  // namespace tw
