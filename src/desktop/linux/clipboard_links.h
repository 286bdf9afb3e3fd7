#pragma once
// Addresses the user copies anywhere on the desktop while the program runs, for "Add copied
// video links to the list". Only the clipboard is watched (not the primary selection, which
// changes with every text a mouse marks); each address is told once a run.

#include <QClipboard>
#include <QObject>
#include <QSet>
#include <QString>

namespace tw {

// An http or https address with a host and no blanks.
bool IsWebAddressText(const QString& text);

class ClipboardLinks : public QObject {
  Q_OBJECT

 public:
  explicit ClipboardLinks(QClipboard* clipboard, QObject* parent = nullptr);

 signals:
  // A web address was copied, the setting is on, and it was not told before in this run.
  void Copied(const QString& address);

 private:
  void OnChanged();

  QClipboard* m_clipboard;
  QSet<QString> m_told;
};

}  // namespace tw
