// Room for longer translations: a row of controls placed in dialog units gives a text that does
// not fit the room it needs, and the windows hold every text whole, with no control over another,
// in English, in German and in a made-up language whose every text is twice as long; and in Arabic
// and Hebrew, laid out from the right: what stands left of another control in English stands right
// of it there.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTranslator>

#include <QGuiApplication>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/settings.h"
#include "dialogs/about_dlg.h"
#include "dialogs/theme_dialog.h"
#include "gui_test_support.h"
#include "language/translations.h"
#include "layout/text_room.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"

namespace tw {
namespace {

// Every text `times` over, "Stop" twice as "Stop Stop": longer than any real translation.
class RepeatingTranslator : public QTranslator {
 public:
  explicit RepeatingTranslator(int times) : m_times(times) {}
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char*, int) const override {
    QStringList texts;
    for (int i = 0; i < m_times; ++i) texts.append(QString::fromUtf8(source));
    return texts.join(QLatin1Char(' '));
  }

 private:
  int m_times;
};

// True when the whole of `control`'s own text shows: a label, check box or radio button at least
// as wide as its size hint; a push button whose text fits the part of it the style writes in.
bool TextShowsWhole(const QWidget* control, std::string& text) {
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    text = button->text().toStdString();
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() <= room.width();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    text = button->text().toStdString();
    return button->text().isEmpty() || button->sizeHint().width() <= button->width();
  }
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    text = label->text().toStdString();
    if (label->text().isEmpty()) return true;
    if (label->wordWrap()) return label->heightForWidth(label->width()) <= label->height();
    return label->sizeHint().width() <= label->width();
  }
  return true;
}

// The direct children of `window` but the focus ring (it comes and goes with the focus).
std::vector<const QWidget*> Placed(const QWidget* window) {
  std::vector<const QWidget*> placed;
  for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<const QFocusFrame*>(child) == nullptr) placed.push_back(child);
  }
  return placed;
}

// Where the direct children of each window stood in English, for the mirrored rows to compare.
std::map<std::string, std::vector<QRect>>& LeftToRightPlaces() {
  static std::map<std::string, std::vector<QRect>> places;
  return places;
}

// In a right-to-left window, two shown controls side by side in English (on one row, one wholly
// left of the other) stand the other way round.
void ExpectMirrored(const QWidget* window, const std::vector<QRect>& english) {
  const std::vector<const QWidget*> children = Placed(window);
  ASSERT_EQ(children.size(), english.size());
  int pairs = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    for (size_t j = 0; j < children.size(); ++j) {
      const QRect& a = english[i];
      const QRect& b = english[j];
      const bool sameRow = a.top() < b.bottom() && b.top() < a.bottom();
      if (children[i]->isHidden() || children[j]->isHidden() || !sameRow || a.right() >= b.left())
        continue;
      ++pairs;
      EXPECT_LT(children[j]->geometry().right(), children[i]->geometry().left())
          << children[i]->metaObject()->className() << " and "
          << children[j]->metaObject()->className() << " are not mirrored";
    }
  }
  EXPECT_GT(pairs, 0);
}

// Each shown control of `window` (its direct children; the frames, which hold other controls on
// purpose, and the focus ring, which lies on the focused control on purpose, left out) shows its
// text whole, lies inside `window` and covers no other one.
void ExpectRoomFor(const QWidget* window, const char* name) {
  SCOPED_TRACE(name);
  if (window->isRightToLeft()) {
    const auto english = LeftToRightPlaces().find(name);
    if (english != LeftToRightPlaces().end()) ExpectMirrored(window, english->second);
  } else if (QCoreApplication::translate("DownloaderPage", "Stop") == QStringLiteral("Stop")) {
    std::vector<QRect>& places = LeftToRightPlaces()[name];
    places.clear();
    for (const QWidget* child : Placed(window)) places.push_back(child->geometry());
  }
  std::vector<const QWidget*> controls;
  for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isHidden() || qobject_cast<const QGroupBox*>(child) != nullptr ||
        qobject_cast<const QFocusFrame*>(child) != nullptr)
      continue;
    controls.push_back(child);
  }
  ASSERT_FALSE(controls.empty());
  for (size_t i = 0; i < controls.size(); ++i) {
    const QWidget* control = controls[i];
    std::string text;
    EXPECT_TRUE(TextShowsWhole(control, text)) << "cut off: \"" << text << "\"";
    EXPECT_TRUE(window->rect().contains(control->geometry()))
        << "outside: \"" << text << "\" " << control->metaObject()->className();
    for (size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(control->geometry().intersects(controls[j]->geometry()))
          << control->metaObject()->className() << " \"" << text << "\" over "
          << controls[j]->metaObject()->className();
    }
  }
}

class TextRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* language = std::getenv("LANGUAGE")) m_language = language;
  }
  void TearDown() override {
    if (m_repeating) QCoreApplication::removeTranslator(m_repeating.get());
    m_repeating.reset();
    ui::RemoveTranslations();
    if (m_language) {
      setenv("LANGUAGE", m_language->c_str(), 1);
    } else {
      unsetenv("LANGUAGE");
    }
    std::setlocale(LC_ALL, "C");
  }

  std::unique_ptr<RepeatingTranslator> m_repeating;
  std::optional<std::string> m_language;
};

