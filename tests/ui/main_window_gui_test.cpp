#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

#include <functional>

#include "app/main_window.h"
#include "core/job_table.h"
#include "core/registry.h"
#include "core/settings.h"
#include "dialogs/about_dlg.h"
#include "dialogs/theme_dialog.h"
#include "gui_test_support.h"
#include "layout/control_id.h"
#include "linux/web_addresses.h"
#include "look/skin.h"
#include "net/web_grab.h"
#include "pages/downloader_page.h"
#include "platform/folders.h"
#include "publisher/publisher.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using test::BoxPerson;
using test::OpenedTargets;
using test::WaitUntil;

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // A value other than 0, set before the window is built, lets WindowTabsAndControls see that
    // building or showing the window resets the hue.
    g_appSettings.m_nHue.store(123);
    m_dialog = std::make_unique<CBrindleDlg>();
    m_dialog->show();
  }
  void TearDown() override {
    // The flags belong to the job table, not to the window, so a flag left at 1 by a close would
    // still be set in the next test.
    for (int slot = 0; slot < MAX_JOBS; ++slot) g_aJobSlots[slot].m_bCancel.store(0);
  }
  std::unique_ptr<CBrindleDlg> m_dialog;
};

TEST_F(MainWindowFixture, WindowTabsAndControls) {
  EXPECT_EQ(m_dialog->windowTitle().toStdString(), "Tarnwick");
  const char* tabs[] = {"Video Recorder", "Multiple", "Converter"};
  ASSERT_EQ(m_dialog->PageHost()->count(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(tabs[i]);
    EXPECT_EQ(m_dialog->PageHost()->tabText(i).toStdString(), tabs[i]);
  }
  EXPECT_EQ(m_dialog->PageHost()->currentIndex(), 0);
  EXPECT_EQ(g_nLastDownloadPage.load(), 0);
  EXPECT_EQ(g_appSettings.m_nHue.load(), 0) << "every run starts from hue 0";

  struct Control {
    int id;
    const char* text;
  };
  const Control buttons[] = {{ui::id::kSkinButton, "Skin"}, {ui::id::kUpdateButton, "Update"}};
  for (const Control& c : buttons) {
    SCOPED_TRACE(c.id);
    auto* button = ui::FindControl<QPushButton>(m_dialog.get(), c.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), c.text);
  }
  EXPECT_EQ(m_dialog->Banner()->cursor().shape(), Qt::PointingHandCursor);
  // The page host begins 7 pixels left of and above its placeholder.
  auto* placeholder = ui::FindControl<QGroupBox>(m_dialog.get(), ui::id::kPageHost);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(m_dialog->PageHost()->pos(), placeholder->pos() - QPoint(7, 7));
}

