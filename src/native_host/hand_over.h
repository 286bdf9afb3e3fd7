#pragma once
// Gives an address (and its cookies file) to the running Tarnwick window through the per-user
// socket, starting the window first when none runs.

#include <string>

namespace tw::host {

// True once the window confirmed the request. Starts `tarnwick` (beside this program, else on
// PATH) when nobody listens, and waits for it to listen.
bool HandToWindow(const std::string& address, const std::string& cookiesFile,
                  const std::string& appId);

}  // namespace tw::host
