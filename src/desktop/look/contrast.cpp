#include "look/contrast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw::ui {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double WorstRatio(const QColor& colour, std::initializer_list<QColor> backgrounds) {
  double worst = std::numeric_limits<double>::infinity();
  for (const QColor& background : backgrounds)
    worst = std::min(worst, ContrastRatio(colour, background));
  return worst;
}

// `colour` with its lightness moved towards white (`lighter`) or black in small steps until it
// reaches `ratio`; the last step is pure white or black in the colour's hue family.
QColor Walk(const QColor& colour, std::initializer_list<QColor> backgrounds, double ratio,
            bool lighter) {
  float hue = 0, saturation = 0, lightness = 0, alpha = 0;
  colour.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
  QColor best = colour;
  double bestRatio = WorstRatio(colour, backgrounds);
  constexpr int kSteps = 100;
  for (int step = 1; step <= kSteps; ++step) {
    const float l = lighter ? lightness + (1.0f - lightness) * step / kSteps
                            : lightness - lightness * step / kSteps;
    const QColor candidate = QColor::fromHslF(hue, saturation, l, alpha).toRgb();
    const double got = WorstRatio(candidate, backgrounds);
    if (got > bestRatio) {
      best = candidate;
      bestRatio = got;
    }
    if (got >= ratio) return candidate;
  }
  return best;
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Reaching(const QColor& colour, std::initializer_list<QColor> backgrounds, double ratio) {
  if (WorstRatio(colour, backgrounds) >= ratio) return colour;
  double darkest = 1.0;
  for (const QColor& background : backgrounds)
    darkest = std::min(darkest, RelativeLuminance(background));
  // Away from the backgrounds first: lighter on a dark window, darker on a light one.
  const bool lighter = RelativeLuminance(colour) >= darkest;
  const QColor first = Walk(colour, backgrounds, ratio, lighter);
  if (WorstRatio(first, backgrounds) >= ratio) return first;
  const QColor second = Walk(colour, backgrounds, ratio, !lighter);
  return WorstRatio(second, backgrounds) > WorstRatio(first, backgrounds) ? second : first;
}

}  // namespace tw::ui
