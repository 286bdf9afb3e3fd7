/*
 * Switches the program's language by handing the choice to the engine and then installing Qt's
 * catalogue and the window's own. Load keeps each installed translator in one shared list, which
 * RemoveTranslations later empties.
 */
#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/translate.h"

namespace tw::ui {
namespace {

// The list is deliberately never destroyed, so translators still installed at exit are not deleted
// after the application object has gone.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static auto* installed = new std::vector<std::unique_ptr<QTranslator>>;
  return *installed;
}

// Qt tries the longer file name first, so de_AT can fall back to tarnwick_de. Installing passes no
// ownership, hence the list; on failure nothing is installed.
bool Load(const QLocale& locale, const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) return false;
  QCoreApplication::installTranslator(translator.get());
  Installed().push_back(std::move(translator));
  return true;
}

}  // namespace

QStringList ShippedLanguages() {
  return {QStringLiteral("de"),    QStringLiteral("fr"), QStringLiteral("es"),
          QStringLiteral("pt_BR"), QStringLiteral("it"), QStringLiteral("ru"),
          QStringLiteral("zh_CN"), QStringLiteral("ja")};
}

QString LanguageName(const QString& code) {
  const QLocale locale(code);
  QString name = locale.nativeLanguageName();
  // Two languages ship in one country's form: say which.
  if (code.contains(QLatin1Char('_')))
    name += QStringLiteral(" (") + locale.nativeTerritoryName() + QLatin1Char(')');
  // A plain code for which Qt has no native name is shown as it stands.
  return name.isEmpty() ? code : name;
}

QString QtCatalogueFolder() {
  const QString exeFolder = QCoreApplication::applicationDirPath();
#ifdef TARNWICK_BUILD_DIR
  const QString build = QStringLiteral(TARNWICK_BUILD_DIR);
  if (exeFolder.startsWith(build) && QDir(build + QStringLiteral("/translations")).exists())
    return build + QStringLiteral("/translations");
#endif
  // For a program in /usr/bin this gives /usr/share/tarnwick/translations.
  return QDir::cleanPath(exeFolder + QStringLiteral("/../share/tarnwick/translations"));
}

QString InstallTranslations(const QString& language) {
  StartTranslations(language.toStdString());
  // A C locale the user named keeps English, in the window as in the engine's texts (Qt would
  // follow LANGUAGE even there).
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  // Only an empty choice stops here; a language picked by name is loaded even under the C locale.
  if (language.isEmpty() && messages != nullptr &&
      (std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)) {
    return QString();
  }
  // QLocale::system() reads the same variables gettext does, LANGUAGE included.
  const QLocale locale = language.isEmpty() ? QLocale::system() : QLocale(language);
  // A missing Qt catalogue is tolerated. Qt searches the latest translator first, so the window's
  // catalogue, loaded second, takes precedence.
  Load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!Load(locale, QStringLiteral("tarnwick"), QtCatalogueFolder())) return QString();
  // This is the full locale name: "de" comes back as "de_DE".
  return locale.name();
}

void RemoveTranslations() {
  // Qt holds bare pointers, so the translators are taken off before the list deletes them.
  for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();
}

}  // namespace tw::ui
