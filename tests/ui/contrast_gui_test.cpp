// How well the windows read, measured on their pixels as they are drawn (offscreen) in the
// default look and across the theme's hue and saturation: the parts of a control a person needs
// to see stand 3:1 from what surrounds them (the edge of a tick box or a radio button, the tick
// and the dot, a bar's trough and its fill, a slider's track and handle, the focus ring), and
// every text 4.5:1 from what it is drawn on.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "dialogs/about_dlg.h"
#include "dialogs/formats_dialog.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/theme_dialog.h"
#include "gui_test_support.h"
#include "look/skin.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "pages/progress_cell.h"
#include "support/list_site.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

// The test's own reckoning of the ratio, written from the formula rather than taken from the
// skin, so a slip in the skin's arithmetic shows here.
double Luminance(QRgb pixel) {
  static const std::array<double, 256> linear = [] {
    std::array<double, 256> table{};
    for (int channel = 0; channel < 256; ++channel) {
      const double c = channel / 255.0;
      table[static_cast<size_t>(channel)] =
          c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
  }();
  return 0.2126 * linear[static_cast<size_t>(qRed(pixel))] +
         0.7152 * linear[static_cast<size_t>(qGreen(pixel))] +
         0.0722 * linear[static_cast<size_t>(qBlue(pixel))];
}

double Ratio(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One window's picture and where its controls are in it.
struct Picture {
  QWidget* window;
  QImage image;
  QRgb At(QPoint point) const {
    point.setX(std::clamp(point.x(), 0, image.width() - 1));
    point.setY(std::clamp(point.y(), 0, image.height() - 1));
    return image.pixel(point);
  }
  QRect InWindow(const QWidget* widget, const QRect& rect) const {
    return rect.translated(widget->mapTo(window, QPoint(0, 0)));
  }
};

// The highest ratio a pixel within `radius` of `point` reaches against `against`: an edge drawn
// with smoothing is a pixel or two wide, and one of them carries the edge's full colour.
double BestNear(const Picture& picture, QPoint point, QRgb against, int radius = 1) {
  double best = 1.0;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx)
      best = std::max(best, Ratio(picture.At(point + QPoint(dx, dy)), against));
  }
  return best;
}

// The most common colour in `rect`: the background of text drawn there.
QRgb Background(const Picture& picture, const QRect& rect) {
  std::unordered_map<QRgb, int> counts;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) ++counts[picture.At({x, y})];
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// The strongest pixel of the text in `rect` against the background there.
double TextRatio(const Picture& picture, const QRect& rect) {
  const QRgb background = Background(picture, rect);
  double best = 1.0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x)
      best = std::max(best, Ratio(picture.At({x, y}), background));
  }
  return best;
}

// The weakest of the four sides of a part's edge at the middle of each side, against the colour
// just above it (a tick box in a list's cell may sit at the cell's left end).
double EdgeRatio(const Picture& picture, const QRect& part) {
  const QRgb outside = picture.At({part.center().x(), part.top() - 3});
  const QPoint sides[] = {{part.left() + 1, part.center().y()},
                          {part.right() - 1, part.center().y()},
                          {part.center().x(), part.top() + 1},
                          {part.center().x(), part.bottom() - 1}};
  double worst = 21.0;
  for (const QPoint& side : sides) worst = std::min(worst, BestNear(picture, side, outside));
  return worst;
}

// The strongest pixel of a mark (a tick, a dot) inside `part` against the part's fill.
double MarkRatio(const Picture& picture, const QRect& part) {
  const QRect inside = part.adjusted(3, 3, -3, -3);
  const QRgb fill = picture.At(part.topLeft() + QPoint(2, 2));
  double best = 1.0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x)
      best = std::max(best, Ratio(picture.At({x, y}), fill));
  }
  return best;
}

struct Measure {
  std::string what;
  double ratio;
  double needed;
};

