#pragma once
// The program's look: a dark palette and the skin's pictures, all tinted by the theme's hue and
// saturation. Recolouring replaces the application palette, so every window repaints in the new
// colours; the pictures' users listen to Changed().

#include <QFocusFrame>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QPixmap>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace tw::ui {

// How wide the ring round the control with the keyboard focus is, in pixels.
constexpr int kFocusRingWidth = 2;

// The ring drawn round `widget` while it has the focus, nullptr when there is none.
QFocusFrame* FocusRingOf(const QWidget* widget);

class Skin : public QObject {
  Q_OBJECT

 public:
  // Built on first use on the GUI thread, never destroyed.
  static Skin& Instance();

  // Chooses the dark look for the whole application (style and palette), untinted, with a ring
  // round the control that has the keyboard focus.
  void Install();

  // Tints everything. Returns false and does nothing when (hue, satOffset) is the pair applied
  // last.
  bool Colourise(double hue, double satOffset);

  // The pictures in the tint applied last, each drawn when first asked for in that tint: a
  // start draws the banner for its first paint and nothing else (the window icon comes later).
  const QPixmap& Banner();
  const QIcon& AppIcon();
  QPalette Palette() const { return m_palette; }
  std::optional<std::pair<double, double>> LastPair() const { return m_lastPair; }

  // Banner size in logical pixels.
  static QSize BannerSize() { return {423, 35}; }

 signals:
  void Changed();

 public:
  // How many tints keep their pictures: dragging a theme slider back over its way, or opening
  // the theme dialog again, shows pictures already tinted.
  static constexpr size_t kCachedTints = 4;

 private:
  using Tint = std::pair<double, double>;  // hue, saturation offset
  struct Pictures {
    Tint tint;
    std::optional<QPixmap> banner;
    std::optional<QIcon> icon;
  };

  Skin();
  Pictures& CurrentPictures();

  // The untinted pictures, drawn when first needed.
  std::optional<QImage> m_baseBanner;
  std::vector<QImage> m_baseIcons;  // the program's icon at each size it is offered in
  Tint m_tint{0.0, 0.0};
  std::deque<Pictures> m_pictures;  // by tint, the one used last first
  QPalette m_palette;
  std::optional<std::pair<double, double>> m_lastPair;
  bool m_bFollowsFocus = false;  // the focus ring follows the focus
};

// The untinted dark palette.
QPalette BaseDarkPalette();
// Every colour of `palette` tinted.
QPalette ColourisePalette(const QPalette& palette, double hue, double satOffset);
// `palette` with every text and every colour that marks a part of a control moved, where the
// tint took it too close to what it is drawn on, until it reads: text 4.5:1 against its
// background, the highlight 3:1 against the window and the fields, the highlighted text 4.5:1 on
// the highlight. Disabled colours stay dim, as they are meant to.
QPalette WithReadableContrast(const QPalette& palette);
// The edge of a tick box, a radio button, a bar's trough, a slider's track and a text field in
// `palette`: 3:1 against the window and the fields they sit on.
QColor PartEdgeColour(const QPalette& palette);

}  // namespace tw::ui
