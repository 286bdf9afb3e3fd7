#include "look/skin.h"

#include <QApplication>
#include <QFocusFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

#include "look/colourise.h"
#include "look/contrast.h"
#include "look/picture_cache.h"
#include "look/skin_images.h"

namespace tw::ui {
namespace {

qreal DisplayScale() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? qMax<qreal>(1.0, screen->devicePixelRatio()) : 1.0;
}

QPalette::ColorGroup GroupOf(const QStyleOption* option) {
  if (!option->state.testFlag(QStyle::State_Enabled)) return QPalette::Disabled;
  return option->state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

// The edge of a control's part: the readable edge colour, dim where the control is disabled.
QPen EdgePen(const QStyleOption* option) {
  const QPalette& palette = option->palette;
  return QPen(GroupOf(option) == QPalette::Disabled
                  ? palette.color(QPalette::Disabled, QPalette::WindowText)
                  : PartEdgeColour(palette),
              1.0);
}

// A tick box, in a dialog or a list's cell: its edge stands out from the window and the field
// alike, and the tick is drawn in the text colour on the field colour.
void DrawTickBox(const QStyleOption* option, QPainter* painter) {
  const QPalette& palette = option->palette;
  const QPalette::ColorGroup group = GroupOf(option);
  const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(EdgePen(option));
  painter->setBrush(palette.color(
      group, option->state.testFlag(QStyle::State_Sunken) ? QPalette::Button : QPalette::Base));
  painter->drawRoundedRect(box, 2.0, 2.0);
  const QColor mark = palette.color(group, QPalette::Text);
  const qreal w = box.width(), h = box.height();
  QPen pen(mark, std::max<qreal>(1.6, w / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  if (option->state.testFlag(QStyle::State_On)) {
    const QPointF points[] = {{box.left() + w * 0.22, box.top() + h * 0.52},
                              {box.left() + w * 0.42, box.top() + h * 0.72},
                              {box.left() + w * 0.78, box.top() + h * 0.28}};
    painter->drawPolyline(points, 3);
  } else if (option->state.testFlag(QStyle::State_NoChange)) {
    painter->drawLine(QPointF(box.left() + w * 0.25, box.center().y()),
                      QPointF(box.right() - w * 0.25, box.center().y()));
  }
  painter->restore();
}

void DrawRadio(const QStyleOption* option, QPainter* painter) {
  const QPalette& palette = option->palette;
  const QPalette::ColorGroup group = GroupOf(option);
  const QRectF rect(option->rect);
  const qreal radius = std::min(rect.width(), rect.height()) / 2.0 - 0.75;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  QPen edge = EdgePen(option);
  edge.setWidthF(1.5);  // a round edge smoothed over two pixels needs the width to show whole
  painter->setPen(edge);
  painter->setBrush(palette.color(group, QPalette::Base));
  painter->drawEllipse(rect.center(), radius, radius);
  if (option->state.testFlag(QStyle::State_On)) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette.color(group, QPalette::Text));
    painter->drawEllipse(rect.center(), radius * 0.45, radius * 0.45);
  }
  painter->restore();
}

// A slider: a track in the edge colour, filled up to the handle in the highlight, and a handle
// in the text colour with a ring of the window's colour that parts it from the track.
void DrawSlider(const QStyle* style, const QStyleOptionSlider* slider, QPainter* painter,
                const QWidget* widget) {
  const QPalette& palette = slider->palette;
  const QPalette::ColorGroup group = GroupOf(slider);
  const QRect groove =
      style->subControlRect(QStyle::CC_Slider, slider, QStyle::SC_SliderGroove, widget);
  const QRect handle =
      style->subControlRect(QStyle::CC_Slider, slider, QStyle::SC_SliderHandle, widget);
  const bool horizontal = slider->orientation == Qt::Horizontal;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  if (slider->subControls.testFlag(QStyle::SC_SliderGroove)) {
    constexpr qreal kTrack = 4.0;
    QRectF track =
        horizontal
            ? QRectF(groove.left(), groove.center().y() + 0.5 - kTrack / 2, groove.width(), kTrack)
            : QRectF(groove.center().x() + 0.5 - kTrack / 2, groove.top(), kTrack, groove.height());
    painter->setPen(Qt::NoPen);
    painter->setBrush(group == QPalette::Disabled
                          ? palette.color(QPalette::Disabled, QPalette::WindowText)
                          : PartEdgeColour(palette));
    painter->drawRoundedRect(track, kTrack / 2, kTrack / 2);
    QRectF filled = track;
    const bool fromStart = slider->upsideDown != horizontal;  // a vertical one fills upwards
    if (horizontal) {
      if (fromStart)
        filled.setRight(handle.center().x());
      else
        filled.setLeft(handle.center().x());
    } else {
      if (fromStart)
        filled.setBottom(handle.center().y());
      else
        filled.setTop(handle.center().y());
    }
    painter->setBrush(palette.color(group, QPalette::Highlight));
    painter->drawRoundedRect(filled, kTrack / 2, kTrack / 2);
  }
  if (slider->subControls.testFlag(QStyle::SC_SliderHandle)) {
    painter->setPen(QPen(palette.color(group, QPalette::Window), 1.0));
    painter->setBrush(palette.color(group, QPalette::WindowText));
    const QRectF knob = QRectF(handle).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->drawRoundedRect(knob, 3.0, 3.0);
  }
  painter->restore();
}

// The dark look's style: Fusion, with a focus ring the keyboard user finds at a glance, and with
// the parts of controls Fusion draws a shade away from the window (tick boxes, radio buttons,
// bars' troughs, sliders, text fields' edges) drawn in colours that stand out from it in every
// tint. Fusion marks focus with a one pixel line in some controls and not at all in others (a
// list without a current row); the ring goes round whatever control has the focus, inside its
// edge, so a control at the edge of its window keeps all of it.
class FocusRingStyle : public QProxyStyle {
 public:
  explicit FocusRingStyle(QStyle* base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    switch (element) {
      case PE_IndicatorCheckBox: DrawTickBox(option, painter); return;
      case PE_IndicatorRadioButton: DrawRadio(option, painter); return;
      case PE_FrameLineEdit: {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(EdgePen(option));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
        painter->restore();
        return;
      }
      default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    if (control == CC_SpinBox && option->subControls.testFlag(SC_SpinBoxFrame)) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      painter->setPen(EdgePen(option));
      painter->setBrush(Qt::NoBrush);
      painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
      painter->restore();
      return;
    }
    if (control == CC_Slider) {
      if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        if (slider->tickPosition != QSlider::NoTicks &&
            slider->subControls.testFlag(SC_SliderTickmarks)) {
          QStyleOptionSlider ticks = *slider;
          ticks.subControls = SC_SliderTickmarks;
          QProxyStyle::drawComplexControl(control, &ticks, painter, widget);
        }
        DrawSlider(this, slider, painter, widget);
        return;
      }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_FocusFrame_AboveWidget) return 1;
    if (hint == SH_FocusFrame_Mask && option != nullptr) {
      // Only the ring's own pixels: the control underneath is seen and clicked as before.
      if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData)) {
        const QRect outer = option->rect;
        mask->region = QRegion(outer).subtracted(QRegion(
            outer.adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth)));
      }
      return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_FocusFrame) {
      painter->save();
      painter->setPen(Qt::NoPen);
      painter->setBrush(option->palette.color(QPalette::Active, QPalette::Highlight));
      const QRect outer = option->rect;
      painter->drawRect(outer.x(), outer.y(), outer.width(), kFocusRingWidth);
      painter->drawRect(outer.x(), outer.bottom() + 1 - kFocusRingWidth, outer.width(),
                        kFocusRingWidth);
      painter->drawRect(outer.x(), outer.y(), kFocusRingWidth, outer.height());
      painter->drawRect(outer.right() + 1 - kFocusRingWidth, outer.y(), kFocusRingWidth,
                        outer.height());
      painter->restore();
      return;
    }
    if (element == CE_ProgressBarGroove) {
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      painter->setPen(EdgePen(option));
      painter->setBrush(option->palette.color(GroupOf(option), QPalette::Base));
      painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
      painter->restore();
      return;
    }
    if (element == CE_PushButtonLabel && option->direction == Qt::RightToLeft) {
      const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
      if (button != nullptr && !button->icon.isNull() && !button->text.isEmpty()) {
        DrawRightToLeftLabel(*button, painter);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

 private:
  // A button with an icon and a text, right to left: Fusion turns the text's alignment round
  // twice there and writes it against the button's left edge, under the frame. Here the pair is
  // centred as it is left to right, the icon on the right (where the text begins).
  void DrawRightToLeftLabel(const QStyleOptionButton& button, QPainter* painter) const {
    constexpr int kSpacing = 4;
    const QRect room = button.rect;
    const QSize iconSize = button.iconSize;
    const int textWidth = button.fontMetrics.size(Qt::TextShowMnemonic, button.text).width();
    const int left =
        room.x() + qMax(0, (room.width() - iconSize.width() - kSpacing - textWidth) / 2);
    const QRect textRect(left, room.y(), textWidth, room.height());
    const QRect iconRect(left + textWidth + kSpacing,
                         room.y() + (room.height() - iconSize.height()) / 2, iconSize.width(),
                         iconSize.height());
    const bool enabled = (button.state & State_Enabled) != 0;
    const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
    const QIcon::State state = (button.state & State_On) != 0 ? QIcon::On : QIcon::Off;
    button.icon.paint(painter, iconRect, Qt::AlignCenter, mode, state);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (styleHint(SH_UnderlineShortcut, &button, nullptr, nullptr) == 0)
      flags |= Qt::TextHideMnemonic;
    drawItemText(painter, textRect, flags, button.palette, enabled, button.text,
                 QPalette::ButtonText);
  }
};

// Whether the focus ring goes round `widget`: a control in a window, not a menu or the list of
// an open combo box, which show their current entry themselves.
bool TakesFocusRing(const QWidget* widget) {
  if (widget == nullptr || widget->isWindow()) return false;
  const QWidget* window = widget->window();
  return window != nullptr && !window->windowFlags().testFlag(Qt::Popup) &&
         window->windowType() != Qt::ToolTip;
}

// The ring follows the focus from control to control. It lives among the focused control's
// siblings, and so goes with their window; a new one is made when the last went.
void FollowFocus() {
  static QPointer<QFocusFrame> ring;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
    if (!TakesFocusRing(now)) {
      if (ring) ring->setWidget(nullptr);
      return;
    }
    if (!ring) ring = new QFocusFrame;
    ring->setWidget(now);
  });
}

}  // namespace

