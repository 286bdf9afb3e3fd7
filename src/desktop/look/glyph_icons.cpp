/*
 * Each icon is a QIcon around a GlyphEngine, which keeps only which glyph to draw and no pixels.
 * Direct painting and both pixmap requests end in paint, which reads the application palette on
 * every call and hands a centred square to DrawFolder or DrawCross.
 */
#include "look/glyph_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace tw::ui {
namespace {

enum class Glyph { kFolder, kClose };

class GlyphEngine : public QIconEngine {
 public:
  explicit GlyphEngine(Glyph glyph) : m_glyph(glyph) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const QPalette palette = QApplication::palette();
    // Only the disabled mode has its own ink; the other modes share the active colour.
    const QColor ink = palette.color(
        mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
    // A square in the middle of the rectangle, with a little air round the lines.
    const qreal side = qMin(rect.width(), rect.height());
    // A 24 by 16 rectangle gives a side of 16, starting 4 in from the left.
    const QRectF box(rect.x() + (rect.width() - side) / 2.0,
                     rect.y() + (rect.height() - side) / 2.0, side, side);
    // The painter belongs to the caller, so the pen, brush and hint set below are undone by
    // restore.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_glyph == Glyph::kFolder) {
      DrawFolder(*painter, box, ink);
    } else {
      DrawCross(*painter, box, ink);
    }
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // `size` is in logical units: 16 by 16 at scale 2 makes 32 by 32 device pixels.
    QPixmap picture(size * scale);
    // A new pixmap's contents are undefined, so it is cleared before the lines are blended onto
    // it.
    picture.fill(Qt::transparent);
    {
      // The inner block ends the painter before the pixmap is changed and returned.
      QPainter painter(&picture);
      paint(&painter, QRect(QPoint(0, 0), picture.size()), mode, state);
    }
    // Set after drawing: until then one painter unit is one device pixel, which the rectangle from
    // picture.size() relies on.
    picture.setDevicePixelRatio(scale);
    return picture;
  }

  QIconEngine* clone() const override { return new GlyphEngine(m_glyph); }

 private:
  static void DrawFolder(QPainter& painter, const QRectF& box, const QColor& ink) {
    const qreal s = box.width();
    // The line grows with the icon but stays at least one unit wide, so below a side of 14 it
    // thins no further.
    const qreal pen = qMax<qreal>(1.0, s / 14.0);
    const qreal x = box.x(), y = box.y();
    // The back with its tab, then the open front leaning over it.
    QPainterPath back;
    back.moveTo(x + s * 0.10, y + s * 0.82);
    back.lineTo(x + s * 0.10, y + s * 0.20);
    back.lineTo(x + s * 0.40, y + s * 0.20);
    back.lineTo(x + s * 0.48, y + s * 0.30);
    back.lineTo(x + s * 0.84, y + s * 0.30);
    // The back stays an open path, ending on the height of the front's upper edge.
    back.lineTo(x + s * 0.84, y + s * 0.44);
    QPainterPath front;
    front.moveTo(x + s * 0.10, y + s * 0.82);
    front.lineTo(x + s * 0.24, y + s * 0.44);
    front.lineTo(x + s * 0.94, y + s * 0.44);
    front.lineTo(x + s * 0.80, y + s * 0.82);
    front.closeSubpath();
    painter.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(back);
    QColor fill = ink;
    fill.setAlphaF(0.35);
    painter.setBrush(fill);
    painter.drawPath(front);
  }

  static void DrawCross(QPainter& painter, const QRectF& box, const QColor& ink) {
    const qreal s = box.width();
    // At a side of 16 the inset is 4.48, so the strokes run from 4.48 to 11.52.
    const qreal inset = s * 0.28;
    painter.setPen(QPen(ink, qMax<qreal>(1.2, s / 9.0), Qt::SolidLine, Qt::RoundCap));
    const QRectF cross = box.adjusted(inset, inset, -inset, -inset);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
  }

  Glyph m_glyph;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon FolderGlyph() { return QIcon(new GlyphEngine(Glyph::kFolder)); }

QIcon CloseGlyph() { return QIcon(new GlyphEngine(Glyph::kClose)); }

}  // namespace tw::ui
