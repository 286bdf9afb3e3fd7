#pragma once
// Batch files: addresses one a line, as wget -i and yt-dlp -a read them.

#include <cstdio>
#include <string>
#include <vector>

namespace tw::cli {

// Appends the addresses of `file`, trimmed, skipping blank lines and lines whose first
// non-blank character is '#'. A UTF-8 byte-order mark before the first line is ignored.
void ReadAddressList(std::FILE* file, std::vector<std::string>& addresses);

// The same for a named file, "-" being standard input; false with a one-line reason when the
// file cannot be read.
bool ReadAddressFile(const std::string& name, std::vector<std::string>& addresses,
                     std::string& error);

}  // namespace tw::cli
