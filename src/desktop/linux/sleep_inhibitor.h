#pragma once
// Keeps the machine from suspending while downloads run: logind hands out an inhibitor lock (a
// file descriptor) on the system bus, and the lock lasts exactly as long as we keep the
// descriptor open. Taken when the first job starts, closed when the last one ends.

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

namespace tw {

class SleepInhibitor : public QObject {
  Q_OBJECT

 public:
  explicit SleepInhibitor(const QDBusConnection& bus, QObject* parent = nullptr);

  // Every started job is counted in once and out once; the lock follows the count.
  void JobStarted();
  void JobFinished();

  int RunningJobs() const { return m_running; }
  bool Held() const { return m_lock.isValid(); }

 signals:
  void HeldChanged(bool held);

 private:
  void Take();
  void Release();

  QDBusConnection m_bus;
  int m_running = 0;
  bool m_asking = false;  // a request is on its way; its answer decides
  QDBusUnixFileDescriptor m_lock;
};

}  // namespace tw
