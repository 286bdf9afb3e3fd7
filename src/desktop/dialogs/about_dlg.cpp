#include "dialogs/about_dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <thread>

#include "bridge/gui_call.h"
#include "dialogs/check_dialog.h"
#include "layout/control_id.h"
#include "layout/dialog_units.h"
#include "layout/mirror.h"
#include "layout/text_room.h"
#include "linux/external_open.h"
#include "linux/web_addresses.h"
#include "look/skin.h"
#include "tools/choice/js_runtime.h"
#include "tools/choice/source.h"
#include "tools/self_update/runtime_install.h"

namespace tw {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("AboutDlg", "About Tarnwick"));
  ui::DialogUnits du(font());
  m_templateSize = du.Size(190, 104);
  setFixedSize(m_templateSize);

  auto* icon = new QLabel(this);
  icon->setPixmap(ui::Skin::Instance().AppIcon().pixmap(du.X(24), du.X(24)));
  icon->setGeometry(du.X(10), du.Y(10), du.X(24), du.X(24));

  auto* name = new QLabel(QCoreApplication::translate("AboutDlg", "Tarnwick, Version 9.0"), this);
  name->setGeometry(du.Rect(44, 12, 140, 10));

  const QString url = QString::fromStdString(ProductPageUrl());
  auto* link = new QLabel(this);
  ui::SetControlId(link, ui::id::kAboutLink);
  link->setTextFormat(Qt::RichText);
  link->setText(
      QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), url.toHtmlEscaped()));
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  link->setGeometry(du.Rect(44, 26, 140, 10));
  connect(link, &QLabel::linkActivated, this,
          [](const QString& address) { ui::OpenExternal(address.toStdString()); });

  // Which downloader tool runs, and from where: asking it for its version takes a moment, so
  // the line is filled in when the answer comes.
  m_pTool =
      new QLabel(QCoreApplication::translate("AboutDlg", "Downloader tool: looking..."), this);
  m_pTool->setWordWrap(true);
  m_pTool->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_pTool->setGeometry(du.Rect(10, 40, 174, 20));
  // The JavaScript runtime the tool would be given, found the same way, just after.
  m_pRuntime =
      new QLabel(QCoreApplication::translate("AboutDlg", "JavaScript runtime: looking..."), this);
  m_pRuntime->setWordWrap(true);
  m_pRuntime->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_pRuntime->setGeometry(du.Rect(10, 60, 174, 20));
  QPointer<CAboutDlg> box(this);
  std::thread([box] {
    const QString text = QCoreApplication::translate("AboutDlg", "Downloader tool: %1")
                             .arg(QString::fromStdString(DescribeDownloaderTool()));
    ui::PostToGui([box, text] {
      if (!box) return;
      box->m_pTool->setText(text);
      box->PlaceLines();
    });
    const QString runtimeText = QCoreApplication::translate("AboutDlg", "JavaScript runtime: %1")
                                    .arg(QString::fromStdString(DescribeJsRuntime()));
    // Its answers are remembered: asking again for the choice itself costs nothing.
    const bool accepted = !ChooseJsRuntime().runtime.name.empty();
    const RuntimeOffer offer = CurrentRuntimeOffer();
    ui::PostToGui([box, runtimeText, accepted, offer] {
      if (!box) return;
      box->m_pRuntime->setText(runtimeText);
      if (offer == RuntimeOffer::kUpdate) {
        box->m_pOffer->setText(QCoreApplication::translate("AboutDlg", "Update deno..."));
        // A longer text takes its room from the free space between the buttons.
        ui::FitRow({box->m_pOffer}, box->m_pCheck->geometry().right() + 2, box->m_pOk->x() - 2);
        box->m_pOffer->show();
      } else if (offer == RuntimeOffer::kInstall && !accepted) {
        box->m_pOffer->show();
      }
      box->PlaceLines();
    });
  }).detach();

  m_pOk = new QPushButton(QCoreApplication::translate("AboutDlg", "OK"), this);
  ui::SetControlId(m_pOk, 1);
  m_pOk->setDefault(true);
  m_pOk->setGeometry(du.Rect(133, 84, 50, 14));
  connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
  m_lineTemplates = {m_pTool->geometry(), m_pRuntime->geometry(), m_pOk->geometry()};

  m_pCheck = new QPushButton(QCoreApplication::translate("AboutDlg", "Check..."), this);
  m_pCheck->setGeometry(du.Rect(10, 84, 50, 14));
  connect(m_pCheck, &QPushButton::clicked, this, [this] {
    auto* check = new ui::CheckDialog(this);
    check->setAttribute(Qt::WA_DeleteOnClose);
    check->open();
  });
  m_pOffer = new QPushButton(QCoreApplication::translate("AboutDlg", "Install deno..."), this);
  m_pOffer->setGeometry(du.Rect(64, 84, 65, 14));
  m_pOffer->hide();
  connect(m_pOffer, &QPushButton::clicked, this, [this] {
    QPointer<CAboutDlg> self(this);
    ui::AskToInstallRuntime(this, [self] {
      if (!self) return;
      self->m_pOffer->setEnabled(false);
      ui::StartRuntimeInstall([self](const QString& outcome) {
        if (!self) return;
        self->m_pOffer->hide();
        self->m_pRuntime->setText(outcome);
        self->PlaceLines();
      });
    });
  });

  // A longer name or address widens the box, the lines below with it; OK grows to the left.
  const int right = du.X(184);
  // The buttons' row may widen it too: "Check...", the runtime's offer and OK, each as wide as
  // its text needs.
  const int buttonsLacking =
      std::max(0, ui::FitRow({m_pCheck, m_pOffer, m_pOk}, du.X(10), m_pOk->geometry().right() + 1));
  const int lacking = std::max(
      {ui::FitRow({name}, name->x(), right), ui::FitRow({link}, link->x(), right), buttonsLacking});
  if (lacking > 0) {
    m_templateSize.rwidth() += lacking;
    for (QRect& rect : m_lineTemplates) rect.setWidth(rect.width() + lacking);
  }
  // OK keeps to the right edge: it already reaches as far past the template as its row lacked.
  m_lineTemplates[2] = m_pOk->geometry().translated(std::max(0, lacking) - buttonsLacking, 0);
  PlaceLines();
  // Arabic and Hebrew: the hand-placed controls mirror (after the code placed them).
  tw::ui::MirrorHandPlaced(this);
}

void CAboutDlg::PlaceLines() {
  const ui::LeftToRightPlacement leftToRight(this);
  // The tool's and the runtime's lines wrap: a line that needs more rows than its template
  // pushes what is below it down, and the box grows by as much.
  int pushed = 0;
  QWidget* const placed[] = {m_pTool, m_pRuntime, m_pOk};
  for (size_t i = 0; i < std::size(placed); ++i) {
    QRect rect = m_lineTemplates[i].translated(0, pushed);
    if (auto* line = qobject_cast<QLabel*>(placed[i])) {
      const int height = std::max(rect.height(), line->heightForWidth(rect.width()));
      pushed += height - rect.height();
      rect.setHeight(height);
    }
    placed[i]->setGeometry(rect);
  }
  // The buttons beside OK keep to its row.
  for (QPushButton* button : {m_pCheck, m_pOffer}) {
    if (button != nullptr) button->move(button->x(), m_pOk->y());
  }
  setFixedSize(m_templateSize.width(), m_templateSize.height() + pushed);
}

}  // namespace tw
