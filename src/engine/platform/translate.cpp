#include "platform/translate.h"

#include <libintl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>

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

// A catalogue as it was read when its domain was bound: every translation whose placeholders
// match its source's, by source. What gettext gives for any other text is not used.
struct CheckedCatalogue {
  std::string folder;
  std::string bytes;  // the .mo file; the views below point into it
  std::unordered_map<std::string_view, std::string_view> usable;
};

struct TranslationState {
  std::shared_mutex lock;
  std::string language;  // the shipped language taken; empty: English, gettext is not asked
  std::map<std::string, CheckedCatalogue, std::less<>> domains;
};

// Never destroyed: a worker may still look up a text while the process exits.
TranslationState& State() {
  static TranslationState& state = *new TranslationState;
  return state;
}

// One argument of a format: what printf reads for it.
using FormatArguments = std::vector<std::string>;

// The arguments `format` reads, by position; nullopt where it cannot be read as a format (a
// conversion printf does not know, positions mixed with plain ones or left out).
std::optional<FormatArguments> ReadFormat(std::string_view format) {
  FormatArguments plain;
  std::map<int, std::string> numbered;
  bool anyNumbered = false;
  bool anyPlain = false;
  auto add = [&](int position, const std::string& type) {
    if (position == 0) {
      anyPlain = true;
      plain.push_back(type);
      return true;
    }
    anyNumbered = true;
    auto [it, added] = numbered.emplace(position, type);
    return added || it->second == type;
  };
  auto readNumber = [&](size_t& i) {
    int value = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      value = value * 10 + (format[i] - '0');
      if (value > 1000) return -1;
      ++i;
    }
    return value;
  };
  // "*" or "*m$": a width or precision read from an int argument.
  auto readStar = [&](size_t& i) {
    if (i >= format.size() || format[i] != '*') return true;
    ++i;
    const size_t digits = i;
    const int position = readNumber(i);
    if (position < 0) return false;
    if (i > digits) {
      if (i >= format.size() || format[i] != '$' || position == 0) return false;
      ++i;
      return add(position, "int");
    }
    return add(0, "int");
  };
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    ++i;
    if (i < format.size() && format[i] == '%') continue;
    int position = 0;
    const size_t digits = i;
    const int number = readNumber(i);
    if (number < 0) return std::nullopt;
    if (i > digits && i < format.size() && format[i] == '$') {
      if (number == 0) return std::nullopt;
      position = number;
      ++i;
    } else {
      i = digits;
    }
    while (i < format.size() && std::strchr("-+ #0'I", format[i]) != nullptr) ++i;
    if (!readStar(i)) return std::nullopt;
    readNumber(i);
    if (i < format.size() && format[i] == '.') {
      ++i;
      if (!readStar(i)) return std::nullopt;
      readNumber(i);
    }
    std::string length;
    while (i < format.size() && std::strchr("hlLqjzZt", format[i]) != nullptr) {
      length += format[i];
      ++i;
    }
    if (i >= format.size()) return std::nullopt;
    const char conversion = format[i];
    std::string type;
    if (std::strchr("di", conversion) != nullptr) {
      type = length + "int";
    } else if (std::strchr("ouxX", conversion) != nullptr) {
      type = length + "unsigned";
    } else if (std::strchr("eEfFgGaA", conversion) != nullptr) {
      type = length + "double";
    } else if (conversion == 'c' || conversion == 's' || conversion == 'p') {
      type = length + conversion;
    } else if (conversion == 'm' && length.empty()) {
      continue;  // glibc's strerror(errno): reads no argument
    } else {
      return std::nullopt;  // %n writes through its argument: never in a text of ours
    }
    if (!add(position, type)) return std::nullopt;
  }
  if (anyNumbered && anyPlain) return std::nullopt;
  if (!anyNumbered) return plain;
  FormatArguments byPosition;
  int expected = 1;
  for (const auto& [position, type] : numbered) {
    if (position != expected++) return std::nullopt;
    byPosition.push_back(type);
  }
  return byPosition;
}

