#pragma once
// Every web page and folder the windows open goes through here, so the one place that starts
// the desktop's handler can be swapped (the tests record the addresses instead of launching a
// browser).

#include <functional>
#include <string>

namespace tw::ui {

using ExternalOpener = std::function<void(const std::string& target)>;

// Opens `target` (an address or a folder) with the desktop's handler; failures are not reported.
void OpenExternal(const std::string& target);

// Replaces the handler; an empty function restores the desktop's. GUI thread only.
void SetExternalOpener(ExternalOpener opener);

}  // namespace tw::ui