QRect IndicatorOf(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
  return button->style()->subElementRect(
      radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
}

// A tick box's or a radio button's edge, unticked or ticked, its mark when ticked, its text.
void MeasureTickable(const Picture& picture, QAbstractButton* button, const std::string& name,
                     std::vector<Measure>& out) {
  const QRect indicator = picture.InWindow(button, IndicatorOf(button));
  const bool on = button->isChecked();
  const std::string state = on ? " ticked" : " unticked";
  out.push_back({name + state + ": edge", EdgeRatio(picture, indicator), 3.0});
  if (on) {
    out.push_back({name + state + ": mark", MarkRatio(picture, indicator), 3.0});
  } else if (!button->text().isEmpty()) {
    QRect text = picture.InWindow(button, button->rect());
    text.setLeft(indicator.right() + 3);
    out.push_back({name + ": text", TextRatio(picture, text), 4.5});
  }
}

// A bar half full: the trough's end and its edge beside the empty half, the fill against the
// empty half.
void MeasureBar(const Picture& picture, QProgressBar* bar, const std::string& name,
                std::vector<Measure>& out) {
  const QRect rect = picture.InWindow(bar, bar->rect());
  const QRgb outside = picture.At({rect.left() - 3, rect.center().y()});
  out.push_back({name + ": trough's end",
                 BestNear(picture, {rect.right() - 1, rect.center().y()}, outside), 3.0});
  out.push_back({name + ": trough's edge",
                 BestNear(picture, {rect.left() + rect.width() * 7 / 8, rect.top() + 1}, outside),
                 3.0});
  const QRgb empty = picture.At({rect.left() + rect.width() * 15 / 16, rect.center().y()});
  const QRgb filled = picture.At({rect.left() + rect.width() / 16, rect.center().y() + 1});
  out.push_back({name + ": fill against trough", Ratio(filled, empty), 3.0});
}

// A slider at the middle of its way: the handle, the track before and after it.
void MeasureSlider(const Picture& picture, QSlider* slider, const std::string& name,
                   std::vector<Measure>& out) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = option.sliderValue = slider->value();
  option.subControls = QStyle::SC_All;
  auto part = [&](QStyle::SubControl control) {
    return picture.InWindow(
        slider, slider->style()->subControlRect(QStyle::CC_Slider, &option, control, slider));
  };
  const QRect groove = part(QStyle::SC_SliderGroove), handle = part(QStyle::SC_SliderHandle);
  const QRect whole = picture.InWindow(slider, slider->rect());
  const QRgb outside = picture.At({whole.left() - 3, whole.center().y()});
  out.push_back({name + ": handle", Ratio(picture.At(handle.center()), outside), 3.0});
  out.push_back({name + ": empty track",
                 BestNear(picture, {groove.right() - 4, groove.center().y()}, outside), 3.0});
  out.push_back({name + ": filled track",
                 BestNear(picture, {groove.left() + 4, groove.center().y()}, outside), 3.0});
}