TEST_F(MainWindowFixture, BannerOpensTheHomePage) {
  size_t before = OpenedTargets().size();
  QPoint inside(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, inside, m_dialog->Banner()->mapToGlobal(inside),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, m_dialog->Banner()->mapToGlobal(inside),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  // Both events run their handlers before sendEvent returns, so the opened address can be checked
  // with no wait.
  QCoreApplication::sendEvent(m_dialog->Banner(), &press);
  QCoreApplication::sendEvent(m_dialog->Banner(), &release);
  ASSERT_EQ(OpenedTargets().size(), before + 1);
  EXPECT_EQ(OpenedTargets().back(), HomePageUrl());
}

TEST_F(MainWindowFixture, ConverterTabOpensItsPageAndGoesBack) {
  struct Row {
    const char* name;
    int from;
  };
  const Row rows[] = {{"from the single page", 0}, {"from the multiple page", 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The page left for the Converter tab is the one to come back to, so the second row has to
    // start from index 1: 1 to 2, then back to 1.
    m_dialog->PageHost()->setCurrentIndex(row.from);
    size_t before = OpenedTargets().size();
    m_dialog->PageHost()->setCurrentIndex(2);
    ASSERT_TRUE(WaitUntil([&] { return m_dialog->PageHost()->currentIndex() != 2; }));
    EXPECT_EQ(m_dialog->PageHost()->currentIndex(), row.from);
    ASSERT_EQ(OpenedTargets().size(), before + 1);
    EXPECT_EQ(OpenedTargets().back(), ConverterPageUrl());
  }
}

// While the publisher's server is the placeholder, the Converter tab opens the installed README,
// as the banner, Help and the About box's link do; with a real server each opens its own page.
TEST_F(MainWindowFixture, ConverterTabFollowsTheRuleOfTheOtherPages) {
  test::TempDir install;
  ::mkdir((install / "bin").c_str(), 0777);
  ::mkdir((install / "share").c_str(), 0777);
  ::mkdir((install / "share/doc").c_str(), 0777);
  ::mkdir((install / "share/doc/tarnwick").c_str(), 0777);
  test::WriteFileBytes(install / "share/doc/tarnwick/README.md", "# Tarnwick\n");
  const std::string appDir = g_strAppDir;
  // The README is found from the program's folder: with bin as that folder it is the sibling
  // share/doc/tarnwick/README.md, which is why the test builds that tree.
  g_strAppDir = install / "bin";
  const std::string server = PublisherServer();  // written back at the end
  CRegistry publisher;
  ASSERT_TRUE(publisher.SetKey(kPublisherKey, 1));

  ASSERT_TRUE(publisher.WriteString("UpdateServer", "https://tarnwick.invalid"));
  const std::string readme = "file://" + (install / "share/doc/tarnwick/README.md");
  EXPECT_EQ(HomePageUrl(), readme);
  EXPECT_EQ(ProductPageUrl(), readme);
  EXPECT_EQ(ConverterPageUrl(), readme);
  const size_t before = OpenedTargets().size();
  m_dialog->PageHost()->setCurrentIndex(2);
  ASSERT_TRUE(WaitUntil([&] { return m_dialog->PageHost()->currentIndex() != 2; }));
  ASSERT_EQ(OpenedTargets().size(), before + 1);
  EXPECT_EQ(OpenedTargets().back(), readme);

  // The addresses are worked out at each call, so writing the key is enough and no new window is
  // needed. The converter page is the server plus /converter/, the home page the server plus a
  // single slash.
  ASSERT_TRUE(publisher.WriteString("UpdateServer", "http://127.0.0.1:1"));
  EXPECT_EQ(ConverterPageUrl(), "http://127.0.0.1:1/converter/");
  EXPECT_EQ(HomePageUrl(), "http://127.0.0.1:1/");

  publisher.WriteString("UpdateServer", server);
  g_strAppDir = appDir;
}

TEST_F(MainWindowFixture, ActivationChangePastesTheClipboard) {
  // Before the first picture an activation only postpones the paste, and the check right after
  // sendEvent would find the typed text.
  ASSERT_TRUE(WaitUntil([&] { return m_dialog->FirstPictureUp(); }));
  QLineEdit* address = m_dialog->SinglePage()->AddressEdit();
  QGuiApplication::clipboard()->setText(QStringLiteral("https://video.example/watch?v=abc"));
  address->setText(QStringLiteral("typed by hand"));
  QEvent change(QEvent::ActivationChange);
  QCoreApplication::sendEvent(m_dialog.get(), &change);
  EXPECT_EQ(address->text().toStdString(), "https://video.example/watch?v=abc");

  QGuiApplication::clipboard()->clear();
  address->setText(QStringLiteral("kept"));
  QCoreApplication::sendEvent(m_dialog.get(), &change);
  EXPECT_EQ(address->text().toStdString(), "kept") << "an empty clipboard changes nothing";
}

// The size and place the window had when it closed are where the next window opens; without a
// kept record, or with one that is not Qt's, it opens at its first size.
TEST(MainWindowStart, TheWindowOpensWhereItWasClosed) {
  g_appSettings.m_strWindowPlace.Set("");
  QSize firstSize;
  {
    CBrindleDlg window;
    firstSize = window.size();
    EXPECT_FALSE(window.RestorePlace());
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }));
    window.setGeometry(QRect(QPoint(140, 90), firstSize + QSize(260, 170)));
    ASSERT_TRUE(WaitUntil([&] { return window.size() == firstSize + QSize(260, 170); }));
    window.close();
  }
  ASSERT_FALSE(g_appSettings.m_strWindowPlace.Get().empty()) << "closing kept it";
  {
    CBrindleDlg window;
    EXPECT_TRUE(window.RestorePlace());
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }));
    EXPECT_EQ(window.size(), firstSize + QSize(260, 170));
    EXPECT_EQ(window.geometry().topLeft(), QPoint(140, 90));
    window.hide();  // into the tray, as it were: kept as well
  }
  for (const char* broken : {"", "not base64 at all!", "AAAA"}) {
    SCOPED_TRACE(broken);
    g_appSettings.m_strWindowPlace.Set(broken);
    CBrindleDlg window;
    EXPECT_FALSE(window.RestorePlace());
    EXPECT_EQ(window.size(), firstSize);
  }
  g_appSettings.m_strWindowPlace.Set("");
}

