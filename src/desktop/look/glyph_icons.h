#pragma once
// The small icons of the page's buttons, drawn by our own code as lines at whatever size and
// scale the button asks for, in the palette's button text colour (so they follow the skin's
// tint). The style's stock icons look up the desktop's icon theme and load Qt's image plugins
// first: several milliseconds of every start for two 16-pixel pictures.

#include <QIcon>

namespace tw::ui {

// An open folder: the button that picks the folder to save into.
QIcon FolderGlyph();
// A cross: the button that takes a choice back.
QIcon CloseGlyph();

}  // namespace tw::ui
