#include "linux/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>

#include <unistd.h>

#include <memory>

#include "linux/app_identity.h"

namespace tw {
namespace {

const QByteArray kEndLine = "end\n";
const QByteArray kConfirm = "ok\n";
constexpr int kConnectMs = 1000;
// A busy instance still answers from its event loop (boxes and dialogs run one too); this is
// only for one that hangs.
constexpr int kAnswerMs = 10000;
constexpr qsizetype kMaxRequestBytes = 1 << 20;
// How soon a server that stopped listening notices it; Qt gives no signal for it.
constexpr int kListenCheckMs = 2000;

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
  m_server.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
  m_listenCheck.setInterval(kListenCheckMs);
  connect(&m_listenCheck, &QTimer::timeout, this, &SingleInstance::ListenAgainIfClosed);
}

SingleInstance::~SingleInstance() { m_server.close(); }

QString SingleInstance::SocketPath() {
  const QString name = QString::fromLatin1(kAppId);
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists()) {
    return QString::fromLocal8Bit(runtime) + QLatin1Char('/') + name + QStringLiteral(".socket");
  }
  return QDir::tempPath() + QLatin1Char('/') + name + QLatin1Char('-') + QString::number(getuid()) +
         QStringLiteral(".socket");
}

bool SingleInstance::HandOver(const QString& socketPath, const LaunchRequest& request,
                              int timeoutMs, bool* answered) {
  if (answered != nullptr) *answered = false;
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  if (!socket.waitForConnected(kConnectMs)) return false;
  // Connected: somebody listens, even if it should fail to confirm.
  if (answered != nullptr) *answered = true;
  socket.write(EncodeLaunchRequest(request) + kEndLine);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  QByteArray reply;
  while (!reply.contains('\n')) {
    if (!socket.waitForReadyRead(timeoutMs)) return false;
    reply += socket.readAll();
  }
  return reply == kConfirm;
}

bool SingleInstance::Listen(const QString& socketPath) {
  bool listening = m_server.listen(socketPath);
  if (!listening && m_server.serverError() == QAbstractSocket::AddressInUseError) {
    // Nobody answered on it (Claim asked first), so it is a crashed instance's socket file.
    QLocalServer::removeServer(socketPath);
    listening = m_server.listen(socketPath);
  }
  if (!listening) return false;
  m_path = socketPath;
  m_listenCheck.start();
  return true;
}

void SingleInstance::ListenAgainIfClosed() {
  if (m_server.isListening() || m_path.isEmpty()) return;
  // Qt removed the socket file when it closed the server. Should the path be taken meanwhile,
  // a later start made itself the running instance there; it is left alone.
  m_server.listen(m_path);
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

void SingleInstance::OnNewConnection() {
  while (QLocalSocket* socket = m_server.nextPendingConnection()) {
    if (m_clients >= m_limits.clients) {
      // Closed at once: a held connection is a descriptor, and at the limit the server dies.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    ++m_clients;
    auto buffer = std::make_shared<QByteArray>();
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(m_limits.idleMs);
    // Whatever ends the connection gives back its place and its bytes, once.
    connect(socket, &QObject::destroyed, this, [this, buffer] {
      --m_clients;
      m_buffered -= buffer->size();
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto drop = [socket] {
      socket->abort();
      socket->deleteLater();
    };
    auto take = [this, socket, buffer, idle, drop] {
      const QByteArray more = socket->readAll();
      if (buffer->size() + more.size() > kMaxRequestBytes ||
          m_buffered + more.size() > m_limits.bufferedBytes) {
        drop();
        return;
      }
      *buffer += more;
      m_buffered += more.size();
      // The end line stands alone; an address may well end in "end" itself.
      qsizetype end = buffer->startsWith(kEndLine) ? 0 : buffer->indexOf('\n' + kEndLine);
      if (end < 0) {
        if (!more.isEmpty()) idle->start();
        return;
      }
      idle->stop();
      if (end > 0) end += 1;
      const LaunchRequest request = DecodeLaunchRequest(buffer->left(end));
      m_buffered -= buffer->size();
      buffer->clear();
      socket->write(kConfirm);
      socket->flush();
      socket->disconnectFromServer();
      emit Received(request);
    };
    connect(socket, &QLocalSocket::readyRead, this, take);
    // What arrived with the time-out (a busy event loop) still counts before the client goes.
    connect(idle, &QTimer::timeout, this, [socket, take, drop] {
      take();
      if (socket->state() == QLocalSocket::ConnectedState) drop();
    });
    idle->start();
    if (socket->bytesAvailable() > 0) take();
  }
}

}  // namespace tw
