#pragma once
// "About Tarnwick": icon, name and version, a link to the product page, and the downloader tool
// in use with its version and where it comes from, and the JavaScript runtime it would be given.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace tw {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

  QLabel* ToolLine() const { return m_pTool; }
  QLabel* RuntimeLine() const { return m_pRuntime; }
  // "Check...": the readiness checks, each with its fix.
  QPushButton* CheckButton() const { return m_pCheck; }
  // Shown once the runtime is known: "Install deno..." where the tool has no runtime it accepts,
  // "Update deno..." where the tools folder's deno is older than the one offered; else hidden.
  QPushButton* RuntimeOfferButton() const { return m_pOffer; }
  // Places the wrapping lines and OK below them after a line's text changed.
  void PlaceLines();

 private:
  QLabel* m_pTool = nullptr;
  QLabel* m_pRuntime = nullptr;
  QPushButton* m_pOk = nullptr;
  QPushButton* m_pCheck = nullptr;
  QPushButton* m_pOffer = nullptr;
  QSize m_templateSize;
  // Where the tool's line, the runtime's line and OK go while the lines fit their templates.
  std::array<QRect, 3> m_lineTemplates;
};

}  // namespace tw
