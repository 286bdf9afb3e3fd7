#pragma once
// Message catalogues in the GNU .mo format, written by a test where gettext will find them.

#include <map>
#include <string>

namespace tw::test {

// source -> translation; a plural's source is "singular\0plural", its forms joined by '\0'.
using Entries = std::map<std::string, std::string>;

// Writes `entries` (and a UTF-8 header with English plural rules) to `path`, making its folders,
// as msgfmt would but without the optional hash table (gettext then searches the sorted sources).
void WriteCatalogue(const std::string& path, Entries entries);

}  // namespace tw::test
