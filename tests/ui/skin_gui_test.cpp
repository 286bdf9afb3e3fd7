/*
 * Checks how colours are tinted, from single pixels up to the running widgets. Tables of inputs
 * and expected colours pin down the pixel arithmetic and a small image confirms it; the later
 * tests go through the one shared Skin instance, whose tint also changes the application palette.
 * Because that state outlives a test, the tests set a known tint before comparing and set one
 * again at the end. The focus ring test needs a shown, active window before it moves the focus,
 * then compares grabbed pixels with the palette's highlight.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "gui_test_support.h"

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
  // The hue is a turn added to the pixel's own, wrapping at 360: blue at 240 turned by 240 gives
  // 480, so 120, which is green. The saturation is an offset, clamped to 0..1, with lightness
  // kept: (191, 64, 64) has saturation 0.498 and lightness 0.5, so -0.16 leaves 0.338 and gives
  // (171, 84, 84). Greys must stay grey even at offset 1.0, since they have no hue to strengthen.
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
    // Compared as #AARRGGBB text, so that alpha counts and a failure prints readable colours.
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
  // The result is ignored because the shared skin may already hold this pair; either way the next
  // call repeats it and must return false.
  skin.Colourise(0, 0.1);
  QColor before = QApplication::palette().color(QPalette::Highlight);
  EXPECT_FALSE(skin.Colourise(0, 0.1));
  ASSERT_TRUE(skin.Colourise(180, 0.1));
  QColor after = QApplication::palette().color(QPalette::Highlight);
  EXPECT_NE(before.name().toStdString(), after.name().toStdString());
  // The tinted highlight, kept readable against the tinted window.
  EXPECT_EQ(after.rgb(), WithReadableContrast(ColourisePalette(BaseDarkPalette(), 180, 0.1))
                             .color(QPalette::Highlight)
                             .rgb());
  skin.Colourise(0, 0.1);
}

// Whether the ring's width of pixels along each edge of `rect` in `picture` is `colour`.
::testing::AssertionResult RingAround(const QImage& picture, const QRect& rect,
                                      const QColor& colour) {
  // Samples the middle of each edge, one pixel further in per pass; corners are not looked at.
  // QRect's right() and bottom() are the last pixels inside, so a rect at x 10, 100 wide, is
  // sampled at 10 and 109 first. `rect` must be in the picture's own pixel coordinates.
  for (int inset = 0; inset < kFocusRingWidth; ++inset) {
    const QPoint points[] = {{rect.left() + inset, rect.center().y()},
                             {rect.right() - inset, rect.center().y()},
                             {rect.center().x(), rect.top() + inset},
                             {rect.center().x(), rect.bottom() - inset}};
    for (const QPoint& point : points) {
      const QColor seen = picture.pixelColor(point);
      if (seen.rgb() != colour.rgb()) {
        return ::testing::AssertionFailure()
               << seen.name().toStdString() << " at " << point.x() << "," << point.y() << ", not "
               << colour.name().toStdString();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Skin, TheFocusRingGoesRoundEveryKindOfControlInTheHighlightColour) {
  Skin& skin = Skin::Instance();
  skin.Install();
  // Kept before the cases change the tint, so the last line can put it back if there was one.
  const auto pair = skin.LastPair();
  QWidget window;
  window.resize(360, 330);
  // The list sits at the window's very edge, as the download list does in its page, and has no
  // current row: its ring is all that shows where the focus is.
  auto* list = new QTableWidget(0, 2, &window);
  list->setGeometry(0, 0, 360, 90);
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(10, 100, 200, 26);
  auto* button = new QPushButton(QStringLiteral("Browse..."), &window);
  button->setGeometry(10, 140, 100, 28);
  auto* box = new QCheckBox(QStringLiteral("Ask"), &window);
  box->setGeometry(10, 180, 120, 24);
  auto* combo = new QComboBox(&window);
  combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
  combo->setGeometry(10, 215, 150, 26);
  auto* slider = new QSlider(Qt::Horizontal, &window);
  slider->setGeometry(10, 255, 200, 24);
  for (QWidget* control : std::initializer_list<QWidget*>{list, edit, button, box, combo, slider})
    control->setFocusPolicy(Qt::StrongFocus);
  window.show();
  QApplication::setActiveWindow(&window);
  // Qt reports a focus widget just for the active window, so the focus checks below would fail
  // before activation.
  ASSERT_TRUE(test::WaitUntil([&] { return window.isActiveWindow(); }));

  struct Case {
    const char* name;
    QWidget* control;
    std::pair<double, double> tint;
  };
  const Case cases[] = {
      {"list without a current row", list, {0, 0}},
      {"text field", edit, {0, 0}},
      {"button", button, {0, 0}},
      {"tick box", box, {0, 0}},
      {"combo box", combo, {0, 0}},
      {"slider", slider, {0, 0}},
      {"text field, another tint", edit, {200, 0.5}},
      {"list, another tint", list, {90, -0.16}},
  };
  QWidget* before = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tinted before the focus moves, so the ring is checked against the highlight of this row's
    // tint.
    skin.Colourise(c.tint.first, c.tint.second);
    c.control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(test::WaitUntil([&] { return QApplication::focusWidget() == c.control; }));
    test::Settle();
    QFocusFrame* ring = FocusRingOf(c.control);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->testAttribute(Qt::WA_TransparentForMouseEvents))
        << "the control under the ring takes the clicks";
    const QImage picture = window.grab().toImage();
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_TRUE(RingAround(picture, c.control->geometry(), highlight));
    // The first row has no control before it, and a control that keeps the focus rightly keeps its
    // ring.
    if (before != nullptr && before != c.control) {
      EXPECT_EQ(FocusRingOf(before), nullptr) << "the ring left the control before";
      // One sampled pixel of another colour is enough here, as RingAround succeeds when all of
      // them match.
      EXPECT_FALSE(RingAround(picture, before->geometry(), highlight));
    }
    before = c.control;
  }
  if (pair) skin.Colourise(pair->first, pair->second);
}

}  // namespace
}  // namespace tw::ui