QFocusFrame* FocusRingOf(const QWidget* widget) {
  if (widget == nullptr || widget->parentWidget() == nullptr) return nullptr;
  for (QFocusFrame* frame :
       widget->parentWidget()->findChildren<QFocusFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (frame->widget() == widget) return frame;
  }
  return nullptr;
}

QPalette BaseDarkPalette() {
  // Greys with a faint blue cast: the cast is what the hue slider turns, so the whole window
  // follows the theme, not only its pictures.
  QPalette p;
  const QColor window(44, 46, 52), base(30, 31, 36), button(58, 61, 69);
  const QColor text(228, 230, 235), dimText(128, 131, 140), accent = SkinAccent();
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, QColor(37, 39, 45));
  p.setColor(QPalette::ToolTipBase, QColor(24, 25, 29));
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::PlaceholderText, dimText);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, button);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, QColor(255, 96, 96));
  p.setColor(QPalette::Light, QColor(80, 84, 94));
  p.setColor(QPalette::Midlight, QColor(66, 69, 78));
  p.setColor(QPalette::Mid, QColor(40, 42, 48));
  p.setColor(QPalette::Dark, QColor(24, 25, 29));
  p.setColor(QPalette::Shadow, QColor(10, 10, 12));
  p.setColor(QPalette::Highlight, accent);
  p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  p.setColor(QPalette::Link, accent.lighter(135));
  p.setColor(QPalette::LinkVisited, accent.lighter(110));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    p.setColor(QPalette::Disabled, role, dimText);
  }
  p.setColor(QPalette::Disabled, QPalette::Button, QColor(50, 52, 59));
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(70, 74, 84));
  return p;
}

