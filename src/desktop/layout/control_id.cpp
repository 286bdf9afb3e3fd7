/*
 * Keeps a control's numeric id in a dynamic property; an object name already set is left as it is.
 */
#include "layout/control_id.h"

#include <QVariant>

namespace tw::ui {

void SetControlId(QWidget* control, int id) {
  control->setProperty(kControlIdProperty, id);
  if (control->objectName().isEmpty()) control->setObjectName(QStringLiteral("control%1").arg(id));
}

int ControlId(const QWidget* control) {
  QVariant id = control->property(kControlIdProperty);
  return id.isValid() ? id.toInt() : 0;
}

}  // namespace tw::ui