// Every shown control and text of `window`, on two pictures: one with every box unticked, every
// bar half full and every slider half way, one with every box ticked. The states are set with
// the signals held back (nothing else in the window changes) and put back after.
void MeasureWindow(QWidget* window, const std::string& windowName, std::vector<Measure>& out) {
  // Only the window's own controls: its dialogs are measured as windows of their own. Disabled
  // controls are meant to look dim.
  auto shown = [&](QWidget* widget) {
    return widget->window() == window && widget->isVisible() && widget->isEnabled() &&
           widget->width() > 4;
  };
  struct Tickable {
    QAbstractButton* button;
    bool was;
    bool exclusive;
    std::string name;
  };
  std::vector<Tickable> tickables;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    if (!shown(button) || (!radio && qobject_cast<QCheckBox*>(button) == nullptr)) continue;
    tickables.push_back(
        {button, button->isChecked(), button->autoExclusive(),
         windowName + (radio ? " radio '" : " tick box '") + button->text().toStdString() + "'"});
    button->blockSignals(true);
    button->setAutoExclusive(false);
  }
  struct Bar {
    QProgressBar* bar;
    int min, max, value;
  };
  std::vector<Bar> bars;
  for (QProgressBar* bar : window->findChildren<QProgressBar*>()) {
    if (!shown(bar)) continue;
    bars.push_back({bar, bar->minimum(), bar->maximum(), bar->value()});
    bar->setRange(0, 100);
    bar->setValue(50);
  }
  std::vector<std::pair<QSlider*, int>> sliders;
  for (QSlider* slider : window->findChildren<QSlider*>()) {
    if (!shown(slider)) continue;
    sliders.emplace_back(slider, slider->value());
    const QSignalBlocker quiet(slider);
    slider->setValue((slider->minimum() + slider->maximum()) / 2);
  }

  for (bool ticked : {false, true}) {
    for (const Tickable& t : tickables) t.button->setChecked(ticked);
    test::Settle();
    const Picture picture{window, window->grab().toImage()};
    for (const Tickable& t : tickables) MeasureTickable(picture, t.button, t.name, out);
    if (ticked) break;
    for (const Bar& b : bars) MeasureBar(picture, b.bar, windowName + " progress bar", out);
    for (const auto& [slider, value] : sliders)
      MeasureSlider(picture, slider,
                    windowName + " slider '" + slider->accessibleName().toStdString() + "'", out);
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (!shown(label) || label->text().trimmed().isEmpty() || !label->pixmap().isNull()) continue;
      out.push_back({windowName + " label '" + label->text().left(30).toStdString() + "': text",
                     TextRatio(picture, picture.InWindow(label, label->contentsRect())), 4.5});
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      if (!shown(button) || button->text().isEmpty()) continue;
      out.push_back(
          {windowName + " button '" + button->text().toStdString() + "': text",
           TextRatio(picture, picture.InWindow(button, button->rect().adjusted(3, 3, -3, -3))),
           4.5});
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
      if (!shown(combo) || combo->currentText().isEmpty()) continue;
      out.push_back(
          {windowName + " list box '" + combo->accessibleName().toStdString() + "': text",
           TextRatio(picture, picture.InWindow(combo, combo->rect().adjusted(3, 3, -20, -3))),
           4.5});
    }
    std::vector<QWidget*> fields;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
      // A spin box's or a list box's own line is measured with its owner.
      if (qobject_cast<QComboBox*>(edit->parentWidget()) == nullptr &&
          qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr)
        fields.push_back(edit);
    }
    for (QAbstractSpinBox* spin : window->findChildren<QAbstractSpinBox*>()) fields.push_back(spin);
    for (QWidget* field : fields) {
      if (!shown(field)) continue;
      const std::string name = windowName + " text field '" + field->accessibleName().toStdString();
      const QRect rect = picture.InWindow(field, field->rect());
      const QRgb outside = picture.At({rect.left() - 3, rect.center().y()});
      out.push_back({name + "': edge",
                     std::min(BestNear(picture, {rect.left() + 1, rect.center().y()}, outside),
                              BestNear(picture, {rect.center().x(), rect.bottom() - 1}, outside)),
                     3.0});
      auto* line = qobject_cast<QLineEdit*>(field);
      if (line == nullptr || !line->text().isEmpty() || !line->placeholderText().isEmpty())
        out.push_back({name + "': text", TextRatio(picture, rect.adjusted(3, 3, -3, -3)), 4.5});
    }
  }

  for (const Tickable& t : tickables) {
    t.button->setChecked(t.was);
    t.button->setAutoExclusive(t.exclusive);
    t.button->blockSignals(false);
  }
  for (const Bar& b : bars) {
    b.bar->setRange(b.min, b.max);
    b.bar->setValue(b.value);
  }
  for (const auto& [slider, value] : sliders) {
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
  }
}

