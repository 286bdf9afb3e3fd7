#pragma once
// The boxes a job opens through its page: the closing box (how the job ended) and the questions
// it asks while it runs. None of them blocks the main window: each is a window of its own above
// it, not modal, so Stop, the other rows and new downloads stay in reach while a job waits for
// its answer. Each names its job on a line under its text, and each takes the keyboard while it
// has the focus.
//
// Closing boxes open one at a time, oldest first, in one place: ten jobs that end together are
// one box with "9 more waiting" under it, not ten. A question holds its job's download, so it
// never waits behind another box: questions open at once, each offset from the boxes already
// open, so no two lie on the same spot.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QMessageBox;

namespace tw::ui {

struct JobBox {
  std::string text;
  std::string caption;
  uint32_t type = 0;          // MB_OK or MB_YESNO with an icon
  std::string job;            // the job's file or address, shown under the text; empty: none
  bool closing = false;       // the job's closing box: waits for the closing boxes before it
  bool offerDontAsk = false;  // the box has a "Don't ask again" tick
};

// answer: IDOK, IDYES or IDNO; dontAskAgain: the tick was set when the box was answered.
using JobBoxAnswered = std::function<void(int answer, bool dontAskAgain)>;

// GUI thread only. Opens (or, for a closing box, lines up) `box` above `host`, the main window,
// and returns at once; `answered` runs when it closes. Once a box with "Don't ask again" is
// answered with the tick set, the boxes offering the tick that still wait are answered No
// without opening. Waiting boxes die with `host`, unanswered.
void OpenJobBox(QWidget* host, JobBox box, JobBoxAnswered answered);

// The closing boxes of `host` that wait behind the one shown (tests).
int WaitingClosingBoxes(const QWidget* host);

}  // namespace tw::ui
