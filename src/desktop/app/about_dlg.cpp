/*
 * Builds a fixed-size dialog whose children are placed by hand in dialog units, converted through
 * the dialog's font. Each child has the dialog as parent, which deletes it.
 */
#include "app/about_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/web_addresses.h"
#include "ui/control_id.h"
#include "ui/dialog_units.h"
#include "ui/external_open.h"
#include "ui/skin.h"

namespace tw {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About Tarnwick"));
  ui::DialogUnits du(font());
  setFixedSize(du.Size(190, 66));

  auto* icon = new QLabel(this);
  // Height uses du.X as well, which keeps the icon square.
  icon->setPixmap(ui::Skin::Instance().AppIcon().pixmap(du.X(24), du.X(24)));
  icon->setGeometry(du.X(10), du.Y(10), du.X(24), du.X(24));

  auto* name = new QLabel(QStringLiteral("Tarnwick, Version 9.0"), this);
  name->setGeometry(du.Rect(44, 12, 140, 10));

  const QString url = QString::fromStdString(ProductPageUrl());
  auto* link = new QLabel(this);
  ui::SetControlId(link, ui::id::kAboutLink);
  link->setTextFormat(Qt::RichText);
  // One arg call with both values fills the places in a single pass, so a "%2" inside the address
  // is not taken for a place marker. Escaping keeps '&' and quotes from breaking the markup.
  link->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), url.toHtmlEscaped()));
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  link->setGeometry(du.Rect(44, 26, 140, 10));
  connect(link, &QLabel::linkActivated, this,
          [](const QString& address) { ui::OpenExternal(address.toStdString()); });

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ui::SetControlId(ok, 1);
  ok->setDefault(true);
  ok->setGeometry(du.Rect(133, 46, 50, 14));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tw
