#pragma once
// Links dropped onto the main window: a browser's address bar or link gives text/uri-list, a
// text editor plain text. Either becomes the address of the next job, wherever on the window it
// lands (the text fields would otherwise take it as text to insert, the folder field included).

#include <QMimeData>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

namespace tw {

// The address a drop carries: the first web link of a uri-list, else the first non-empty line of
// its text, trimmed. Local files are no addresses; empty when there is nothing to take.
QString LinkFromDrop(const QMimeData* data);

// Makes `window` and every field on it take dropped links and hand them to `onLink`.
void AcceptLinkDrops(QWidget* window, std::function<void(const QString&)> onLink);

}  // namespace tw
