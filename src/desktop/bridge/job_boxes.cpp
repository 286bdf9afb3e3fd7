#include "bridge/job_boxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QString>

#include <deque>
#include <utility>
#include <vector>

#include "bridge/message_boxes.h"
#include "platform/window.h"

namespace tw::ui {
namespace {

// How far each box lies from the one before it: clear of its title bar, so every title reads.
constexpr int kCascadeStep = 32;

struct Pending {
  JobBox box;
  JobBoxAnswered answered;
};

// The job boxes of one main window; a child of it, so what still waits goes with it.
class JobBoxes : public QObject {
 public:
  explicit JobBoxes(QWidget* host) : QObject(host), m_host(host) {
    setObjectName(QStringLiteral("tarnwick-job-boxes"));
  }

  static JobBoxes* Find(const QWidget* host) {
    return host->findChild<JobBoxes*>(QStringLiteral("tarnwick-job-boxes"),
                                      Qt::FindDirectChildrenOnly);
  }

  void Open(Pending pending) {
    if (!pending.box.closing) {
      Show(std::move(pending));
      return;
    }
    m_waiting.push_back(std::move(pending));
    if (m_closing) {
      CountWaiting();
      return;
    }
    ShowNextClosing();
  }

  int Waiting() const { return static_cast<int>(m_waiting.size()); }

 private:
  void ShowNextClosing() {
    if (m_waiting.empty()) return;
    Pending next = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_closing = Show(std::move(next));
    CountWaiting();
  }

  // The line under the closing box's text: its job, and how many closing boxes follow it.
  void CountWaiting() {
    if (!m_closing) return;
    QString line = m_closing->property("tarnwickJob").toString();
    if (!m_waiting.empty()) {
      if (!line.isEmpty()) line += QLatin1Char('\n');
      const int more = Waiting();
      line += QCoreApplication::translate("JobBoxes", "%n more waiting", nullptr, more);
    }
    m_closing->setInformativeText(line);
  }

  // The lowest place in the cascade no open box holds.
  int FreePlace() {
    std::vector<bool> taken;
    for (auto it = m_open.begin(); it != m_open.end();) {
      if (!*it) {
        it = m_open.erase(it);
        continue;
      }
      const int place = (*it)->property("tarnwickPlace").toInt();
      if (place >= static_cast<int>(taken.size())) taken.resize(place + 1, false);
      taken[place] = true;
      ++it;
    }
    for (size_t i = 0; i < taken.size(); ++i) {
      if (!taken[i]) return static_cast<int>(i);
    }
    return static_cast<int>(taken.size());
  }

  QMessageBox* Show(Pending pending) {
    const JobBox& request = pending.box;
    QMessageBox* box = MakeMessageBox(m_host, request.text, request.caption, request.type);
    // A window of its own above the main window, which stays usable meanwhile.
    box->setWindowModality(Qt::NonModal);
    const QString job = QString::fromStdString(request.job);
    box->setProperty("tarnwickJob", job);
    box->setInformativeText(job);
    if (request.offerDontAsk) {
      box->setCheckBox(
          new QCheckBox(QCoreApplication::translate("JobBoxes", "Don't ask again"), box));
    }
    const int place = FreePlace();
    box->setProperty("tarnwickPlace", place);
    m_open.emplace_back(box);

    const uint32_t type = request.type;
    const bool closing = request.closing;
    QObject::connect(box, &QDialog::finished, this,
                     [this, box, type, closing, answered = std::move(pending.answered)](int) {
                       const bool dontAsk =
                           box->checkBox() != nullptr && box->checkBox()->isChecked();
                       if (answered) answered(BoxAnswer(box, type), dontAsk);
                       if (!closing) return;
                       if (dontAsk) AnswerWaitingTicks();
                       m_closing = nullptr;
                       ShowNextClosing();
                     });
    box->show();
    Place(box, place);
    box->raise();
    box->activateWindow();
    ShowToObserver(box);
    return box;
  }

  // Centred on the main window, then down and to the right by its place, kept on the screen.
  void Place(QMessageBox* box, int place) {
    const QRect host = m_host->frameGeometry();
    QPoint topLeft = host.center() - QPoint(box->width() / 2, box->height() / 2);
    topLeft += QPoint(place * kCascadeStep, place * kCascadeStep);
    if (QScreen* screen = m_host->screen()) {
      // Past the screen's edge the cascade starts again from the room's top left.
      const QRect room = screen->availableGeometry();
      const int spanX = room.width() - box->width();
      const int spanY = room.height() - box->height();
      if (!room.contains(QRect(topLeft, box->size())) && spanX > 0 && spanY > 0) {
        topLeft =
            room.topLeft() + QPoint((place * kCascadeStep) % spanX, (place * kCascadeStep) % spanY);
      }
    }
    box->move(topLeft);
  }

  // The user asked for no more such boxes: those still waiting get No without opening.
  void AnswerWaitingTicks() {
    std::deque<Pending> kept;
    std::vector<Pending> dropped;
    for (Pending& pending : m_waiting) {
      if (pending.box.offerDontAsk) {
        dropped.push_back(std::move(pending));
      } else {
        kept.push_back(std::move(pending));
      }
    }
    m_waiting.swap(kept);
    for (Pending& pending : dropped) {
      if (pending.answered) pending.answered(IDNO, false);
    }
  }

  QWidget* m_host;
  std::deque<Pending> m_waiting;              // closing boxes behind the one shown
  QPointer<QMessageBox> m_closing;            // the closing box shown, if any
  std::vector<QPointer<QMessageBox>> m_open;  // every box open, for the cascade
};

}  // namespace

void OpenJobBox(QWidget* host, JobBox box, JobBoxAnswered answered) {
  JobBoxes* boxes = JobBoxes::Find(host);
  if (boxes == nullptr) boxes = new JobBoxes(host);
  boxes->Open({std::move(box), std::move(answered)});
}

int WaitingClosingBoxes(const QWidget* host) {
  const JobBoxes* boxes = JobBoxes::Find(host);
  return boxes != nullptr ? boxes->Waiting() : 0;
}

}  // namespace tw::ui
