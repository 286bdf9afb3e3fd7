/*
 * Each pixel goes from RGB to hue, saturation and lightness, is shifted there, and comes back
 * through HueToChannel and ToByte. Single colours and whole images both pass through
 * ColourisePixel, so equal pixels give equal results.
 */
#include "look/colourise.h"

#include <algorithm>
#include <cmath>

namespace tw::ui {
namespace {

// One wrap is enough: `t` is a hue in turns moved by at most a third, so it lies between -1/3 and
// 4/3.
double HueToChannel(double p, double q, double t) {
  if (t < 0.0) t += 1.0;
  if (t > 1.0) t -= 1.0;
  if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
  return p;
}

int ToByte(double channel) {
  return std::clamp(static_cast<int>(std::lround(channel * 255.0)), 0, 255);
}

}  // namespace

QRgb ColourisePixel(QRgb pixel, double hue, double satOffset) {
  int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  // Leaving here also keeps the divisions below from a zero `delta`.
  if (r == g && g == b) return pixel;

  double rf = r / 255.0, gf = g / 255.0, bf = b / 255.0;
  double maxc = std::max({rf, gf, bf});
  double minc = std::min({rf, gf, bf});
  double light = (maxc + minc) / 2.0;
  double delta = maxc - minc;
  double sat = light <= 0.5 ? delta / (maxc + minc) : delta / (2.0 - maxc - minc);
  double h;  // degrees
  if (maxc == rf) {
    // Adding 6 keeps the angle positive when blue exceeds green: (255, 0, 128) gives about 5.5, so
    // 330 degrees.
    h = 60.0 * std::fmod((gf - bf) / delta + 6.0, 6.0);
  } else if (maxc == gf) {
    h = 60.0 * ((bf - rf) / delta + 2.0);
  } else {
    h = 60.0 * ((rf - gf) / delta + 4.0);
  }

  h = std::fmod(h + hue, 360.0);
  // fmod keeps the sign: 30 turned by -90 gives -60, then 300.
  if (h < 0.0) h += 360.0;
  sat = std::clamp(sat + satOffset, 0.0, 1.0);

  double q = light < 0.5 ? light * (1.0 + sat) : light + sat - light * sat;
  double p = 2.0 * light - q;
  double t = h / 360.0;
  return qRgba(ToByte(HueToChannel(p, q, t + 1.0 / 3.0)), ToByte(HueToChannel(p, q, t)),
               ToByte(HueToChannel(p, q, t - 1.0 / 3.0)), qAlpha(pixel));
}

QColor ColouriseColour(const QColor& colour, double hue, double satOffset) {
  return QColor::fromRgba(ColourisePixel(colour.rgba(), hue, satOffset));
}

QImage Colourise(const QImage& image, double hue, double satOffset) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  // Drawn pictures come in runs of one colour (fills, the transparent margin): a pixel like the
  // one before it takes that one's result.
  QRgb lastIn = 0;
  // Worked out before the loop, so an image whose first pixel is 0 already has its answer.
  QRgb lastOut = ColourisePixel(lastIn, hue, satOffset);
  const int width = out.width();
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < width; ++x) {
      if (line[x] != lastIn) {
        lastIn = line[x];
        lastOut = ColourisePixel(lastIn, hue, satOffset);
      }
      line[x] = lastOut;
    }
  }
  return out;
}

}  // namespace tw::ui
