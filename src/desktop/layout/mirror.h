#pragma once
// Right-to-left windows (Arabic, Hebrew): a QLayout mirrors the controls it manages, but the
// windows here place most of theirs by hand, in dialog units measured from the left. Rather
// than write every placement twice, the code goes on placing from the left and the hand-placed
// controls are flipped across their parent's width afterwards: each is kept at its
// left-to-right place mirrored, through resizes and later placements.

#include <QObject>
#include <QPointer>
#include <QRect>

#include <map>

class QWidget;

namespace tw::ui {

// From now on, while the program's layout direction is right to left, keeps the hand-placed
// children of `container` (those no QLayout manages) mirrored, and those of the plain frames
// among them. Does nothing in a left-to-right program. Call once the controls exist.
void MirrorHandPlaced(QWidget* container);

// For the length of a placement outside a resize: the controls of `container` stand at their
// left-to-right places (geometry() reads as the code placed it) and are flipped again at the
// end. Nothing happens where MirrorHandPlaced was not called.
class LeftToRightPlacement {
 public:
  explicit LeftToRightPlacement(QWidget* container);
  ~LeftToRightPlacement();
  LeftToRightPlacement(const LeftToRightPlacement&) = delete;
  LeftToRightPlacement& operator=(const LeftToRightPlacement&) = delete;

 private:
  class Mirror* m_mirror;
};

// The object MirrorHandPlaced gives a container: it watches the container and its children.
class Mirror : public QObject {
  Q_OBJECT
 public:
  explicit Mirror(QWidget* container);
  static Mirror* Of(QWidget* container);

  void Unflip();  // every control back at its left-to-right place
  void Flip();    // every control at its mirrored place
  // Between Hold and Release the controls stay where the code puts them (LeftToRightPlacement).
  void Hold() { ++m_held; }
  void Release() { --m_held; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Place {
    QPointer<QWidget> control;
    QRect leftToRight;
    QRect shown;
  };
  void Watch(QWidget* child);
  bool HandPlaced(const QWidget* child) const;
  void FlipSoon();

  QWidget* m_container;
  std::map<const QObject*, Place> m_places;  // by the control, which may be going away
  int m_held = 0;
  int m_placing = 0;  // > 0 while the controls stand left to right or are being moved by this
  bool m_flipPending = false;
  bool m_flipped = false;
};

}  // namespace tw::ui
