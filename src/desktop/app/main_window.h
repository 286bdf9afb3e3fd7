#pragma once
// "Tarnwick", the program's only top-level window: the banner, Skin and Update, and the three
// tabs "Video Recorder", "Multiple" and "Converter". The application waits for it; closing it
// ends the program (after the download page's close check when jobs are running), unless the
// tray icon keeps the program running (SetHideOnClose). Esc does not
// close it: a key pressed in a field by mistake must not end the downloads.
//
// "About Tarnwick..." lives in the context menu of the window (right-click the banner or any free
// spot) and on F1, where a desktop without a window system menu offers it; "Settings..." and
// "Update yt-dlp" sit beside it.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <string>

namespace tw {
namespace ui {
class CDownloaderPage;
class MultipleDownPage;
}  // namespace ui

class CConverterDlg;

// The main window; the class keeps the dialog-class name the program has always had (see the
// name map in docs/conventions.md).
class CBrindleDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CBrindleDlg(QWidget* parent = nullptr);

  // What the Update button does (nothing until one is set).
  void SetUpdateAction(std::function<void()> action) { m_updateAction = std::move(action); }

  // Runs once at the very end of the window's initialisation, after the skin is applied: the
  // place for the start-up threads and the offer of a waiting upgrade.
  static void SetInitFinishedHook(std::function<void(CBrindleDlg&)> hook);

  void OnHomePage();
  void OnSkin();
  void OnUpdate();
  void OnAbout();
  void OnSettings();
  // Fetches, checks and installs a new user-level yt-dlp on a thread of its own, with its
  // progress and outcome on the single page's status line.
  void OnUpdateTool();
  // Writes a text on the single page's status line; GUI thread only (other threads hand it over
  // with ui::PostToGui, the one way onto the GUI thread).
  void ShowToolStatus(const std::string& text);
  bool ToolUpdateRunning() const { return m_bToolUpdateRunning; }
  // The clipboard's web address into the address field, once per address, and never over text
  // the user typed or edited there since the last paste.
  void PasteClipboardIntoAddress();
  // The window's first paint is on the screen. Before it, an activation change waits for it
  // to paste the clipboard.
  bool FirstPictureUp() const { return m_bFirstPictureUp; }
  // An http or https address with a host and no blanks.
  static bool IsWebAddress(const QString& text);
  // An address from outside (command line, another start, a drop). Given while the window is
  // not active, it survives the clipboard paste of the activation that follows: it is newer
  // than whatever the clipboard holds.
  void TakeAddressFromOutside(const QString& address);

  // The size and place the window had when it last closed or hid, from the settings store;
  // false, changing nothing, when none is kept. NotePlace() keeps the present ones there (hiding
  // the window does it).
  bool RestorePlace();
  void NotePlace();

  // Asked when the window is closed: true hides it instead, into the tray icon. Quit() ends the
  // program whatever it answers (after the close check when jobs are running).
  void SetHideOnClose(std::function<bool()> hide) { m_hideOnClose = std::move(hide); }
  void Quit();

  QTabWidget* PageHost() const { return m_pHost; }
  ui::CDownloaderPage* SinglePage() const { return m_pSingle; }
  ui::MultipleDownPage* MultiplePage() const { return m_pMultiple; }
  CConverterDlg* ConverterPage() const { return m_pConverter; }
  QLabel* Banner() const { return m_pBanner; }

  static constexpr int IDM_ABOUTBOX = 0x0010;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void OnInitDialog();
  // The clipboard paste of an activation change, unless an address from outside is kept.
  void OnActivationChange();
  void OnPageChanged(int index);
  void ShowContextMenu(const QPoint& globalPos);
  void LayoutPageHost();

  QGroupBox* m_pPlaceholder = nullptr;
  QLabel* m_pBanner = nullptr;
  QPushButton* m_pSkin = nullptr;
  QPushButton* m_pUpdate = nullptr;
  QTabWidget* m_pHost = nullptr;
  ui::CDownloaderPage* m_pSingle = nullptr;
  CConverterDlg* m_pConverter = nullptr;
  ui::MultipleDownPage* m_pMultiple = nullptr;
  QPoint m_hostOrigin;
  QSize m_hostMargin;      // space kept right of and below the host when the window grows
  int m_buttonMargin = 0;  // space kept right of Skin and Update
  QString m_lastPasted;    // the clipboard text pasted last, not pasted again
  std::function<void()> m_updateAction;
  std::function<bool()> m_hideOnClose;
  bool m_bQuitting = false;
  bool m_bCloseApproved = false;
  bool m_bHostPlaced = false;
  bool m_bToolUpdateRunning = false;
  bool m_bKeepOutsideAddress = false;
  bool m_bAddressEdited = false;   // the user typed in the address field since the last paste
  bool m_bFirstPictureUp = false;  // the window's first paint is on the screen
  bool m_bActivatedEarly = false;  // an activation change came before it
};

}  // namespace tw
