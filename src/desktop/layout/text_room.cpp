#include "layout/text_room.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include <algorithm>

namespace tw::ui {
namespace {

// Fields show what they are given, not a text of their own: they lend width to a crowded row.
bool IsField(const QWidget* control) {
  return qobject_cast<const QLineEdit*>(control) != nullptr ||
         qobject_cast<const QComboBox*>(control) != nullptr ||
         qobject_cast<const QAbstractSlider*>(control) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(control) != nullptr ||
         qobject_cast<const QProgressBar*>(control) != nullptr;
}

// How narrow a field may get for its row's texts: room for about ten characters, or what its
// content asks for when that is more; a field already narrower gives nothing.
int FieldFloor(const QWidget* field) {
  const int least =
      std::max(field->minimumSizeHint().width(), 10 * field->fontMetrics().averageCharWidth());
  return std::min(field->width(), least);
}

int PushButtonWidth(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QStyle* style = button->style();
  int width = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
  if (!button->icon().isNull()) width += button->iconSize().width() + 4;
  width += style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
  if (button->autoDefault() || button->isDefault())
    width += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, button);
  return width;
}

// The width FitColumn asked for, kept on the label until its row is fitted.
constexpr const char* kColumnWidth = "textRoomColumnWidth";

int OwnTextWidth(const QWidget* control) {
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    return button->text().isEmpty() ? 0 : PushButtonWidth(button);
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    return button->text().isEmpty() ? 0 : button->sizeHint().width();
  }
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    return label->text().isEmpty() || label->wordWrap() ? 0 : label->sizeHint().width();
  }
  return 0;
}

}  // namespace

int TextWidth(const QWidget* control) {
  return std::max(OwnTextWidth(control), control->property(kColumnWidth).toInt());
}

void FitColumn(const std::vector<QWidget*>& labels) {
  int lacking = 0;
  for (const QWidget* label : labels) {
    lacking = std::max(lacking, OwnTextWidth(label) - label->width());
  }
  for (QWidget* label : labels) {
    label->setProperty(kColumnWidth, lacking > 0 ? QVariant(label->width() + lacking) : QVariant());
  }
}

int FitRow(const std::vector<QWidget*>& row, int minLeft, int maxRight) {
  const size_t count = row.size();
  if (count == 0) return 0;
  std::vector<int> widths(count), texts(count), gaps(count, 0);
  bool crowded = false;
  for (size_t i = 0; i < count; ++i) {
    texts[i] = TextWidth(row[i]);
    widths[i] = std::max(row[i]->width(), texts[i]);
    crowded = crowded || widths[i] > row[i]->width();
    if (i > 0) gaps[i] = row[i]->x() - (row[i - 1]->x() + row[i - 1]->width());
  }
  if (!crowded) return 0;

  int start = row.front()->x();
  int end = row.back()->x() + row.back()->width();
  int lacking = -(end - start);
  for (size_t i = 0; i < count; ++i) lacking += widths[i] + gaps[i];

  // Free space right of the row first: nothing on the row has to give anything up.
  const int right = std::clamp(maxRight - end, 0, lacking);
  lacking -= right;
  auto lend = [&lacking](int& amount, int floor) {
    const int give = std::clamp(amount - floor, 0, lacking);
    amount -= give;
    lacking -= give;
  };
  for (size_t i = 0; i < count && lacking > 0; ++i) {
    if (IsField(row[i])) lend(widths[i], FieldFloor(row[i]));
  }
  for (size_t i = 0; i < count && lacking > 0; ++i) {
    if (texts[i] > 0) lend(widths[i], texts[i]);
  }
  const int leastGap = row.front()->fontMetrics().averageCharWidth();
  for (size_t i = 1; i < count && lacking > 0; ++i) lend(gaps[i], std::min(gaps[i], leastGap));
  start -= std::clamp(start - minLeft, 0, lacking);

  int x = start;
  for (size_t i = 0; i < count; ++i) {
    x += gaps[i];
    row[i]->setGeometry(x, row[i]->y(), widths[i], row[i]->height());
    x += widths[i];
  }
  return std::max(0, x - maxRight);
}

int WrappedHeight(const QLabel* label) {
  return std::max(label->height(), label->heightForWidth(label->width()));
}

}  // namespace tw::ui