bool IsPrefixOf(const FormatArguments& part, const FormatArguments& whole) {
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

// A plural's forms may each leave trailing arguments out ("one file" for "%d files"): printf
// ignores arguments a format does not read. Every form must still read what the source gives.
bool FormsFit(std::string_view singular, std::string_view plural, std::string_view forms) {
  const auto one = ReadFormat(singular);
  const auto many = ReadFormat(plural);
  if (!one || !many) return false;
  size_t start = 0;
  while (start <= forms.size()) {
    size_t end = forms.find('\0', start);
    if (end == std::string_view::npos) end = forms.size();
    const auto form = ReadFormat(forms.substr(start, end - start));
    if (!form || !(IsPrefixOf(*form, *one) || IsPrefixOf(*form, *many))) return false;
    start = end + 1;
  }
  return true;
}

uint32_t ReadWord(const std::string& bytes, size_t at, bool swapped) {
  uint32_t word = 0;
  std::memcpy(&word, bytes.data() + at, 4);
  return swapped ? __builtin_bswap32(word) : word;
}

// Reads a .mo file (the GNU message catalogue format) and keeps the translations that fit their
// sources. A file that is missing or cannot be read whole keeps none.
void ReadCatalogue(const std::string& path, CheckedCatalogue& catalogue) {
  catalogue.usable.clear();
  catalogue.bytes.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  catalogue.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const std::string& bytes = catalogue.bytes;
  if (bytes.size() < 20) return;
  const uint32_t magic = ReadWord(bytes, 0, false);
  bool swapped = false;
  if (magic == 0xde120495u) {
    swapped = true;
  } else if (magic != 0x950412deu) {
    return;
  }
  const uint64_t count = ReadWord(bytes, 8, swapped);
  const uint64_t sources = ReadWord(bytes, 12, swapped);
  const uint64_t translations = ReadWord(bytes, 16, swapped);
  if (sources + count * 8 > bytes.size() || translations + count * 8 > bytes.size()) return;
  auto text = [&](uint64_t table, uint64_t index, std::string_view& out) {
    const uint64_t length = ReadWord(bytes, table + index * 8, swapped);
    const uint64_t offset = ReadWord(bytes, table + index * 8 + 4, swapped);
    if (offset + length >= bytes.size()) return false;  // the text's closing zero is there too
    out = std::string_view(bytes.data() + offset, length);
    return true;
  };
  for (uint64_t i = 0; i < count; ++i) {
    std::string_view source, translation;
    if (!text(sources, i, source) || !text(translations, i, translation)) continue;
    if (source.empty()) continue;  // the catalogue's header
    const size_t split = source.find('\0');
    const bool fits =
        split == std::string_view::npos
            ? SamePlaceholders(source, translation)
            : FormsFit(source.substr(0, split), source.substr(split + 1), translation);
    if (fits) catalogue.usable.emplace(source.substr(0, split), translation);
  }
}

// Reads the catalogue of `domain` in the current language again; the state's lock is held.
void CheckCatalogue(const TranslationState& state, const std::string& domain,
                    CheckedCatalogue& catalogue) {
  if (state.language.empty()) {
    catalogue.usable.clear();
    catalogue.bytes.clear();
    return;
  }
  ReadCatalogue(catalogue.folder + "/" + state.language + "/LC_MESSAGES/" + domain + ".mo",
                catalogue);
}

// Whether `translated`, gettext's answer for `text`, is one the catalogue was checked to hold.
bool Usable(const TranslationState& state, const char* domain, const char* text,
            const char* translated, bool plural) {
  const auto found = state.domains.find(std::string_view(domain));
  if (found == state.domains.end()) return false;
  const auto entry = found->second.usable.find(std::string_view(text));
  if (entry == found->second.usable.end()) return false;
  if (!plural) return entry->second == translated;
  std::string_view forms = entry->second;
  for (size_t start = 0; start <= forms.size();) {
    size_t end = forms.find('\0', start);
    if (end == std::string_view::npos) end = forms.size();
    if (forms.substr(start, end - start) == translated) return true;
    start = end + 1;
  }
  return false;
}

// English's own names: a list that names English first wants English.
bool IsEnglishName(std::string_view name) {
  return name == "C" || name == "POSIX" || name == "en" || name.rfind("en_", 0) == 0 ||
         name.rfind("en.", 0) == 0 || name.rfind("en@", 0) == 0;
}

}  // namespace

const char* TxIn(const char* domain, const char* text) {
  if (text == nullptr || *text == '\0') return text;
  TranslationState& state = State();
  std::shared_lock<std::shared_mutex> guard(state.lock);
  if (state.language.empty()) return text;
  const char* translated = dgettext(domain, text);
  if (translated == text || !Usable(state, domain, text, translated, false)) return text;
  return translated;
}

const char* TxNIn(const char* domain, const char* singular, const char* plural, unsigned long n) {
  const char* english = n == 1 ? singular : plural;
  TranslationState& state = State();
  std::shared_lock<std::shared_mutex> guard(state.lock);
  if (state.language.empty()) return english;
  const char* translated = dngettext(domain, singular, plural, n);
  if (translated == singular || translated == plural ||
      !Usable(state, domain, singular, translated, true)) {
    return english;
  }
  return translated;
}

const char* Tx(const char* text) { return TxIn(kEngineTextDomain, text); }

std::string Tx(const std::string& text) { return text.empty() ? text : Tx(text.c_str()); }

const char* TxN(const char* singular, const char* plural, unsigned long n) {
  return TxNIn(kEngineTextDomain, singular, plural, n);
}

