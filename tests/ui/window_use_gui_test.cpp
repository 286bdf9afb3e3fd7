// What a user of any desktop program expects of the main window: typing starts in the address
// field, Tab walks the controls in reading order, Enter starts, the layout grows with the window,
// boxes without an owner block nothing, and Help leads somewhere that exists.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "bridge/message_boxes.h"
#include "core/job_table.h"
#include "core/registry.h"
#include "dialogs/about_dlg.h"
#include "gui_test_support.h"
#include "layout/control_id.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "platform/folders.h"
#include "platform/window.h"
#include "publisher/publisher.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using test::BoxPerson;
using test::Settle;
using test::WaitUntil;

class WindowUseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dialog = std::make_unique<CBrindleDlg>();
    m_dialog->show();
  }

  template <typename T>
  T* Control(int id) const {
    return ui::FindControl<T>(m_dialog.get(), id);
  }
  ui::CDownloaderPage* Page() const { return m_dialog->SinglePage(); }

  // Presses a key in the control that has the window's keyboard focus.
  void Press(int key) {
    QWidget* focus = m_dialog->focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &press);
  }

  std::unique_ptr<CBrindleDlg> m_dialog;
};

TEST_F(WindowUseFixture, TypingStartsInTheAddressField) {
  EXPECT_EQ(m_dialog->focusWidget(), Page()->AddressEdit());
}

// From the tabs, Tab walks the page shown top to bottom (the folder's button included), then
// Skin and Update, and comes back to the tabs; Shift+Tab walks it backwards.
TEST_F(WindowUseFixture, TabReachesEveryControlInReadingOrder) {
  QWidget* tabs = m_dialog->PageHost()->tabBar();
  struct Row {
    const char* page;
    int index;
    bool videoMode;
    std::vector<QWidget*> expected;
  };
  ui::MultipleDownPage* multiple = m_dialog->MultiplePage();
  // With the single page's Stop disabled while no job runs. In music mode what the tool keeps
  // in video mode is disabled; in video mode Keep Video is hidden.
  const Row rows[] = {
      {"single",
       0,
       false,
       {tabs, Page()->MusicRadio(), Page()->VideoRadio(), Page()->QualityList(),
        Page()->FormatsButton(), Control<QPushButton>(ui::id::kHelpButton), Page()->AddressEdit(),
        Page()->SaveFolderEdit(), Page()->BrowseButton(), Page()->KeepVideoCheck(),
        Page()->PartButton(), Page()->StartButton(), Control<QPushButton>(ui::id::kSkinButton),
        Control<QPushButton>(ui::id::kUpdateButton), tabs}},
      {"single, video mode",
       0,
       true,
       {tabs, Page()->MusicRadio(), Page()->VideoRadio(), Page()->ToolKeepsVideoCheck(),
        Page()->QualityList(), Page()->FormatsButton(), Control<QPushButton>(ui::id::kHelpButton),
        Page()->AddressEdit(), Page()->SaveFolderEdit(), Page()->BrowseButton(),
        Page()->PartButton(), Page()->StartButton(), Control<QPushButton>(ui::id::kSkinButton),
        Control<QPushButton>(ui::id::kUpdateButton), tabs}},
      {"multiple",
       1,
       false,
       {tabs, ui::FindControl<QPushButton>(multiple, ui::id::kStopButton),
        ui::FindControl<QPushButton>(multiple, ui::id::kDeleteButton),
        ui::FindControl<QPushButton>(multiple, ui::id::kOpenButton),
        ui::FindControl<QPushButton>(multiple, ui::id::kFollowedButton), multiple->FilterBox(),
        nullptr /* the job list */, Control<QPushButton>(ui::id::kSkinButton),
        Control<QPushButton>(ui::id::kUpdateButton), tabs}},
  };
  auto name = [](QWidget* w) {
    return w == nullptr
               ? std::string("none")
               : std::string(w->metaObject()->className()) + " " + std::to_string(ui::ControlId(w));
  };
  // The job list is not made with the window; the first showing of its page makes it, and it
  // must then take its place in the chain.
  ASSERT_EQ(multiple->findChild<QTableView*>(), nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.page);
    m_dialog->PageHost()->setCurrentIndex(row.index);
    (row.videoMode ? Page()->VideoRadio() : Page()->MusicRadio())->click();
    for (bool backwards : {false, true}) {
      SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
      std::vector<QWidget*> expected = row.expected;
      for (QWidget*& w : expected) {
        if (w == nullptr) w = multiple->findChild<QTableView*>();
      }
      if (backwards) std::reverse(expected.begin(), expected.end());
      tabs->setFocus(Qt::TabFocusReason);
      std::vector<std::string> seen = {name(m_dialog->focusWidget())};
      for (size_t i = 1; i < expected.size(); ++i) {
        QWidget* focus = m_dialog->focusWidget();
        ASSERT_NE(focus, nullptr);
        QKeyEvent press(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &press);
        seen.push_back(name(m_dialog->focusWidget()));
      }
      std::vector<std::string> wanted;
      for (QWidget* w : expected) wanted.push_back(name(w));
      EXPECT_EQ(seen, wanted);
    }
  }
  m_dialog->PageHost()->setCurrentIndex(0);
}

