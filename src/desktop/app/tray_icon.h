#pragma once
// The program's icon in the desktop's tray (a StatusNotifierItem on D-Bus where the desktop has
// a host for them, else the older XEmbed tray): the download list's progress in its tooltip, and
// a menu to show or hide the window, pause or resume every job, and quit. With "Keep running in
// the tray when the window is closed" closing the window only hides it while the icon is there.

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

#include <functional>

namespace tw {

class CBrindleDlg;

// The tooltip for `running` jobs at `percent` on average, `waiting` queued ones, and whether the
// list is paused.
QString TrayToolTip(int running, int waiting, int percent, bool paused);

class TrayIcon : public QObject {
  Q_OBJECT

 public:
  explicit TrayIcon(CBrindleDlg& window, QObject* parent = nullptr);
  ~TrayIcon() override;  // the window closes for good again

  // Whether the desktop shows tray icons now (Qt asks it); tests answer for a desktop.
  void SetAvailability(std::function<bool()> available) { m_available = std::move(available); }
  bool Available() const { return m_available && m_available(); }

  // Reads the list again into the tooltip and the menu (a timer does it every second).
  void Refresh();
  QString ToolTip() const { return m_toolTip; }
  QMenu* Menu() { return &m_menu; }
  QAction* ShowHideAction() const { return m_pShowHide; }
  QAction* PauseAction() const { return m_pPause; }
  QAction* ResumeAction() const { return m_pResume; }
  QAction* QuitAction() const { return m_pQuit; }

 private:
  void ToggleWindow();
  // The icon itself, once the desktop has a tray: Qt's fallback for a desktop without one
  // complains on every start where no tray can ever come (no X11 display).
  void MakeIcon();

  CBrindleDlg& m_window;
  QSystemTrayIcon* m_pIcon = nullptr;
  QString m_toolTip;
  QMenu m_menu;
  QAction* m_pShowHide = nullptr;
  QAction* m_pPause = nullptr;
  QAction* m_pResume = nullptr;
  QAction* m_pQuit = nullptr;
  QTimer m_tick;
  std::function<bool()> m_available = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
};

}  // namespace tw
