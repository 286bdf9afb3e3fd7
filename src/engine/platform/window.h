#pragma once
// The window a worker talks to. On the desktop it is a page of the main window; in the CLI a
// queue drained by the main thread; in tests a recording fake. A raw pointer to it plays the part
// of a window handle: nullptr means "no window".

#include <cstdint>
#include <string>

namespace tw {

// Message numbers keep their historical values so logs and tests read the same everywhere.
inline constexpr uint32_t WM_USER = 0x0400;
inline constexpr uint32_t WM_GRAB_EVENT = WM_USER + 160;    // wParam: the posting CWebGrab*
inline constexpr uint32_t WM_JOB_FINISHED = WM_USER + 161;  // wParam: the job's slot (30: none)
inline constexpr uint32_t WM_JOB_PROGRESS = WM_USER + 162;  // wParam: whole percent 0..100

// Message-box types and answers, with the numbers the rest of the world knows them by.
inline constexpr uint32_t MB_OK = 0x0;
inline constexpr uint32_t MB_YESNO = 0x4;
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_ICONINFORMATION = 0x40;
// The buttons are the low four bits of a box type; the icon sits above them.
inline constexpr bool IsYesNo(uint32_t type) { return (type & 0xF) == MB_YESNO; }
inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// One message as a window's queue holds it until the window's handler takes it.
struct PostedMessage {
  uint32_t msg;
  uintptr_t wParam;
  intptr_t lParam;
};

class INotifyWindow {
 public:
  virtual ~INotifyWindow() = default;

  // Callable from any thread; never blocks and never runs the handler on the caller's thread.
  virtual void PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) = 0;

  // Shows a box owned by this window and blocks the calling thread until it is answered.
  // Returns IDOK, IDYES or IDNO. Safe to call from worker threads.
  virtual int MessageBox(const std::string& text, const std::string& caption, uint32_t type) = 0;
};

// A box with the given owner, or (owner == nullptr) the process-wide handler for boxes that
// have no owner window. Blocks until answered.
int ShowMessageBox(INotifyWindow* owner, const std::string& text, const std::string& caption,
                   uint32_t type);

// Who answers boxes that have no owner: the desktop program installs one that shows a real box,
// the CLI one that prints to the terminal. Until one is installed, the text goes to stderr and
// the answer is IDNO for MB_YESNO and IDOK otherwise. The handler must be thread-safe.
using OwnerlessBoxHandler = int (*)(const std::string& text, const std::string& caption,
                                    uint32_t type);
void SetOwnerlessBoxHandler(OwnerlessBoxHandler handler);

// The application name: the executable's file name without its extension ("tarnwick"), used as
// the caption where the program's boxes carry the application's name.
std::string ApplicationName();

}  // namespace tw
