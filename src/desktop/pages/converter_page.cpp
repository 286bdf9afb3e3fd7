/*
 * Opens a web page instead of showing a tab, then posts the switch back.
 */
#include "pages/converter_page.h"

#include <QPointer>

#include "bridge/gui_call.h"
#include "jobs/job_control.h"
#include "linux/external_open.h"
#include "linux/web_addresses.h"

namespace tw {

bool CConverterDlg::OnSetActive(QTabWidget* host) {
  ui::OpenExternal(ConverterPageUrl());
  QPointer<QTabWidget> target(host);
  ui::PostToGui([target] {
    // The guarded pointer is null if the tab widget was destroyed before this ran.
    if (target) target->setCurrentIndex(LastDownloadPageShown() == 1 ? 1 : 0);
  });
  return false;
}

}  // namespace tw
