/*
 * Looks up the CLI's texts in a catalogue domain of their own and scans the raw argv for the JSON
 * switch.
 */
#include "cli/cli_translate.h"

#include <cstring>

#include "platform/translate.h"

namespace tw::cli {

const char* Tc(const char* text) { return TxIn(kCliTextDomain, text); }

const char* TcN(const char* singular, const char* plural, unsigned long n) {
  return TxNIn(kCliTextDomain, singular, plural, n);
}

bool WantsJson(int argc, const char* const* argv) {
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return false;
    if (std::strcmp(argv[i], "--json") == 0) return true;
  }
  return false;
}

void StartCliTranslations() {
  StartTranslations();
  BindTextDomain(kCliTextDomain);
}

}  // namespace tw::cli
