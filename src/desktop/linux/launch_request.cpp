#include "linux/launch_request.h"

#include <QList>

namespace tw {
namespace {

const QByteArray kStartLine = "start";
const QByteArray kAddressPrefix = "address ";

const char kUsage[] =
    "usage: tarnwick [--start] [URL...]\n"
    "Opens the Tarnwick window, or brings the running one forward, with each URL in it.\n"
    "\n"
    "  --start     start one job per URL at once, as the start button would\n"
    "  --help      show this text and end\n"
    "  --version   show Tarnwick's version and end\n"
    "\n"
    "For downloads without a window, see tarnwick-cli --help.\n";

}  // namespace

LaunchRequest ParseLaunchArguments(const QStringList& arguments) {
  LaunchRequest request;
  for (const QString& argument : arguments) {
    if (argument == QStringLiteral("--start")) {
      request.start = true;
    } else if (!argument.startsWith(QStringLiteral("--")) && !argument.isEmpty()) {
      request.addresses.append(argument);
    }
  }
  return request;
}

QString LauncherReply(const QStringList& arguments, const QString& version) {
  for (const QString& argument : arguments) {
    if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
      return QString::fromLatin1(kUsage);
    }
    if (argument == QStringLiteral("--version")) {
      return QStringLiteral("tarnwick ") + version + QLatin1Char('\n');
    }
  }
  return QString();
}

QByteArray EncodeLaunchRequest(const LaunchRequest& request) {
  QByteArray text;
  if (request.start) text += kStartLine + '\n';
  for (const QString& address : request.addresses) {
    QByteArray line = address.toUtf8();
    line.replace('\n', "").replace('\r', "");
    text += kAddressPrefix + line + '\n';
  }
  return text;
}

LaunchRequest DecodeLaunchRequest(const QByteArray& text) {
  LaunchRequest request;
  for (const QByteArray& line : text.split('\n')) {
    if (line == kStartLine) {
      request.start = true;
    } else if (line.startsWith(kAddressPrefix) && line.size() > kAddressPrefix.size()) {
      request.addresses.append(QString::fromUtf8(line.mid(kAddressPrefix.size())));
    }
  }
  return request;
}

}  // namespace tw
