#pragma once
// Tinting of the skin: a pure function of the image and the two slider values, so the theme can
// be checked pixel by pixel.

#include <QColor>
#include <QImage>

namespace tw::ui {

// Pure greys (r = g = b) stay as they are. Every other colour goes through hue, saturation and
// lightness: the hue turns by `hue` degrees (modulo 360), `satOffset` is added to the saturation
// and the sum is clamped to 0..1. Alpha is kept.
QRgb ColourisePixel(QRgb pixel, double hue, double satOffset);
QColor ColouriseColour(const QColor& colour, double hue, double satOffset);
QImage Colourise(const QImage& image, double hue, double satOffset);

}  // namespace tw::ui
