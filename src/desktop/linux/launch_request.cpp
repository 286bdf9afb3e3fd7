/*
 * Builds a launch request from command-line words and carries it between processes as text.
 * LauncherReply has to be asked before ParseLaunchArguments, which skips "--help" and "--version"
 * and would take "-h" for an address. Encoding and decoding mirror each other through
 * InstanceRequest.
 */
#include "linux/launch_request.h"

#include <QList>

#include "platform/instance_wire.h"

namespace tw {
namespace {

// Keep this text within Latin-1: LauncherReply reads it with fromLatin1, which would garble UTF-8
// letters.
const char kUsage[] =
    "usage: tarnwick [--start] [URL...]\n"
    "Opens the Tarnwick window, or brings the running one forward, with each URL in it.\n"
    "\n"
    "  --start     start one job per URL at once, as the start button would\n"
    "  --help      show this text and end\n"
    "  --version   show Tarnwick's version and end\n"
    "  --install-browser-host\n"
    "              let Firefox, Chromium and Chrome start the host of Tarnwick's browser\n"
    "              extension for this user, and end\n"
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

// A field added to LaunchRequest must be copied here and in DecodeLaunchRequest, or it is lost on
// the way.
QByteArray EncodeLaunchRequest(const LaunchRequest& request) {
  InstanceRequest wire;
  wire.start = request.start;
  for (const QString& address : request.addresses) wire.addresses.push_back(address.toStdString());
  wire.cookiesFile = request.cookiesFile.toStdString();
  return QByteArray::fromStdString(EncodeInstanceRequest(wire));
}

LaunchRequest DecodeLaunchRequest(const QByteArray& text) {
  // The view borrows the bytes of `text` and carries their length, so no terminator is needed.
  const InstanceRequest wire =
      DecodeInstanceRequest(std::string_view(text.constData(), static_cast<size_t>(text.size())));
  LaunchRequest request;
  request.start = wire.start;
  for (const std::string& address : wire.addresses) {
    // Reads UTF-8, matching toStdString on the sending side, so non-ASCII addresses survive.
    request.addresses.append(QString::fromStdString(address));
  }
  request.cookiesFile = QString::fromStdString(wire.cookiesFile);
  return request;
}

}  // namespace tw
