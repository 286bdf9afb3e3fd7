/*
 * Keeps a tray icon and its menu in step with the main window and its download queue. The
 * constructor wires the menu to the queue and the window, then starts a one-second timer. Refresh
 * is the centre: the timer, a pause change, the opening menu and a toggle all lead there, and it
 * recomputes the tooltip, labels and enabled actions from the queue. It also makes the icon late,
 * so m_pIcon stays null until a tray is available.
 */
#include "app/tray_icon.h"

#include <QCoreApplication>

#include "app/main_window.h"
#include "core/settings.h"
#include "look/skin.h"
#include "pages/multiple_down_page.h"

namespace tw {

QString TrayToolTip(int running, int waiting, int percent, bool paused) {
  // Paused wins over the counts, so jobs still running then do not show in the text.
  if (paused) {
    return QCoreApplication::translate("TrayIcon", "Tarnwick: paused, %1 waiting").arg(waiting);
  }
  if (running == 0 && waiting == 0)
    return QCoreApplication::translate("TrayIcon", "Tarnwick: no downloads");
  return QCoreApplication::translate("TrayIcon", "Tarnwick: %1 running (%2%), %3 waiting")
      .arg(running)
      .arg(percent)
      .arg(waiting);
}

TrayIcon::TrayIcon(CBrindleDlg& window, QObject* parent) : QObject(parent), m_window(window) {
  // Left without text here; the Refresh that ends the constructor sets Show or Hide.
  m_pShowHide = m_menu.addAction(QString());
  m_menu.addSeparator();
  m_pPause = m_menu.addAction(QCoreApplication::translate("TrayIcon", "Pause all"));
  m_pResume = m_menu.addAction(QCoreApplication::translate("TrayIcon", "Resume all"));
  m_menu.addSeparator();
  m_pQuit = m_menu.addAction(QCoreApplication::translate("TrayIcon", "Quit"));
  ui::JobQueue& queue = window.MultiplePage()->Queue();
  connect(m_pShowHide, &QAction::triggered, this, &TrayIcon::ToggleWindow);
  connect(m_pPause, &QAction::triggered, &queue, &ui::JobQueue::PauseAll);
  connect(m_pResume, &QAction::triggered, &queue, &ui::JobQueue::ResumeAll);
  connect(m_pQuit, &QAction::triggered, &window, &CBrindleDlg::Quit);
  connect(&queue, &ui::JobQueue::PausedChanged, this, &TrayIcon::Refresh);
  // The menu's Show or Hide follows the window, however it was shown or hidden.
  connect(&m_menu, &QMenu::aboutToShow, this, &TrayIcon::Refresh);
  connect(&ui::Skin::Instance(), &ui::Skin::Changed, this, [this] {
    if (m_pIcon != nullptr) m_pIcon->setIcon(ui::Skin::Instance().AppIcon());
  });
  // Only a window with somewhere to come back from hides instead of closing.
  window.SetHideOnClose([this] { return g_appSettings.m_nKeepInTray.load() == 1 && Available(); });
  m_tick.setInterval(1000);
  connect(&m_tick, &QTimer::timeout, this, &TrayIcon::Refresh);
  m_tick.start();
  Refresh();
}

// The hook captures this, so it must be gone before the window could call it again.
TrayIcon::~TrayIcon() { m_window.SetHideOnClose(nullptr); }

void TrayIcon::MakeIcon() {
  m_pIcon = new QSystemTrayIcon(this);
  connect(m_pIcon, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) {
            // Trigger is the plain click; the other reasons, such as the context menu's, must not
            // toggle the window.
            if (reason == QSystemTrayIcon::Trigger) ToggleWindow();
          });
  m_pIcon->setIcon(ui::Skin::Instance().AppIcon());
  m_pIcon->setContextMenu(&m_menu);
  m_pIcon->setToolTip(m_toolTip);
  m_pIcon->show();
}

void TrayIcon::Refresh() {
  ui::MultipleDownPage* page = m_window.MultiplePage();
  const ui::JobQueue& queue = page->Queue();
  int running = 0, waiting = 0, percentSum = 0;
  // Only the held jobs can wait or run: the history stays in the list's file.
  for (int64_t id : queue.HeldIds()) {
    const StoredJob* job = queue.Find(id);
    if (job == nullptr) continue;
    if (job->state == StoredJobState::kRunning) {
      ++running;
      percentSum += page->SlotPercent(queue.SlotOf(id));
    } else if (job->state == StoredJobState::kQueued) {
      ++waiting;
    }
  }
  // Whole-number average over running jobs only: two at 30 and 65 give 95 / 2 = 47. With none
  // running, 0 avoids a division by zero.
  m_toolTip = TrayToolTip(running, waiting, running > 0 ? percentSum / running : 0, queue.Paused());
  // Tried on every refresh until it succeeds, so a tray that appears after start-up still gets the
  // icon. The tooltip is set first because MakeIcon copies it.
  if (m_pIcon == nullptr && Available()) MakeIcon();
  if (m_pIcon != nullptr && m_pIcon->toolTip() != m_toolTip) m_pIcon->setToolTip(m_toolTip);
  m_pShowHide->setText(m_window.isVisible() && !m_window.isMinimized()
                           ? QCoreApplication::translate("TrayIcon", "Hide")
                           : QCoreApplication::translate("TrayIcon", "Show"));
  m_pPause->setEnabled(!queue.Paused());
  m_pResume->setEnabled(queue.Paused());
}

void TrayIcon::ToggleWindow() {
  // Qt counts a minimised window as visible, so both tests are needed to tell whether to bring it
  // back.
  if (m_window.isVisible() && !m_window.isMinimized()) {
    // Hidden only where the icon can bring it back.
    if (Available()) m_window.hide();
  } else {
    if (m_window.isMinimized()) m_window.showNormal();
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
  }
  Refresh();
}

}  // namespace tw
