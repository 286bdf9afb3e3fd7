// What a screen reader gets from every window: each control a person can use has a name and a
// role through QAccessible (the same interfaces the AT-SPI bridge reads), fields are labelled by
// their labels, the list's cells and the bars say what they hold.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/settings.h"
#include "dialogs/about_dlg.h"
#include "dialogs/check_dialog.h"
#include "dialogs/follows_dialog.h"
#include "dialogs/formats_dialog.h"
#include "dialogs/part_dialog.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/theme_dialog.h"
#include "gui_test_support.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "pages/progress_cell.h"
#include "support/list_site.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

// The roles a person acts on: each must say what it is for.
bool Interactive(QAccessible::Role role) {
  static const std::set<QAccessible::Role> roles = {
      QAccessible::PushButton,     QAccessible::CheckBox,     QAccessible::RadioButton,
      QAccessible::ComboBox,       QAccessible::EditableText, QAccessible::Slider,
      QAccessible::SpinBox,        QAccessible::ButtonMenu,   QAccessible::ProgressBar,
      QAccessible::Table,          QAccessible::List,         QAccessible::PageTab,
      QAccessible::PageTabList,    QAccessible::ScrollBar,    QAccessible::Dial,
      QAccessible::ButtonDropDown, QAccessible::Tree,         QAccessible::Link};
  return roles.count(role) != 0;
}

std::string Describe(const QWidget* widget) {
  return std::string(widget->metaObject()->className()) + " '" +
         widget->objectName().toStdString() + "'";
}

// Every widget of `window` (shown or not: a hidden control shows later), as QAccessible has it.
// Whether a screen reader meets `widget` as a control of `window` of its own: not a part of
// another control (a spin box's edit, a combo's popup list, a view's scroll bars and corner, the
// tab bar's scroll buttons, which are named through their owner), nor a control of a dialog
// the window owns (each dialog is walked as its own window).
bool OwnControl(QWidget* window, QWidget* widget) {
  if (widget->window() != window) return false;
  QWidget* parent = widget->parentWidget();
  if (parent != nullptr &&
      (qobject_cast<QAbstractSpinBox*>(parent) != nullptr ||
       qobject_cast<QComboBox*>(parent) != nullptr || parent->inherits("QAbstractScrollArea") ||
       parent->inherits("QTabBar") || parent->inherits("QComboBoxPrivateContainer")))
    return false;
  return !widget->inherits("QComboBoxPrivateContainer") && !widget->inherits("QScrollBar");
}

std::vector<std::string> UnnamedControls(QWidget* window) {
  std::vector<std::string> unnamed;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.push_back(window);
  for (QWidget* widget : widgets) {
    if (!OwnControl(window, widget)) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face == nullptr) continue;
    const QAccessible::Role role = face->role();
    if (!Interactive(role)) continue;
    if (face->text(QAccessible::Name).trimmed().isEmpty()) unnamed.push_back(Describe(widget));
  }
  return unnamed;
}

// The names of the controls of `window` that have `role`, as a screen reader lists them.
std::vector<std::string> NamesOf(QWidget* window, QAccessible::Role role) {
  std::vector<std::string> names;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!OwnControl(window, widget)) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face != nullptr && face->role() == role)
      names.push_back(face->text(QAccessible::Name).toStdString());
  }
  return names;
}

std::string NameOf(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->text(QAccessible::Name).toStdString() : "<none>";
}

// The label that labels `widget`, as the relation a screen reader follows.
std::string LabelledBy(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  if (face == nullptr) return "<none>";
  for (const auto& relation : face->relations(QAccessible::Label)) {
    if (relation.first != nullptr) return relation.first->text(QAccessible::Name).toStdString();
  }
  return "<no label>";
}

class AccessibilityFixture : public ::testing::Test {
 protected:
  void SetUp() override { QAccessible::setActive(true); }
  test::ScopedUserDirs m_user;
};

TEST_F(AccessibilityFixture, EveryControlOfEveryWindowHasAName) {
  CBrindleDlg window;
  window.show();
  window.PageHost()->setCurrentIndex(1);  // the Multiple page makes its list when first shown
  test::Settle();
  window.MultiplePage()->AddJobRow("A Quiet Harbour.mp4", 4);
  window.PageHost()->setCurrentIndex(0);
  test::Settle();

  ui::SettingsDialog settings(&window);
  ui::ThemeDialog theme(&window);
  CAboutDlg about(&window);
  ui::CheckDialog check(&window);
  // Its look-up thread reads the environment, which the test's folders change as it ends: the
  // runtime line, answered last, says that thread is done.
  const QString runtimeAsked = about.RuntimeLine()->text();
  // A closed port on loopback: the tool answers with an error, and never leaves the machine.
  ui::FormatsDialog formats("http://127.0.0.1:9/watch?v=1", &window);
  ui::PartDialog part(JobSections(), {{"Intro", 0, 60}, {"Talk", 60, 600}}, &window);
  StoredFollow followed;
  followed.address = "http://127.0.0.1:9/feed.xml";
  followed.status = "HTTP Error 404: Not Found";
  ui::FollowActions actions;
  actions.list = [followed] { return std::vector<StoredFollow>{followed}; };
  ui::FollowsDialog follows(actions, &window);
  follows.Table()->selectRow(0);
  struct Window {
    const char* name;
    QWidget* widget;
  };
  const Window windows[] = {
      {"main window", &window}, {"Settings", &settings}, {"Theme", &theme}, {"About", &about},
      {"Check", &check},        {"Formats", &formats},   {"Part", &part},   {"Followed", &follows}};
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    w.widget->show();
    test::Settle();
    const std::vector<std::string> unnamed = UnnamedControls(w.widget);
    EXPECT_TRUE(unnamed.empty()) << testing::PrintToString(unnamed);
    // Buttons a person tells apart by their names alone.
    std::vector<std::string> buttons = NamesOf(w.widget, QAccessible::PushButton);
    std::set<std::string> distinct(buttons.begin(), buttons.end());
    EXPECT_EQ(distinct.size(), buttons.size()) << testing::PrintToString(buttons);
  }
  formats.reject();
  EXPECT_TRUE(test::WaitUntil([&] { return about.RuntimeLine()->text() != runtimeAsked; }, 60));
  EXPECT_TRUE(test::WaitUntil([&] { return check.Idle(); }, 120));
}

