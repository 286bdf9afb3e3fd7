/*
 * Paints the skin's two pictures, the banner and the program icon, in code with QPainter, in one
 * untinted accent colour. Both painters hand a tile to the same logo routine, which works in
 * fractions of that tile, so the mark keeps its proportions at any size. Skin calls them when a
 * picture is first needed, tints a copy and keeps the result. The banner contains text, so a
 * QGuiApplication must exist before it is drawn.
 */
#include "look/skin_images.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tw::ui {
namespace {

// The logo: a play triangle over a downward arrow in a rounded tile.
void DrawLogo(QPainter& painter, const QRectF& tile) {
  const QColor accent = SkinAccent();
  QLinearGradient fill(tile.topLeft(), tile.bottomRight());
  fill.setColorAt(0.0, accent.lighter(135));
  fill.setColorAt(1.0, accent.darker(150));
  qreal radius = tile.width() * 0.22;
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(tile, radius, radius);

  // A soft sheen across the upper half gives the tile some depth at small sizes too.
  QLinearGradient sheen(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
  sheen.setColorAt(0.0, QColor(255, 255, 255, 70));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setBrush(sheen);
  // The sheen reaches zero alpha at half the tile's height and stays there, so this rectangle,
  // ending at 55%, shows no lower edge.
  painter.drawRoundedRect(QRectF(tile.left(), tile.top(), tile.width(), tile.height() * 0.55),
                          radius, radius);

  const qreal w = tile.width(), h = tile.height();
  const qreal x = tile.left(), y = tile.top();
  QPainterPath play;
  play.moveTo(x + w * 0.36, y + h * 0.18);
  play.lineTo(x + w * 0.72, y + h * 0.38);
  play.lineTo(x + w * 0.36, y + h * 0.58);
  play.closeSubpath();
  painter.setBrush(QColor(250, 250, 250));
  painter.drawPath(play);

  QPainterPath arrow;
  arrow.moveTo(x + w * 0.26, y + h * 0.66);
  arrow.lineTo(x + w * 0.50, y + h * 0.84);
  arrow.lineTo(x + w * 0.74, y + h * 0.66);
  // The stroke scales with the tile: about 1 pixel in a 16 pixel icon, whose tile is 14.08 wide.
  // This pen stays set on the caller's painter afterwards.
  QPen stroke(QColor(250, 250, 250), w * 0.075, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(stroke);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(arrow);
}

}  // namespace

// The base palette takes its highlight and link colours from this too, so a change here moves
// controls and pictures together.
QColor SkinAccent() { return QColor(46, 128, 230); }

// Skin puts this text in the banner's cache key, so a banner stored in one language isn't shown in
// another.
QString BannerTagline() { return QCoreApplication::translate("SkinImages", "video downloader"); }

QImage DrawBanner(int width, int height, qreal scale) {
  QImage image(QSize(qRound(width * scale), qRound(height * scale)),
               QImage::Format_ARGB32_Premultiplied);
  // Set before the painter opens, so everything below is in logical units: 423x35 at scale 2 fills
  // 846x70 pixels.
  image.setDevicePixelRatio(scale);
  // A new QImage holds uninitialised memory; without this the area outside the band would show
  // garbage.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  const QColor accent = SkinAccent();
  QRectF band(0.5, 0.5, width - 1.0, height - 1.0);
  QLinearGradient back(band.topLeft(), band.topRight());
  back.setColorAt(0.0, accent.darker(260));
  back.setColorAt(0.55, QColor(accent.red(), accent.green(), accent.blue(), 60));
  // The same RGB at zero alpha, so the band fades out without shifting colour.
  back.setColorAt(1.0, QColor(accent.red(), accent.green(), accent.blue(), 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(back);
  painter.drawRoundedRect(band, height * 0.22, height * 0.22);

  const qreal tileSize = height - 6.0;
  DrawLogo(painter, QRectF(4.0, 3.0, tileSize, tileSize));

  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(qRound(height * 0.62));
  font.setLetterSpacing(QFont::PercentageSpacing, 104);
  painter.setFont(font);
  QRectF textRect(tileSize + 14.0, 0.0, width - tileSize - 14.0, height);
  // The shadow goes first, so that the light text covers all but its offset edge.
  painter.setPen(QColor(0, 0, 0, 110));
  painter.drawText(textRect.translated(1.0, 1.5), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Tarnwick"));
  painter.setPen(QColor(245, 247, 250));
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarnwick"));

  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPixelSize(qMax(8, qRound(height * 0.3)));
  painter.setFont(small);
  painter.setPen(accent.lighter(150));
  // Measured with the bold, letter-spaced font, so the tagline starts 12 units after the name
  // whatever its width.
  QRectF tagRect(
      textRect.left() + QFontMetricsF(font).horizontalAdvance(QStringLiteral("Tarnwick")) + 12.0,
      0.0, width, height);
  painter.drawText(tagRect, Qt::AlignLeft | Qt::AlignVCenter, BannerTagline());
  return image;
}

QImage DrawAppIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  qreal margin = size * 0.06;
  DrawLogo(painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
  return image;
}

}  // namespace tw::ui
