/*
 * Runs the readiness checks on a worker thread and shows each result as a grid row, with a button
 * where FixKindOf names a fix the program can do. Refresh starts a run, ShowChecks rebuilds the
 * rows on the GUI thread, and a fix ends in FixDone, which asks for another Refresh. The flags
 * m_bChecking and m_bFixing change on the GUI thread alone and turn away a second run or a second
 * fix while one is under way. Workers hold the dialog by QPointer and touch it only in calls
 * posted to the GUI thread, so an answer that comes after it is gone is dropped.
 */
#include "dialogs/check_dialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <thread>

#include "bridge/gui_call.h"
#include "bridge/message_boxes.h"
#include "core/settings.h"
#include "platform/window.h"
#include "tools/choice/source.h"
#include "tools/self_update/runtime_install.h"
#include "tools/self_update/self_update.h"

namespace tw::ui {
namespace {

QString CheckName(const std::string& check) {
  if (check == "tool") return QCoreApplication::translate("CheckDialog", "Downloader tool");
  if (check == "js-runtime")
    return QCoreApplication::translate("CheckDialog", "JavaScript runtime");
  if (check == "converter") return QCoreApplication::translate("CheckDialog", "Converter");
  if (check == "cookies") return QCoreApplication::translate("CheckDialog", "Cookies");
  if (check == "helper") return QCoreApplication::translate("CheckDialog", "Tool helper");
  // A check without a name of its own here still gets a readable row, under its raw identifier.
  return QString::fromStdString(check);
}

QString StatusText(CheckStatus status) {
  switch (status) {
    case CheckStatus::kOk: return QCoreApplication::translate("CheckDialog", "OK");
    case CheckStatus::kWarn: return QCoreApplication::translate("CheckDialog", "Warning");
    case CheckStatus::kFail: return QCoreApplication::translate("CheckDialog", "Failed");
  }
  return {};
}

}  // namespace

// The answer arrives in the callback given to OpenBox, so what depends on a yes belongs in `yes`,
// not after this call. An empty `yes` is allowed and makes the answer count for nothing.
void AskToInstallRuntime(QWidget* owner, std::function<void()> yes) {
  const OfferedRuntime offered = OfferedDeno();
  // This must be the setting StartRuntimeInstall reads, or the question would name another address
  // than the one used.
  const std::string release = g_appSettings.m_strRuntimeRelease.Get();
  const QString question =
      QCoreApplication::translate(
          "CheckDialog",
          "Fetch deno %1 from %2 and install it in %3?\n\nIts SHA-256 is checked against the one "
          "Tarnwick ships before it ever runs.")
          .arg(QString::fromUtf8(offered.version),
               QString::fromStdString(DenoArchiveUrl(release, offered.version)),
               QString::fromStdString(UserToolFolder()));
  OpenBox(owner, question.toStdString(),
          QCoreApplication::translate("CheckDialog", "Install deno").toStdString(),
          MB_YESNO | MB_ICONQUESTION, [yes = std::move(yes)](int answer) {
            if (answer == IDYES && yes) yes();
          });
}

void StartRuntimeInstall(std::function<void(const QString& outcome)> done) {
  // Read before the thread starts, so the worker has its own copy of the address and does not go
  // to the settings for it.
  const std::string release = g_appSettings.m_strRuntimeRelease.Get();
  std::thread([release, done = std::move(done)] {
    const QString outcome =
        QString::fromStdString(DescribeRuntimeInstall(InstallJsRuntime(release)));
    // `done` is called without a test, so it must hold a function. It runs later, from the GUI
    // thread's queue, and has to check for itself that its dialog still exists.
    PostToGui([done, outcome] { done(outcome); });
  }).detach();
}

CheckDialog::CheckDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("CheckDialog", "Check"));
  auto* layout = new QVBoxLayout(this);
  m_pGrid = new QGridLayout;
  // The detail text, in column 2, takes the spare width; names, statuses and buttons keep to what
  // they need.
  m_pGrid->setColumnStretch(2, 1);
  layout->addLayout(m_pGrid);
  m_pNote = new QLabel(QCoreApplication::translate("CheckDialog", "Checking..."), this);
  m_pNote->setWordWrap(true);
  m_pNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(m_pNote);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  m_pAgain = new QPushButton(QCoreApplication::translate("CheckDialog", "Check &again"), this);
  auto* close = new QPushButton(QCoreApplication::translate("CheckDialog", "Close"), this);
  close->setDefault(true);
  buttons->addWidget(m_pAgain);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(m_pAgain, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  resize(560, 300);
  // Comes last because Refresh disables m_pAgain, which has to exist by then.
  Refresh();
}

void CheckDialog::Refresh() {
  // A request during a run is dropped, not queued.
  if (m_bChecking) return;
  m_bChecking = true;
  m_pAgain->setEnabled(false);
  QPointer<CheckDialog> self(this);
  // The checks start programs and wait for their answers: never on the GUI thread.
  std::thread([self] {
    std::vector<ReadinessCheck> checks = CheckReadiness();
    PostToGui([self, checks = std::move(checks)] {
      if (!self) return;
      self->m_bChecking = false;
      // A fix can be started from the old rows while a check runs; the button then stays disabled
      // until the check that follows the fix.
      self->m_pAgain->setEnabled(!self->m_bFixing);
      self->ShowChecks(checks);
    });
  }).detach();
}

