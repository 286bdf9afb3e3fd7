// The desktop program's tests run real widgets on Qt's offscreen platform.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "bridge/message_boxes.h"
#include "gui_test_support.h"
#include "linux/external_open.h"
#include "pages/display_tick.h"
#include "platform/http.h"
#include "platform/window.h"
#include "support/user_dirs.h"
#include "support/wait.h"

namespace tw::test {

// Runs for three display ticks with no early exit, for tests that must show that something does
// not happen.
void Settle() {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 3 * ui::kDisplayTickMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

// One list for the whole process, not emptied between tests: callers note size() first and expect
// before + 1.
std::vector<std::string>& OpenedTargets() {
  static std::vector<std::string> targets;
  return targets;
}

BoxPerson::BoxPerson() {
  ui::SetBoxObserver([this](QMessageBox* box) {
    SeenBox seen{box->text().toStdString(), box->windowTitle().toStdString(), box->icon(),
                 box->button(QMessageBox::Yes) != nullptr};
    m_seen.push_back(seen);
    if (m_hold) {
      m_open.emplace_back(box, seen);
      return;
    }
    // With the script used up, the box gets its default answer, so an unscripted box still closes.
    int answer = ui::DefaultAnswer(seen.yesNo ? MB_YESNO : MB_OK);
    if (!m_script.empty()) {
      answer = m_script.front();
      m_script.pop_front();
    }
    Answer(box, answer);
  });
}

// The observer captures this, so it must go before the object does.
BoxPerson::~BoxPerson() { ui::SetBoxObserver({}); }

void BoxPerson::Script(std::vector<int> answers) {
  m_script.assign(answers.begin(), answers.end());
}

void BoxPerson::Answer(QMessageBox* box, int answer) {
  QMessageBox::StandardButton which = answer == IDYES  ? QMessageBox::Yes
                                      : answer == IDNO ? QMessageBox::No
                                                       : QMessageBox::Ok;
  // The box may be deleted before the timer fires; the pointer then reads null and the click is
  // dropped.
  QPointer<QMessageBox> target(box);
  // Pressed once the box is up and its opener has returned, as a person would.
  QTimer::singleShot(0, [target, which] {
    if (!target) return;
    if (QAbstractButton* button = target->button(which)) button->click();
  });
}

void BoxPerson::AnswerOpen(const std::function<int(size_t, const SeenBox&)>& answerFor) {
  // The list is taken out first, so a box that opens while answerFor runs is held for the next
  // call and does not disturb the loop.
  auto open = std::move(m_open);
  m_open.clear();
  for (size_t i = 0; i < open.size(); ++i) Answer(open[i].first, answerFor(i, open[i].second));
}

size_t BoxPerson::OpenCount() const {
  size_t count = 0;
  for (const auto& entry : m_open) count += entry.first->isVisible() ? 1 : 0;
  return count;
}

bool BoxPerson::SawText(const std::string& text) const {
  for (const SeenBox& box : m_seen) {
    if (box.text == text) return true;
  }
  return false;
}

}  // namespace tw::test

namespace {

// The offscreen platform says this of every top-level window; it tells the tests nothing.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
  tw::InitHttp();
  qInstallMessageHandler(&QuietMessages);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // No test reads or writes the real user's settings or folders.
  tw::test::ScopedUserDirs userDirs;
  QApplication app(argc, argv);
  // A test that waits on the GUI thread keeps its windows working meanwhile.
  tw::test::SetWaitPump([] {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(1);
  });
  tw::ui::SetExternalOpener(
      [](const std::string& target) { tw::test::OpenedTargets().push_back(target); });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
