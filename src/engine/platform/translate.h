#pragma once
// The engine's texts in the reader's language: gettext on the engine's own catalogue
// ("tarnwick-engine"). Until a program calls StartTranslations, and in any program that never
// does (the CLI's --json mode), every text comes back exactly as written here, in English.
//
// Texts that are kept or compared (a job's stored reason, a registry value) stay English: mark
// them with TxMark where they are written, and pass them through Tx where they are shown.

#include <string>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr const char* kEngineTextDomain = "tarnwick-engine";

// Marks a text for the catalogue without translating it; Tx translates it later, when shown.
constexpr const char* TxMark(const char* text) { return text; }

// The engine's text in the reader's language, or `text` itself where there is none.
const char* Tx(const char* text);
std::string Tx(const std::string& text);
// The form of `singular`/`plural` that `n` takes in the reader's language (English: 1 or not).
const char* TxN(const char* singular, const char* plural, unsigned long n);

// The languages whose catalogues ship ("de", "pt_BR", ...), in the order a list shows them.
const std::vector<std::string>& ShippedLanguageNames();
// The shipped language a language or locale name stands for ("de_AT.UTF-8" -> "de",
// "pt_BR" -> "pt_BR"); empty for any other name, English's own, and anything that is no plain
// name (a path, a name with '/' or "..").
std::string ShippedLanguageFor(std::string_view name);

// Takes the language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) for messages
// and characters only: numbers keep the C locale's form, so texts and parsing never change with
// the language. `language` non-empty asks for that language whatever the environment says.
// Only a shipped language is ever taken (ShippedLanguageFor): any other name, from the
// environment or asked for, leaves every text English. Binds the engine's catalogue where it is
// found (see LocaleFolder). Call once, early, on the main thread, before any other thread starts.
void StartTranslations(const std::string& language = std::string());

// The shipped language StartTranslations took; empty while every text is English.
std::string TranslationLanguage();

// Whether the language taken is written from right to left (Arabic, Hebrew).
bool RightToLeftLanguage();

// `text` as it goes into a translated text: an address, a path or a number stays left to right
// inside right-to-left words when it is set between LEFT-TO-RIGHT ISOLATE and POP DIRECTIONAL
// ISOLATE. Unchanged while the language is written left to right (and in English).
std::string Isolated(std::string_view text);

// Whether `translation` may stand for `source` as a printf format: both hold the same
// conversions for the same arguments (a translation may reorder them with "%2$s"). A text
// either of them cannot be read as a format is no match.
bool SamePlaceholders(std::string_view source, std::string_view translation);

// Tx and TxN on the catalogue of `domain`, bound with BindTextDomain. A translation is used only
// where its catalogue, read when it was bound, holds it with the placeholders of its source;
// every other text comes back in English.
const char* TxIn(const char* domain, const char* text);
const char* TxNIn(const char* domain, const char* singular, const char* plural, unsigned long n);

// Changes whenever the language may have changed (StartTranslations, ForgetTranslatedTexts):
// code that keeps translated texts for speed keeps them only while this stays the same.
unsigned TranslationsGeneration();
// For whoever changes the locale by hand (a test going back to English): texts kept by
// TranslationsGeneration's users are looked up again.
void ForgetTranslatedTexts();

// Where the gettext catalogues are: <exe folder>/locale in the build tree, else the install
// prefix's share/locale beside the exe's bin folder; empty when neither holds one.
std::string LocaleFolder();

// Binds `domain` to LocaleFolder() with UTF-8 output; for the clients' own catalogues. The
// catalogue of the current language is read and its translations checked (see TxIn).
void BindTextDomain(const char* domain);
// The same with the catalogues in `folder` (<folder>/<language>/LC_MESSAGES/<domain>.mo).
void BindTextDomainAt(const char* domain, const std::string& folder);

}  // namespace tw