TEST_F(AccessibilityFixture, FieldsAreNamedAndLabelledByTheirLabels) {
  CBrindleDlg window;
  window.show();
  test::Settle();
  ui::CDownloaderPage* page = window.SinglePage();
  struct Field {
    QWidget* widget;
    const char* name;
    const char* label;
  };
  const Field fields[] = {{page->AddressEdit(), "Video URL", "Video URL:"},
                          {page->SaveFolderEdit(), "Save to", "Save to:"},
                          {page->QualityList(), "Download", "Download:"}};
  for (const Field& field : fields) {
    SCOPED_TRACE(field.name);
    // Qt on Linux reads a combo box's value as its name and leaves the label to the relation.
    if (qobject_cast<QComboBox*>(field.widget) == nullptr) {
      EXPECT_EQ(NameOf(field.widget), field.name);
    }
    EXPECT_EQ(field.widget->accessibleName().toStdString(), field.name);
    EXPECT_EQ(LabelledBy(field.widget), field.label);
  }
  // The list of choices a list box opens is a list of its own to a screen reader.
  EXPECT_EQ(NameOf(page->QualityList()->view()), "Download");
  EXPECT_EQ(NameOf(window.MultiplePage()->FilterBox()), "Filter");

  ui::SettingsDialog settings(&window);
  settings.show();
  test::Settle();
  // Every text field of the dialog is named by the label beside it, which says it labels it.
  // (Qt gives the field the labelled-by side only where the two share a parent; these fields
  // sit in a row with their button, so the label's side is the one the bridge has.)
  int labelled = 0;
  for (QLabel* label : settings.findChildren<QLabel*>()) {
    auto* edit = qobject_cast<QLineEdit*>(label->buddy());
    if (edit == nullptr) continue;
    ++labelled;
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_EQ(NameOf(edit) + ":", label->text().toStdString());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(face, nullptr);
    const auto labels = face->relations(QAccessible::Labelled);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), static_cast<QObject*>(edit));
  }
  EXPECT_EQ(labelled, 9) << "the dialog's nine text fields";
  // Its three Browse buttons say what each looks for.
  std::vector<std::string> browse;
  for (QPushButton* button : settings.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("Browse...")) browse.push_back(NameOf(button));
  }
  EXPECT_EQ(browse, (std::vector<std::string>{"Browse for the cookies file…",
                                              "Browse for the yt-dlp configuration file…",
                                              "Browse for the release key file…"}));
}

TEST_F(AccessibilityFixture, BarsAndTheListsCellsSayWhatTheyHold) {
  CBrindleDlg window;
  window.show();
  window.PageHost()->setCurrentIndex(1);
  test::Settle();
  ui::MultipleDownPage* list = window.MultiplePage();
  list->AddJobRow("A Quiet Harbour.mp4", 4);
  list->UpdateJobRow("Downloading..   Read 7 Bytes", 42, 4);
  list->FlushRowUpdates();

  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list->JobList());
  ASSERT_NE(table, nullptr);
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  const char* expected[] = {"A Quiet Harbour.mp4", "Downloading..   Read 7 Bytes", "42%"};
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(column);
    QAccessibleInterface* cell = cells->cellAt(0, column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), expected[column]);
  }

  ui::CDownloaderPage* page = window.SinglePage();
  page->ProgressBar()->setValue(37);
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(page->ProgressBar());
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->valueInterface(), nullptr);
  EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 37);
  EXPECT_FALSE(bar->text(QAccessible::Name).isEmpty());
}

TEST_F(AccessibilityFixture, AListsEntriesAreCheckableItemsThatSayWhetherTheyAreTicked) {
  test::ListSite site;
  ASSERT_TRUE(site.Made());
  ui::FormatsDialog dialog(site.PageUrl());
  dialog.show();
  ASSERT_TRUE(test::WaitUntil([&] { return !dialog.Busy(); }));
  ASSERT_TRUE(dialog.IsList()) << dialog.Message()->text().toStdString();
  QTableWidget* entries = dialog.Entries();
  ASSERT_EQ(entries->rowCount(), 3);
  entries->item(1, 0)->setCheckState(Qt::Checked);

  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(entries);
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->text(QAccessible::Name).isEmpty());
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    QAccessibleInterface* cell = cells->cellAt(row, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(),
              "Three clips (" + std::to_string(row + 1) + ")");
    const QAccessible::State state = cell->state();
    EXPECT_TRUE(state.checkable) << "unticked or not, an entry is a box to tick";
    EXPECT_EQ(static_cast<bool>(state.checked), row == 1);
    EXPECT_FALSE(state.disabled);
  }
  dialog.reject();
}

}  // namespace
}  // namespace tw
