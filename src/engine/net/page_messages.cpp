#include "net/page_messages.h"

namespace tw {

void PostGrabEvent(INotifyWindow* window, const CWebGrab* grabber) {
  if (window != nullptr)
    window->PostMessage(WM_GRAB_EVENT, reinterpret_cast<uintptr_t>(grabber), 0);
}

void PostJobProgress(INotifyWindow* window, int percent) {
  if (window != nullptr) window->PostMessage(WM_JOB_PROGRESS, static_cast<uintptr_t>(percent), 0);
}

void PostJobFinished(INotifyWindow* window, int32_t slot, JobOutcome outcome) {
  if (window != nullptr) {
    window->PostMessage(WM_JOB_FINISHED, static_cast<uintptr_t>(slot),
                        static_cast<intptr_t>(outcome));
  }
}

const CWebGrab* GrabberOf(const PostedMessage& message) {
  if (message.msg != WM_GRAB_EVENT) return nullptr;
  // The word carries the pointer PostGrabEvent put in it; no integer arithmetic made it.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return reinterpret_cast<const CWebGrab*>(message.wParam);
}

bool DispatchPageMessage(const PostedMessage& message, IPageMessageSink& sink) {
  switch (message.msg) {
    case WM_GRAB_EVENT:
      // The grabber posted itself; a page only ever takes events, which is what the lock in
      // TakeEvent is for, so handing it back without const is safe.
      if (message.wParam != 0) sink.OnGrabEvent(*const_cast<CWebGrab*>(GrabberOf(message)));
      return true;
    case WM_JOB_PROGRESS: sink.OnJobProgress(static_cast<int>(message.wParam)); return true;
    case WM_JOB_FINISHED:
      sink.OnJobFinished(static_cast<int32_t>(message.wParam),
                         static_cast<JobOutcome>(message.lParam));
      return true;
    default: return false;
  }
}

}  // namespace tw
