#include "linux/single_instance.h"

#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "linux/app_identity.h"
#include "platform/instance_wire.h"

namespace tw {

struct SingleInstance::Client : QObject {
  Client(int descriptor, QObject* parent)
      : QObject(parent), fd(descriptor), notifier(descriptor, QSocketNotifier::Read) {}
  ~Client() {
    notifier.setEnabled(false);
    if (fd >= 0) ::close(fd);
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  int fd;
  QSocketNotifier notifier;
  QTimer idle;
  QByteArray buffer;
};

namespace {

const QByteArray kEndLine(kInstanceEndLine.data(), static_cast<qsizetype>(kInstanceEndLine.size()));
const QByteArray kEndAfterLine = '\n' + kEndLine;
const QByteArray kConfirm(kInstanceConfirm.data(), static_cast<qsizetype>(kInstanceConfirm.size()));
// A busy instance still answers from its event loop (boxes and dialogs run one too); this is
// only for one that hangs.
constexpr int kAnswerMs = 10000;
constexpr qsizetype kMaxRequestBytes = 1 << 20;
// How long the queue is left alone after an accept failed (no descriptor left): long enough not
// to busy the window, short enough for a waiting start, which gives the answer ten seconds.
constexpr int kAcceptPauseMs = 2000;
// Connections waiting for the GUI thread to accept them; a later start that finds the queue full
// tries again until its connect time is up.
constexpr int kBacklog = 64;
// Taken per round of the event loop, so that a flood of connections does not hold the window.
constexpr int kAcceptsPerRound = 64;
constexpr size_t kReadChunk = 16 * 1024;

// Closes its descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return m_fd; }
  int Release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
  }

 private:
  int m_fd;
};

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// False when the path does not fit into a socket address.
bool ToAddress(const QByteArray& path, sockaddr_un* address) {
  *address = {};
  address->sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof(address->sun_path)) {
    return false;
  }
  std::memcpy(address->sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

// 0, or why the connection was not made.
int ConnectError(int fd, const sockaddr_un& address) {
  const int result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  return result == 0 ? 0 : errno;
}

int Bind(int fd, const sockaddr_un& address) {
  return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
}

// The other end's process runs as this user (for a client: the one that listens).
bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
         peer.uid == ::geteuid();
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A socket file nobody listens on: what a crashed instance leaves.
bool NobodyListens(const sockaddr_un& address) {
  Descriptor probe(NewSocket());
  if (probe.Get() < 0) return false;
  const int error = ConnectError(probe.Get(), address);
  return error == ECONNREFUSED || error == ENOENT;
}

// Gives the listening socket's file its real name. A socket found there that nobody listens on
// is a crashed instance's and is replaced; anything else stays, and this process does not listen.
bool PutInPlace(const QByteArray& temporary, const QByteArray& path, const sockaddr_un& address) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    // A link never replaces: of two starts that got this far, one gets the name.
    if (::link(temporary.constData(), path.constData()) == 0) return true;
    if (errno != EEXIST) return false;
    struct stat found {};
    if (::lstat(path.constData(), &found) != 0) {
      if (errno == ENOENT) continue;
      return false;
    }
    if (!S_ISSOCK(found.st_mode) || !NobodyListens(address)) return false;
    // Another start may have put its own there meanwhile; that one stays.
    struct stat still {};
    if (::lstat(path.constData(), &still) == 0 && SameFile(found, still)) {
      ::unlink(path.constData());
    }
  }
  return false;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
  m_acceptPause.setSingleShot(true);
  m_acceptPause.setInterval(kAcceptPauseMs);
  connect(&m_acceptPause, &QTimer::timeout, this, [this] {
    if (m_acceptNotifier) m_acceptNotifier->setEnabled(true);
  });
}

// The clients, children of this object, close their descriptors as QObject deletes them.
SingleInstance::~SingleInstance() {
  if (m_listenFd < 0) return;
  m_acceptNotifier.reset();
  // Looked at before the close: while this socket is open, no other file can have its inode.
  const QByteArray path = QFile::encodeName(m_path);
  struct stat now {};
  if (::lstat(path.constData(), &now) == 0 && now.st_dev == m_boundDevice &&
      now.st_ino == m_boundInode) {
    ::unlink(path.constData());
  }
  ::close(m_listenFd);
}

QString SingleInstance::SocketPath() {
  return QFile::decodeName(QByteArray::fromStdString(InstanceSocketPath(kAppId)));
}

bool SingleInstance::HandOver(const QString& socketPath, const LaunchRequest& request,
                              int timeoutMs, bool* answered) {
  return SendInstanceRequest(QFile::encodeName(socketPath).toStdString(),
                             EncodeLaunchRequest(request).toStdString(), timeoutMs, answered);
}