// Builds the rows anew each time instead of updating them, so label and button pointers handed out
// earlier by StatusOf, DetailOf or FixOf must not be kept across a check.
void CheckDialog::ShowChecks(const std::vector<ReadinessCheck>& checks) {
  for (Row& row : m_rows) {
    // The casts give the braced list one element type. The fix button may be null, hence the test
    // below.
    for (QWidget* widget : {static_cast<QWidget*>(row.name), static_cast<QWidget*>(row.status),
                            static_cast<QWidget*>(row.detail), static_cast<QWidget*>(row.fix)}) {
      if (widget != nullptr) widget->deleteLater();
    }
  }
  m_rows.clear();
  int line = 0;
  for (const ReadinessCheck& check : checks) {
    // The fix pointer stays null in rows without a button, and FixOf reports it that way.
    Row row{check.check, new QLabel(CheckName(check.check), this),
            new QLabel(StatusText(check.status), this), nullptr, nullptr};
    QString detail = QString::fromStdString(check.detail);
    const CheckFix fix = FixKindOf(check);
    // A fix the program cannot do itself is told in words, under what was found.
    if (fix == CheckFix::kNone && !check.fix.empty())
      detail += "\n" + QCoreApplication::translate("CheckDialog", "Fix: %1")
                           .arg(QString::fromStdString(check.fix));
    row.detail = new QLabel(detail, this);
    row.detail->setWordWrap(true);
    row.detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pGrid->addWidget(row.name, line, 0, Qt::AlignTop);
    m_pGrid->addWidget(row.status, line, 1, Qt::AlignTop);
    m_pGrid->addWidget(row.detail, line, 2, Qt::AlignTop);
    if (fix != CheckFix::kNone) {
      row.fix = new QPushButton(fix == CheckFix::kInstallRuntime
                                    ? QCoreApplication::translate("CheckDialog", "Install deno...")
                                    : QCoreApplication::translate("CheckDialog", "Update yt-dlp"),
                                this);
      row.fix->setEnabled(!m_bFixing);
      connect(row.fix, &QPushButton::clicked, this, [this, fix] { OnFix(fix); });
      m_pGrid->addWidget(row.fix, line, 3, Qt::AlignTop);
    }
    m_rows.push_back(row);
    ++line;
  }
  // m_outcome is empty until a fix has reported, so the first finished check just clears
  // "Checking...". Later checks put the last fix's result back.
  m_pNote->setText(m_outcome);
}

QLabel* CheckDialog::StatusOf(const std::string& check) const {
  for (const Row& row : m_rows)
    if (row.check == check) return row.status;
  return nullptr;
}

QLabel* CheckDialog::DetailOf(const std::string& check) const {
  for (const Row& row : m_rows)
    if (row.check == check) return row.detail;
  return nullptr;
}

// Null means either that no row has this check or that its row has no button.
QPushButton* CheckDialog::FixOf(const std::string& check) const {
  for (const Row& row : m_rows)
    if (row.check == check) return row.fix;
  return nullptr;
}

void CheckDialog::OnFix(CheckFix fix) {
  if (fix == CheckFix::kUpdateTool) {
    UpdateTool();
    return;
  }
  QPointer<CheckDialog> self(this);
  // The question is the person's word; the install starts only on yes.
  AskToInstallRuntime(this, [self] {
    if (self) self->InstallRuntime();
  });
}

void CheckDialog::InstallRuntime() {
  // The question may be answered after another fix has begun, so the flag is tested here and not
  // only when the button is clicked.
  if (m_bFixing) return;
  m_bFixing = true;
  m_pAgain->setEnabled(false);
  m_pNote->setText(QCoreApplication::translate("CheckDialog", "Installing deno..."));
  QPointer<CheckDialog> self(this);
  StartRuntimeInstall([self](const QString& outcome) {
    if (self) self->FixDone(outcome);
  });
}

void CheckDialog::UpdateTool() {
  if (m_bFixing) return;
  ToolUpdateRequest request;
  std::string reason;
  // The request is filled on the GUI thread, before any worker exists. When the settings do not
  // allow an update, the reason is kept like an outcome, and the flag and buttons stay untouched.
  if (!ToolUpdateRequestFromSettings(request, reason)) {
    m_outcome = QString::fromStdString(reason);
    m_pNote->setText(m_outcome);
    return;
  }
  m_bFixing = true;
  m_pAgain->setEnabled(false);
  m_pNote->setText(QCoreApplication::translate("CheckDialog", "Updating yt-dlp..."));
  QPointer<CheckDialog> self(this);
  std::thread([self, request] {
    const QString outcome = QString::fromStdString(DescribeToolUpdate(UpdateUserTool(request)));
    PostToGui([self, outcome] {
      if (self) self->FixDone(outcome);
    });
  }).detach();
}

void CheckDialog::FixDone(const QString& outcome) {
  m_bFixing = false;
  // Kept as well as shown, because ShowChecks sets the note from m_outcome when the next check
  // ends.
  m_outcome = outcome;
  m_pNote->setText(outcome);
  // What was mended shows in the rows: they are checked afresh.
  Refresh();
}

}  // namespace tw::ui
