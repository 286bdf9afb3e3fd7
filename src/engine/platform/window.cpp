#include "platform/window.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/folders.h"
#include "platform/translate.h"

namespace tw {
namespace {

int DefaultOwnerlessBox(const std::string& text, const std::string& caption, uint32_t type) {
  // No front end installed a handler: say it where a developer will see it and answer "no".
  static std::mutex print_lock;
  std::lock_guard<std::mutex> lock(print_lock);
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  return IsYesNo(type) ? IDNO : IDOK;
}

std::atomic<OwnerlessBoxHandler> g_ownerlessHandler{&DefaultOwnerlessBox};

}  // namespace

int ShowMessageBox(INotifyWindow* owner, const std::string& text, const std::string& caption,
                   uint32_t type) {
  // The engine's boxes are written in English and shown in the reader's language.
  const std::string shown = Tx(text);
  if (owner != nullptr) return owner->MessageBox(shown, caption, type);
  return g_ownerlessHandler.load()(shown, caption, type);
}

void SetOwnerlessBoxHandler(OwnerlessBoxHandler handler) {
  g_ownerlessHandler.store(handler != nullptr ? handler : &DefaultOwnerlessBox);
}

std::string ApplicationName() {
  std::string exe = ExecutablePath();
  size_t slash = exe.find_last_of('/');
  std::string name = slash == std::string::npos ? exe : exe.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name.empty() ? std::string("tarnwick") : name;
}

}  // namespace tw
