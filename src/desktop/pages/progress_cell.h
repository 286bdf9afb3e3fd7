#pragma once
// The Progress column of the job list: the percentage as text, then a bar in the skin's colours
// when the cell has room for one. The bars of all rows start at the same place.

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

namespace tw::ui {

// Where the parts of a progress cell go; pure, so the geometry can be checked without painting.
struct ProgressCellLayout {
  QString text;          // value * 100 / max, as "42%"
  QRect textRect;        // the cell less 2 pixels left and right
  QRect barRect;         // right of the text, less 2 pixels at the sides and 4 at top and bottom
  int filled = 0;        // pixels of barRect that are filled, 0..barRect.width()
  bool drawBar = false;  // only when barRect is wider than 10 pixels
};

// `textWidth` is the width kept for the text, left of the bar.
ProgressCellLayout LayoutProgressCell(const QRect& cell, int value, int max, int textWidth);
QString PercentText(int value, int max);
// The width a cell keeps for its text in this font: that of "100%", or the text's own when it
// is wider (a body longer than announced), so the bars of all rows begin at one edge.
int ProgressTextRoom(const QFontMetrics& metrics, const QString& text);

// Item roles of the cell: the value and the value that counts as full.
inline constexpr int kProgressValueRole = Qt::UserRole + 1;
inline constexpr int kProgressMaxRole = Qt::UserRole + 2;

class ProgressCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace tw::ui