TEST_F(TextRoomTest, EveryTextShowsWholeAndNoControlCoversAnother) {
  const struct {
    const char* name;
    const char* language;  // a shipped catalogue, or none
    int times;             // how many times over each text is said, without one
  } rows[] = {{"English", nullptr, 1},
              {"German", "de", 1},
              {"every text twice", nullptr, 2},
              {"every text four times", nullptr, 4},
              {"Arabic, from the right", "ar", 1},
              {"Hebrew, from the right", "he", 1}};
  int englishWidth = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.language != nullptr) {
      ASSERT_FALSE(ui::InstallTranslations(QString::fromUtf8(row.language)).isEmpty());
      const bool rightToLeft =
          std::string(row.language) == "ar" || std::string(row.language) == "he";
      EXPECT_EQ(QGuiApplication::isRightToLeft(), rightToLeft);
    } else if (row.times > 1) {
      m_repeating = std::make_unique<RepeatingTranslator>(row.times);
      QCoreApplication::installTranslator(m_repeating.get());
    }

    CBrindleDlg window;
    window.show();
    test::Settle();
    ExpectRoomFor(&window, "main window");
    ExpectRoomFor(window.SinglePage(), "single page");
    window.PageHost()->setCurrentIndex(1);
    test::Settle();
    ExpectRoomFor(window.MultiplePage(), "Multiple page");
    // The tabs all show, none pushed out of sight.
    EXPECT_LE(window.PageHost()->tabBar()->sizeHint().width(), window.PageHost()->width());
    if (row.times == 1 && row.language == nullptr) englishWidth = window.width();
    // Four times over, the single page's rows cannot give enough: the window is wider.
    if (row.times == 4) {
      EXPECT_GT(window.width(), englishWidth);
    }

    CAboutDlg about(&window);
    const QString runtimeAsked = about.RuntimeLine()->text();
    about.show();
    // Its look-up thread reads the environment and the folders the next row changes: the
    // runtime line, answered last, says it is done.
    ASSERT_TRUE(test::WaitUntil([&] { return about.RuntimeLine()->text() != runtimeAsked; }, 60));
    test::Settle();
    ExpectRoomFor(&about, "About box");
    // The tool's line once the answer came: a long one wraps and the box grows.
    about.ToolLine()->setText(about.ToolLine()->text().repeated(4));
    about.PlaceLines();
    ExpectRoomFor(&about, "About box, a long tool line");

    ui::ThemeDialog theme(&window);
    theme.show();
    test::Settle();
    ExpectRoomFor(&theme, "theme dialog");

    TearDown();
  }
}

TEST(TextRoom, ARowGivesALongerTextRoomFromWhereItCan) {
  QWidget window;
  window.resize(800, 100);
  auto* label = new QLabel(QStringLiteral("Save to:"), &window);
  auto* field = new QLineEdit(&window);
  auto* button = new QPushButton(QStringLiteral("Go"), &window);
  const QRect labelRect(10, 10, 80, 20), fieldRect(100, 10, 300, 20), buttonRect(420, 10, 60, 20);
  auto place = [&](const QString& labelText, const QString& buttonText) {
    label->setText(labelText);
    button->setText(buttonText);
    label->setGeometry(labelRect);
    field->setGeometry(fieldRect);
    button->setGeometry(buttonRect);
  };
  const QString longText = QStringLiteral("A longer text than it was made for:");

  {
    SCOPED_TRACE("texts that fit: nothing moves");
    place(QStringLiteral("Save to:"), QStringLiteral("Go"));
    EXPECT_EQ(ui::FitRow({label, field, button}, 0, 600), 0);
    EXPECT_EQ(label->geometry(), labelRect);
    EXPECT_EQ(field->geometry(), fieldRect);
    EXPECT_EQ(button->geometry(), buttonRect);
  }
  {
    SCOPED_TRACE("no free space right: the field gives up width, the row keeps its ends");
    place(longText, QStringLiteral("Go"));
    EXPECT_EQ(ui::FitRow({label, field, button}, 10, buttonRect.right() + 1), 0);
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_EQ(field->x(), label->geometry().right() + 1 + 10);
    EXPECT_EQ(field->geometry().right(), fieldRect.right());
    EXPECT_EQ(button->geometry(), buttonRect);
  }
  {
    SCOPED_TRACE("free space right: the row moves into it, the field keeps its width");
    place(longText, QStringLiteral("Go"));
    const int lacking = label->sizeHint().width() - labelRect.width();
    EXPECT_EQ(ui::FitRow({label, field, button}, 10, 800), 0);
    EXPECT_EQ(field->width(), fieldRect.width());
    EXPECT_EQ(button->x(), buttonRect.x() + lacking);
  }
  {
    SCOPED_TRACE("a button that may not pass its right edge grows to the left");
    place(QStringLiteral("Save to:"), longText);
    EXPECT_EQ(ui::FitRow({button}, fieldRect.x(), buttonRect.right() + 1), 0);
    EXPECT_EQ(button->geometry().right(), buttonRect.right());
    EXPECT_EQ(button->width(), ui::TextWidth(button));
  }
  {
    SCOPED_TRACE("no room anywhere: the row says how much its window lacks");
    place(longText.repeated(4), QStringLiteral("Go"));
    const int lacking = ui::FitRow({label, field, button}, 10, buttonRect.right() + 1);
    EXPECT_GT(lacking, 0);
    EXPECT_EQ(button->geometry().right(), buttonRect.right() + lacking);
    EXPECT_EQ(field->width(), std::max(field->minimumSizeHint().width(),
                                       10 * field->fontMetrics().averageCharWidth()));
  }
}

}  // namespace
}  // namespace tw
