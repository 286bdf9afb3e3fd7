#include <gtest/gtest.h>

#include <QApplication>

#include "look/colourise.h"
#include "look/skin.h"

namespace tw::ui {
namespace {

TEST(Colourise, KnownPixels) {
  struct Row {
    const char* name;
    QRgb in;
    double hue;
    double sat;
    QRgb out;
  };
  const Row rows[] = {
      {"black stays", qRgb(0, 0, 0), 120, 0.5, qRgb(0, 0, 0)},
      {"mid grey stays", qRgb(128, 128, 128), 200, 1.0, qRgb(128, 128, 128)},
      {"white stays", qRgb(255, 255, 255), 90, -0.16, qRgb(255, 255, 255)},
      {"red turned a third", qRgb(255, 0, 0), 120, 0, qRgb(0, 255, 0)},
      {"red turned two thirds", qRgb(255, 0, 0), 240, 0, qRgb(0, 0, 255)},
      {"a full turn is none", qRgb(255, 0, 0), 360, 0, qRgb(255, 0, 0)},
      {"turns wrap past 360", qRgb(0, 0, 255), 240, 0, qRgb(0, 255, 0)},
      {"hue 0 and no offset keep the colour", qRgb(46, 128, 230), 0, 0, qRgb(46, 128, 230)},
      {"saturation clamps at 1", qRgb(191, 64, 64), 0, 1.0, qRgb(255, 0, 0)},
      {"saturation clamps at 0", qRgb(191, 64, 64), 0, -1.0, qRgb(128, 128, 128)},
      {"lowest slider offset", qRgb(191, 64, 64), 0, -0.16, qRgb(171, 84, 84)},
      {"alpha is kept", qRgba(255, 0, 0, 77), 120, 0, qRgba(0, 255, 0, 77)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QRgb got = ColourisePixel(row.in, row.hue, row.sat);
    EXPECT_EQ(QColor::fromRgba(got).name(QColor::HexArgb).toStdString(),
              QColor::fromRgba(row.out).name(QColor::HexArgb).toStdString());
  }
}

TEST(Colourise, WholeImageEveryPixel) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgb(255, 0, 0));
  image.setPixel(1, 0, qRgb(90, 90, 90));
  QImage out = Colourise(image, 120, 0);
  EXPECT_EQ(out.pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(out.pixel(1, 0), qRgb(90, 90, 90));
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0)) << "the source stays untouched";
}

TEST(Skin, SamePairIsSkippedAndPaletteFollows) {
  Skin& skin = Skin::Instance();
  skin.Colourise(0, 0.1);
  QColor before = QApplication::palette().color(QPalette::Highlight);
  EXPECT_FALSE(skin.Colourise(0, 0.1));
  ASSERT_TRUE(skin.Colourise(180, 0.1));
  QColor after = QApplication::palette().color(QPalette::Highlight);
  EXPECT_NE(before.name().toStdString(), after.name().toStdString());
  EXPECT_EQ(after.rgb(),
            ColourisePixel(BaseDarkPalette().color(QPalette::Highlight).rgb(), 180, 0.1));
  skin.Colourise(0, 0.1);
}

}  // namespace
}  // namespace tw::ui
