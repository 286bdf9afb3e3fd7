#pragma once
// "Formats...": asks the downloader tool what it offers for one address and lets the user pick
// one format, or a picture-only and a sound-only one to merge. The tool runs on a thread of its
// own; while it thinks the dialog shows that it is busy, and Cancel ends the tool.

#include <QDialog>
#include <QString>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/tool_formats.h"

class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QTableWidget;

namespace tw::ui {

class FormatsDialog : public QDialog {
  Q_OBJECT

 public:
  // Starts asking at once.
  FormatsDialog(const std::string& address, QWidget* parent = nullptr);
  ~FormatsDialog() override;  // stops a tool still running and waits for its thread

  // The tool's selection for the rows picked: "ID", or "VIDEO+AUDIO"; empty while the rows
  // picked are no such choice.
  std::string Selection() const;
  // Whether the tool still runs (its answer has not come).
  bool Busy() const;

  QTableWidget* Table() const { return m_pTable; }
  QLabel* Message() const { return m_pMessage; }
  QProgressBar* BusyBar() const { return m_pBusy; }
  QDialogButtonBox* Buttons() const { return m_pButtons; }

 signals:
  // The tool's answer has been shown (the list, or why there is none).
  void Answered();

 public slots:
  void reject() override;

 private:
  void Show(const ToolFormatList& list);
  void SelectionChanged();
  void StopTool();

  std::vector<ToolFormat> m_formats;  // the table's rows, in order
  std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
  std::thread m_worker;
  bool m_bBusy = true;

  QLabel* m_pMessage = nullptr;
  QProgressBar* m_pBusy = nullptr;
  QTableWidget* m_pTable = nullptr;
  QDialogButtonBox* m_pButtons = nullptr;
};

}  // namespace tw::ui
