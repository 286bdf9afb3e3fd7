#pragma once
// The single-download page as the engine sees it: a notify window plus the few controls that a
// worker reaches on the user interface's thread. Every call blocks the worker until the user
// interface has carried it out (the user interface never waits on a worker).

#include <cstdint>
#include <string>

#include "platform/window.h"

namespace tw {

class IDownloadPage : public INotifyWindow {
 public:
  // The quality list's current selection, -1 when it has none.
  virtual int GetQualitySelection() = 0;
  // Moves the quality list's selection; out-of-range values clear it (-1), as a combo box does.
  virtual void SetQualitySelection(int index) = 0;
  // Enables or disables "Download and Convert!".
  virtual void EnableStartButton(bool enable) = 0;
  // Adds the job's row (shown name, slot) to the multiple-download list; returns when it exists.
  virtual void AddJobRow(const std::string& name, int slot) = 0;
  // The job the caller named `jobId` took `slot` (MAX_JOBS: none was free, and it will not run);
  // told before any of the job's events. Returns when the page has taken note.
  virtual void JobSlotTaken(int64_t jobId, int slot) {
    (void)jobId;
    (void)slot;
  }
};

}  // namespace tw
