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

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
  m_server.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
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
  if (m_server.listen(socketPath)) return true;
  if (m_server.serverError() != QAbstractSocket::AddressInUseError) return false;
  // Nobody answered on it (Claim asked first), so it is a crashed instance's socket file.
  QLocalServer::removeServer(socketPath);
  return m_server.listen(socketPath);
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
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
      *buffer += socket->readAll();
      if (buffer->size() > kMaxRequestBytes) {
        socket->abort();
        return;
      }
      // The end line stands alone; an address may well end in "end" itself.
      qsizetype end = buffer->startsWith(kEndLine) ? 0 : buffer->indexOf('\n' + kEndLine);
      if (end < 0) return;
      if (end > 0) end += 1;
      const LaunchRequest request = DecodeLaunchRequest(buffer->left(end));
      buffer->clear();
      socket->write(kConfirm);
      socket->flush();
      socket->disconnectFromServer();
      emit Received(request);
    });
  }
}

}  // namespace tw