// The Multiple page's rows: the title's text and the progress cell's trough, fill and percent.
void MeasureList(QWidget* window, QTableView* list, std::vector<Measure>& out) {
  test::Settle();
  const Picture picture{window, window->grab().toImage()};
  for (int row = 0; row < std::min(list->model()->rowCount(), 2); ++row) {
    const std::string name = "list row " + std::to_string(row + 1);
    const QRect title =
        picture.InWindow(list->viewport(), list->visualRect(list->model()->index(row, 0)));
    out.push_back({name + ": title", TextRatio(picture, title.adjusted(1, 1, -1, -1)), 4.5});
    const QModelIndex progress = list->model()->index(row, 2);
    const QRect cell = list->visualRect(progress);
    const int value = progress.data(ui::kProgressValueRole).toInt();
    const QString percent = ui::PercentText(value, 100);
    const ui::ProgressCellLayout layout = ui::LayoutProgressCell(
        cell, value, 100, ui::ProgressTextRoom(list->fontMetrics(), percent));
    const QRect bar = picture.InWindow(list->viewport(), layout.barRect);
    const QRgb row_background = picture.At({bar.center().x(), bar.top() - 2});
    out.push_back({name + ": trough's end",
                   BestNear(picture, {bar.right(), bar.center().y()}, row_background), 3.0});
    const QRgb empty = picture.At({bar.right() - 3, bar.center().y()});
    const QRgb filled = picture.At({bar.left() + layout.filled / 2, bar.center().y()});
    out.push_back({name + ": fill against trough", Ratio(filled, empty), 3.0});
    QRect text = picture.InWindow(list->viewport(), layout.textRect);
    text.setRight(bar.left() - 2);
    out.push_back({name + ": percent", TextRatio(picture, text.adjusted(0, 1, 0, -1)), 4.5});
  }
}

// The tick boxes of a list's entries in the Formats dialog.
void MeasureEntries(QWidget* window, QTableWidget* entries, std::vector<Measure>& out) {
  test::Settle();
  const Picture picture{window, window->grab().toImage()};
  for (int row = 0; row < entries->rowCount(); ++row) {
    QTableWidgetItem* item = entries->item(row, 0);
    const std::string name = std::string("entry ") + std::to_string(row + 1) +
                             (item->checkState() == Qt::Checked ? " ticked" : " unticked");
    QStyleOptionViewItem option;
    option.initFrom(entries->viewport());
    option.rect = entries->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text();
    option.checkState = item->checkState();
    option.widget = entries;
    const QRect check = picture.InWindow(
        entries->viewport(),
        entries->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, entries));
    out.push_back({name + ": edge", EdgeRatio(picture, check), 3.0});
    if (item->checkState() == Qt::Checked)
      out.push_back({name + ": mark", MarkRatio(picture, check), 3.0});
    QRect text = picture.InWindow(entries->viewport(), option.rect);
    text.setLeft(check.right() + 3);
    out.push_back({name + ": text", TextRatio(picture, text.adjusted(0, 1, 0, -1)), 4.5});
  }
}

// The ring round the focused control against the window beside it and the control inside it.
void MeasureRing(QWidget* window, QWidget* control, const std::string& name,
                 std::vector<Measure>& out) {
  window->activateWindow();
  QApplication::setActiveWindow(window);
  control->setFocus(Qt::TabFocusReason);
  test::WaitUntil([&] { return QApplication::focusWidget() == control; });
  test::Settle();
  const Picture picture{window, window->grab().toImage()};
  const QRect rect = picture.InWindow(control, control->rect());
  // Along the top edge: the text cursor stands at the left one.
  const QRgb ring = picture.At({rect.center().x(), rect.top()});
  out.push_back({name + " focus ring: against the window",
                 Ratio(ring, picture.At({rect.center().x(), rect.top() - 3})), 3.0});
  out.push_back({name + " focus ring: against the control",
                 Ratio(ring, picture.At({rect.center().x(), rect.top() + ui::kFocusRingWidth + 1})),
                 3.0});
}

