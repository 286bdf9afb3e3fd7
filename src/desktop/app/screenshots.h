#pragma once
// Pictures of the program's windows for the documentation: once the main window is up, each tab,
// the About box, the Settings and theme dialogs and two message boxes are rendered into PNG files,
// in the language the program runs in, and the program ends.
#include <QString>

namespace tw {
class CBrindleDlg;
void ScheduleScreenshots(CBrindleDlg& dialog, const QString& folder);
}  // namespace tw
