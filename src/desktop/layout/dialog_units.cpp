#include "layout/dialog_units.h"

#include <QFontMetrics>

namespace tw::ui {
namespace {

// Rounded like the classic MulDiv, so a layout lands on the same pixels each time.
int Scale(int units, int base, int divisor) {
  long long product = static_cast<long long>(units) * base;
  long long half = divisor / 2;
  return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  QFontMetrics metrics(font);
  // The average over both alphabets, rounded, is what dialog templates were measured against.
  static const QString kAlphabet =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  int total = metrics.horizontalAdvance(kAlphabet);
  m_cx = (total / 26 + 1) / 2;
  m_cy = metrics.height();
  if (m_cx < 1) m_cx = 1;
  if (m_cy < 1) m_cy = 1;
}

int DialogUnits::X(int units) const { return Scale(units, m_cx, 4); }
int DialogUnits::Y(int units) const { return Scale(units, m_cy, 8); }

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
  return QRect(X(x), Y(y), X(width), Y(height));
}

}  // namespace tw::ui