// The tints measured: the default, the slider's greyest, and the full turn of the hue at the
// strongest saturation and at a middle one, where the window's greys turn into every colour.
std::vector<std::pair<double, double>> Tints() {
  std::vector<std::pair<double, double>> tints = {{0, 0}, {0, -0.16}, {180, -0.16}};
  for (int hue = 0; hue < 360; hue += 30) tints.emplace_back(hue, 1.0);
  for (int hue = 45; hue < 360; hue += 120) tints.emplace_back(hue, 0.5);
  return tints;
}

TEST(Contrast, EveryWindowReadsInEveryTint) {
  ui::Skin& skin = ui::Skin::Instance();
  skin.Install();
  const auto pair = skin.LastPair();
  test::ScopedUserDirs user;
  test::ListSite site;
  ASSERT_TRUE(site.Made());

  CBrindleDlg window;
  window.show();
  window.PageHost()->setCurrentIndex(1);  // the Multiple page makes its list when first shown
  test::Settle();
  ui::MultipleDownPage* multiple = window.MultiplePage();
  multiple->AddJobRow("A Quiet Harbour.mp4", 4);
  multiple->UpdateJobRow("Downloading..   Read 7 Bytes", 42, 4);
  multiple->AddJobRow("Night Train to the Coast.mp4", 5);
  multiple->UpdateJobRow("Downloading..   Read 9 Bytes", 77, 5);
  multiple->FlushRowUpdates();
  window.PageHost()->setCurrentIndex(0);

  ui::SettingsDialog settings(&window);
  ui::ThemeDialog theme(&window);
  CAboutDlg about(&window);
  const QString runtimeAsked = about.RuntimeLine()->text();
  ui::FormatsDialog formats(site.PageUrl(), &window);
  formats.show();
  ASSERT_TRUE(test::WaitUntil([&] { return !formats.Busy(); }));
  ASSERT_TRUE(formats.IsList()) << formats.Message()->text().toStdString();
  formats.Entries()->item(1, 0)->setCheckState(Qt::Checked);
  settings.show();
  theme.show();
  about.show();

  std::map<std::string, double> worst;  // by kind of part, over every tint
  for (const auto& tint : Tints()) {
    const std::string tintName =
        "hue " + std::to_string(int(tint.first)) + ", saturation " + std::to_string(tint.second);
    SCOPED_TRACE(tintName);
    skin.Colourise(tint.first, tint.second);
    std::vector<Measure> measures;
    for (int page = 0; page < window.PageHost()->count(); ++page) {
      window.PageHost()->setCurrentIndex(page);
      MeasureWindow(&window, "main window, tab " + std::to_string(page + 1) + ":", measures);
    }
    window.PageHost()->setCurrentIndex(1);
    MeasureList(&window, multiple->JobList(), measures);
    window.PageHost()->setCurrentIndex(0);
    MeasureRing(&window, window.SinglePage()->AddressEdit(), "main window, Video URL", measures);
    MeasureWindow(&settings, "Settings:", measures);
    MeasureWindow(&theme, "Theme:", measures);
    MeasureWindow(&about, "About:", measures);
    MeasureWindow(&formats, "Formats:", measures);
    MeasureEntries(&formats, formats.Entries(), measures);
    for (const Measure& m : measures) {
      SCOPED_TRACE(m.what);
      EXPECT_GE(m.ratio, m.needed) << m.what << " reads " << m.ratio << ":1";
      const std::string kind = m.what.substr(m.what.rfind(": ") + 2);
      auto [it, added] = worst.emplace(kind, m.ratio);
      if (!added) it->second = std::min(it->second, m.ratio);
    }
  }
  for (const auto& [kind, ratio] : worst) std::printf("weakest %s: %.2f:1\n", kind.c_str(), ratio);
  formats.reject();
  if (pair) skin.Colourise(pair->first, pair->second);
  EXPECT_TRUE(test::WaitUntil([&] { return about.RuntimeLine()->text() != runtimeAsked; }, 60));
}

}  // namespace
}  // namespace tw
