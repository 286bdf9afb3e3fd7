#pragma once
// What a start of `tarnwick` asks for: addresses to put into the window, and with --start the
// jobs to start for them. The same request travels from a second start to the running one, so
// it can be written to and read from a few lines of text.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tw {

struct LaunchRequest {
  QStringList addresses;  // in the order given
  bool start = false;     // --start: one job per address, as if the button were pressed
  // The browser's host only: a cookies file of these jobs' own, given to the tool as --cookies
  // and removed when the job ends. Never stored with the job.
  QString cookiesFile{};

  bool operator==(const LaunchRequest&) const = default;
};

// Reads the command line after the program's own name. Arguments starting with "--" are
// switches (unknown ones are ignored); everything else is an address, taken as given.
LaunchRequest ParseLaunchArguments(const QStringList& arguments);

// What a start with --help or --version prints instead of opening the window: the usage or
// "tarnwick <version>". Empty for a start that opens (or hands over to) the window. The first of
// the two named wins.
QString LauncherReply(const QStringList& arguments, const QString& version);

// The lines of platform/instance_wire.h: "start" once when asked, then "address <text>" per
// address, then "cookies <path>" where there is one. Line breaks inside an item are dropped.
QByteArray EncodeLaunchRequest(const LaunchRequest& request);
// Unknown lines are skipped, so an older or newer sender is still understood as far as possible.
LaunchRequest DecodeLaunchRequest(const QByteArray& text);

}  // namespace tw
