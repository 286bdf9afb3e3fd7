#include "layout/mirror.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>

namespace tw::ui {
namespace {

// Frames and plain widgets hold hand-placed controls of their own; Qt's composite controls
// (combo boxes, spin boxes, tab widgets, views) place their inner parts themselves and mirror
// them themselves.
bool PlainContainer(const QWidget* widget) {
  const char* name = widget->metaObject()->className();
  return qstrcmp(name, "QWidget") == 0 || qstrcmp(name, "QFrame") == 0 ||
         qstrcmp(name, "QGroupBox") == 0;
}

// The events after which a container may have placed its controls anew.
bool Places(QEvent::Type type) {
  switch (type) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LanguageChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Polish: return true;
    default: return false;
  }
}

}  // namespace

void MirrorHandPlaced(QWidget* container) {
  if (container == nullptr || !QGuiApplication::isRightToLeft() || Mirror::Of(container)) return;
  auto* mirror = new Mirror(container);
  mirror->Flip();
}

Mirror::Mirror(QWidget* container) : QObject(container), m_container(container) {
  setObjectName(QStringLiteral("tw-mirror"));
  container->installEventFilter(this);
  for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) Watch(child);
}

Mirror* Mirror::Of(QWidget* container) {
  for (QObject* child : container->children()) {
    if (auto* mirror = qobject_cast<Mirror*>(child)) return mirror;
  }
  return nullptr;
}

void Mirror::Watch(QWidget* child) {
  if (child->isWindow()) return;
  child->installEventFilter(this);
  if (PlainContainer(child) && !child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
    MirrorHandPlaced(child);
}

bool Mirror::HandPlaced(const QWidget* child) const {
  if (child->isWindow()) return false;
  const QLayout* layout = m_container->layout();
  return layout == nullptr || layout->indexOf(const_cast<QWidget*>(child)) < 0;
}

void Mirror::Unflip() {
  if (!m_flipped) return;
  m_flipped = false;
  ++m_placing;
  for (auto& [key, place] : m_places) {
    QWidget* child = place.control;
    // A control placed anew since the last flip is at its left-to-right place already.
    if (child != nullptr && child->geometry() == place.shown) child->setGeometry(place.leftToRight);
  }
  --m_placing;
}

void Mirror::Flip() {
  m_flipPending = false;
  ++m_placing;
  const int width = m_container->width();
  std::map<const QObject*, Place> places;
  for (QWidget* child : m_container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!HandPlaced(child)) continue;
    QRect leftToRight = child->geometry();
    if (auto known = m_places.find(child);
        m_flipped && known != m_places.end() && known->second.shown == leftToRight) {
      leftToRight = known->second.leftToRight;
    }
    const QRect shown(width - leftToRight.x() - leftToRight.width(), leftToRight.y(),
                      leftToRight.width(), leftToRight.height());
    if (child->geometry() != shown) child->setGeometry(shown);
    places[child] = {child, leftToRight, shown};
  }
  m_places = std::move(places);
  m_flipped = true;
  --m_placing;
}

void Mirror::FlipSoon() {
  if (m_flipPending) return;
  m_flipPending = true;
  QTimer::singleShot(0, this, [this] {
    if (!m_flipPending || m_placing > 0 || m_held > 0) return;
    // The controls the code moved are at their new left-to-right places, the others mirrored.
    m_flipped = true;
    Flip();
  });
}

bool Mirror::eventFilter(QObject* watched, QEvent* event) {
  if (m_held > 0) return false;
  if (watched == m_container) {
    if (event->type() == QEvent::ChildRemoved) {
      // A control going away (perhaps being deleted) is no longer placed here.
      m_places.erase(static_cast<QChildEvent*>(event)->child());
      return false;
    }
    if (event->type() == QEvent::ChildAdded) {
      auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
      if (child != nullptr) Watch(child);
      return false;
    }
    if (m_placing == 0 && Places(event->type())) {
      // The container places its controls from the left in its own handler: hand it them
      // there, and mirror what it made of them after.
      Unflip();
      ++m_placing;
      static_cast<QObject*>(m_container)->event(event);
      --m_placing;
      Flip();
      return true;
    }
    return false;
  }
  if (m_placing == 0 && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    // A control placed outside a resize (a line that wrapped, a label shown): mirror it next.
    FlipSoon();
  }
  return false;
}

LeftToRightPlacement::LeftToRightPlacement(QWidget* container)
    : m_mirror(container != nullptr ? Mirror::Of(container) : nullptr) {
  if (m_mirror == nullptr) return;
  m_mirror->Unflip();
  m_mirror->Hold();
}

LeftToRightPlacement::~LeftToRightPlacement() {
  if (m_mirror == nullptr) return;
  m_mirror->Release();
  m_mirror->Flip();
}

}  // namespace tw::ui