const std::vector<std::string>& ShippedLanguageNames() {
  // po/LINGUAS, in its order (the build writes it out as a list of strings).
  static const std::vector<std::string> names = {
#include "shipped_languages.inc"
  };
  return names;
}

std::string ShippedLanguageFor(std::string_view name) {
  // language[_TERRITORY][.codeset][@modifier]: only the first two parts choose a catalogue.
  const size_t cut = name.find_first_of(".@");
  const std::string_view base = name.substr(0, cut);
  if (base.empty() || base.size() > 16) return std::string();
  for (char c : base) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && c != '_') return std::string();
  }
  // What follows the base may hold nothing that reaches out of a folder either.
  if (name.find('/') != std::string_view::npos) return std::string();
  const std::vector<std::string>& shipped = ShippedLanguageNames();
  for (const std::string& language : shipped) {
    if (base == language) return language;
  }
  const std::string_view tongue = base.substr(0, base.find('_'));
  for (const std::string& language : shipped) {
    if (tongue == language) return language;
  }
  return std::string();
}

std::string TranslationLanguage() {
  TranslationState& state = State();
  std::shared_lock<std::shared_mutex> guard(state.lock);
  return state.language;
}

bool RightToLeftLanguage() {
  const std::string language = TranslationLanguage();
  const std::string_view tongue = std::string_view(language).substr(0, language.find('_'));
  return tongue == "ar" || tongue == "he";
}

std::string Isolated(std::string_view text) {
  if (text.empty() || !RightToLeftLanguage()) return std::string(text);
  std::string out;
  out.reserve(text.size() + 6);
  out += "\u2066";
  out += text;
  out += "\u2069";
  return out;
}

bool SamePlaceholders(std::string_view source, std::string_view translation) {
  const auto want = ReadFormat(source);
  const auto got = ReadFormat(translation);
  return want && got && *want == *got;
}

std::string LocaleFolder() {
  static const std::string folder = FindLocaleFolder();
  return folder;
}

void BindTextDomain(const char* domain) { BindTextDomainAt(domain, LocaleFolder()); }

void BindTextDomainAt(const char* domain, const std::string& folder) {
  if (!folder.empty()) bindtextdomain(domain, folder.c_str());
  bind_textdomain_codeset(domain, "UTF-8");
  TranslationState& state = State();
  std::unique_lock<std::shared_mutex> guard(state.lock);
  CheckedCatalogue& catalogue = state.domains[domain];
  // gettext's own folder where none is named: the catalogue is read where gettext reads it.
  const char* bound = bindtextdomain(domain, nullptr);
  catalogue.folder = bound != nullptr ? bound : folder;
  CheckCatalogue(state, domain, catalogue);
}

void StartTranslations(const std::string& language) {
  std::string chosen = ShippedLanguageFor(language);
  std::setlocale(LC_ALL, "");
  // Numbers in texts and in what is parsed keep one form in every language.
  std::setlocale(LC_NUMERIC, "C");
  // A language asked for in the settings holds whatever the environment says. Else LANGUAGE
  // counts where messages are in a locale other than "C", and where no locale variable is set at
  // all (a bare shell or a container); a C locale that the user did name keeps its English. Of
  // LANGUAGE's list the first entry that is English or shipped decides; entries that are neither
  // (a path among them) are passed over.
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  const bool inC = messages != nullptr &&
                   (std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0);
  const bool localeNamed = IsSet("LC_ALL") || IsSet("LC_MESSAGES") || IsSet("LANG");
  if (chosen.empty() && !(inC && localeNamed)) {
    if (IsSet("LANGUAGE")) {
      const std::string list = std::getenv("LANGUAGE");
      size_t start = 0;
      while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        const std::string_view entry = std::string_view(list).substr(start, end - start);
        if (IsEnglishName(entry)) break;
        chosen = ShippedLanguageFor(entry);
        if (!chosen.empty()) break;
        start = end + 1;
      }
    } else if (!inC && messages != nullptr) {
      chosen = ShippedLanguageFor(messages);
    }
  }
  // gettext is handed the one language taken, as a plain name, and asked only when there is
  // one: it never builds a folder from anything else the environment holds.
  if (!chosen.empty()) {
    setenv("LANGUAGE", chosen.c_str(), 1);
    if (inC) std::setlocale(LC_MESSAGES, "C.UTF-8");
  }
  {
    TranslationState& state = State();
    std::unique_lock<std::shared_mutex> guard(state.lock);
    state.language = chosen;
    for (auto& [domain, catalogue] : state.domains) CheckCatalogue(state, domain, catalogue);
  }
  BindTextDomain(kEngineTextDomain);
  ForgetTranslatedTexts();
}

unsigned TranslationsGeneration() {
  return g_nTranslationsGeneration.load(std::memory_order_acquire);
}

void ForgetTranslatedTexts() { g_nTranslationsGeneration.fetch_add(1, std::memory_order_release); }

}  // namespace tw