// The activation that comes with the window's start does not read the clipboard before the
// window's first picture is up (the display server would answer only after that picture), but it
// is not lost either.
TEST(MainWindowStart, AnActivationBeforeTheFirstPicturePastesOnceItIsUp) {
  QGuiApplication::clipboard()->setText(QStringLiteral("https://video.example/watch?v=early"));
  CBrindleDlg dialog;
  QLineEdit* address = dialog.SinglePage()->AddressEdit();
  dialog.show();
  QEvent change(QEvent::ActivationChange);
  // The activation is sent by hand before any event is processed after show(), which puts it ahead
  // of the first picture.
  QCoreApplication::sendEvent(&dialog, &change);
  EXPECT_FALSE(dialog.FirstPictureUp());
  EXPECT_EQ(address->text().toStdString(), "");
  EXPECT_TRUE(WaitUntil([&] { return dialog.FirstPictureUp(); }));
  // WaitUntil stops pumping as soon as its condition holds, so the postponed paste has to be done
  // by the time FirstPictureUp turns true.
  EXPECT_EQ(address->text().toStdString(), "https://video.example/watch?v=early");
  QGuiApplication::clipboard()->clear();
}

// Activation changes all the time (every box that closes is one): only a web address is pasted,
// and each one once, so an address typed since is not replaced by the same paste again.
TEST_F(MainWindowFixture, OnlyANewWebAddressIsPasted) {
  struct Row {
    const char* name;
    const char* clipboard;
    const char* typed;
    const char* after;
  };
  // The rows share one window and must run in this order: the second row holds only because the
  // first has already pasted the same address. The trimmed row loses its two leading blanks and
  // the line break; the last one shows that the scheme may be in capitals and that the address
  // keeps its spelling.
  const Row rows[] = {
      {"a web address", "https://video.example/watch?v=abc", "typed",
       "https://video.example/watch?v=abc"},
      {"the same again, after typing", "https://video.example/watch?v=abc", "typed since",
       "typed since"},
      {"text that is no address", "my shopping list: eggs", "typed", "typed"},
      {"an address with a line break, trimmed", "  http://video.example/watch?v=def\n", "typed",
       "http://video.example/watch?v=def"},
      {"another scheme", "ftp://files.example/clip.mp4", "typed", "typed"},
      {"blanks inside", "https://video.example/a clip", "typed", "typed"},
      {"no host", "https://", "typed", "typed"},
      {"a third address", "HTTPS://Video.Example/watch?v=ghi", "typed",
       "HTTPS://Video.Example/watch?v=ghi"},
  };
  ASSERT_TRUE(WaitUntil([&] { return m_dialog->FirstPictureUp(); }));
  QLineEdit* address = m_dialog->SinglePage()->AddressEdit();
  QEvent change(QEvent::ActivationChange);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
    address->setText(QString::fromUtf8(row.typed));
    QCoreApplication::sendEvent(m_dialog.get(), &change);
    EXPECT_EQ(address->text().toStdString(), row.after);
  }
  QGuiApplication::clipboard()->clear();
}

// Types `text` into `field` as the keyboard would, a key press a character; or presses `key`.
void TypeInto(QLineEdit* field, const QString& text, Qt::Key key = Qt::Key_unknown,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
  if (key != Qt::Key_unknown) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(field, &press);
    return;
  }
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(field, &press);
  }
}