TEST_F(WindowUseFixture, EnterInTheAddressFieldStartsTheJob) {
  BoxPerson person;
  // With thirty jobs running a start only says it waits, which shows that Enter asked for one.
  const QString queued =
      QStringLiteral("Queued: all 30 downloads are running; this one starts when one ends.");
  int said = 0;
  QObject::connect(Page(), &ui::CDownloaderPage::StatusLineSet, Page(),
                   [&](const QString& text) { said += text == queued ? 1 : 0; });
  g_nActiveJobs.store(MAX_JOBS);
  Page()->AddressEdit()->setFocus();
  Page()->AddressEdit()->setText(QStringLiteral("https://video.example/watch?v=abc"));
  Press(Qt::Key_Return);
  bool asked = WaitUntil([&] { return said == 1; });

  // While a tool run holds the start button, Enter does not start either.
  Page()->EnableStartButton(false);
  Press(Qt::Key_Enter);
  Settle();
  Page()->EnableStartButton(true);
  // The job waits in the list; taken out of line before the slots free, it never starts.
  ui::MultipleDownPage* list = m_dialog->MultiplePage();
  EXPECT_EQ(list->RowCount(), 1);
  for (int64_t id : list->Queue().Ids()) list->Queue().Stop(id);
  g_nActiveJobs.store(0);

  ASSERT_TRUE(asked);
  EXPECT_EQ(said, 1);
  EXPECT_TRUE(person.Seen().empty());
  EXPECT_TRUE(m_dialog->isVisible());
}

TEST_F(WindowUseFixture, LayoutGrowsWithTheWindow) {
  m_dialog->PageHost()->setCurrentIndex(1);  // lays the job list out
  Settle();
  QTableView* grid = m_dialog->MultiplePage()->JobList();
  const int videoBefore = grid->columnWidth(0);
  // No empty column after Progress: Video takes what the other two leave.
  EXPECT_EQ(videoBefore, grid->viewport()->width() - 239 - 120);
  m_dialog->PageHost()->setCurrentIndex(0);
  Settle();

  struct Watched {
    const char* name;
    QWidget* control;
    QRect before;
  };
  std::vector<Watched> watched;
  auto watch = [&](const char* name, QWidget* control) {
    watched.push_back({name, control, control->geometry()});
  };
  watch("address", Page()->AddressEdit());
  watch("save folder", Page()->SaveFolderEdit());
  watch("status", Page()->StatusLine());
  watch("progress", Page()->ProgressBar());
  watch("Help", Control<QPushButton>(ui::id::kHelpButton));
  watch("Start", Page()->StartButton());
  watch("Stop", Page()->StopButton());
  watch("quality", Page()->QualityList());
  const int skinGap =
      m_dialog->width() - Control<QPushButton>(ui::id::kSkinButton)->geometry().right();
  const int updateGap =
      m_dialog->width() - Control<QPushButton>(ui::id::kUpdateButton)->geometry().right();

  constexpr int kMore = 200;
  m_dialog->resize(m_dialog->width() + kMore, m_dialog->height() + 60);
  Settle();

  for (const Watched& w : watched) {
    SCOPED_TRACE(w.name);
    const QRect now = w.control->geometry();
    const bool widens = w.control == Page()->AddressEdit() ||
                        w.control == Page()->SaveFolderEdit() ||
                        w.control == Page()->StatusLine() || w.control == Page()->ProgressBar();
    const bool keepsRight = w.control != Page()->QualityList() && !widens;
    EXPECT_EQ(now.width(), w.before.width() + (widens ? kMore : 0));
    EXPECT_EQ(now.x(), w.before.x() + (keepsRight ? kMore : 0));
    EXPECT_EQ(now.y(), w.before.y());
  }
  EXPECT_EQ(m_dialog->width() - Control<QPushButton>(ui::id::kSkinButton)->geometry().right(),
            skinGap);
  EXPECT_EQ(m_dialog->width() - Control<QPushButton>(ui::id::kUpdateButton)->geometry().right(),
            updateGap);

  m_dialog->PageHost()->setCurrentIndex(1);
  Settle();
  EXPECT_GE(grid->columnWidth(0), videoBefore + kMore - 60) << "the Video column takes the room";
  EXPECT_EQ(grid->columnWidth(1), 239);
  EXPECT_EQ(grid->columnWidth(2), 120);
  EXPECT_LE(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2),
            grid->viewport()->width())
      << "and no more than there is";
  m_dialog->PageHost()->setCurrentIndex(0);
}

