/*
 * Builds a gettext .mo file in memory, as a header, two tables of lengths and offsets, then the
 * strings, and writes it out in one go.
 */
#include "support/mo_catalogue.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace tw::test {
namespace {

void AppendWord(std::string& out, uint32_t word) {
  out.append(reinterpret_cast<const char*>(&word), 4);
}

}  // namespace

void WriteCatalogue(const std::string& path, Entries entries) {
  // emplace leaves a caller's own entry under the empty source as it is.
  entries.emplace("",
                  "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; "
                  "plural=(n != 1);\n");
  const uint32_t count = static_cast<uint32_t>(entries.size());
  const uint32_t sources = 28;
  const uint32_t translations = sources + 8 * count;
  // The strings start after the 28-byte header and both tables: with 2 entries the tables sit at
  // 28 and 44, the strings at 60.
  uint32_t offset = translations + 8 * count;
  std::string head, tables, texts;
  AppendWord(head, 0x950412deu);
  AppendWord(head, 0);
  AppendWord(head, count);
  AppendWord(head, sources);
  AppendWord(head, translations);
  AppendWord(head, 0);
  AppendWord(head, 0);
  std::string sourceTable, translationTable;
  // The map's order gives the sorted sources that gettext's search needs. Lengths leave out the
  // closing NUL, but offsets must count it.
  for (const auto& [source, translation] : entries) {
    AppendWord(sourceTable, static_cast<uint32_t>(source.size()));
    AppendWord(sourceTable, offset);
    texts += source + '\0';
    offset += static_cast<uint32_t>(source.size() + 1);
  }
  for (const auto& [source, translation] : entries) {
    AppendWord(translationTable, static_cast<uint32_t>(translation.size()));
    AppendWord(translationTable, offset);
    texts += translation + '\0';
    offset += static_cast<uint32_t>(translation.size() + 1);
  }
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << head << sourceTable << translationTable << texts;
}

}  // namespace tw::test
