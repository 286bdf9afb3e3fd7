#pragma once
// The window's language: which catalogues ship, what each language calls itself, and turning
// them on for the whole program (Qt's own texts, the window's, and the engine's gettext ones).

#include <QString>
#include <QStringList>

namespace tw::ui {

// The catalogue names that ship ("de", "pt_BR", ...), in the order the Settings dialog lists them.
QStringList ShippedLanguages();

// A language as it calls itself ("Deutsch", "português (Brasil)").
QString LanguageName(const QString& code);

// Where tarnwick_<lang>.qm are: the build tree's translations folder for a program run from it,
// else <prefix>/share/tarnwick/translations beside the program's bin folder.
QString QtCatalogueFolder();

// Turns on the language `language` names ("" = the environment's: LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) for Qt's texts, the window's and the engine's. Call once, after the application object
// exists and before any window is made. Returns the language whose window catalogue was loaded,
// or "" when the window stays English.
QString InstallTranslations(const QString& language);

// Takes the catalogues InstallTranslations loaded off again (for tests).
void RemoveTranslations();

}  // namespace tw::ui
