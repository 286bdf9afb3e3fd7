#include "program_update/update_addresses.h"

#include "publisher/publisher.h"

namespace tw {

std::string UpdateServiceAddress(int id) {
  switch (id) {
    case kVersionServiceId: return PublisherServer() + kVersionServicePath;
    case kUpdaterServiceId: return PublisherServer() + kUpdaterServicePath;
    default: return std::string();
  }
}

std::string UpdaterDownloadAddress() { return PublisherServer() + kUpdaterDownloadPath; }

}  // namespace tw
