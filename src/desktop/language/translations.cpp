#include "language/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

#include "platform/translate.h"

namespace tw::ui {
namespace {

std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static auto* installed = new std::vector<std::unique_ptr<QTranslator>>;
  return *installed;
}

bool Load(const QLocale& locale, const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) return false;
  QCoreApplication::installTranslator(translator.get());
  Installed().push_back(std::move(translator));
  return true;
}

}  // namespace

QStringList ShippedLanguages() {
  QStringList names;
  for (const std::string& name : ShippedLanguageNames()) names << QString::fromStdString(name);
  return names;
}

QString LanguageName(const QString& code) {
  const QLocale locale(code);
  QString name = locale.nativeLanguageName();
  // Two languages ship in one country's form: say which.
  if (code.contains(QLatin1Char('_')))
    name += QStringLiteral(" (") + locale.nativeTerritoryName() + QLatin1Char(')');
  return name.isEmpty() ? code : name;
}

QString QtCatalogueFolder() {
  const QString exeFolder = QCoreApplication::applicationDirPath();
#ifdef TARNWICK_BUILD_DIR
  const QString build = QStringLiteral(TARNWICK_BUILD_DIR);
  if (exeFolder.startsWith(build) && QDir(build + QStringLiteral("/translations")).exists())
    return build + QStringLiteral("/translations");
#endif
  return QDir::cleanPath(exeFolder + QStringLiteral("/../share/tarnwick/translations"));
}

QString InstallTranslations(const QString& language) {
  StartTranslations(language.toStdString());
  // The window speaks the language the engine took, and only a shipped one: not what Qt would
  // make of LANGUAGE itself (it follows LANGUAGE even in a C locale the user named, and a path
  // there is no language). English where the engine stays English.
  const QString taken = QString::fromStdString(TranslationLanguage());
  // Arabic and Hebrew read from the right: the whole window mirrors with them.
  QGuiApplication::setLayoutDirection(RightToLeftLanguage() ? Qt::RightToLeft : Qt::LeftToRight);
  if (taken.isEmpty()) return QString();
  const QLocale locale(taken);
  Load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!Load(locale, QStringLiteral("tarnwick"), QtCatalogueFolder())) return QString();
  return locale.name();
}

void RemoveTranslations() {
  for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace tw::ui
