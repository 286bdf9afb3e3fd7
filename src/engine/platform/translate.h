#pragma once
// The engine's texts in the reader's language: gettext on the engine's own catalogue
// ("tarnwick-engine"). Until a program calls StartTranslations, and in any program that never
// does (the CLI's --json mode), every text comes back exactly as written here, in English.
//
// Texts that are kept or compared (a job's stored reason, a registry value) stay English: mark
// them with TxMark where they are written, and pass them through Tx where they are shown.

#include <string>

namespace tw {

inline constexpr const char* kEngineTextDomain = "tarnwick-engine";

// Marks a text for the catalogue without translating it; Tx translates it later, when shown.
constexpr const char* TxMark(const char* text) { return text; }

// The engine's text in the reader's language, or `text` itself where there is none.
const char* Tx(const char* text);
std::string Tx(const std::string& text);
// The form of `singular`/`plural` that `n` takes in the reader's language (English: 1 or not).
const char* TxN(const char* singular, const char* plural, unsigned long n);

// Takes the language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) for messages
// and characters only: numbers keep the C locale's form, so texts and parsing never change with
// the language. `language` non-empty asks for that language whatever the environment says.
// Binds the engine's catalogue where it is found (see LocaleFolder). Call once, early, on the
// main thread, before any other thread starts.
void StartTranslations(const std::string& language = std::string());

// Changes whenever the language may have changed (StartTranslations, ForgetTranslatedTexts):
// code that keeps translated texts for speed keeps them only while this stays the same.
unsigned TranslationsGeneration();
// For whoever changes the locale by hand (a test going back to English): texts kept by
// TranslationsGeneration's users are looked up again.
void ForgetTranslatedTexts();

// Where the gettext catalogues are: <exe folder>/locale in the build tree, else the install
// prefix's share/locale beside the exe's bin folder; empty when neither holds one.
std::string LocaleFolder();

// Binds `domain` to LocaleFolder() with UTF-8 output; for the clients' own catalogues.
void BindTextDomain(const char* domain);

}  // namespace tw
