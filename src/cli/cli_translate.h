#pragma once
// The CLI's own texts in the reader's language: gettext on the "tarnwick-cli" catalogue. Like the
// engine's (platform/translate.h), they stay English until StartCliTranslations runs, which a
// --json run never does: what a program reads never changes with the language.

#include <string>

namespace tw::cli {

inline constexpr const char* kCliTextDomain = "tarnwick-cli";

// Marks a text for the catalogue; Tc translates it where it is shown.
constexpr const char* TcMark(const char* text) { return text; }

const char* Tc(const char* text);
// The form of `singular`/`plural` for `n` in the reader's language.
const char* TcN(const char* singular, const char* plural, unsigned long n);

// The first "--" in argv ends the options; true when "--json" comes before it.
bool WantsJson(int argc, const char* const* argv);

// Turns on the engine's and the CLI's catalogues for the language the environment names.
void StartCliTranslations();

}  // namespace tw::cli
