#include "net/progress_text.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "platform/text.h"
#include "platform/translate.h"

namespace tw {
namespace {

constexpr uint64_t kMegabyte = 1048576;

void AppendUnsigned(std::string& out, uint64_t value) {
  char digits[20];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0) out.push_back(digits[--n]);
}

// Tenths, rounded to nearest with ties to even as printf does for an exactly held value.
void AppendTenths(std::string& out, uint64_t tenths, bool roundUp) {
  tenths += roundUp ? 1 : 0;
  AppendUnsigned(out, tenths / 10);
  out.push_back('.');
  out.push_back(static_cast<char>('0' + tenths % 10));
}

// numerator / denominator with one decimal; the quotient of a byte count by a power of two is
// held exactly by a double, so this matches printf digit for digit.
void AppendRatio(std::string& out, uint64_t numerator, uint64_t denominator) {
  uint64_t scaled = numerator * 10;
  uint64_t tenths = scaled / denominator;
  uint64_t twiceRest = (scaled % denominator) * 2;
  AppendTenths(out, tenths,
               twiceRest > denominator || (twiceRest == denominator && tenths % 2 == 1));
}

}  // namespace

void AppendOneDecimal(std::string& out, double value) {
  // value = mantissa * 2^exponent exactly; ten times it is cut into whole tenths and a rest
  // whose size against one half decides the rounding.
  if (!(value >= 0.0) || std::signbit(value) || value >= 1e15) {
    char text[64];
    int n = std::snprintf(text, sizeof text, "%.1f", value);
    out.append(text, n > 0 ? static_cast<size_t>(n) : 0);
    return;
  }
  int exponent = 0;
  double fraction = std::frexp(value, &exponent);
  auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  int shift = 53 - exponent;  // value = mantissa / 2^shift, and shift > 3 below 1e15
  uint64_t scaled = mantissa * 10;
  if (shift >= 64) {  // below 2^-11: the rest is under one half
    AppendTenths(out, 0, false);
    return;
  }
  uint64_t tenths = scaled >> shift;
  uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
  uint64_t half = uint64_t{1} << (shift - 1);
  AppendTenths(out, tenths, rest > half || (rest == half && tenths % 2 == 1));
}

namespace {

// The words of a download's block texts in the reader's language. A block's text is built for
// every 4 KiB, so the words are looked up once per thread and prefix, not per block.
struct BlockWords {
  unsigned generation = 0;
  bool filled = false;
  std::string prefix;
  std::string label;  // the prefix, translated
  std::string bytes, kbytes, mbytes;
  bool isolate = false;  // numbers go between isolates (a right-to-left language)
};

const BlockWords& WordsFor(const std::string& prefix) {
  thread_local BlockWords words;
  const unsigned generation = TranslationsGeneration();
  if (!words.filled || words.generation != generation || words.prefix != prefix) {
    words.filled = true;
    words.generation = generation;
    words.prefix = prefix;
    words.label = Tx(prefix);
    words.bytes = Tx("%s..   Read %s Bytes");
    words.kbytes = Tx("%s..   Read %s KBytes (%s KB/s)");
    words.mbytes = Tx("%s..   Read %s MBytes (%s KB/s)");
    words.isolate = RightToLeftLanguage();
  }
  return words;
}

// `form` with each "%s" replaced by the next field and "%%" by "%": the catalogue's forms hold
// nothing else (msgfmt --check keeps their directives those of the English). With `isolate`, the
// fields after the first (the numbers; the first is the label) go between directional isolates.
std::string Filled(const std::string& form, std::initializer_list<const std::string*> fields,
                   bool isolate) {
  std::string out;
  out.reserve(form.size() + 32);
  const auto* next = fields.begin();
  for (size_t i = 0; i < form.size(); ++i) {
    if (form[i] == '%' && i + 1 < form.size()) {
      if (form[i + 1] == 's' && next != fields.end()) {
        const bool number = isolate && next != fields.begin();
        if (number) out += "\u2066";
        out += **next++;
        if (number) out += "\u2069";
        ++i;
        continue;
      }
      if (form[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
    }
    out += form[i];
  }
  return out;
}

}  // namespace

std::string DownloadProgressText(const std::string& prefix, uint64_t total, int64_t elapsedSeconds,
                                 double speedKBs) {
  const BlockWords& words = WordsFor(prefix);
  std::string amount;
  if (elapsedSeconds <= 0) {
    AppendUnsigned(amount, total);
    return Filled(words.bytes, {&words.label, &amount}, words.isolate);
  }
  std::string speed;
  AppendOneDecimal(speed, speedKBs);
  const bool inKilobytes = total < kMegabyte;
  AppendRatio(amount, total, inKilobytes ? 1024 : kMegabyte);
  return Filled(inKilobytes ? words.kbytes : words.mbytes, {&words.label, &amount, &speed},
                words.isolate);
}

std::string PageProgressText(uint64_t total, int64_t elapsedSeconds, double speedKBs) {
  std::string amount;
  AppendUnsigned(amount, total);
  if (elapsedSeconds <= 0)
    return StrFormat(Tx("Analyse the video page..  Read %s Bytes"), Isolated(amount).c_str());
  std::string speed;
  AppendOneDecimal(speed, speedKBs);
  return StrFormat(Tx("Analyse the video page..  Read %s Bytes (%s KB/s)"),
                   Isolated(amount).c_str(), Isolated(speed).c_str());
}

int64_t WholeSeconds(std::chrono::steady_clock::duration elapsed) {
  using std::chrono::milliseconds;
  return (std::chrono::duration_cast<milliseconds>(elapsed).count() + 500) / 1000;
}

double AverageSpeedKBs(uint64_t total, std::chrono::steady_clock::duration elapsed) {
  const double seconds = std::chrono::duration<double>(elapsed).count();
  if (!(seconds > 0.0)) return 0.0;
  return (static_cast<double>(total) / 1024.0) / seconds;
}

}  // namespace tw