// The paste on activation is a help for an empty or pasted field, never a loss of what the user
// wrote: typed or edited text stays until the user empties the field.
TEST_F(MainWindowFixture, ThePasteNeverReplacesWhatTheUserTypedOrEdited) {
  ASSERT_TRUE(WaitUntil([&] { return m_dialog->FirstPictureUp(); }));
  QLineEdit* address = m_dialog->SinglePage()->AddressEdit();
  address->clear();
  QEvent change(QEvent::ActivationChange);
  struct Step {
    const char* name;
    std::function<void()> user;  // what the user does before the window becomes active again
    const char* clipboard;
    const char* after;
  };
  const Step steps[] = {
      {"an empty field takes the address", [] {}, "https://video.example/watch?v=one",
       "https://video.example/watch?v=one"},
      {"a pasted address untouched gives way to a newer one", [] {},
       "https://video.example/watch?v=two", "https://video.example/watch?v=two"},
      {"an address edited by hand stays",
       [&] {
         address->end(false);
         TypeInto(address, QStringLiteral("&t=42"));
       },
       "https://video.example/watch?v=three", "https://video.example/watch?v=two&t=42"},
      {"and stays at the next activation with yet another address", [] {},
       "https://video.example/watch?v=four", "https://video.example/watch?v=two&t=42"},
      {"emptied by the user, the field takes what the clipboard holds",
       [&] {
         address->selectAll();
         TypeInto(address, QString(), Qt::Key_Backspace);
       },
       "https://video.example/watch?v=four", "https://video.example/watch?v=four"},
      {"text typed into a field emptied by hand stays",
       [&] {
         address->selectAll();
         TypeInto(address, QString(), Qt::Key_Backspace);
         TypeInto(address, QStringLiteral("https://mine.example/x"));
       },
       "https://video.example/watch?v=five", "https://mine.example/x"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.user();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(step.clipboard));
    QCoreApplication::sendEvent(m_dialog.get(), &change);
    EXPECT_EQ(address->text().toStdString(), step.after);
  }
  QGuiApplication::clipboard()->clear();
}

TEST_F(MainWindowFixture, ThemeSlidersRecolourLiveAndSeparately) {
  // Set before the dialog is built, because the sliders take their start values from the settings.
  g_appSettings.m_nSatu.store(110);
  ui::ThemeDialog theme(m_dialog.get());
  EXPECT_EQ(theme.windowTitle().toStdString(), "Theme");
  EXPECT_EQ(theme.HueSlider()->minimum(), 0);
  EXPECT_EQ(theme.HueSlider()->maximum(), 359);
  EXPECT_EQ(theme.SaturationSlider()->minimum(), 84);
  EXPECT_EQ(theme.SaturationSlider()->maximum(), 200);
  EXPECT_EQ(theme.HueSlider()->value(), 0);
  EXPECT_EQ(theme.SaturationSlider()->value(), 110);
  EXPECT_TRUE(theme.HueSlider()->hasTracking()) << "colours follow the thumb while dragging";

  QColor start = QApplication::palette().color(QPalette::Highlight);
  theme.HueSlider()->setValue(150);
  EXPECT_EQ(g_appSettings.m_nHue.load(), 150);
  EXPECT_EQ(g_appSettings.m_nSatu.load(), 110);
  auto pair = ui::Skin::Instance().LastPair();
  ASSERT_TRUE(pair.has_value());
  EXPECT_DOUBLE_EQ(pair->first, 150.0);
  // The skin gets (slider - 100) / 100 as its second value: 110 gives 0.1, and the 84 set below
  // gives -0.16. Hue passes through unchanged.
  EXPECT_DOUBLE_EQ(pair->second, 0.1);
  EXPECT_NE(QApplication::palette().color(QPalette::Highlight).rgb(), start.rgb());

  theme.SaturationSlider()->setValue(84);
  EXPECT_EQ(g_appSettings.m_nHue.load(), 150);
  EXPECT_EQ(g_appSettings.m_nSatu.load(), 84);
  pair = ui::Skin::Instance().LastPair();
  EXPECT_DOUBLE_EQ(pair->second, -0.16);

  theme.reject();  // Esc: what was applied stays
  EXPECT_EQ(g_appSettings.m_nHue.load(), 150);
  EXPECT_EQ(ui::FindControl<QPushButton>(&theme, 1)->text().toStdString(), "OK");
  // The skin and the settings outlive this test, so the sliders, which still apply after reject(),
  // set the start values again.
  theme.HueSlider()->setValue(0);
  theme.SaturationSlider()->setValue(110);
}

