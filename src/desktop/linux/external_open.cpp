/*
 * Passes each target to the replaceable handler while one is set, otherwise to ShellOpen.
 */
#include "linux/external_open.h"

#include "platform/process.h"

namespace tw::ui {
namespace {

ExternalOpener& Opener() {
  // Never deleted, so calls during static destruction still find it.
  static ExternalOpener* opener = new ExternalOpener;
  return *opener;
}

}  // namespace

void OpenExternal(const std::string& target) {
  if (Opener()) {
    Opener()(target);
    return;
  }
  ShellOpen(target);
}

void SetExternalOpener(ExternalOpener opener) { Opener() = std::move(opener); }

}  // namespace tw::ui
