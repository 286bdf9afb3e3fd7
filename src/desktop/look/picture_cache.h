#pragma once
// Pictures the skin drew in an earlier run, kept in the user's cache folder
// ($XDG_CACHE_HOME/tarnwick, else ~/.cache/tarnwick), so that a start shows them without
// drawing them: the banner alone costs a start a second font face, its shapes and a tint pass.
//
// A picture is found by a key its caller builds from everything that decides how it looks; the
// cache adds this program file's identity (size, change time, inode), so a new build never shows an
// old build's drawing. Files are raw premultiplied pixels behind a small header; one that does not
// add up is treated as missing. Nothing here fails loudly: a cache that cannot be read or written
// only means the picture is drawn.

#include <QImage>
#include <QString>

#include <optional>

namespace tw::ui {

// The picture stored under `key` (any text), if there is a sound one.
std::optional<QImage> LoadCachedPicture(const QString& key);
// Stores `picture` under `key`, replacing what was there (written aside, then renamed).
void StoreCachedPicture(const QString& key, const QImage& picture);

// Where the files go; tests point it elsewhere. Empty: the default folder.
void SetPictureCacheFolder(const QString& folder);

}  // namespace tw::ui
