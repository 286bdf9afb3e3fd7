#pragma once
// The three messages a job's page receives, packed and unpacked here and nowhere else, so the
// desktop page, the CLI and the tests never take a message's numbers apart themselves.
//
//   WM_GRAB_EVENT    a grabber queued one event: the page takes exactly one (TakeEvent)
//   WM_JOB_PROGRESS  the downloader tool's whole percent, 0..100
//   WM_JOB_FINISHED  the job ended: its slot (MAX_JOBS when it got none) and its outcome

#include <cstdint>

#include "platform/window.h"

namespace tw {

class CWebGrab;

// How a job ended, as the worker knows it: pages and the CLI never guess it from a box's text.
enum class JobOutcome : intptr_t {
  kDone = 0,     // the file (and its audio) is in place
  kFailed = 1,   // the job could not deliver; JobEndReason(slot) says why
  kStopped = 2,  // the user stopped it
  kNotRun = 3,   // no free slot: the job never started
};

// Posting, from any thread; nothing happens for a null window.
void PostGrabEvent(INotifyWindow* window, const CWebGrab* grabber);
void PostJobProgress(INotifyWindow* window, int percent);
void PostJobFinished(INotifyWindow* window, int32_t slot, JobOutcome outcome);

// What a page does with each message; called on the page's own thread.
class IPageMessageSink {
 public:
  virtual ~IPageMessageSink() = default;
  virtual void OnGrabEvent(CWebGrab& grabber) = 0;
  virtual void OnJobProgress(int percent) = 0;
  virtual void OnJobFinished(int32_t slot, JobOutcome outcome) = 0;
};

// Hands one page message to the sink's handler; false (and nothing called) for any other message.
bool DispatchPageMessage(const PostedMessage& message, IPageMessageSink& sink);

// The grabber a WM_GRAB_EVENT names, nullptr for other messages (for callers that only count).
const CWebGrab* GrabberOf(const PostedMessage& message);

}  // namespace tw
