#pragma once
// The "Converter" tab has no controls of its own: choosing it opens the publisher's converter
// page in the browser and hands the selection back to the download tab used last.
#include <QTabWidget>
#include <QWidget>

namespace tw {

class CConverterDlg : public QWidget {
  Q_OBJECT

 public:
  explicit CConverterDlg(QWidget* parent = nullptr) : QWidget(parent) {}

  // Called when the tab is chosen; always refuses (returns false) after asking `host` to go
  // back, once the current event is done, to the download tab used last.
  bool OnSetActive(QTabWidget* host);
};

}  // namespace tw
