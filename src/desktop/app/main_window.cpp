#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>

#include <algorithm>
#include <thread>
#include <vector>

#include "bridge/after_first_paint.h"
#include "bridge/gui_call.h"
#include "bridge/message_boxes.h"
#include "core/settings.h"
#include "dialogs/about_dlg.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/theme_dialog.h"
#include "jobs/job_control.h"
#include "layout/control_id.h"
#include "layout/dialog_units.h"
#include "layout/mirror.h"
#include "layout/text_room.h"
#include "linux/clipboard_links.h"
#include "linux/external_open.h"
#include "linux/web_addresses.h"
#include "look/skin.h"
#include "pages/converter_page.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "tools/self_update/self_update.h"

namespace tw {
namespace {

std::function<void(CBrindleDlg&)>& InitFinishedHook() {
  static auto* hook = new std::function<void(CBrindleDlg&)>;
  return *hook;
}

}  // namespace

void CBrindleDlg::SetInitFinishedHook(std::function<void(CBrindleDlg&)> hook) {
  InitFinishedHook() = std::move(hook);
}

CBrindleDlg::CBrindleDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Tarnwick"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // Boxes without an owner stay above this window, where they can be seen and answered.
  ui::SetOwnerlessBoxHost(this);
  OnInitDialog();
  // Arabic and Hebrew: the hand-placed controls mirror (after the code placed them).
  tw::ui::MirrorHandPlaced(this);
}