QPalette ColourisePalette(const QPalette& palette, double hue, double satOffset) {
  QPalette out = palette;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    auto g = static_cast<QPalette::ColorGroup>(group);
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      auto r = static_cast<QPalette::ColorRole>(role);
      if (r == QPalette::NoRole) continue;
      out.setColor(g, r, ColouriseColour(palette.color(g, r), hue, satOffset));
    }
  }
  return out;
}

Skin& Skin::Instance() {
  static Skin* skin = new Skin;
  return *skin;
}

namespace {

// Fusion draws buttons and the page of a tab not in the button colour itself but a little
// lighter and less saturated; text and edges are measured against that too.
QColor FusionButtonFace(const QColor& button) {
  QColor face = button.lighter(100 + std::max(1, (180 - qGray(button.rgb())) / 6));
  face.setHsv(face.hue(), static_cast<int>(face.saturation() * 0.75), face.value());
  return face;
}

// A little over what is needed, so the gradients and smoothing Fusion draws with stay above it.
constexpr double kTextAim = kTextContrast + 0.3;
constexpr double kPartAim = kPartContrast + 0.3;

}  // namespace

// `colour` with its lightness lowered, keeping its hue, until its luminance is at most `most`.
QColor NoBrighterThan(const QColor& colour, double most) {
  QColor out = colour.toRgb();
  float hue = 0, saturation = 0, lightness = 0, alpha = 0;
  out.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
  while (RelativeLuminance(out) > most && lightness > 0.0f) {
    lightness = std::max(0.0f, lightness - 0.005f);
    out = QColor::fromHslF(hue, saturation, lightness, alpha).toRgb();
  }
  return out;
}

