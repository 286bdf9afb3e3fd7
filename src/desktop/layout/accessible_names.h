#pragma once
// Names a screen reader reads for controls whose own text does not say what they are for: a
// field is named by the label beside it and is that label's buddy (so the label "labels" it for
// the accessibility bridge, and its mnemonic reaches the field).

class QFormLayout;
class QLabel;
class QString;
class QWidget;

namespace tw::ui {

// The label's text as a name: without mnemonic marks and without the closing colon.
QString NameFromLabel(const QString& labelText);

// `label` labels `field`: it becomes the label's buddy and takes the label's text as its name.
void NameByLabel(QLabel* label, QWidget* field);

// Every row of `form` whose label is a QLabel names the row's field by it; where the field is a
// row of controls (an edit with its button, an edit with a problem line), the first control a
// person types into or picks from is the one named.
void NameFormFields(QFormLayout* form);

}  // namespace tw::ui
