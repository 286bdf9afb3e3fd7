#include "linux/clipboard_links.h"

#include <QMimeData>
#include <QUrl>

#include "core/settings.h"

namespace tw {

bool IsWebAddressText(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (c.isSpace()) return false;
  }
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

ClipboardLinks::ClipboardLinks(QClipboard* clipboard, QObject* parent)
    : QObject(parent), m_clipboard(clipboard) {
  connect(m_clipboard, &QClipboard::dataChanged, this, &ClipboardLinks::OnChanged);
}

void ClipboardLinks::OnChanged() {
  // Read only when asked for: every copy on the desktop comes here, passwords included.
  if (g_appSettings.m_nClipboardLinks.load() == 0) return;
  // What this program copies itself (a row's address) is in the list already.
  if (m_clipboard->ownsClipboard()) return;
  const QMimeData* data = m_clipboard->mimeData(QClipboard::Clipboard);
  if (data == nullptr || !data->hasText()) return;
  const QString text = data->text().trimmed();
  if (!IsWebAddressText(text) || m_told.contains(text)) return;
  m_told.insert(text);
  emit Copied(text);
}

}  // namespace tw
