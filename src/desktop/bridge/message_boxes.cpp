#include "bridge/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <future>
#include <map>
#include <memory>

#include "bridge/gui_call.h"
#include "platform/window.h"

namespace tw::ui {
namespace {

BoxObserver& Observer() {
  static BoxObserver* observer = new BoxObserver;
  return *observer;
}

QMessageBox::Icon IconOf(uint32_t type) {
  switch (type & 0xF0) {
    case 0x10: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int AnswerOf(const QMessageBox* box, uint32_t type) {
  if (!IsYesNo(type)) return IDOK;
  return box->standardButton(box->clickedButton()) == QMessageBox::Yes ? IDYES : IDNO;
}

QMessageBox* MakeBox(QWidget* owner, const std::string& text, const std::string& caption,
                     uint32_t type) {
  auto* box = new QMessageBox(owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(QString::fromStdString(caption));
  // Texts carry server replies and file names: never let them be read as markup.
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromStdString(text));
  box->setIcon(IconOf(type));
  if (IsYesNo(type)) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
  }
  return box;
}

QPointer<QWidget>& OwnerlessHost() {
  static QPointer<QWidget>* host = new QPointer<QWidget>;
  return *host;
}

// The ownerless boxes open now, by kind (caption, text and buttons).
std::map<QString, QPointer<QMessageBox>>& OpenOwnerless() {
  static auto* boxes = new std::map<QString, QPointer<QMessageBox>>;
  return *boxes;
}

QString KindOf(const std::string& text, const std::string& caption, uint32_t type) {
  return QString::number(type) + QLatin1Char('\n') + QString::fromStdString(caption) +
         QLatin1Char('\n') + QString::fromStdString(text);
}

int OwnerlessBox(const std::string& text, const std::string& caption, uint32_t type) {
  return AskAndWait(nullptr, text, caption, type);
}

}  // namespace

QMessageBox* MakeMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                            uint32_t type) {
  return MakeBox(owner, text, caption, type);
}

int BoxAnswer(const QMessageBox* box, uint32_t type) { return AnswerOf(box, type); }

void ShowToObserver(QMessageBox* box) {
  if (Observer()) Observer()(box);
}

int DefaultAnswer(uint32_t type) { return IsYesNo(type) ? IDNO : IDOK; }

QMessageBox* OpenBox(QWidget* owner, const std::string& text, const std::string& caption,
                     uint32_t type, BoxAnswered answered) {
  auto listen = [type, answered](QMessageBox* box) {
    QObject::connect(box, &QDialog::finished, box, [box, type, answered](int) {
      if (answered) answered(AnswerOf(box, type));
    });
  };
  if (owner != nullptr) {
    QMessageBox* box = MakeBox(owner, text, caption, type);
    listen(box);
    box->open();
    if (Observer()) Observer()(box);
    return box;
  }

  // The same box asked for again (a button pressed twice, the same warning from two jobs) brings
  // the open one forward; its answer goes to every asker.
  const QString kind = KindOf(text, caption, type);
  QPointer<QMessageBox>& open = OpenOwnerless()[kind];
  if (open && open->isVisible()) {
    listen(open);
    open->raise();
    open->activateWindow();
    return open;
  }
  // Above the main window (a window of its own that the window manager keeps in front of it)
  // and not modal: the main window stays usable while the box waits.
  QMessageBox* box = MakeBox(OwnerlessHost(), text, caption, type);
  box->setWindowModality(Qt::NonModal);
  listen(box);
  open = box;
  box->show();
  if (Observer()) Observer()(box);
  return box;
}

void SetOwnerlessBoxHost(QWidget* window) { OwnerlessHost() = window; }

int AskAndWait(std::function<QWidget*()> owner, const std::string& text, const std::string& caption,
               uint32_t type) {
  if (QCoreApplication::instance() == nullptr) return DefaultAnswer(type);

  if (OnGuiThread()) {
    // A caller on the GUI thread needs its answer before it can go on; only here does a box run
    // its own loop.
    QMessageBox* box = MakeBox(owner ? owner() : nullptr, text, caption, type);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    std::unique_ptr<QMessageBox> keep(box);
    if (Observer()) Observer()(box);
    box->exec();
    return AnswerOf(box, type);
  }

  // The promise lives in the callbacks only: when the box or the request is destroyed unanswered
  // (the program is closing), the promise breaks and the worker gets the default answer.
  auto promise = std::make_shared<std::promise<int>>();
  std::future<int> answer = promise->get_future();
  PostToGui([promise, owner = std::move(owner), text, caption, type] {
    OpenBox(owner ? owner() : nullptr, text, caption, type,
            [promise](int result) { promise->set_value(result); });
  });
  promise.reset();
  try {
    return answer.get();
  } catch (const std::future_error&) {
    return DefaultAnswer(type);
  }
}

void InstallOwnerlessBoxHandler() { SetOwnerlessBoxHandler(&OwnerlessBox); }

void SetBoxObserver(BoxObserver observer) { Observer() = std::move(observer); }

}  // namespace tw::ui
