#pragma once
// The publisher's pages the windows open, all on the publisher's server from the settings.
#include <string>

namespace tw {
std::string HomePageUrl();       // the banner and Help
std::string ProductPageUrl();    // the About box's link
std::string ConverterPageUrl();  // the Converter tab
}  // namespace tw
