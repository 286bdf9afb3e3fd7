#pragma once
// Pictures of the program's windows for the documentation: once the main window is up, each tab,
// the About box and the theme dialog are rendered into PNG files and the program ends.
#include <QString>

namespace tw {
class CBrindleDlg;
void ScheduleScreenshots(CBrindleDlg& dialog, const QString& folder);
}  // namespace tw
