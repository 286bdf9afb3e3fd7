#pragma once
// "Theme": two sliders that tint the whole program while they move. There is no Cancel: what was
// applied while sliding stays, however the dialog is closed, and reaches the settings at exit.

#include <QDialog>
#include <QSlider>

namespace tw::ui {

class ThemeDialog : public QDialog {
  Q_OBJECT

 public:
  // `mainWindow` is repainted along with the dialog after every change.
  explicit ThemeDialog(QWidget* mainWindow);

  QSlider* HueSlider() const { return m_pHue; }
  QSlider* SaturationSlider() const { return m_pSatu; }

 private:
  void OnSliderMoved(QSlider* sender);

  QWidget* m_pMainWindow;
  QSlider* m_pHue = nullptr;
  QSlider* m_pSatu = nullptr;
};

}  // namespace tw::ui
