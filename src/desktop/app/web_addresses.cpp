/*
 * Builds each page's address on every call by appending a fixed path to PublisherServer().
 */
#include "app/web_addresses.h"

#include "publisher/publisher.h"

namespace tw {

std::string HomePageUrl() { return PublisherServer() + "/"; }
std::string ProductPageUrl() { return PublisherServer() + "/tarnwick/"; }
std::string ConverterPageUrl() { return PublisherServer() + "/converter/"; }

}  // namespace tw