TEST_F(MainWindowFixture, ClosingWithJobsRunningAsksFirst) {
  BoxPerson person;
  // The count is raised by hand and no job will ever lower it, so the page gets no grace time to
  // wait for one.
  m_dialog->SinglePage()->SetCloseGraceMs(0);
  g_nActiveJobs.store(1);  // a job that does not notice its cancel flag in time

  // The script must be in place before close(): BoxPerson takes the answer at the moment the box
  // shows up.
  person.Script({IDNO});
  m_dialog->close();
  bool asked = WaitUntil([&] { return !person.Seen().empty(); });
  // The wait above ends when the box is seen, before the No is clicked from a zero timer. Settle
  // lets the click arrive and gives a wrong close time to show.
  test::Settle();
  // Results go into variables and are checked only after the job count is back at 0, because a
  // failing ASSERT leaves the test at once and would hand the count of 1 to the next one.
  bool openAfterNo = m_dialog->isVisible();
  bool cancelledAfterNo = false;
  for (int slot = 0; slot < MAX_JOBS; ++slot) {
    cancelledAfterNo = cancelledAfterNo || g_aJobSlots[slot].m_bCancel.load() == 1;
  }

  person.Script({IDYES});
  m_dialog->close();
  bool closed = WaitUntil([&] { return !m_dialog->isVisible(); });
  // Yes raises the flag on slots whether or not a job runs there: this test started none, yet
  // slots 0 and 29 must both read 1.
  bool cancelledAfterYes =
      g_aJobSlots[0].m_bCancel.load() == 1 && g_aJobSlots[29].m_bCancel.load() == 1;
  g_nActiveJobs.store(0);

  ASSERT_TRUE(asked);
  EXPECT_EQ(person.Seen()[0].text, "It seems that there is active downloading, continue exiting?");
  EXPECT_EQ(person.Seen()[0].caption, "Tarnwick");
  EXPECT_TRUE(person.Seen()[0].yesNo);
  EXPECT_EQ(person.Seen()[0].icon, QMessageBox::Question);
  EXPECT_TRUE(openAfterNo);
  EXPECT_FALSE(cancelledAfterNo) << "No leaves the downloads running";
  EXPECT_TRUE(closed);
  EXPECT_TRUE(cancelledAfterYes);
  EXPECT_EQ(person.Seen().size(), 2u);
}

// Esc pressed in a field by mistake closes nothing and asks nothing, with or without jobs.
TEST_F(MainWindowFixture, EscInAnyFieldKeepsTheWindow) {
  // Any box would be recorded and answered here, so one that should not open fails the check at
  // the end instead of waiting for a click.
  BoxPerson person;
  m_dialog->SinglePage()->SetCloseGraceMs(0);
  const int active[] = {0, 1};
  for (int jobs : active) {
    SCOPED_TRACE(jobs);
    g_nActiveJobs.store(jobs);
    for (QWidget* field : {static_cast<QWidget*>(m_dialog->SinglePage()->AddressEdit()),
                           static_cast<QWidget*>(m_dialog->SinglePage()->SaveFolderEdit()),
                           static_cast<QWidget*>(m_dialog->SinglePage()->QualityList())}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(field, &press);
      test::Settle();
      EXPECT_TRUE(m_dialog->isVisible());
    }
  }
  g_nActiveJobs.store(0);
  EXPECT_TRUE(person.Seen().empty());
  for (int slot = 0; slot < MAX_JOBS; ++slot) EXPECT_EQ(g_aJobSlots[slot].m_bCancel.load(), 0);
}

TEST_F(MainWindowFixture, ClosingWhenIdleAsksNothing) {
  BoxPerson person;
  m_dialog->close();
  // With no job the close finishes inside close(), so there is nothing to wait for.
  EXPECT_FALSE(m_dialog->isVisible());
  EXPECT_TRUE(person.Seen().empty());
}

TEST(AboutBox, TextsAndLink) {
  CAboutDlg about;
  EXPECT_EQ(about.windowTitle().toStdString(), "About Tarnwick");
  bool hasVersion = false;
  for (QLabel* label : about.findChildren<QLabel*>()) {
    hasVersion = hasVersion || label->text() == QStringLiteral("Tarnwick, Version 9.0");
  }
  EXPECT_TRUE(hasVersion);
  auto* link = ui::FindControl<QLabel>(&about, ui::id::kAboutLink);
  ASSERT_NE(link, nullptr);
  size_t before = OpenedTargets().size();
  // The signal is emitted directly, which tests the box's handler without having to hit the link's
  // text with the mouse.
  emit link->linkActivated(QString::fromStdString(ProductPageUrl()));
  ASSERT_EQ(OpenedTargets().size(), before + 1);
  EXPECT_EQ(OpenedTargets().back(), ProductPageUrl());
  // The box's look-up thread reads the environment: it ends before the test does.
  EXPECT_TRUE(WaitUntil(
      [&about] { return !about.RuntimeLine()->text().endsWith(QStringLiteral("looking...")); },
      60));
}

}  // namespace
}  // namespace tw