void CBrindleDlg::OnInitDialog() {
  ui::DialogUnits du(font());

  m_pPlaceholder = new QGroupBox(QStringLiteral("Static"), this);
  ui::SetControlId(m_pPlaceholder, ui::id::kPageHost);
  m_pPlaceholder->setGeometry(du.Rect(10, 64, 356, 213));
  // Only a marker for where the tabs go; the tabs cover it.
  m_pPlaceholder->hide();

  // Its picture comes with the skin's tint, below: asking for it now would tint it twice.
  m_pBanner = new QLabel(this);
  ui::SetControlId(m_pBanner, ui::id::kBanner);
  m_pBanner->setGeometry(QRect(du.Rect(28, 7, 0, 0).topLeft(), ui::Skin::BannerSize()));
  m_pBanner->setCursor(Qt::PointingHandCursor);
  m_pBanner->setToolTip(QCoreApplication::translate("MainWindow", "Tarnwick on the web"));
  m_pBanner->installEventFilter(this);

  m_pSkin = new QPushButton(QCoreApplication::translate("MainWindow", "Skin"), this);
  ui::SetControlId(m_pSkin, ui::id::kSkinButton);
  m_pSkin->setGeometry(du.Rect(331, 5, 35, 12));
  m_pUpdate = new QPushButton(QCoreApplication::translate("MainWindow", "Update"), this);
  ui::SetControlId(m_pUpdate, ui::id::kUpdateButton);
  m_pUpdate->setGeometry(du.Rect(331, 21, 35, 12));
  for (QPushButton* button : {m_pSkin, m_pUpdate}) button->setAutoDefault(false);
  // A longer word on Skin or Update takes room left of the buttons, down to the banner; when
  // that is not enough, the window grows. The two stay one column.
  const int buttonsRight = m_pSkin->geometry().right() + 1;
  const int buttonsLeft = m_pBanner->geometry().right() + 1 + du.X(4);
  const int buttonsLacking = std::max(ui::FitRow({m_pSkin}, buttonsLeft, buttonsRight),
                                      ui::FitRow({m_pUpdate}, buttonsLeft, buttonsRight));
  const int buttonsX = std::min(m_pSkin->x(), m_pUpdate->x());
  const int buttonsWidth = std::max(m_pSkin->width(), m_pUpdate->width());
  for (QPushButton* button : {m_pSkin, m_pUpdate})
    button->setGeometry(buttonsX, button->y(), buttonsWidth, button->height());
  connect(m_pSkin, &QPushButton::clicked, this, &CBrindleDlg::OnSkin);
  connect(m_pUpdate, &QPushButton::clicked, this, &CBrindleDlg::OnUpdate);

  // The About item: no window menu to put it in, so the window's own context menu and F1.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { ShowContextMenu(mapToGlobal(pos)); });
  auto* aboutKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(aboutKey, &QShortcut::activated, this, &CBrindleDlg::OnAbout);

  // The page host and its pages, in tab order.
  m_pHost = new QTabWidget(this);
  m_pHost->setDocumentMode(false);
  m_pHost->setUsesScrollButtons(false);
  m_pSingle = new ui::CDownloaderPage;
  m_pMultiple = new ui::MultipleDownPage;
  m_pConverter = new CConverterDlg;
  m_pSingle->SetJobList(m_pMultiple);
  m_pHost->addTab(m_pSingle, QCoreApplication::translate("MainWindow", "Video Recorder"));
  m_pHost->addTab(m_pMultiple, QCoreApplication::translate("MainWindow", "Multiple"));
  m_pHost->addTab(m_pConverter, QCoreApplication::translate("MainWindow", "Converter"));
  connect(m_pSingle, &ui::CDownloaderPage::HelpRequested, this, &CBrindleDlg::OnHomePage);
  // Only what the user types or edits, not what the program writes there, marks the field as
  // theirs.
  if (QLineEdit* address = m_pSingle->AddressEdit()) {
    connect(address, &QLineEdit::textEdited, this, [this] { m_bAddressEdited = true; });
  }

  // Tab goes from the tabs through the page shown, top to bottom, and only then to Skin and
  // Update: those two serve the window, not the download being set up. Controls of hidden pages
  // are passed over.
  std::vector<QWidget*> chain = {m_pHost->tabBar()};
  for (QWidget* control : m_pSingle->TabOrder()) chain.push_back(control);
  for (QWidget* control : m_pMultiple->TabOrder()) chain.push_back(control);
  chain.push_back(m_pSkin);
  chain.push_back(m_pUpdate);
  for (size_t i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);

  // The host sits 7 pixels left of and above its placeholder, sized for the pages.
  int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_pHost);
  // A page or the tabs may need more room than the template in another language.
  QSize pageSize = du.Size(354, 195)
                       .expandedTo(m_pSingle->minimumSize())
                       .expandedTo(m_pMultiple->minimumSize())
                       .expandedTo(QSize(m_pHost->tabBar()->sizeHint().width(), 0));
  QSize hostSize(pageSize.width() + frame,
                 pageSize.height() + frame + m_pHost->tabBar()->sizeHint().height());
  m_hostOrigin = m_pPlaceholder->geometry().topLeft() - QPoint(7, 7);
  m_pHost->setGeometry(QRect(m_hostOrigin, hostSize));

  QSize client = du.Size(373, 279) + QSize(buttonsLacking, 0);
  client = client.expandedTo(QSize(m_pHost->geometry().right() + 1 + m_hostOrigin.x(),
                                   m_pHost->geometry().bottom() + 1 + m_hostOrigin.x()));
  m_hostMargin = QSize(client.width() - m_pHost->geometry().right() - 1,
                       client.height() - m_pHost->geometry().bottom() - 1);
  // Skin and Update keep the distance from the right edge they have in English when a
  // translation widened a page.
  const int englishWidth =
      std::max(du.X(373), 2 * m_hostOrigin.x() + du.X(354) + frame) + buttonsLacking;
  m_buttonMargin = englishWidth - m_pSkin->geometry().right() - 1;
  m_bHostPlaced = true;
  setMinimumSize(client);
  resize(client);

  // Every page but the last is shown once, then the first again: the download pages record
  // themselves as used, the Converter tab (which opens a web page) is never touched here.
  connect(m_pHost, &QTabWidget::currentChanged, this, &CBrindleDlg::OnPageChanged);
  for (int index = 0; index <= m_pHost->count() - 2; ++index) {
    m_pHost->setCurrentIndex(index);
    OnPageChanged(index);
  }
  m_pHost->setCurrentIndex(0);
  OnPageChanged(0);

  // The skin: the hue starts from zero in every run; the saturation is the one saved.
  g_appSettings.m_nHue.store(0);
  ui::Skin& skin = ui::Skin::Instance();
  skin.Install();
  skin.Colourise(static_cast<double>(g_appSettings.m_nHue.load()),
                 (g_appSettings.m_nSatu.load() - 100) / 100.0);
  connect(&skin, &ui::Skin::Changed, this, [this] {
    m_pBanner->setPixmap(ui::Skin::Instance().Banner());
    setWindowIcon(ui::Skin::Instance().AppIcon());
  });
  m_pBanner->setPixmap(skin.Banner());
  // The window manager draws the window's icon, not this program: it is drawn and handed over
  // once the window's first picture is up.
  ui::RunAfterFirstPaint(this, [this] {
    m_bFirstPictureUp = true;
    if (m_bActivatedEarly) OnActivationChange();
    setWindowIcon(ui::Skin::Instance().AppIcon());
  });

  // Typing starts in the address field, not on Skin.
  m_pSingle->AddressEdit()->setFocus();

  if (InitFinishedHook()) InitFinishedHook()(*this);
}

