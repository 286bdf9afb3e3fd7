#pragma once
// "Check": whether this machine is ready for today's sites, one row per readiness check (the
// downloader tool, the JavaScript runtime, the converter, cookies, the tool's helper) with what
// it found, and a button where the program can mend it itself: install deno, update yt-dlp.
// Nothing is fetched before the person says yes to a question naming what and from where.
#include <QDialog>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "tools/choice/readiness.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace tw::ui {

// Asks whether to fetch the offered deno, naming the version, the release address and the tools
// folder; `yes` runs on the GUI thread only when the answer is yes.
void AskToInstallRuntime(QWidget* owner, std::function<void()> yes);
// Installs the offered deno from the release address setting on a thread of its own and gives
// `done` the outcome's line on the GUI thread. Only after the person's yes.
void StartRuntimeInstall(std::function<void(const QString& outcome)> done);

class CheckDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CheckDialog(QWidget* parent = nullptr);

  // Runs every check again, on a thread of its own; the rows come when it is done.
  void Refresh();
  // The rows of the last checks are in, and no install or update is running.
  bool Idle() const { return !m_bChecking && !m_bFixing; }
  size_t RowCount() const { return m_rows.size(); }
  QLabel* StatusOf(const std::string& check) const;
  QLabel* DetailOf(const std::string& check) const;
  // The row's one-click fix; nullptr when the program cannot mend it itself.
  QPushButton* FixOf(const std::string& check) const;
  QLabel* Note() const { return m_pNote; }  // what the last install or update said

  // The fixes themselves, once the person has said yes.
  void InstallRuntime();
  void UpdateTool();

 private:
  struct Row {
    std::string check;
    QLabel* name;
    QLabel* status;
    QLabel* detail;
    QPushButton* fix;
  };
  void ShowChecks(const std::vector<ReadinessCheck>& checks);
  void OnFix(CheckFix fix);
  void FixDone(const QString& outcome);

  QGridLayout* m_pGrid = nullptr;
  QLabel* m_pNote = nullptr;
  QPushButton* m_pAgain = nullptr;
  std::vector<Row> m_rows;
  QString m_outcome;  // what the last install or update said; stays under the rows
  bool m_bChecking = false;
  bool m_bFixing = false;
};

}  // namespace tw::ui
