#pragma once
// The pages the windows open. They are the publisher's pages on the publisher's server from the
// settings; while that server is the built-in placeholder, which no browser can reach, all four
// (the banner, Help, the About box's link and the Converter tab) open the README installed
// beside the program instead.
#include <string>

namespace tw {
std::string HomePageUrl();       // the banner and Help
std::string ProductPageUrl();    // the About box's link
std::string ConverterPageUrl();  // the Converter tab
// file:// address of the installed README (share/doc/tarnwick beside the program's bin folder,
// or the source tree's when the program runs from build/src/desktop); empty when there is none.
std::string ReadmeUrl();
}  // namespace tw
