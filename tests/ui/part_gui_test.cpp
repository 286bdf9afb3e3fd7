// "Part...": the dialog's spans, chapters and exact cuts, and a part picked in the window that
// its job downloads (cut by the real converter from a loopback video), keeps in the list and
// shows in its row.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/job_table.h"
#include "core/settings.h"
#include "dialogs/part_dialog.h"
#include "gui_test_support.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "platform/folders.h"
#include "support/job_media.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"

namespace tw::ui {
namespace {

using test::WaitUntil;

// The dialog is shown rather than run modally, so each click is handled before the next line and
// its effect can be checked at once.
TEST(PartDialog, SpansAreAddedAndCheckedChaptersBecomeAPattern) {
  const std::vector<ToolChapter> chapters = {
      {"Intro", 0, 95.5}, {"Q&A (1)", 95.5, 600}, {"Outro", 600, 640}};
  JobSections current;
  // Spans are in seconds: 60 to 75 is listed as 1:00–1:15, with an en dash, while the text form
  // checked further down joins the same times with a plain hyphen.
  current.spans = {{60, 75}};
  PartDialog dialog(current, chapters);
  dialog.show();
  ASSERT_EQ(dialog.Spans()->count(), 1);
  EXPECT_EQ(dialog.Spans()->item(0)->text().toStdString(), "1:00\u20131:15");

  // A span that does not read is said, and nothing is added.
  dialog.FromEdit()->setText(QStringLiteral("2:30"));
  // The end, 120 s, lies before the start, 150 s, which is why the span is refused.
  dialog.ToEdit()->setText(QStringLiteral("2:00"));
  dialog.AddButton()->click();
  EXPECT_TRUE(dialog.Problem()->isVisible());
  EXPECT_EQ(dialog.Spans()->count(), 1);
  // Only the end is typed again: a refused span leaves its text in the fields, so 2:30 now pairs
  // with 2:45.
  dialog.ToEdit()->setText(QStringLiteral("2:45"));
  dialog.AddButton()->click();
  EXPECT_FALSE(dialog.Problem()->isVisible());
  EXPECT_EQ(dialog.Spans()->count(), 2);
  EXPECT_TRUE(dialog.FromEdit()->text().isEmpty());

  // Items follow the order of the chapters passed in, so 1 and 2 are "Q&A (1)" and "Outro". Their
  // titles become alternatives anchored at both ends, with the ampersand and brackets escaped so
  // that they match literally.
  dialog.Chapters()->item(1)->setCheckState(Qt::Checked);
  dialog.Chapters()->item(2)->setCheckState(Qt::Checked);
  EXPECT_EQ(dialog.PatternEdit()->text().toStdString(), "^(?:Q\\&A \\(1\\)|Outro)$");
  dialog.ExactCheck()->setChecked(true);
  // A span typed but not added is taken too.
  dialog.FromEdit()->setText(QStringLiteral("10:00"));
  dialog.ToEdit()->setText(QStringLiteral("10:30"));
  dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const JobSections& part = dialog.Result();
  EXPECT_EQ(TimeSpansText(part.spans), "1:00-1:15,2:30-2:45,10:00-10:30");
  EXPECT_EQ(part.chapters, "^(?:Q\\&A \\(1\\)|Outro)$");
  EXPECT_TRUE(part.exactCuts);

  // "Whole video" clears everything; a pattern the tool would read as times is refused.
  PartDialog again(part, {});
  // This dialog starts from the first one's result, three spans, a pattern and exact cuts, so
  // Reset has something of each to clear.
  again.show();
  EXPECT_FALSE(again.Chapters()->isEnabled()) << "no chapters known";
  again.Buttons()->button(QDialogButtonBox::Reset)->click();
  EXPECT_EQ(again.Spans()->count(), 0);
  again.PatternEdit()->setText(QStringLiteral("*1:00-2:00"));
  // A refused OK must leave the dialog open with its problem shown; the same dialog is then
  // corrected and accepted.
  again.Buttons()->button(QDialogButtonBox::Ok)->click();
  EXPECT_TRUE(again.isVisible());
  EXPECT_TRUE(again.Problem()->isVisible());
  again.PatternEdit()->clear();
  again.Buttons()->button(QDialogButtonBox::Ok)->click();
  EXPECT_TRUE(again.Result().Whole());
  EXPECT_FALSE(again.Result().exactCuts) << "nothing to cut";
}

TEST(PartWindow, APartPickedInTheWindowIsWhatTheJobDownloadsAndTheRowShows) {
  // The job table is shared by the whole process, so a job of an earlier test must have left it
  // before this one counts.
  ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
  test::ScopedUserDirs user;
  ASSERT_TRUE(test::SendPublisherToClosedPort());
  test::TempDir media;
  ASSERT_FALSE(test::MakeLongClip(media, "clip.mp4", 12, 2).empty());
  // Declared after the media folder and so destroyed before it: the folder outlives the server
  // that reads from it.
  test::LoopbackServer server;
  server.server().set_mount_point("/", media.path());
  server.Start();
  const std::string address = server.Url("/clip.mp4");
  test::TempDir save;

  // 1 is video mode. It has to be set before the page is built, because the page reads the mode in
  // its constructor.
  g_appSettings.m_nType.store(1);
  CDownloaderPage single;
  MultipleDownPage multiple;
  single.SetJobList(&multiple);
  single.show();
  single.AddressEdit()->setText(QString::fromStdString(address));
  single.SaveFolderEdit()->setText(QString::fromStdString(save.path()));
  JobSections part;
  part.spans = {{2, 5}};
  // The part belongs to the address given with it, so this must be the very text already in the
  // address field.
  single.SetChosenPart(address, part);
  EXPECT_EQ(single.PartButton()->text().toStdString(), "Part: 0:02\u20130:05");

  test::BoxPerson person;
  // The answer is laid in before Start, since the box comes from the running job; No keeps the
  // folder from being opened.
  person.Script({IDNO});
  single.StartButton()->click();
  ASSERT_TRUE(WaitUntil([&] { return person.Seen().size() == 1; }));
  EXPECT_EQ(person.Seen()[0].text, "Job completed successfully. Open the directory?");
  // The box can be answered while the job still counts as active, so the files and the list are
  // looked at only after the count is back to zero.
  ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
  const std::string file = save / "clip (00h00m02s-00h00m05s).mp4";
  const double length = test::VideoDurationOf(file);
  // The span is 5 - 2 = 3 s, with 0.05 s of slack. A cut that begins at the keyframe before the
  // start may add up to 2 s, hence 3 + 2 + 0.05 = 5.05 as the upper limit.
  EXPECT_GE(length, 2.95);
  EXPECT_LE(length, 5.05) << "at most a keyframe interval (2 s) early";
  EXPECT_FALSE(FileExists(save / "clip.mp4")) << "the whole goes once the part is made";

  ASSERT_EQ(multiple.Queue().Count(), 1u);
  const StoredJob& job = multiple.Queue().JobAt(0);
  EXPECT_EQ(job.sections, "0:02-0:05") << "the list keeps the part for a restart or Retry";
  // Row updates are gathered before they reach the table, so the pending ones are applied before
  // the cell is read.
  multiple.FlushRowUpdates();
  ASSERT_GE(multiple.RowCount(), 1);
  const std::string row = multiple.CellText(0, 0).toStdString();
  EXPECT_NE(row.find("[0:02\u20130:05]"), std::string::npos) << row;

  // Another address is another video: the part picked is not its own.
  single.AddressEdit()->setText(QStringLiteral("http://127.0.0.1:9/other.mp4"));
  EXPECT_TRUE(single.ChosenPart().Whole());
  EXPECT_EQ(single.PartButton()->text().toStdString(), "Part...");
}

}  // namespace
}  // namespace tw::ui