void CBrindleDlg::OnPageChanged(int index) {
  switch (index) {
    case 0: m_pSingle->OnSetActive(); break;
    case 1: m_pMultiple->OnSetActive(); break;
    case 2: m_pConverter->OnSetActive(m_pHost); break;
    default: break;
  }
}

void CBrindleDlg::LayoutPageHost() {
  if (m_pHost == nullptr) return;
  for (QPushButton* button : {m_pSkin, m_pUpdate}) {
    button->move(width() - m_buttonMargin - button->width(), button->y());
  }
  QSize size(width() - m_hostOrigin.x() - m_hostMargin.width(),
             height() - m_hostOrigin.y() - m_hostMargin.height());
  m_pHost->setGeometry(QRect(m_hostOrigin, size.expandedTo(QSize(1, 1))));
}

void CBrindleDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (m_bHostPlaced) LayoutPageHost();
}

void CBrindleDlg::OnHomePage() { ui::OpenExternal(HomePageUrl()); }

void CBrindleDlg::OnSkin() {
  ui::ThemeDialog dialog(this);
  dialog.exec();
}

void CBrindleDlg::OnUpdate() {
  if (m_updateAction) m_updateAction();
}

void CBrindleDlg::OnAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CBrindleDlg::OnSettings() {
  ui::SettingsDialog dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  // A higher "Downloads at once" lets waiting jobs start now.
  m_pMultiple->Queue().StartWaiting();
  // Fewer hours between the follows' checks may make one due now.
  m_pMultiple->Queue().LookAtFollows();
  m_pSingle->OnSettingsChanged();
}

void CBrindleDlg::ShowToolStatus(const std::string& text) {
  // Always called on the GUI thread (the update thread posts here), so the text goes up at once
  // and in the order it was given.
  m_pSingle->SetStatusLine(text);
}

void CBrindleDlg::OnUpdateTool() {
  if (m_bToolUpdateRunning) return;
  ToolUpdateRequest request;
  std::string reason;
  if (!ToolUpdateRequestFromSettings(request, reason)) {
    ShowToolStatus(QCoreApplication::translate("MainWindow", "yt-dlp update failed: %1")
                       .arg(QString::fromStdString(reason))
                       .toStdString());
    return;
  }
  m_bToolUpdateRunning = true;
  ShowToolStatus(
      QCoreApplication::translate("MainWindow", "Looking for a new yt-dlp..").toStdString());
  QPointer<CBrindleDlg> self(this);
  // The thread outlives the window if it must: it reaches the window only through PostToGui,
  // and each call checks the window is still there.
  std::thread([self, request] {
    auto show = [self](const std::string& text) {
      ui::PostToGui([self, text] {
        if (self) self->ShowToolStatus(text);
      });
    };
    ToolUpdateResult result = UpdateUserTool(request, show);
    const std::string text = DescribeToolUpdate(result);
    ui::PostToGui([self, text] {
      if (!self) return;
      self->m_bToolUpdateRunning = false;
      self->ShowToolStatus(text);
    });
  }).detach();
}

void CBrindleDlg::ShowContextMenu(const QPoint& globalPos) {
  QMenu menu(this);
  QAction* about = menu.addAction(QCoreApplication::translate("MainWindow", "&About Tarnwick..."));
  about->setData(IDM_ABOUTBOX);
  about->setShortcut(QKeySequence(Qt::Key_F1));
  QAction* updateTool = menu.addAction(QCoreApplication::translate("MainWindow", "Update yt-dlp"));
  updateTool->setEnabled(!m_bToolUpdateRunning);
  QAction* settings = menu.addAction(QCoreApplication::translate("MainWindow", "Settings..."));
  QAction* chosen = menu.exec(globalPos);
  if (chosen == about)
    OnAbout();
  else if (chosen == updateTool)
    OnUpdateTool();
  else if (chosen == settings)
    OnSettings();
}

