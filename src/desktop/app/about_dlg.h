#pragma once
// "About Tarnwick": icon, name and version, and a link to the product page.
#include <QDialog>

namespace tw {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace tw
