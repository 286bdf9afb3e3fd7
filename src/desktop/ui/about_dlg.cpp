/*
 * Builds the fixed-size About box in dialog units and fills in two of its lines later. The
 * constructor shows placeholder texts for the downloader tool and the JavaScript runtime, then
 * starts one detached thread that looks them up in turn. Each answer returns through
 * ui::PostToGui, and the thread itself never touches a label.
 */
#include "ui/about_dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <thread>

#include "tools/js_runtime.h"
#include "tools/tool_source.h"
#include "ui/control_id.h"
#include "ui/dialog_units.h"
#include "ui/external_open.h"
#include "ui/gui_call.h"
#include "ui/skin.h"
#include "ui/web_addresses.h"

namespace tw {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("AboutDlg", "About Tarnwick"));
  ui::DialogUnits du(font());
  setFixedSize(du.Size(190, 104));

  auto* icon = new QLabel(this);
  // Both sides use the horizontal unit, which keeps the icon square where X and Y units differ in
  // pixels.
  icon->setPixmap(ui::Skin::Instance().AppIcon().pixmap(du.X(24), du.X(24)));
  icon->setGeometry(du.X(10), du.Y(10), du.X(24), du.X(24));

  auto* name = new QLabel(QCoreApplication::translate("AboutDlg", "Tarnwick, Version 9.0"), this);
  name->setGeometry(du.Rect(44, 12, 140, 10));

  const QString url = QString::fromStdString(ProductPageUrl());
  auto* link = new QLabel(this);
  ui::SetControlId(link, ui::id::kAboutLink);
  link->setTextFormat(Qt::RichText);
  // The address goes into rich text twice, as attribute and as visible text, so both are escaped:
  // an & or a quote in it would otherwise be read as markup.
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
  // The detached thread can outlive the dialog and its labels. A QPointer turns null when its
  // label is destroyed, so an answer that comes after closing is dropped.
  QPointer<QLabel> tool(m_pTool);
  QPointer<QLabel> runtime(m_pRuntime);
  std::thread([tool, runtime] {
    const QString text = QCoreApplication::translate("AboutDlg", "Downloader tool: %1")
                             .arg(QString::fromStdString(DescribeDownloaderTool()));
    // Posted before the runtime is looked up, so the first line need not wait for the second
    // answer.
    ui::PostToGui([tool, text] {
      if (tool) tool->setText(text);
    });
    const QString runtimeText = QCoreApplication::translate("AboutDlg", "JavaScript runtime: %1")
                                    .arg(QString::fromStdString(DescribeJsRuntime()));
    ui::PostToGui([runtime, runtimeText] {
      if (runtime) runtime->setText(runtimeText);
    });
  }).detach();

  auto* ok = new QPushButton(QCoreApplication::translate("AboutDlg", "OK"), this);
  ui::SetControlId(ok, 1);
  ok->setDefault(true);
  ok->setGeometry(du.Rect(133, 84, 50, 14));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tw