bool CBrindleDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pBanner && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton &&
        m_pBanner->rect().contains(mouse->position().toPoint())) {
      OnHomePage();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CBrindleDlg::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  // Reading the clipboard is a round trip to the display server, which answers it only after
  // the pixels of the first picture sent before it: an activation that comes with the window's
  // start is answered once that picture is up.
  if (!m_bFirstPictureUp) {
    m_bActivatedEarly = true;
    return;
  }
  OnActivationChange();
}

void CBrindleDlg::OnActivationChange() {
  if (m_bKeepOutsideAddress) {
    if (isActiveWindow()) m_bKeepOutsideAddress = false;
    return;
  }
  PasteClipboardIntoAddress();
}

void CBrindleDlg::TakeAddressFromOutside(const QString& address) {
  if (m_pSingle == nullptr || m_pSingle->AddressEdit() == nullptr) return;
  m_pSingle->AddressEdit()->setText(address);
  m_bAddressEdited = false;
  m_bKeepOutsideAddress = !isActiveWindow();
}

void CBrindleDlg::PasteClipboardIntoAddress() {
  if (m_pSingle == nullptr || m_pSingle->AddressEdit() == nullptr) return;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasText()) return;
  // Activation changes all the time (a box closing is one): only a web address is taken, and
  // only once, so what the user typed since is not replaced by the same text again.
  const QString text = data->text().trimmed();
  if (text == m_lastPasted || !IsWebAddress(text)) return;
  // What the user typed or changed since the last paste is theirs, and stays; once they empty
  // the field, the next activation pastes what the clipboard holds then.
  if (m_bAddressEdited && !m_pSingle->AddressEdit()->text().isEmpty()) return;
  m_lastPasted = text;
  m_bAddressEdited = false;
  m_pSingle->AddressEdit()->setText(text);
}

bool CBrindleDlg::IsWebAddress(const QString& text) { return IsWebAddressText(text); }

bool CBrindleDlg::RestorePlace() {
  const QByteArray kept =
      QByteArray::fromBase64(QByteArray::fromStdString(g_appSettings.m_strWindowPlace.Get()));
  // Qt's own record: it brings the window back onto a screen there is, should the one it was on
  // be gone, and never makes it smaller than its least size.
  return !kept.isEmpty() && restoreGeometry(kept);
}

void CBrindleDlg::NotePlace() {
  g_appSettings.m_strWindowPlace.Set(saveGeometry().toBase64().toStdString());
}

void CBrindleDlg::hideEvent(QHideEvent* event) {
  // Closed or hidden into the tray: the size and place it had are the ones the next start shows.
  if (!event->spontaneous()) NotePlace();
  QDialog::hideEvent(event);
}

void CBrindleDlg::keyPressEvent(QKeyEvent* event) {
  // Esc, in any field, would reject the dialog and so close the window; it does nothing here.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CBrindleDlg::reject() {
  // Only the close request (title bar, window manager) comes here now; it went through the
  // close check already.
  if (m_bCloseApproved) {
    QDialog::reject();
  } else {
    close();
  }
}

void CBrindleDlg::Quit() {
  // The close check's box needs the window to sit on.
  if (isHidden() && ActiveJobCount() != 0) {
    show();
    raise();
  }
  m_bQuitting = true;
  close();
  m_bQuitting = false;
}

void CBrindleDlg::closeEvent(QCloseEvent* event) {
  if (!m_bQuitting && !m_bCloseApproved && m_hideOnClose && m_hideOnClose()) {
    // Nothing ends, so nothing is asked: the jobs go on behind the tray icon.
    event->ignore();
    hide();
    return;
  }
  if (!m_bCloseApproved && ActiveJobCount() != 0) {
    event->ignore();
    m_pSingle->OnClose([this] {
      m_bCloseApproved = true;
      close();
    });
    return;
  }
  m_bCloseApproved = true;
  QDialog::closeEvent(event);
}

}  // namespace tw
