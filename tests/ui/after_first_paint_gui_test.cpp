// Start-up work deferred to the window's first paint: it waits for the paint, runs once and in
// order, and still runs for a window that is shown but never painted.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bridge/after_first_paint.h"
#include "ui/gui_test_support.h"

namespace tw::ui {
namespace {

// Records its paints into the same log as the actions, so the order of the two is seen.
class LoggingWindow : public QWidget {
 public:
  explicit LoggingWindow(std::vector<std::string>& log) : m_log(log) { resize(120, 80); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    m_log.push_back("paint");
    QWidget::paintEvent(event);
  }

 private:
  std::vector<std::string>& m_log;
};

TEST(AfterFirstPaint, RunsOnceInOrderAfterThePaint) {
  std::vector<std::string> log;
  LoggingWindow window(log);
  RunAfterFirstPaint(&window, [&log] { log.push_back("first"); });
  RunAfterFirstPaint(&window, [&log] { log.push_back("second"); });
  test::Settle();
  EXPECT_TRUE(log.empty()) << "nothing runs before the window is shown";

  window.show();
  ASSERT_TRUE(test::WaitUntil([&log] { return log.size() >= 3 && log.back() == "second"; }));
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.front(), "paint");
  EXPECT_EQ(log[log.size() - 2], "first");

  window.update();
  window.repaint();
  test::Settle();
  EXPECT_EQ(std::count(log.begin(), log.end(), "first"), 1) << "later paints run nothing";
  EXPECT_EQ(std::count(log.begin(), log.end(), "second"), 1);
}

TEST(AfterFirstPaint, NothingRunsWhenTheWindowGoesFirst) {
  std::vector<std::string> log;
  auto window = std::make_unique<LoggingWindow>(log);
  RunAfterFirstPaint(window.get(), [&log] { log.push_back("ran"); });
  window.reset();
  test::Settle();
  EXPECT_TRUE(log.empty());
}

// Takes every paint event of the window before anyone else sees it, as for a window that the
// desktop never shows (started minimised, on another workspace).
class PaintEater : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Paint; }
};

TEST(AfterFirstPaint, AWindowShownButNeverPaintedRunsItAnyway) {
  std::vector<std::string> log;
  LoggingWindow window(log);
  RunAfterFirstPaint(&window, [&log] { log.push_back("ran"); });
  // Installed last, so it sees the events first.
  PaintEater eater;
  window.installEventFilter(&eater);
  window.show();
  ASSERT_TRUE(test::WaitUntil([&log] { return !log.empty(); }));
  EXPECT_EQ(log, std::vector<std::string>{"ran"});
}

}  // namespace
}  // namespace tw::ui
