#include "app/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

#include "app/main_window.h"
#include "core/job_texts.h"
#include "ui/about_dlg.h"
#include "ui/downloader_page.h"
#include "ui/multiple_down_page.h"
#include "ui/theme_dialog.h"

namespace tw {
namespace {

void Save(QWidget* window, const QString& folder, const char* name) {
  QApplication::processEvents();
  QString path = QDir(folder).filePath(QString::fromUtf8(name));
  if (!window->grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// A few rows so the picture of the list shows what a busy afternoon looks like.
void FillSampleRows(ui::MultipleDownPage* page) {
  struct Sample {
    const char* name;
    const char* text;
    int percent;
    bool ended;
  };
  const Sample samples[] = {
      {"Harbour lights at dusk.mp4", "Download completed, Converting audio.. Please wait.", 100,
       true},
      {"Live session - Side B.mp4", "Downloading..   Read 41.3 MBytes (2860.4 KB/s)", 63, false},
      {"Morning birdsong, 3 hours.mp4", "Downloading..   Read 812.5 KBytes (406.2 KB/s)", 7, false},
      {"Lecture 12 - Fluids.mp4", "Analysis completed successfully. Now start downloading..", 0,
       false},
  };
  int slot = 0;
  for (const Sample& sample : samples) {
    page->AddJobRow(sample.name, slot);
    page->UpdateJobRow(sample.text, sample.percent, slot);
    if (sample.ended) page->EndJobRow(slot, JobEndText(JobOutcome::kDone, std::string()));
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
    Save(&dialog, folder, "multiple.png");
    dialog.PageHost()->setCurrentIndex(0);

    CAboutDlg about(&dialog);
    about.show();
    Save(&about, folder, "about.png");
    about.close();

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
