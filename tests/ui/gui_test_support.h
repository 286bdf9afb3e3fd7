#pragma once
// Helpers for the desktop program's tests: waiting on the GUI thread while it keeps handling
// events, a stand-in for the person at the message boxes, and the addresses the windows opened
// (recorded instead of starting a browser).

#include <QApplication>
#include <QMessageBox>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "support/wait.h"

namespace tw::test {

// Waiting is WaitUntil (support/wait.h), which keeps the GUI thread handling events meanwhile.
// Handles the events that are due now, including one display tick.
void Settle();

// Every address or folder the windows asked the desktop to open, in order.
std::vector<std::string>& OpenedTargets();

struct SeenBox {
  std::string text;
  std::string caption;
  QMessageBox::Icon icon;
  bool yesNo;
};

// Answers the program's boxes as scripted: each box takes the next answer (IDOK, IDYES, IDNO),
// or, when the script has run out, the default answer (No or OK). With Hold(), boxes stay open
// until AnswerOpen() is called.
class BoxPerson {
 public:
  BoxPerson();
  ~BoxPerson();
  void Script(std::vector<int> answers);
  void Hold(bool hold) { m_hold = hold; }
  // Presses the button for `answer` on every box still open, oldest first.
  void AnswerOpen(const std::function<int(size_t index, const SeenBox&)>& answerFor);
  std::vector<SeenBox> Seen() const { return m_seen; }
  size_t OpenCount() const;
  bool SawText(const std::string& text) const;

 private:
  void Answer(QMessageBox* box, int answer);

  std::vector<SeenBox> m_seen;
  std::deque<int> m_script;
  std::vector<std::pair<QMessageBox*, SeenBox>> m_open;
  bool m_hold = false;
};

}  // namespace tw::test
