/*
 * Activating this page opens the converter's web page externally, then posts a switch of the tabs
 * back to the last download page.
 */
#include "ui/converter_page.h"

#include <QPointer>

#include "jobs/job_control.h"
#include "ui/external_open.h"
#include "ui/gui_call.h"
#include "ui/web_addresses.h"

namespace tw {

bool CConverterDlg::OnSetActive(QTabWidget* host) {
  ui::OpenExternal(ConverterPageUrl());
  QPointer<QTabWidget> target(host);
  ui::PostToGui([target] {
    if (target) target->setCurrentIndex(LastDownloadPageShown() == 1 ? 1 : 0);
  });
  return false;
}

}  // namespace tw
