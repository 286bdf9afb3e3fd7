#include "bridge/after_first_paint.h"

#include <QEvent>
#include <QTimer>

#include <utility>
#include <vector>

namespace tw::ui {
namespace {

// Watches one window for its first paint event, then hands the actions to the event loop and
// goes away. A zero timer rather than the paint event itself: the backing store is flushed to
// the screen after the paint event returns, and that flush is part of what the user waits for.
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(QWidget* window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
    m_fallback.setSingleShot(true);
    m_fallback.setInterval(kFirstPaintWaitMs);
    connect(&m_fallback, &QTimer::timeout, this, &FirstPaintWatch::Run);
  }

  void Add(std::function<void()> action) { m_actions.push_back(std::move(action)); }
  bool Started() const { return m_started; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_window && !m_started) {
      if (event->type() == QEvent::Show && !m_fallback.isActive()) m_fallback.start();
      if (event->type() == QEvent::Paint) {
        m_started = true;
        m_fallback.stop();
        QTimer::singleShot(0, this, &FirstPaintWatch::Run);
      }
    }
    return false;
  }

 private:
  void Run() {
    m_started = true;
    m_window->removeEventFilter(this);
    // Taken out first: an action may run an event loop of its own, or end the window.
    std::vector<std::function<void()>> actions = std::move(m_actions);
    m_actions.clear();
    deleteLater();
    for (auto& action : actions) action();
  }

  QWidget* m_window;
  QTimer m_fallback;
  std::vector<std::function<void()>> m_actions;
  bool m_started = false;
};

}  // namespace

void RunAfterFirstPaint(QWidget* window, std::function<void()> action) {
  FirstPaintWatch* watch = nullptr;
  for (QObject* child : window->children()) {
    auto* candidate = dynamic_cast<FirstPaintWatch*>(child);
    if (candidate != nullptr && !candidate->Started()) watch = candidate;
  }
  if (watch == nullptr) watch = new FirstPaintWatch(window);
  watch->Add(std::move(action));
}

}  // namespace tw::ui
