/*
 * Collects addresses, one per line, from a named file or standard input, appending them to the
 * caller's list.
 */
#include "cli/address_list.h"

#include <cerrno>
#include <cstring>

#include "cli/cli_translate.h"
#include "platform/text.h"
#include "platform/translate.h"

namespace tw::cli {

void ReadAddressList(std::FILE* file, std::vector<std::string>& addresses) {
  std::string line;
  bool first = true;
  // EOF is tested only after the line is handled, so a last line without a newline still counts.
  for (int c = 0; c != EOF;) {
    line.clear();
    while ((c = std::fgetc(file)) != EOF && c != '\n') line += static_cast<char>(c);
    // A byte order mark left in place would hide a leading '#' from the comment test.
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    first = false;
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    addresses.push_back(line);
  }
}

bool ReadAddressFile(const std::string& name, std::vector<std::string>& addresses,
                     std::string& error) {
  if (name == "-") {
    ReadAddressList(stdin, addresses);
    return true;
  }
  std::FILE* file = std::fopen(name.c_str(), "re");
  if (file == nullptr) {
    error = StrFormat(Tc("cannot read the batch file %s: %s"), Isolated(name).c_str(),
                      std::strerror(errno));
    return false;
  }
  ReadAddressList(file, addresses);
  // fgetc returns EOF on errors too, so ferror must tell them apart before fclose; addresses
  // already read stay in the list.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) error = StrFormat(Tc("cannot read the batch file %s"), Isolated(name).c_str());
  return !failed;
}

}  // namespace tw::cli
