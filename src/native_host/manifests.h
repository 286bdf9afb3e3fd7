#pragma once
// The native messaging manifests that tell Firefox and Chromium-based browsers where the host
// is and which extension may start it, and their per-user installation.

#include <string>

namespace tw::host {

enum class Browser { kFirefox, kChromium };

// The manifest for `browser`, naming `hostPath` (absolute) as the program.
std::string HostManifest(Browser browser, const std::string& hostPath);

// Writes the manifests naming `hostPath` into the per-user folders under `home`
// (~/.mozilla/native-messaging-hosts, ~/.config/chromium/NativeMessagingHosts,
// ~/.config/google-chrome/NativeMessagingHosts), making the folders as needed. Prints each file
// written to `out`; false when one could not be written.
bool InstallUserManifests(const std::string& home, const std::string& hostPath, std::string* out);

}  // namespace tw::host
