#include "layout/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace tw::ui {
namespace {

bool TakesInput(const QWidget* widget) {
  if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
    // A spin box's or an editable combo box's own edit is named through its owner.
    const QWidget* owner = widget->parentWidget();
    return owner == nullptr || (qobject_cast<const QAbstractSpinBox*>(owner) == nullptr &&
                                qobject_cast<const QComboBox*>(owner) == nullptr);
  }
  return qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractSlider*>(widget) != nullptr ||
         // A button with words of its own (a tick box beside the field) is named by them.
         (qobject_cast<const QAbstractButton*>(widget) != nullptr &&
          static_cast<const QAbstractButton*>(widget)->text().isEmpty());
}

QWidget* FirstInput(QWidget* field) {
  if (TakesInput(field)) return field;
  for (QWidget* child : field->findChildren<QWidget*>()) {
    if (TakesInput(child)) return child;
  }
  return nullptr;
}

}  // namespace

QString NameFromLabel(const QString& labelText) {
  QString name = labelText;
  // "&&" is a shown ampersand; a single "&" marks the mnemonic.
  name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  name.remove(QLatin1Char('&'));
  name.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  name = name.trimmed();
  while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))  // also "：" (CJK)
    name.chop(1);
  return name.trimmed();
}

void NameByLabel(QLabel* label, QWidget* field) {
  if (label == nullptr || field == nullptr) return;
  label->setBuddy(field);
  const QString name = NameFromLabel(label->text());
  field->setAccessibleName(name);
  // The bridge to the desktop's screen readers shows a list box's list of choices as a list
  // of its own, inside the box: it answers to the same name.
  if (auto* combo = qobject_cast<QComboBox*>(field)) combo->view()->setAccessibleName(name);
}

void NameFormFields(QFormLayout* form) {
  if (form == nullptr) return;
  for (int row = 0; row < form->rowCount(); ++row) {
    QLayoutItem* labelItem = form->itemAt(row, QFormLayout::LabelRole);
    QLayoutItem* fieldItem = form->itemAt(row, QFormLayout::FieldRole);
    auto* label = labelItem != nullptr ? qobject_cast<QLabel*>(labelItem->widget()) : nullptr;
    if (label == nullptr || fieldItem == nullptr || fieldItem->widget() == nullptr) continue;
    QWidget* field = FirstInput(fieldItem->widget());
    // A field that names itself keeps its name.
    if (field != nullptr && field->accessibleName().isEmpty()) NameByLabel(label, field);
  }
}

}  // namespace tw::ui
