#include "pages/progress_cell.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

#include "look/skin.h"

namespace tw::ui {

QString PercentText(int value, int max) {
  // A cell whose full value is 0 has nothing to be a share of: show 0% rather than divide by it.
  int percent = max != 0 ? static_cast<int>(static_cast<long long>(value) * 100 / max) : 0;
  return QStringLiteral("%1%").arg(percent);
}

int ProgressTextRoom(const QFontMetrics& metrics, const QString& text) {
  return std::max(metrics.horizontalAdvance(QStringLiteral("100%")),
                  metrics.horizontalAdvance(text));
}

ProgressCellLayout LayoutProgressCell(const QRect& cell, int value, int max, int textWidth) {
  ProgressCellLayout layout;
  layout.text = PercentText(value, max);
  layout.textRect = cell.adjusted(2, 0, -2, 0);
  QRect bar = layout.textRect;
  bar.setLeft(bar.left() + textWidth);
  layout.barRect = bar.adjusted(2, 4, -2, -4);
  layout.drawBar = layout.barRect.width() > 10;
  if (layout.drawBar && max > 0) {
    long long filled = static_cast<long long>(layout.barRect.width()) * value / max;
    // Servers may send more than they announced: a bar never runs past its own end.
    layout.filled = static_cast<int>(std::clamp<long long>(filled, 0, layout.barRect.width()));
  }
  return layout;
}

void ProgressCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  // Background and selection as every other cell, without the item's own text.
  QStyleOptionViewItem background = option;
  initStyleOption(&background, index);
  background.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

  int value = index.data(kProgressValueRole).toInt();
  QVariant maxData = index.data(kProgressMaxRole);
  int max = maxData.isValid() ? maxData.toInt() : 100;
  QString text = PercentText(value, max);
  int textWidth = ProgressTextRoom(option.fontMetrics, text);
  ProgressCellLayout layout = LayoutProgressCell(option.rect, value, max, textWidth);

  painter->save();
  bool selected = (option.state & QStyle::State_Selected) != 0;
  painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawText(layout.textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    layout.text);
  if (layout.drawBar) {
    painter->setRenderHint(QPainter::Antialiasing);
    QRectF trough = QRectF(layout.barRect).adjusted(0.5, 0.5, -0.5, -0.5);
    // The trough's edge stands out from the row behind it; its inside is darker than the fill.
    painter->setPen(PartEdgeColour(option.palette));
    painter->setBrush(option.palette.color(QPalette::Dark));
    painter->drawRoundedRect(trough, 2.0, 2.0);
    if (layout.filled > 0) {
      QRect fill(layout.barRect.left(), layout.barRect.top(), layout.filled,
                 layout.barRect.height());
      // The highlight, which the skin keeps 3:1 from the trough and the rows in every tint.
      painter->setPen(Qt::NoPen);
      painter->setBrush(option.palette.color(QPalette::Highlight));
      painter->drawRoundedRect(QRectF(fill).adjusted(1, 1, -1, -1), 1.5, 1.5);
    }
  }
  painter->restore();
}

}  // namespace tw::ui
