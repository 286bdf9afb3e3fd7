#pragma once
// What a start of `tarnwick` asks for: addresses to put into the window, and with --start the
// jobs to start for them. The same request travels from a second start to the running one, so
// it can be written to and read from a few lines of text.

#include <QByteArray>
#include <QStringList>

namespace tw {

struct LaunchRequest {
  QStringList addresses;  // in the order given
  bool start = false;     // --start: one job per address, as if the button were pressed

  bool operator==(const LaunchRequest&) const = default;
};

// Reads the command line after the program's own name. Arguments starting with "--" are
// switches (unknown ones are ignored); everything else is an address, taken as given.
LaunchRequest ParseLaunchArguments(const QStringList& arguments);

// One UTF-8 line per item: "start" once when asked, then "address <text>" per address. Line
// breaks inside an address are dropped on the way (an address has none).
QByteArray EncodeLaunchRequest(const LaunchRequest& request);
// Unknown lines are skipped, so an older or newer sender is still understood as far as possible.
LaunchRequest DecodeLaunchRequest(const QByteArray& text);

}  // namespace tw
