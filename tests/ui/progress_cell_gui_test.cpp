/*
 * Checks how a progress cell is laid out and painted, first as plain numbers and then by reading
 * pixels back. LayoutProgressCell turns a cell, a value, its maximum and a text width into
 * rectangles and a filled width. ProgressCellDelegate takes value and maximum from two roles of
 * the model, so both are set before it paints. The painting tests draw into an image and measure
 * text with the same font metrics the delegate is given, so their positions hold for whichever
 * font is in use.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

#include "look/skin.h"
#include "pages/progress_cell.h"

namespace tw::ui {
namespace {

TEST(ProgressCell, TextAndBarGeometry) {
  struct Row {
    const char* name;
    int cellWidth;
    int value;
    int max;
    // Given, not measured, so the expected numbers do not depend on a font.
    int textWidth;
    const char* text;
    // The cell less 4 pixels and the text on the left and 4 pixels on the right: 120 - 4 - 20 - 4
    // = 92.
    int barWidth;
    // False up to a width of 10; the filled width is then 0 too, whatever the value.
    bool drawBar;
    int filled;
  };
  // Cell at x = 10, 20 pixels high: text from 12, bar from 12 + text + 2, 4 pixels off the top.
  const Row rows[] = {
      {"42 in a wide cell", 120, 42, 100, 20, "42%", 120 - 4 - 20 - 4, true, (92 * 42) / 100},
      {"empty", 120, 0, 100, 14, "0%", 98, true, 0},
      {"full", 120, 100, 100, 26, "100%", 86, true, 86},
      {"narrow cell: text only", 30, 42, 100, 20, "42%", 2, false, 0},
      {"bar of exactly 10 pixels is not drawn", 38, 42, 100, 20, "42%", 10, false, 0},
      {"bar of 11 pixels is drawn", 39, 50, 100, 20, "50%", 11, true, 5},
      {"more than announced fills, never overflows", 120, 130, 100, 26, "130%", 86, true, 86},
      {"share of a larger full value", 120, 50, 200, 20, "25%", 92, true, 23},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QRect cell(10, 30, row.cellWidth, 20);
    ProgressCellLayout layout = LayoutProgressCell(cell, row.value, row.max, row.textWidth);
    EXPECT_EQ(layout.text.toStdString(), row.text);
    // The text may use the cell's full width less 2 pixels a side, even where the bar lies, so a
    // narrow cell still has room for it.
    EXPECT_EQ(layout.textRect, QRect(12, 30, row.cellWidth - 4, 20));
    EXPECT_EQ(layout.barRect.left(), 12 + row.textWidth + 2);
    EXPECT_EQ(layout.barRect.top(), 34);
    EXPECT_EQ(layout.barRect.height(), 12);
    EXPECT_EQ(layout.barRect.width(), row.barWidth);
    EXPECT_EQ(layout.drawBar, row.drawBar);
    // Whole pixels, rounded down and capped at the bar: 92 * 42 / 100 gives 38, and 130 of 100
    // fills 86 of 86 while the text still says 130%.
    EXPECT_EQ(layout.filled, row.filled);
  }
}

TEST(ProgressCell, PaintsFilledPartInSkinColours) {
  QStandardItemModel model(1, 1);
  model.setData(model.index(0, 0), 50, kProgressValueRole);
  model.setData(model.index(0, 0), 100, kProgressMaxRole);
  QTableView view;
  view.setModel(&model);
  ProgressCellDelegate delegate;
  QImage image(200, 24, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::black);
  QStyleOptionViewItem option;
  option.rect = image.rect();
  // No view prepares the option here, so the test supplies the metrics; the layout below must
  // measure with the same ones.
  option.fontMetrics = view.fontMetrics();
  option.palette = Skin::Instance().Palette();
  option.widget = &view;
  {
    // The inner scope ends the painter before the image is read.
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
  }
  // The room kept for the text, not the width of "50%" itself, decides where the bar begins.
  int textWidth = ProgressTextRoom(view.fontMetrics(), QStringLiteral("50%"));
  ProgressCellLayout layout = LayoutProgressCell(image.rect(), 50, 100, textWidth);
  ASSERT_TRUE(layout.drawBar);
  QPoint inFill(layout.barRect.left() + layout.filled / 2, layout.barRect.center().y());
  // The middle of the unfilled rest, well away from the border and from the end of the fill.
  QPoint inTrough(
      layout.barRect.left() + layout.filled + (layout.barRect.width() - layout.filled) / 2,
      layout.barRect.center().y());
  QColor fill = image.pixelColor(inFill);
  QColor trough = image.pixelColor(inTrough);
  EXPECT_GT(fill.hslSaturation(), 60) << "the filled part carries the accent colour";
  EXPECT_NE(fill.rgb(), trough.rgb());
}

// Rows one above the other: each bar begins where the others do, whatever its percentage's
// width, at the edge that "100%" leaves.
TEST(ProgressCell, BarsOfAllRowsBeginAtOneEdge) {
  QStandardItemModel model(1, 1);
  QTableView view;
  view.setModel(&model);
  ProgressCellDelegate delegate;
  const QPalette palette = Skin::Instance().Palette();
  const int barLeft = 2 + view.fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 2;
  // One, two and three digits, so the texts differ in width while the edge must not move.
  for (int value : {0, 5, 42, 100}) {
    SCOPED_TRACE(value);
    model.setData(model.index(0, 0), value, kProgressValueRole);
    model.setData(model.index(0, 0), 100, kProgressMaxRole);
    QImage image(200, 24, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.fontMetrics = view.fontMetrics();
    option.palette = palette;
    option.widget = &view;
    {
      QPainter painter(&image);
      delegate.paint(&painter, option, model.index(0, 0));
    }
    // The trough's left border, in the edge colour, and nothing of the bar before it.
    const int middle = image.height() / 2;
    EXPECT_EQ(image.pixelColor(barLeft, middle).rgb(), PartEdgeColour(palette).rgb());
    // This pixel lies in the 2 pixel gap between text and bar, so a bar that began too early would
    // show here.
    EXPECT_NE(image.pixelColor(barLeft - 1, middle).rgb(), PartEdgeColour(palette).rgb());
  }
}

}  // namespace
}  // namespace tw::ui
