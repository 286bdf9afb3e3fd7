/*
 * Turns a command line into a LaunchRequest, and carries one through text and back. Encoder and
 * decoder share the two constants below, so both sides of a hand-over follow a change to them.
 */
#include "linux/launch_request.h"

#include <QList>

namespace tw {
namespace {

const QByteArray kStartLine = "start";
const QByteArray kAddressPrefix = "address ";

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

QByteArray EncodeLaunchRequest(const LaunchRequest& request) {
  QByteArray text;
  if (request.start) text += kStartLine + '\n';
  for (const QString& address : request.addresses) {
    QByteArray line = address.toUtf8();
    // A break left in would split the address: "a\nstart" would be decoded as address "a" plus the
    // start switch.
    line.replace('\n', "").replace('\r', "");
    text += kAddressPrefix + line + '\n';
  }
  return text;
}

LaunchRequest DecodeLaunchRequest(const QByteArray& text) {
  LaunchRequest request;
  // The final line break leaves an empty last piece, which matches neither branch.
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
