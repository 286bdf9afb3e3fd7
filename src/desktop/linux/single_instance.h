#pragma once
// One Tarnwick per user: the first start listens on a local socket in $XDG_RUNTIME_DIR, later
// starts hand their request to it and end. Two windows would mean two sets of 30 slots writing
// into the same folders; one process keeps the job table and the output names in one place.

#include <QLocalServer>
#include <QObject>
#include <QString>

#include "linux/launch_request.h"

namespace tw {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Role {
    kHandedOver,  // a running Tarnwick took the request: this process should end
    kFirst,       // this process is the one: it listens now
    kUnanswered,  // one runs but did not confirm in time: this process should end, with a failure
    kAlone,       // nobody else runs and the socket could not be made: run without it
  };

  explicit SingleInstance(QObject* parent = nullptr);
  ~SingleInstance() override;

  // Where the socket lives: $XDG_RUNTIME_DIR (a per-user folder), else a per-user name in the
  // temporary folder.
  static QString SocketPath();

  // Hands the request to a running instance, or becomes the running instance. A socket left
  // behind by one that crashed is replaced.
  Role Claim(const LaunchRequest& request);

  // The sending side alone: true when a running instance confirmed the request.
  static bool HandOver(const QString& socketPath, const LaunchRequest& request, int timeoutMs,
                       bool* answered = nullptr);
  // The listening side alone (Claim uses both; tests use each on its own).
  bool Listen(const QString& socketPath);

 signals:
  // A later start's request, on the GUI thread.
  void Received(const tw::LaunchRequest& request);

 private:
  void OnNewConnection();

  QLocalServer m_server;
};

}  // namespace tw