// A box without an owner (the tool run's, the update check's) is a window of its own: the main
// window stays usable while it waits for an answer.
TEST_F(WindowUseFixture, BoxesWithoutAnOwnerBlockNothing) {
  m_dialog->activateWindow();
  ui::InstallOwnerlessBoxHandler();
  QPointer<QMessageBox> box;
  ui::SetBoxObserver([&](QMessageBox* shown) { box = shown; });
  std::atomic<int> answer{0};
  std::thread worker(
      [&] { answer = ShowMessageBox(nullptr, "canceled by user.", ApplicationName(), MB_OK); });
  bool opened = WaitUntil([&] { return !box.isNull(); });
  QWidget* owner = opened ? box->parentWidget() : nullptr;
  Qt::WindowModality modality = opened ? box->windowModality() : Qt::ApplicationModal;
  QWidget* modal = QApplication::activeModalWidget();
  if (opened) box->button(QMessageBox::Ok)->click();
  bool answered = WaitUntil([&] { return answer.load() != 0; });
  worker.join();
  ui::SetBoxObserver({});
  SetOwnerlessBoxHandler(nullptr);

  ASSERT_TRUE(opened);
  EXPECT_EQ(owner, m_dialog.get()) << "kept above the main window";
  EXPECT_EQ(modality, Qt::NonModal);
  EXPECT_EQ(modal, nullptr);
  ASSERT_TRUE(answered);
  EXPECT_EQ(answer.load(), IDOK);
}

// A box without an owner is transient for the main window, so a stacking window manager keeps
// it in front where it can be answered; asked again while it is open, the same box comes
// forward instead of one more, and its answer reaches every asker. Another kind opens its own.
TEST_F(WindowUseFixture, BoxesWithoutAnOwnerStayAboveTheWindowOnePerKind) {
  std::vector<int> answers;
  auto record = [&](int answer) { answers.push_back(answer); };
  const std::string caption = ApplicationName();
  QMessageBox* first = ui::OpenBox(nullptr, "Unable to check for updates.", caption, MB_OK, record);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return first->windowHandle() != nullptr && first->isVisible(); }));
  EXPECT_EQ(first->windowHandle()->transientParent(), m_dialog->windowHandle());
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  QMessageBox* again = ui::OpenBox(nullptr, "Unable to check for updates.", caption, MB_OK, record);
  EXPECT_EQ(again, first);
  QMessageBox* other = ui::OpenBox(nullptr, "Download failed.", caption, MB_OK, record);
  EXPECT_NE(other, first);
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box != nullptr && box->isVisible() && box->text() == "Unable to check for updates.")
      ++shown;
  }
  EXPECT_EQ(shown, 1);

  first->button(QMessageBox::Ok)->click();
  EXPECT_EQ(answers, (std::vector<int>{IDOK, IDOK}));
  other->button(QMessageBox::Ok)->click();
  EXPECT_EQ(answers.size(), 3u);

  // Once answered, the next time opens a new box.
  QPointer<QMessageBox> later =
      ui::OpenBox(nullptr, "Unable to check for updates.", caption, MB_OK, record);
  ASSERT_FALSE(later.isNull());
  EXPECT_TRUE(later->isVisible());
  later->button(QMessageBox::Ok)->click();
  EXPECT_EQ(answers.size(), 4u);
}

// With the built-in placeholder server there is no publisher's page to open: Help, the banner
// and the About box's link open the README installed beside the program instead. With a server
// configured they open its pages.
TEST_F(WindowUseFixture, HelpLeadsToTheReadmeUntilThereIsAPublisher) {
  test::TempDir prefix;
  ::mkdir((prefix / "bin").c_str(), 0755);
  std::filesystem::create_directories(prefix / "share/doc/tarnwick");
  test::WriteFileBytes(prefix / "share/doc/tarnwick/README.md", "# Tarnwick\n");
  const std::string readme =
      "file://" + std::filesystem::canonical(prefix / "share/doc/tarnwick/README.md").string();
  const std::string savedAppDir = g_strAppDir;
  g_strAppDir = prefix / "bin";

  struct Row {
    const char* server;
    std::string help;
    std::string about;
  };
  const Row rows[] = {
      {"http://updates.tarnwick.invalid", readme, readme},
      {"http://127.0.0.1:1", "http://127.0.0.1:1/", "http://127.0.0.1:1/tarnwick/"},
  };
  CRegistry registry;
  ASSERT_EQ(registry.SetKey(kPublisherKey, 1), 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.server);
    registry.WriteString("UpdateServer", row.server);
    const size_t before = test::OpenedTargets().size();
    Control<QPushButton>(ui::id::kHelpButton)->click();
    ASSERT_EQ(test::OpenedTargets().size(), before + 1);
    EXPECT_EQ(test::OpenedTargets().back(), row.help);

    CAboutDlg about;
    auto* link = ui::FindControl<QLabel>(&about, ui::id::kAboutLink);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->text().contains(QString::fromStdString(row.about)))
        << link->text().toStdString();
    // The box asks for the tool's and the runtime's versions on a thread of its own, which
    // reads the program folder: let it answer (the runtime line comes last) before the folder
    // is changed under it.
    EXPECT_TRUE(WaitUntil(
        [&about] { return !about.RuntimeLine()->text().endsWith(QStringLiteral("looking...")); },
        60));
  }
  g_strAppDir = savedAppDir;
  registry.WriteString("UpdateServer", "http://127.0.0.1:1");
}

}  // namespace
}  // namespace tw
