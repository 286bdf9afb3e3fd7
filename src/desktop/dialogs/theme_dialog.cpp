/*
 * Builds the tint dialog and applies each slider change to the whole program. The constructor
 * places the controls in dialog units, widens the rows for longer labels, connects the sliders and
 * mirrors the result last. From then on a changed value goes through OnSliderMoved, which writes
 * it to g_appSettings, recolours the skin from both settings and repaints the dialog and the main
 * window.
 */
#include "dialogs/theme_dialog.h"
#include "layout/accessible_names.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "core/settings.h"
#include "layout/control_id.h"
#include "layout/dialog_units.h"
#include "layout/mirror.h"
#include "layout/text_room.h"
#include "look/skin.h"

namespace tw::ui {
namespace {

QSlider* MakeSlider(QWidget* parent, int id, const QRect& rect, int low, int high, int value) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  SetControlId(slider, id);
  slider->setGeometry(rect);
  slider->setTickPosition(QSlider::NoTicks);
  // The range comes before the value: a new slider ends at 99, so a hue of 200 would be cut to 99.
  // A value outside low..high is clamped in the slider, not in the settings.
  slider->setRange(low, high);
  slider->setValue(value);
  return slider;
}

}  // namespace

ThemeDialog::ThemeDialog(QWidget* mainWindow) : QDialog(mainWindow), m_pMainWindow(mainWindow) {
  setWindowTitle(QCoreApplication::translate("ThemeDialog", "Theme"));
  DialogUnits du(font());
  setFixedSize(du.Size(219, 86));

  auto* hueLabel = new QLabel(QCoreApplication::translate("ThemeDialog", "HUE: "), this);
  hueLabel->setGeometry(du.Rect(10, 17, 30, 14));
  auto* satuLabel = new QLabel(QCoreApplication::translate("ThemeDialog", "Saturation:"), this);
  satuLabel->setGeometry(du.Rect(9, 41, 39, 13));

  m_pHue = MakeSlider(this, id::kHueSlider, du.Rect(50, 14, 161, 18), 0, 359,
                      g_appSettings.m_nHue.load());
  m_pSatu = MakeSlider(this, id::kSaturationSlider, du.Rect(50, 37, 162, 21), 84, 200,
                       g_appSettings.m_nSatu.load());
  NameByLabel(hueLabel, m_pHue);
  NameByLabel(satuLabel, m_pSatu);

  auto* ok = new QPushButton(QCoreApplication::translate("ThemeDialog", "OK"), this);
  SetControlId(ok, 1);
  ok->setGeometry(du.Rect(81, 64, 43, 13));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // Longer labels take room from the sliders, which stay in line. When that is not enough the
  // box grows, and the sliders with it, by what the rows lack. OK stays in the middle.
  const QRect hueRect = m_pHue->geometry(), satuRect = m_pSatu->geometry();
  const QRect hueLabelRect = hueLabel->geometry(), satuLabelRect = satuLabel->geometry();
  // Each pass starts from the saved rectangles, because FitRow moves and resizes the controls and
  // the second pass must not build on the first.
  auto fitRows = [&](int wider) {
    hueLabel->setGeometry(hueLabelRect);
    satuLabel->setGeometry(satuLabelRect);
    m_pHue->setGeometry(hueRect.adjusted(0, 0, wider, 0));
    m_pSatu->setGeometry(satuRect.adjusted(0, 0, wider, 0));
    FitColumn({hueLabel, satuLabel});
    // QRect::right() is x + width - 1, so adding 1 gives the first x past the sliders, the limit
    // FitRow takes.
    const int right = std::max(hueRect.right(), satuRect.right()) + 1 + wider;
    return std::max(FitRow({hueLabel, m_pHue}, hueLabel->x(), right),
                    FitRow({satuLabel, m_pSatu}, satuLabel->x(), right));
  };
  const int lacking = fitRows(0);
  if (lacking > 0) {
    fitRows(lacking);
    setFixedSize(width() + lacking, height());
  }
  // When the box grows by 20, its centre moves by 10. FitRow can widen OK only to the right here,
  // so the move below brings it back to this centre.
  const int middle = ok->geometry().center().x() + lacking / 2;
  FitRow({ok}, ok->x(), width());
  ok->move(ok->x() - (ok->geometry().center().x() - middle), ok->y());

  // valueChanged follows the thumb while it is dragged, so the colours change live.
  connect(m_pHue, &QSlider::valueChanged, this, [this] { OnSliderMoved(m_pHue); });
  connect(m_pSatu, &QSlider::valueChanged, this, [this] { OnSliderMoved(m_pSatu); });
  // Arabic and Hebrew: the hand-placed controls mirror (after the code placed them).
  tw::ui::MirrorHandPlaced(this);
}

void ThemeDialog::OnSliderMoved(QSlider* sender) {
  if (sender == m_pHue) {
    g_appSettings.m_nHue.store(m_pHue->value());
  } else if (sender == m_pSatu) {
    g_appSettings.m_nSatu.store(m_pSatu->value());
  } else {
    return;
  }
  // Saturation 84..200 becomes -0.16..1.0, with 100 giving 0.
  Skin::Instance().Colourise(static_cast<double>(g_appSettings.m_nHue.load()),
                             (g_appSettings.m_nSatu.load() - 100) / 100.0);
  update();
  if (m_pMainWindow != nullptr) m_pMainWindow->update();
}

}  // namespace tw::ui
