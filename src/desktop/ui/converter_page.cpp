/*
 * Opens the converter page, then sends the tab selection back to a download page.
 */
#include "ui/converter_page.h"

#include <QMetaObject>
#include <QPointer>

#include "core/job_table.h"
#include "ui/external_open.h"
#include "ui/web_addresses.h"

namespace tw {

bool CConverterDlg::OnSetActive(QTabWidget* host) {
  ui::OpenExternal(ConverterPageUrl());
  QPointer<QTabWidget> target(host);
  // Queued, so the handling of this choice ends before the index moves again.
  QMetaObject::invokeMethod(
      host,
      [target] {
        if (target) target->setCurrentIndex(g_nLastDownloadPage.load() == 1 ? 1 : 0);
      },
      Qt::QueuedConnection);
  return false;
}

}  // namespace tw
