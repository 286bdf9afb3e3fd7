#include "app/screenshots.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "app/main_window.h"
#include "bridge/message_boxes.h"
#include "core/job_texts.h"
#include "dialogs/about_dlg.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/theme_dialog.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "platform/translate.h"
#include "platform/window.h"

namespace tw {
namespace {

void Save(QWidget* window, const QString& folder, const char* name) {
  QApplication::processEvents();
  QString path = QDir(folder).filePath(QString::fromUtf8(name));
  if (!window->grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// The About box asks the tool and the runtimes in the background; its picture shows their answers
// rather than "looking...", unless they take longer than a minute.
void WaitForAnswers(const CAboutDlg& about) {
  const QString tool = QCoreApplication::translate("AboutDlg", "Downloader tool: looking...");
  const QString runtime = QCoreApplication::translate("AboutDlg", "JavaScript runtime: looking...");
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60000 &&
         (about.ToolLine()->text() == tool || about.RuntimeLine()->text() == runtime)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
}

// Fills each "%s" of `format` with the next of `values`, as the engine's own texts are filled.
std::string Fill(const char* format, std::initializer_list<const char*> values) {
  std::string text = format;
  size_t at = 0;
  for (const char* value : values) {
    at = text.find("%s", at);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    at += std::char_traits<char>::length(value);
  }
  return text;
}

// Ten rows so the picture of the list shows what a busy afternoon looks like, a failure with
// a status longer than its cell among them. The texts are the engine's, in the window's language.
void FillSampleRows(ui::MultipleDownPage* page) {
  struct Sample {
    const char* name;
    std::string text;
    int percent;
    bool ended;
  };
  const char* downloading = Tx("Downloading");
  const Sample samples[] = {
      {"Harbour lights at dusk.mp4", Tx("Download completed, Converting audio.. Please wait."), 100,
       true},
      {"Live session - Side B.mp4",
       Fill(Tx("%s..   Read %s MBytes (%s KB/s)"), {downloading, "41.3", "2860.4"}), 63, false},
      {"Morning birdsong, 3 hours.mp4",
       Fill(Tx("%s..   Read %s KBytes (%s KB/s)"), {downloading, "812.5", "406.2"}), 7, false},
      {"Lecture 12 - Fluids.mp4", Tx("Analysis completed successfully. Now start downloading.."), 0,
       false},
      // A server's answer is shown as it came.
      {"Night train to the coast.mp4", "The server answered 404 instead of sending the file.", 0,
       true},
      {"Cooking with cast iron, part 1.mp4",
       Fill(Tx("%s..   Read %s MBytes (%s KB/s)"), {downloading, "128.9", "1499.1"}), 44, false},
      {"Cooking with cast iron, part 2.mp4",
       Tx("Analysis completed successfully. Now start downloading.."), 0, false},
      {"Rain on a tin roof (10 hours).mp4",
       Fill(Tx("%s..   Read %s MBytes (%s KB/s)"), {downloading, "3.2", "512.0"}), 1, false},
      {"Interview with the lighthouse keeper.mp4",
       Tx("Download completed, Converting audio.. Please wait."), 100, true},
      {"Street band, Saturday market.mp4",
       Fill(Tx("%s..   Read %s MBytes (%s KB/s)"), {downloading, "77.0", "988.4"}), 91, false},
  };
  int slot = 0;
  for (const Sample& sample : samples) {
    page->AddJobRow(sample.name, slot);
    page->UpdateJobRow(sample.text, sample.percent, slot);
    if (sample.ended) {
      const bool failed = sample.percent == 0;
      page->EndJobRow(slot, failed ? JobEndText(JobOutcome::kFailed, sample.text)
                                   : JobEndText(JobOutcome::kDone, std::string()));
    }
    ++slot;
  }
  page->FlushRowUpdates();
}

}  // namespace

void ScheduleScreenshots(CBrindleDlg& dialog, const QString& folder) {
  QDir().mkpath(folder);
  QTimer::singleShot(400, &dialog, [&dialog, folder] {
    ui::CDownloaderPage* single = dialog.SinglePage();
    single->AddressEdit()->setText(QStringLiteral("https://video.example/watch?v=harbour-lights"));
    // The throw-away home of the picture run would show up here otherwise.
    single->SaveFolderEdit()->setText(QStringLiteral("/home/user/Videos"));
    Save(&dialog, folder, "video-recorder.png");

    FillSampleRows(dialog.MultiplePage());
    dialog.PageHost()->setCurrentIndex(1);
    // Taller and wider than the window opens, as a user with ten jobs makes it: every row and
    // the status texts whole.
    const QSize opened = dialog.size();
    dialog.resize(opened.width() * 3 / 2, opened.height() * 5 / 4);
    Save(&dialog, folder, "multiple.png");
    dialog.resize(opened);
    dialog.PageHost()->setCurrentIndex(0);

    CAboutDlg about(&dialog);
    about.show();
    WaitForAnswers(about);
    Save(&about, folder, "about.png");
    about.close();

    ui::SettingsDialog settings(&dialog);
    settings.show();
    Save(&settings, folder, "settings.png");
    settings.close();

    // The boxes of the single page, a question and a notice.
    const struct {
      const char* name;
      const char* text;
      uint32_t type;
    } boxes[] = {
        {"box-exit.png",
         QT_TRANSLATE_NOOP("DownloaderPage",
                           "It seems that there is active downloading, continue exiting?"),
         MB_YESNO | MB_ICONQUESTION},
        {"box-threads.png", QT_TRANSLATE_NOOP("DownloaderPage", "Reach the Max avaliable threads."),
         MB_OK},
    };
    for (const auto& box : boxes) {
      QMessageBox* shown = ui::OpenBox(
          &dialog, QCoreApplication::translate("DownloaderPage", box.text).toStdString(),
          "Tarnwick", box.type);
      Save(shown, folder, box.name);
      shown->close();
    }
    // A failed job's box: the worker's text, the reason the row holds beneath it.
    {
      const std::string reason =
          JobEndText(JobOutcome::kFailed, "The server answered 404 instead of sending the file.");
      QMessageBox* shown =
          ui::OpenBox(&dialog, std::string(Tx("Download failed.")) + "\n\n" + reason, "Tarnwick",
                      MB_OK | MB_ICONINFORMATION);
      Save(shown, folder, "box-failed.png");
      shown->close();
    }
    // Typing goes to the address field again, as in the first picture.
    dialog.activateWindow();
    single->AddressEdit()->setFocus();

    ui::ThemeDialog theme(&dialog);
    theme.show();
    Save(&theme, folder, "theme.png");
    theme.HueSlider()->setValue(140);
    Save(&theme, folder, "theme-tinted.png");
    Save(&dialog, folder, "video-recorder-tinted.png");
    theme.close();

    dialog.done(0);
  });
}

}  // namespace tw
