/*
 * Builds a browser's manifest as JSON text and writes it into three per-user folders, with one
 * extension key for Firefox and another for the Chromium family.
 */
#include "native_host/manifests.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace tw::host {

std::string HostManifest(Browser browser, const std::string& hostPath) {
  nlohmann::ordered_json manifest;
  manifest["name"] = TARNWICK_NATIVE_HOST_NAME;
  manifest["description"] = "Hands addresses from the browser to Tarnwick";
  manifest["path"] = hostPath;
  manifest["type"] = "stdio";
  if (browser == Browser::kFirefox) {
    manifest["allowed_extensions"] = {TARNWICK_FIREFOX_EXTENSION_ID};
  } else {
    // The closing slash belongs to the origin; OriginAllowed compares against the same form.
    manifest["allowed_origins"] = {std::string("chrome-extension://") +
                                   TARNWICK_CHROMIUM_EXTENSION_ID + "/"};
  }
  return manifest.dump(2) + "\n";
}

bool InstallUserManifests(const std::string& home, const std::string& hostPath, std::string* out) {
  const struct {
    const char* folder;
    Browser browser;
  } kPlaces[] = {
      {"/.mozilla/native-messaging-hosts", Browser::kFirefox},
      {"/.config/chromium/NativeMessagingHosts", Browser::kChromium},
      {"/.config/google-chrome/NativeMessagingHosts", Browser::kChromium},
  };
  bool all = true;
  for (const auto& place : kPlaces) {
    const std::filesystem::path folder = home + place.folder;
    // This error is not looked at: a folder that could not be made shows up as a stream that
    // failed to open.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / (std::string(TARNWICK_NATIVE_HOST_NAME) + ".json");
    std::ofstream stream(file, std::ios::trunc);
    stream << HostManifest(place.browser, hostPath);
    stream.close();
    // Tested after close(), so a failed open, write or final flush all count. The loop goes on to
    // the other browsers, and `out` names only the files that succeeded.
    if (!stream) {
      all = false;
      continue;
    }
    *out += file.string() + "\n";
  }
  return all;
}

}  // namespace tw::host
