#include "platform/translate.h"

#include <libintl.h>
#include <sys/stat.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/folders.h"

namespace tw {
namespace {

std::atomic<unsigned> g_nTranslationsGeneration{0};

bool IsFolder(const std::string& path) {
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A program run from the build tree finds the catalogues the build made there; an installed one
// those of its prefix. The build folder is only looked at for a program that lives inside it.
std::string FindLocaleFolder() {
  const std::string exeFolder = ProgramFolder();
#ifdef TARNWICK_BUILD_DIR
  const std::string build = TARNWICK_BUILD_DIR;
  if (!exeFolder.empty() && exeFolder.compare(0, build.size(), build) == 0 &&
      IsFolder(build + "/locale")) {
    return build + "/locale";
  }
#endif
  if (IsFolder(exeFolder + "/locale")) return exeFolder + "/locale";
  std::string shared = exeFolder + "/../share/locale";
  if (IsFolder(shared)) return shared;
  return std::string();
}

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

const char* Tx(const char* text) {
  if (text == nullptr || *text == '\0') return text;
  return dgettext(kEngineTextDomain, text);
}

std::string Tx(const std::string& text) { return text.empty() ? text : Tx(text.c_str()); }

const char* TxN(const char* singular, const char* plural, unsigned long n) {
  return dngettext(kEngineTextDomain, singular, plural, n);
}

std::string LocaleFolder() {
  static const std::string folder = FindLocaleFolder();
  return folder;
}

void BindTextDomain(const char* domain) {
  const std::string folder = LocaleFolder();
  if (!folder.empty()) bindtextdomain(domain, folder.c_str());
  bind_textdomain_codeset(domain, "UTF-8");
}

void StartTranslations(const std::string& language) {
  if (!language.empty()) setenv("LANGUAGE", language.c_str(), 1);
  std::setlocale(LC_ALL, "");
  // Numbers in texts and in what is parsed keep one form in every language.
  std::setlocale(LC_NUMERIC, "C");
  // gettext looks at LANGUAGE only when messages are in a locale other than "C". A language
  // asked for in the settings must hold even where the environment names none, and so must
  // LANGUAGE where no locale variable is set at all (a bare shell or a container); a C locale
  // that the user did name keeps its English.
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  const bool inC = messages != nullptr &&
                   (std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0);
  if (inC && (!language.empty() ||
              (IsSet("LANGUAGE") && !IsSet("LC_ALL") && !IsSet("LC_MESSAGES") && !IsSet("LANG")))) {
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  }
  BindTextDomain(kEngineTextDomain);
  ForgetTranslatedTexts();
}

unsigned TranslationsGeneration() {
  return g_nTranslationsGeneration.load(std::memory_order_acquire);
}

void ForgetTranslatedTexts() { g_nTranslationsGeneration.fetch_add(1, std::memory_order_release); }

}  // namespace tw
