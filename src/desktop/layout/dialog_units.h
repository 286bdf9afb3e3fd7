#pragma once
// Window layouts are written in dialog units, as their templates were: a unit is a quarter of the
// font's average character width across and an eighth of its height down. Converting through the
// font keeps every window's arrangement whatever font and scale the desktop uses.

#include <QFont>
#include <QRect>

namespace tw::ui {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  DialogUnits(int charWidth, int charHeight) : m_cx(charWidth), m_cy(charHeight) {}

  int X(int units) const;
  int Y(int units) const;
  QRect Rect(int x, int y, int width, int height) const;
  QSize Size(int width, int height) const { return {X(width), Y(height)}; }

  int charWidth() const { return m_cx; }
  int charHeight() const { return m_cy; }

 private:
  int m_cx;
  int m_cy;
};

}  // namespace tw::ui
