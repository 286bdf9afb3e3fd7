#pragma once
// Room for translated texts in windows placed in dialog units. The templates were measured for
// English; another language may need more. Applied once a window's texts are set, these widen a
// control whose text does not fit and make that room on its row. A window whose texts fit keeps
// its template geometry to the pixel.

#include <vector>

class QLabel;
class QWidget;

namespace tw::ui {

// The width `control` needs to show its whole text: a label's, check box's or radio button's
// size hint, a push button's text with the style's padding (not the style's least width, which
// the templates' narrow buttons never had), or the width FitColumn asked for. 0 for a control
// without a text of its own: a field, an icon, a label that wraps.
int TextWidth(const QWidget* control);

// Asks that the labels of one column all grow by as much as the most crowded of them lacks,
// so the fields right of them stay in line; FitRow on each label's row then makes the room.
// Nothing changes when each label's text fits.
void FitColumn(const std::vector<QWidget*>& labels);

// Makes each control of a row, given left to right, as wide as its text needs. The room comes
// first from free space right of the row up to `maxRight` (the first x the row may not reach),
// then from the row itself (fields give up width down to about ten characters, controls wider
// than their texts the spare, gaps down to a character), then from free space left of it down to
// `minLeft`. The least a control gives does not depend on its width: a window that widens a row
// by what it lacked and fits it again finds it fits.
// Returns how far the row still reaches past `maxRight`: the room its window has to add.
// Nothing moves when each text fits.
int FitRow(const std::vector<QWidget*>& row, int minLeft, int maxRight);

// The height a word-wrapped label needs at its width, at least its current one.
int WrappedHeight(const QLabel* label);

}  // namespace tw::ui