// A saturated tint makes some hues (yellow, green, cyan) far brighter than others at the same
// lightness; the window's colours stay dark enough that light text reads on all of them at once
// (the window, a tab's page and a button side by side).
constexpr double kBrightestBackground = 0.11;

QPalette WithReadableContrast(const QPalette& palette) {
  QPalette out = palette;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    auto c = [&](QPalette::ColorRole role) { return out.color(group, role); };
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
      out.setColor(group, role, NoBrighterThan(c(role), kBrightestBackground));
    // Fusion lightens the button colour for its buttons and pages: that is what stays dark.
    QColor dimmed = c(QPalette::Button);
    while (RelativeLuminance(FusionButtonFace(dimmed).lighter(110)) > kBrightestBackground &&
           dimmed.lightness() > 0)
      dimmed = NoBrighterThan(dimmed, RelativeLuminance(dimmed) * 0.95);
    out.setColor(group, QPalette::Button, dimmed);
    auto reach = [&](QPalette::ColorRole role, std::initializer_list<QColor> backgrounds,
                     double ratio) {
      out.setColor(group, role, Reaching(c(role), backgrounds, ratio));
    };
    const QColor window = c(QPalette::Window), base = c(QPalette::Base),
                 alternate = c(QPalette::AlternateBase), button = c(QPalette::Button);
    const QColor face = FusionButtonFace(button), page = face.lighter(104),
                 faceTop = face.lighter(110);
    // Labels sit on the window, on a tab's page, and on a field's colour inside lists.
    reach(QPalette::WindowText, {window, page, base, alternate, face}, kTextAim);
    reach(QPalette::Text, {window, page, base, alternate, face}, kTextAim);
    reach(QPalette::ButtonText, {button, face, faceTop, window, page}, kTextAim);
    reach(QPalette::PlaceholderText, {base, alternate}, kTextAim);
    reach(QPalette::ToolTipText, {c(QPalette::ToolTipBase)}, kTextAim);
    reach(QPalette::BrightText, {window, page, base}, kTextAim);
    // A link is thin text with a thin line under it, which smoothing thins further.
    reach(QPalette::Link, {window, page, base}, kTextAim + 1.0);
    reach(QPalette::LinkVisited, {window, page, base}, kTextAim + 1.0);
    // The focus ring, a slider's filled track and a bar's fill are the highlight.
    reach(QPalette::Highlight, {window, page, base, alternate, face}, kPartAim);
    // Fusion fills bars with a gradient from the highlight to a little lighter.
    const QColor highlight = c(QPalette::Highlight);
    reach(QPalette::HighlightedText, {highlight, highlight.lighter(120)}, kTextAim);
  }
  return out;
}