bool SingleInstance::Listen(const QString& socketPath) {
  if (m_listenFd >= 0) return false;
  const QByteArray path = QFile::encodeName(socketPath);
  // The socket is made under a name of this process's own and gets the real one only once it
  // listens and is the user's alone: a start that looks meanwhile finds no file or one that
  // answers, never one it would take for a crashed instance's and remove.
  static std::atomic<int> s_made{0};
  const QByteArray temporary =
      path + '.' + QByteArray::number(::getpid()) + '-' + QByteArray::number(++s_made);
  sockaddr_un address;
  sockaddr_un temporaryAddress;
  if (!ToAddress(path, &address) || !ToAddress(temporary, &temporaryAddress)) return false;
  Descriptor fd(NewSocket());
  if (fd.Get() < 0) return false;
  if (Bind(fd.Get(), temporaryAddress) != 0) {
    // Left by a crashed process that had this number; no running one can have it.
    struct stat left {};
    if (errno != EADDRINUSE || ::lstat(temporary.constData(), &left) != 0 ||
        !S_ISSOCK(left.st_mode) || left.st_uid != ::geteuid() ||
        ::unlink(temporary.constData()) != 0 || Bind(fd.Get(), temporaryAddress) != 0) {
      return false;
    }
  }
  // The folder is the user's own, or the sticky temporary folder: nobody else can put another
  // file under the name between the bind and the chmod.
  struct stat made {};
  const bool placed = ::lstat(temporary.constData(), &made) == 0 && S_ISSOCK(made.st_mode) &&
                      made.st_uid == ::geteuid() && ::chmod(temporary.constData(), 0600) == 0 &&
                      ::listen(fd.Get(), kBacklog) == 0 && PutInPlace(temporary, path, address);
  ::unlink(temporary.constData());
  if (!placed) return false;

  m_listenFd = fd.Release();
  m_path = socketPath;
  m_boundDevice = made.st_dev;
  m_boundInode = made.st_ino;
  // A child as well, so whoever holds the instance can find it (the member deletes it first).
  m_acceptNotifier = std::make_unique<QSocketNotifier>(m_listenFd, QSocketNotifier::Read, this);
  connect(m_acceptNotifier.get(), &QSocketNotifier::activated, this, &SingleInstance::OnAcceptable);
  return true;
}

SingleInstance::Role SingleInstance::Claim(const LaunchRequest& request) {
  const QString path = SocketPath();
  bool answered = false;
  if (HandOver(path, request, kAnswerMs, &answered)) return Role::kHandedOver;
  if (answered) return Role::kUnanswered;
  if (Listen(path)) return Role::kFirst;
  // Two started at once and the other one won the socket between our question and our listen.
  if (HandOver(path, request, kAnswerMs, &answered)) return Role::kHandedOver;
  return answered ? Role::kUnanswered : Role::kAlone;
}

void SingleInstance::OnAcceptable() {
  for (int taken = 0; taken < kAcceptsPerRound; ++taken) {
    const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      // No descriptor left (or no memory): the connection stays queued, and the notifier would
      // report it again at once, round after round. The queue is left alone for a while; the
      // socket file stays, so a later start still finds this instance and waits for it.
      m_acceptNotifier->setEnabled(false);
      m_acceptPause.start();
      return;
    }
    // Closed at once: another user's process has nothing to tell this one, and a held
    // connection is a descriptor the window may need.
    if (!PeerIsThisUser(fd) || m_clients >= m_limits.clients) {
      ::close(fd);
      continue;
    }
    Hold(fd);
  }
}

void SingleInstance::Hold(int fd) {
  auto* client = new Client(fd, this);
  connect(&client->notifier, &QSocketNotifier::activated, this,
          [this, client] { OnReadable(client); });
  client->idle.setSingleShot(true);
  client->idle.setInterval(m_limits.idleMs);
  // What arrived with the time-out (a busy event loop) still counts before the client goes.
  connect(&client->idle, &QTimer::timeout, this, [this, client] {
    if (OnReadable(client)) Drop(client);
  });
  client->idle.start();
  ++m_clients;
}

bool SingleInstance::OnReadable(Client* client) {
  if (client->fd < 0) return false;
  bool more = false;
  for (;;) {
    char chunk[kReadChunk];
    const ssize_t n = ::recv(client->fd, chunk, sizeof(chunk), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    // Gone (end of file or an error) before its request was whole, or asking for too much.
    if (n <= 0 || client->buffer.size() + n > kMaxRequestBytes ||
        m_buffered + n > m_limits.bufferedBytes) {
      Drop(client);
      return false;
    }
    client->buffer.append(chunk, n);
    m_buffered += n;
    more = true;
    // The end line stands alone; an address may well end in "end" itself.
    const qsizetype from = std::max<qsizetype>(0, client->buffer.size() - n - kEndLine.size());
    qsizetype end =
        client->buffer.startsWith(kEndLine) ? 0 : client->buffer.indexOf(kEndAfterLine, from);
    if (end < 0) continue;
    if (end > 0) end += 1;
    const LaunchRequest request = DecodeLaunchRequest(client->buffer.left(end));
    // Three bytes into a socket nobody has written to yet always fit; a sender that left
    // meanwhile misses nothing.
    (void)::send(client->fd, kConfirm.constData(), static_cast<size_t>(kConfirm.size()),
                 MSG_NOSIGNAL);
    Drop(client);
    emit Received(request);
    return false;
  }
  if (more) client->idle.start();
  return true;
}

void SingleInstance::Drop(Client* client) {
  if (client->fd < 0) return;
  client->notifier.setEnabled(false);
  client->idle.stop();
  ::close(client->fd);
  client->fd = -1;
  --m_clients;
  m_buffered -= client->buffer.size();
  client->buffer.clear();
  // Called from the client's own notifier or timer, and a receiver of Received may run an event
  // loop (a box) before that returns: deleteLater waits for the loop the call came from.
  client->deleteLater();
}

}  // namespace tw
