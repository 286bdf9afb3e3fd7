/*
 * One event filter sits on the window and on its children that accept drops, and asks LinkFromDrop
 * about each drag and drop event. When there is a link, the event is accepted and goes no further,
 * and a drop hands the link to the callback. Otherwise the widget handles the event itself.
 */
#include "linux/link_drop.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QUrl>

namespace tw {
namespace {

class LinkDropFilter : public QObject {
 public:
  LinkDropFilter(QObject* parent, std::function<void(const QString&)> onLink)
      : QObject(parent), m_onLink(std::move(onLink)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (LinkFromDrop(drag->mimeData()).isEmpty()) return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString link = LinkFromDrop(drop->mimeData());
        if (link.isEmpty()) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        m_onLink(link);
        return true;
      }
      default: return QObject::eventFilter(watched, event);
    }
  }

 private:
  std::function<void(const QString&)> m_onLink;
};

}  // namespace

QString LinkFromDrop(const QMimeData* data) {
  if (data == nullptr) return {};
  if (data->hasUrls()) {
    for (const QUrl& url : data->urls()) {
      // An address without a scheme is passed over here, but the text below may still yield it.
      if (url.isValid() && !url.isLocalFile() && !url.scheme().isEmpty()) {
        return url.toString(QUrl::FullyEncoded);
      }
    }
  }
  if (data->hasText()) {
    const QStringList lines = data->text().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
      const QString trimmed = line.trimmed();
      // A uri-list's comments, and a local file's address, are not what the user meant.
      if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
      if (trimmed.startsWith(QStringLiteral("file:"))) return {};
      return trimmed;
    }
  }
  return {};
}

void AcceptLinkDrops(QWidget* window, std::function<void(const QString&)> onLink) {
  // The window owns the filter as its QObject parent.
  auto* filter = new LinkDropFilter(window, std::move(onLink));
  window->setAcceptDrops(true);
  window->installEventFilter(filter);
  // Drops go to the innermost widget that accepts them; the fields do, so they are asked too.
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // Covers just the children that exist and accept drops at the time of this call.
    if (child->acceptDrops()) child->installEventFilter(filter);
  }
}

}  // namespace tw
