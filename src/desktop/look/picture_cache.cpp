/*
 * Keeps drawn pictures on disk as a small header followed by raw premultiplied pixels, one file
 * per key and program build. Storing and loading meet only through PathFor, which must give both
 * the same name. A file that fails a check on loading counts as absent.
 */
#include "look/picture_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

#include "platform/folders.h"

namespace tw::ui {
namespace {

constexpr char kMagic[8] = {'T', 'W', 'P', 'I', 'C', 'T', '1', '\n'};
// Larger than any picture the skin draws at any display scale; a header that says more is no
// picture of ours.
constexpr quint32 kMaxSide = 8192;

// Written and read as raw memory, so field order and sizes are the file format; a change here must
// reach both the storing and the loading side.
struct Header {
  char magic[8];
  quint32 width;
  quint32 height;
  double scale;
};

// The string is never deleted, so it stays usable while other statics are destroyed at exit.
QString& FolderOverride() {
  static auto* folder = new QString;
  return *folder;
}

QString Folder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
         QStringLiteral("/tarnwick");
}

// This build of the program: another build may draw the same key differently.
QByteArray ProgramIdentity() { return QByteArray::fromStdString(FileStamp(ExecutablePath())); }

// The key is hashed, so it may hold characters a file name cannot; 32 hex digits keep 128 bits of
// the hash.
QString PathFor(const QString& key) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(ProgramIdentity());
  hash.addData(QByteArrayView("\n"));
  hash.addData(key.toUtf8());
  return Folder() + QStringLiteral("/picture-") +
         QString::fromLatin1(hash.result().toHex().left(32)) + QStringLiteral(".raw");
}

}  // namespace

void SetPictureCacheFolder(const QString& folder) { FolderOverride() = folder; }

std::optional<QImage> LoadCachedPicture(const QString& key) {
  QFile file(PathFor(key));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  Header header{};
  // The sides are bounded before they size anything, and the scale test is written as a negated
  // range so that NaN fails it too.
  if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
      std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width == 0 ||
      header.height == 0 || header.width > kMaxSide || header.height > kMaxSide ||
      !(header.scale >= 1.0 && header.scale <= 16.0)) {
    return std::nullopt;
  }
  const qint64 rowBytes = qint64{header.width} * 4;
  // The length must match exactly, before memory is taken for the picture: 16 by 16 needs 1024
  // bytes after the header.
  if (file.size() != qint64{sizeof header} + rowBytes * header.height) return std::nullopt;
  QImage picture(static_cast<int>(header.width), static_cast<int>(header.height),
                 QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) return std::nullopt;
  // Row by row, as scanLine gives the place of each row in the image's own memory.
  for (int y = 0; y < picture.height(); ++y) {
    if (file.read(reinterpret_cast<char*>(picture.scanLine(y)), rowBytes) != rowBytes) {
      return std::nullopt;
    }
  }
  picture.setDevicePixelRatio(header.scale);
  return picture;
}

void StoreCachedPicture(const QString& key, const QImage& picture) {
  if (picture.isNull() || !QDir().mkpath(Folder())) return;
  // Brought to the format the loader assumes, four bytes a pixel.
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = static_cast<quint32>(pixels.width());
  header.height = static_cast<quint32>(pixels.height());
  header.scale = pixels.devicePixelRatio();
  // QSaveFile writes to a temporary file that replaces the real one only at commit, so a reader
  // never meets a half-written picture; after a failed write, commit drops it.
  QSaveFile file(PathFor(key));
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  const qint64 rowBytes = qint64{pixels.width()} * 4;
  for (int y = 0; y < pixels.height(); ++y) {
    file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
  }
  file.commit();
}

}  // namespace tw::ui
