#include "program_update/process_end.h"

#include <unistd.h>

#include <atomic>

namespace tw {
namespace {
std::atomic<ProcessEndHook> g_processEndHook{nullptr};
}  // namespace

void EndProcessNow(int exitCode) {
  if (ProcessEndHook hook = g_processEndHook.load()) {
    hook(exitCode);
    return;
  }
  // _exit, not exit: no atexit handlers, no static destructors, nothing written back.
  ::_exit(exitCode);
}

ProcessEndHook SetProcessEndHook(ProcessEndHook hook) { return g_processEndHook.exchange(hook); }

}  // namespace tw
