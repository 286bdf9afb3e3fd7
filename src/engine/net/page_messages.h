#pragma once
// The three messages a job's page receives, packed and unpacked here and nowhere else, so the
// desktop page, the CLI and the tests never take a message's numbers apart themselves.
//
//   WM_GRAB_EVENT    a grabber queued one event: the page takes exactly one (TakeEvent)
//   WM_JOB_PROGRESS  the downloader tool's whole percent, 0..100
//   WM_JOB_FINISHED  the job's worker let go of its slot (MAX_JOBS when it got none); the
//                    outcome rides along, the rest of the end is in the job's end record
//                    (core/job_end.h), told before it

#include <cstdint>

#include "base/job_result.h"
#include "platform/window.h"

namespace tw {

class CWebGrab;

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