QColor PartEdgeColour(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window), base = palette.color(QPalette::Base),
               alternate = palette.color(QPalette::AlternateBase),
               page = FusionButtonFace(palette.color(QPalette::Button)).lighter(104);
  return Reaching(palette.color(QPalette::PlaceholderText), {window, page, base, alternate},
                  kPartAim);
}

Skin::Skin() {
  m_palette =
      WithReadableContrast(ColourisePalette(BaseDarkPalette(), m_tint.first, m_tint.second));
}

Skin::Pictures& Skin::CurrentPictures() {
  for (auto it = m_pictures.begin(); it != m_pictures.end(); ++it) {
    if (it->tint != m_tint) continue;
    if (it != m_pictures.begin()) {
      Pictures found = std::move(*it);
      m_pictures.erase(it);
      m_pictures.push_front(std::move(found));
    }
    return m_pictures.front();
  }
  Pictures pictures;
  pictures.tint = m_tint;
  m_pictures.push_front(std::move(pictures));
  if (m_pictures.size() > kCachedTints) m_pictures.pop_back();
  return m_pictures.front();
}

// Tinting goes pixel by pixel: each picture is tinted once per tint, when first asked for (a
// start would otherwise tint untinted pictures first and the saved tint after).
// The banner of a tint is kept on disk too: every start shows it, and drawing it is the larger
// part of what the skin costs a start.
const QPixmap& Skin::Banner() {
  Pictures& pictures = CurrentPictures();
  if (!pictures.banner) {
    const QSize size = BannerSize();
    const qreal scale = DisplayScale();
    const QString key = QStringLiteral("banner %1x%2@%3 tint %4 %5 %6")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(scale)
                            .arg(m_tint.first)
                            .arg(m_tint.second)
                            .arg(BannerTagline());
    std::optional<QImage> banner = LoadCachedPicture(key);
    if (!banner) {
      if (!m_baseBanner) m_baseBanner = DrawBanner(size.width(), size.height(), scale);
      banner = tw::ui::Colourise(*m_baseBanner, m_tint.first, m_tint.second);
      banner->setDevicePixelRatio(m_baseBanner->devicePixelRatio());
      StoreCachedPicture(key, *banner);
    }
    pictures.banner = QPixmap::fromImage(std::move(*banner));
  }
  return *pictures.banner;
}

// Drawn at the sizes a window icon is shown at, each on its own: the window system is handed every
// size the icon has, and one large picture scaled down both costs more and looks worse.
const QIcon& Skin::AppIcon() {
  Pictures& pictures = CurrentPictures();
  if (!pictures.icon) {
    if (m_baseIcons.empty()) {
      for (int size : {16, 24, 32, 48, 64, 128}) m_baseIcons.push_back(DrawAppIcon(size));
    }
    QIcon icon;
    for (const QImage& base : m_baseIcons) {
      icon.addPixmap(QPixmap::fromImage(tw::ui::Colourise(base, m_tint.first, m_tint.second)));
    }
    pictures.icon = std::move(icon);
  }
  return *pictures.icon;
}

void Skin::Install() {
  // A style set again polishes every widget there is once more: only where it is not ours yet.
  if (dynamic_cast<FocusRingStyle*>(QApplication::style()) == nullptr) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
      QApplication::setStyle(new FocusRingStyle(fusion));
    }
  }
  if (!m_bFollowsFocus) {
    m_bFollowsFocus = true;
    FollowFocus();
  }
  QApplication::setPalette(m_palette);
}

bool Skin::Colourise(double hue, double satOffset) {
  if (m_lastPair && m_lastPair->first == hue && m_lastPair->second == satOffset) return false;
  m_lastPair = std::make_pair(hue, satOffset);
  m_tint = Tint(hue, satOffset);
  m_palette = WithReadableContrast(ColourisePalette(BaseDarkPalette(), hue, satOffset));
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    QApplication::setPalette(m_palette);
  }
  emit Changed();
  return true;
}

}  // namespace tw::ui
