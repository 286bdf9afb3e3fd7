#pragma once
// "About Tarnwick": icon, name and version, a link to the product page, and the downloader tool
// in use with its version and where it comes from.
#include <QDialog>
#include <QLabel>

namespace tw {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

  QLabel* ToolLine() const { return m_pTool; }

 private:
  QLabel* m_pTool = nullptr;
};

}  // namespace tw
