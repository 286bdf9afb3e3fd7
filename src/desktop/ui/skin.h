#pragma once
// The program's look: a dark palette and the skin's pictures, all tinted by the theme's hue and
// saturation. Recolouring replaces the application palette, so every window repaints in the new
// colours; the pictures' users listen to Changed().

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QPixmap>

#include <optional>
#include <utility>

namespace tw::ui {

class Skin : public QObject {
  Q_OBJECT

 public:
  // Built on first use on the GUI thread, never destroyed.
  static Skin& Instance();

  // Chooses the dark look for the whole application (style and palette), untinted.
  void Install();

  // Tints everything. Returns false and does nothing when (hue, satOffset) is the pair applied
  // last.
  bool Colourise(double hue, double satOffset);

  const QPixmap& Banner() const { return m_banner; }
  const QIcon& AppIcon() const { return m_icon; }
  const QImage& ProgressFill() const { return m_progressFill; }
  QPalette Palette() const { return m_palette; }
  std::optional<std::pair<double, double>> LastPair() const { return m_lastPair; }

  // Banner size in logical pixels.
  static QSize BannerSize() { return {423, 35}; }

 signals:
  void Changed();

 private:
  Skin();
  void Render(double hue, double satOffset);

  QImage m_baseBanner;
  QImage m_baseIcon;
  QImage m_baseProgress;
  QPixmap m_banner;
  QIcon m_icon;
  QImage m_progressFill;
  QPalette m_palette;
  std::optional<std::pair<double, double>> m_lastPair;
};

// The untinted dark palette.
QPalette BaseDarkPalette();
// Every colour of `palette` tinted.
QPalette ColourisePalette(const QPalette& palette, double hue, double satOffset);

}  // namespace tw::ui
