#pragma once
// One Tarnwick per user: the first start listens on a local socket in $XDG_RUNTIME_DIR, later
// starts hand their request to it and end. Two windows would mean two sets of 30 slots writing
// into the same folders; one process keeps the job table and the output names in one place.
//
// The socket file is the user's alone (mode 0600), and a connection from another user's process
// is closed unread. Any program of the user's may connect, so the listening side holds only so
// much for them: a few connections at once (more are closed at once), a cap on the bytes held
// for all of them, and a client that sends nothing for a few seconds is dropped. Should an accept
// fail (at the descriptor limit), the connections wait in the socket's queue and the server
// tries again a little later. Plain system sockets on QtCore's notifiers and timers: the start
// does not load Qt's network module and what it brings along.

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <sys/types.h>

#include <memory>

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

  // What the listening side holds for its clients at most.
  struct Limits {
    int clients = 8;                    // connections at once
    qsizetype bufferedBytes = 2 << 20;  // unfinished requests of all clients together
    int idleMs = 5000;                  // silence after which a client is dropped
  };

  explicit SingleInstance(QObject* parent = nullptr);
  // Closes every connection and the socket; the socket file goes only while it is still the one
  // this instance made (a later start may have put its own there).
  ~SingleInstance() override;

  // Where the socket lives: $XDG_RUNTIME_DIR (a per-user folder), else a per-user name in the
  // temporary folder.
  static QString SocketPath();

  // Hands the request to a running instance, or becomes the running instance. A socket left
  // behind by one that crashed is replaced.
  Role Claim(const LaunchRequest& request);

  // The sending side alone: true when a running instance confirmed the request. `answered` says
  // whether one of the user's instances took the connection at all.
  static bool HandOver(const QString& socketPath, const LaunchRequest& request, int timeoutMs,
                       bool* answered = nullptr);
  // The listening side alone (Claim uses both; tests use each on its own).
  bool Listen(const QString& socketPath);
  void SetLimits(const Limits& limits) { m_limits = limits; }
  int Clients() const { return m_clients; }  // connections held now

 signals:
  // A later start's request, on the GUI thread.
  void Received(const tw::LaunchRequest& request);

 private:
  // One connection: its descriptor, notifier, idle timer and bytes so far. A child of this
  // object, so whatever is left of them goes with it.
  struct Client;

  void OnAcceptable();
  void Hold(int fd);
  // Reads what the client sent; false once the client is let go (answered or dropped).
  bool OnReadable(Client* client);
  void Drop(Client* client);

  Limits m_limits;
  int m_clients = 0;
  qsizetype m_buffered = 0;
  int m_listenFd = -1;
  QString m_path;  // where Listen succeeded; empty before
  // The socket file as this instance made it, to know it from a later start's.
  dev_t m_boundDevice = 0;
  ino_t m_boundInode = 0;
  std::unique_ptr<QSocketNotifier> m_acceptNotifier;
  QTimer m_acceptPause;  // after a failed accept, until the next try
};

}  // namespace tw
