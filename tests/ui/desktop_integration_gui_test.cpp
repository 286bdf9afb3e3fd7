// The main window on the Linux desktop: addresses handed over by a second real `tarnwick`
// process, dropped links, notifications and the sleep inhibitor. The notification service and
// logind are small fakes of this test on a private session bus (a real dbus-daemon).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusUnixFileDescriptor>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

#include "app/desktop_integration.h"
#include "app/main_window.h"
#include "app/tray_icon.h"
#include "core/job_table.h"
#include "core/settings.h"
#include "gui_test_support.h"
#include "linux/app_identity.h"
#include "linux/link_drop.h"
#include "linux/notifications.h"
#include "linux/single_instance.h"
#include "linux/sleep_inhibitor.h"
#include "pages/downloader_page.h"
#include "pages/multiple_down_page.h"
#include "platform/folders.h"
#include "platform/job_cookies.h"
#include "platform/process.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw {
namespace {

using test::BoxPerson;
using test::WaitUntil;

constexpr const char* kTitle = "Evening Tide";
constexpr const char* kNotifyName = "org.freedesktop.Notifications";
constexpr const char* kNotifyPath = "/org/freedesktop/Notifications";
constexpr const char* kLoginName = "org.freedesktop.login1";

// The notification service as a desktop runs it, reduced to what the program uses.
class FakeNotifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Shown {
    QString app, icon, summary, body;
    QStringList actions;
    QVariantMap hints;
  };
  std::vector<Shown> shown;
  QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};

 public slots:
  QStringList GetCapabilities() { return capabilities; }
  uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints,
              int timeout) {
    (void)replaces;
    (void)timeout;
    shown.push_back({app, icon, summary, body, actions, hints});
    return static_cast<uint>(shown.size());
  }
};

// logind's Manager: Inhibit hands out one end of a pipe; the lock is held while the caller keeps
// it open, which this side sees as the other end not yet hung up.
class FakeLogin : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public:
  ~FakeLogin() override {
    for (int fd : readEnds) ::close(fd);
  }
  std::vector<QStringList> requests;
  std::vector<int> readEnds;

  // True while the lock handed out last is still held by somebody.
  bool LastHeld() const {
    if (readEnds.empty()) return false;
    pollfd p{readEnds.back(), POLLIN, 0};
    return ::poll(&p, 1, 0) == 0;
  }

 public slots:
  QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                  const QString& mode) {
    requests.push_back({what, who, why, mode});
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    readEnds.push_back(fds[0]);
    QDBusUnixFileDescriptor handed(fds[1]);  // keeps its own duplicate
    ::close(fds[1]);
    return handed;
  }
};

// A dbus-daemon of our own for the suite, with the two fakes on one connection and the program's
// side on another, as two processes would be.
class PrivateBus {
 public:
  PrivateBus() {
    // Started through the engine's spawn, not QProcess: Qt 6.4 starts children with a raw
    // vfork-style clone that ThreadSanitizer does not see, and after it the checker loses the
    // main thread's locks for the rest of the binary and reports races that are not there.
    if (!m_daemon.Start(
            {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"}, "/",
            true)) {
      return;
    }
    // Its warnings share the pipe: the address is the line that names a transport.
    QByteArray output;
    char buffer[512];
    while (m_address.isEmpty() && m_daemon.WaitForOutput(10000)) {
      const long got = m_daemon.ReadOutput(buffer, sizeof buffer);
      if (got <= 0) break;
      output.append(buffer, static_cast<int>(got));
      for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("unix:") && output.contains(line + '\n')) m_address = line;
      }
    }
    if (m_address.isEmpty()) return;
    QDBusConnection services = Services();
    services.registerObject(QString::fromLatin1(kNotifyPath), &notifications,
                            QDBusConnection::ExportAllSlots);
    services.registerService(QString::fromLatin1(kNotifyName));
    services.registerObject(QStringLiteral("/org/freedesktop/login1"), &login,
                            QDBusConnection::ExportAllSlots);
    services.registerService(QString::fromLatin1(kLoginName));
  }
  // Ends the connections and the daemon. The fakes stay alive: QtDBus's own thread may still
  // look at an object it exported after the disconnect returns, under locks the thread checker
  // cannot see.
  void Stop() {
    QDBusConnection::disconnectFromBus(QStringLiteral("test-services"));
    QDBusConnection::disconnectFromBus(QStringLiteral("test-program"));
    m_daemon.Terminate();
  }

  bool Ready() { return Services().isConnected() && Program().isConnected(); }
  QDBusConnection Services() {
    return QDBusConnection::connectToBus(QString::fromUtf8(m_address),
                                         QStringLiteral("test-services"));
  }
  QDBusConnection Program() {
    return QDBusConnection::connectToBus(QString::fromUtf8(m_address),
                                         QStringLiteral("test-program"));
  }

  // The service says the user pressed one of a notification's actions.
  void PressAction(uint id, const QString& action) {
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kNotifyPath),
                                                     QString::fromLatin1(kNotifyName),
                                                     QStringLiteral("ActionInvoked"));
    signal << id << action;
    Services().send(signal);
  }

  FakeNotifications notifications;
  FakeLogin login;

 private:
  ChildProcess m_daemon;
  QByteArray m_address;
};

class DesktopFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_bus = new PrivateBus; }
  // The bus object is stopped, not deleted (see Stop); s_bus keeps it reachable to the end.
  static void TearDownTestSuite() { s_bus->Stop(); }

  void SetUp() override {
    ASSERT_TRUE(s_bus->Ready()) << "dbus-daemon did not start";
    s_bus->notifications.shown.clear();
    ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
    ASSERT_TRUE(test::SendPublisherToClosedPort());
    m_site.SetTitle(kTitle);
    g_appSettings.m_nType.store(1);
    g_appSettings.m_nNotify.store(1);
    g_appSettings.SetSavedDir(m_save.path());
    QGuiApplication::clipboard()->clear();

    m_window = std::make_unique<CBrindleDlg>();
    m_desktop = std::make_unique<DesktopIntegration>(*m_window, &m_instance, s_bus->Program(),
                                                     s_bus->Program());
    m_desktop->Notifier().SetFolderOpener(
        [this](const QString& folder) { m_opened.push_back(folder); });
    m_window->SinglePage()->SaveFolderEdit()->setText(QString::fromStdString(m_save.path()));
    m_window->show();
    // The window system's activation of a new window comes later; let it come first, so that
    // what a test does with the activation afterwards stays as it set it.
    m_window->activateWindow();
    ASSERT_TRUE(WaitUntil([this] { return m_window->isActiveWindow(); }));
    test::Settle();
  }

  void TearDown() override {
    m_site.HoldMedia(false);
    EXPECT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
    m_desktop.reset();
    m_window.reset();
  }

  QString Address() const { return m_window->SinglePage()->AddressEdit()->text(); }
  // Leaves every window of the program, as switching to another program does.
  void UserLooksElsewhere() {
    QApplication::setActiveWindow(nullptr);
    ASSERT_TRUE(WaitUntil([] { return QApplication::activeWindow() == nullptr; }));
  }
  void UserComesBack() {
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(WaitUntil([this] { return m_window->isActiveWindow(); }));
  }

  static PrivateBus* s_bus;
  test::TempDir m_save;
  test::TempDir m_runtime;
  test::WatchSite m_site;
  SingleInstance m_instance;
  std::unique_ptr<CBrindleDlg> m_window;
  std::unique_ptr<DesktopIntegration> m_desktop;
  std::vector<QString> m_opened;
};
PrivateBus* DesktopFixture::s_bus = nullptr;

// The browser's host hands a job its own cookies file: the file stays while the job runs and
// goes once it has ended. A path the host did not make is never taken, nor removed.
TEST_F(DesktopFixture, ACookiesFileHandedOverGoesWhenItsJobEnds) {
  BoxPerson person;
  test::TempDir runtime;
  const char* before = std::getenv("XDG_RUNTIME_DIR");
  const std::string restore = before != nullptr ? before : "";
  ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  const std::string own = WriteJobCookiesFile("0123456789abcdef", "# Netscape HTTP Cookie File\n");
  ASSERT_FALSE(own.empty());
  const std::string other = m_save / "cookies.txt";
  test::WriteFileBytes(other, "# Netscape HTTP Cookie File\n");
  m_site.HoldMedia(true);
  for (const std::string& file : {own, other}) {
    SCOPED_TRACE(file);
    LaunchRequest request{{QString::fromStdString(m_site.WatchUrl())}, true};
    request.cookiesFile = QString::fromStdString(file);
    m_desktop->TakeRequest(request, false);
    ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 1; }));
    EXPECT_TRUE(FileExists(file));
    m_site.HoldMedia(false);
    ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }, 120));
    m_site.HoldMedia(true);
  }
  EXPECT_FALSE(FileExists(own));
  EXPECT_TRUE(FileExists(other));
  if (restore.empty()) {
    ::unsetenv("XDG_RUNTIME_DIR");
  } else {
    ::setenv("XDG_RUNTIME_DIR", restore.c_str(), 1);
  }
}

// A job that ends while the user is elsewhere is announced once, naming its file, and the
// machine stays awake from the job's start until its box is answered and the job is over.
TEST_F(DesktopFixture, JobEndedBehindOtherWindowsIsNotifiedAndSleepIsHeldWhileItRuns) {
  BoxPerson person;
  person.Hold(true);
  m_site.HoldMedia(true);
  UserLooksElsewhere();
  const QString url = QString::fromStdString(m_site.WatchUrl());
  m_desktop->TakeRequest(LaunchRequest{{url}, true}, false);

  ASSERT_TRUE(WaitUntil([this] { return m_desktop->Inhibitor().Held(); }));
  EXPECT_TRUE(s_bus->login.LastHeld());
  ASSERT_EQ(s_bus->login.requests.size(), 1u);
  EXPECT_EQ(s_bus->login.requests[0],
            (QStringList{"sleep", "Tarnwick", "Downloads are running", "block"}));

  m_site.HoldMedia(false);
  ASSERT_TRUE(WaitUntil([&] { return person.OpenCount() == 1; }));
  ASSERT_TRUE(WaitUntil([] { return !s_bus->notifications.shown.empty(); }));
  const FakeNotifications::Shown& shown = s_bus->notifications.shown[0];
  EXPECT_EQ(shown.app, "Tarnwick");
  EXPECT_EQ(shown.icon, kAppId);
  EXPECT_EQ(shown.summary, "Download finished");
  EXPECT_EQ(shown.body,
            QStringLiteral("Evening Tide.mp4\nSaved in ") + QString::fromStdString(m_save.path()));
  EXPECT_EQ(shown.actions, (QStringList{"open-folder", "Open folder"}));
  EXPECT_EQ(shown.hints.value("desktop-entry").toString(), kAppId);
  EXPECT_EQ(shown.hints.value("category").toString(), "transfer.complete");
  // The window's own question is there as always.
  EXPECT_EQ(person.Seen()[0].text, "Job completed successfully. Open the directory?");

  // "Open folder" opens the job's folder; another program's notification id is not ours.
  s_bus->PressAction(99, "open-folder");
  s_bus->PressAction(1, "open-folder");
  ASSERT_TRUE(WaitUntil([this] { return !m_opened.empty(); }));
  test::Settle();
  EXPECT_EQ(m_opened, std::vector<QString>{QString::fromStdString(m_save.path())});

  // The box still waits, so the job still runs and the lock stays; the answer ends both.
  EXPECT_TRUE(s_bus->login.LastHeld());
  person.AnswerOpen([](size_t, const test::SeenBox&) { return IDNO; });
  ASSERT_TRUE(WaitUntil([] { return !s_bus->login.LastHeld(); }));
  EXPECT_FALSE(m_desktop->Inhibitor().Held());
  EXPECT_EQ(m_desktop->Inhibitor().RunningJobs(), 0);
  EXPECT_EQ(s_bus->notifications.shown.size(), 1u);
}

// Notifications only when they are wanted and the user is not at the program.
TEST_F(DesktopFixture, NotificationFollowsTheSettingAndTheActiveWindow) {
  struct Case {
    const char* name;
    int notify;
    bool elsewhere;
    const char* path;     // of the address started
    const char* summary;  // empty: no notification
  };
  const Case cases[] = {
      {"on, user elsewhere, success", 1, true, "/watch", "Download finished"},
      {"off, user elsewhere", 0, true, "/watch", ""},
      {"on, user at the window", 1, false, "/watch", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxPerson person;
    person.Hold(true);
    s_bus->notifications.shown.clear();
    g_appSettings.m_nNotify.store(c.notify);
    if (c.elsewhere) {
      UserLooksElsewhere();
    } else {
      UserComesBack();
    }
    const QString url = QString::fromStdString(m_site.Url(c.path));
    m_desktop->TakeRequest(LaunchRequest{{url}, true}, false);
    ASSERT_TRUE(WaitUntil([&] { return person.OpenCount() == 1; }));
    // The notification call goes out before the box opens; one more round trip to the service
    // lets it arrive.
    QDBusMessage ping = QDBusMessage::createMethodCall(kNotifyName, kNotifyPath, kNotifyName,
                                                       QStringLiteral("GetCapabilities"));
    QDBusPendingCall pending = s_bus->Program().asyncCall(ping);
    ASSERT_TRUE(WaitUntil([&] { return pending.isFinished(); }));
    test::Settle();
    if (c.summary[0] == '\0') {
      EXPECT_TRUE(s_bus->notifications.shown.empty());
    } else {
      ASSERT_EQ(s_bus->notifications.shown.size(), 1u);
      EXPECT_EQ(s_bus->notifications.shown[0].summary, c.summary);
    }
    person.AnswerOpen([](size_t, const test::SeenBox&) { return IDNO; });
    ASSERT_TRUE(WaitUntil([] { return g_nActiveJobs.load() == 0; }));
    ASSERT_TRUE(WaitUntil([this] { return m_desktop->Inhibitor().RunningJobs() == 0; }));
  }
}

// With "Ask at the end of each job" off a finished job opens no box, even with the user at the
// window: the notification says it, with "Open folder", and the worker goes on by itself.
TEST_F(DesktopFixture, AFinishedJobThatAsksNothingIsNotifiedWhileTheWindowIsActive) {
  BoxPerson person;
  g_appSettings.m_nAskAtEnd.store(0);
  UserComesBack();
  m_desktop->TakeRequest(LaunchRequest{{QString::fromStdString(m_site.WatchUrl())}, true}, false);
  ASSERT_TRUE(WaitUntil([] { return !s_bus->notifications.shown.empty(); }));
  EXPECT_EQ(s_bus->notifications.shown[0].summary, "Download finished");
  EXPECT_EQ(s_bus->notifications.shown[0].actions, (QStringList{"open-folder", "Open folder"}));
  ASSERT_TRUE(WaitUntil([this] { return m_desktop->Inhibitor().RunningJobs() == 0; }));
  EXPECT_TRUE(person.Seen().empty()) << person.Seen()[0].text;
  g_appSettings.m_nAskAtEnd.store(1);
}

// A job's end as the notification sees it; the fields it does not read stay empty.
JobEnd EndOf(JobOutcome outcome, const char* text, const char* file, const char* url,
             const char* reason = "") {
  JobEnd end;
  end.outcome = outcome;
  end.text = text;
  end.file = file;
  end.folder = "/v";
  end.url = url;
  end.reason = reason;
  return end;
}

TEST(NotificationText, NamesTheFileOrElseTheAddressAndSaysHowTheJobEnded) {
  struct Case {
    const char* name;
    JobEnd end;
    const char* summary;
    const char* body;
  };
  const char* const unsupported =
      "Unsupported URL: http://x/w - yt-dlp knows no way to download from this address";
  const Case cases[] = {
      {"done",
       EndOf(JobOutcome::kDone, "Job completed successfully. Open the directory?", "/v/a b.mp3",
             "http://x/w"),
       "Download finished", "a b.mp3\nSaved in /v"},
      {"stopped",
       EndOf(JobOutcome::kStopped, "Download canceled by user.", "/v/c.mp4", "http://x/w"),
       "Download stopped", "c.mp4\nDownload canceled by user."},
      {"tool failed", EndOf(JobOutcome::kFailed, "Download failed.", "", "http://x/w"),
       "Download failed", "x/w\nDownload failed."},
      {"tool failed with its reason",
       EndOf(JobOutcome::kFailed, "Download failed.", "", "http://x/w", unsupported),
       "Download failed",
       "x/w\nDownload failed.\nUnsupported URL: http://x/w - yt-dlp knows no way "
       "to download from this address"},
      {"tool failed on an address with credentials and tokens",
       EndOf(JobOutcome::kFailed, "Download failed.", "",
             "https://alice:s3cret@x.example:8443/v/1?token=abc#t=5"),
       "Download failed", "x.example:8443/v/1\nDownload failed."},
      {"a reason that quotes the address keeps only its host and path",
       EndOf(JobOutcome::kFailed, "Download failed.", "", "http://x/w",
             "HTTP Error 403: Forbidden (https://u:p@cdn.example/v.mp4?sig=abc&token=t#x)"),
       "Download failed",
       "x/w\nDownload failed.\nHTTP Error 403: Forbidden (https://cdn.example/v.mp4)"},
      {"failed with a file name and a secret address",
       EndOf(JobOutcome::kFailed, "Download failed.", "/v/d.mp4", "http://u:p@x/w?k=1"),
       "Download failed", "d.mp4\nDownload failed."},
      {"tool failed on no address at all",
       EndOf(JobOutcome::kFailed, "Download failed.", "", "user:pw not an address"),
       "Download failed", "Download failed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NotificationText text = NotificationFor(c.end);
    EXPECT_EQ(text.summary, c.summary);
    EXPECT_EQ(text.body.toStdString(), c.body);
  }
}

// A second real `tarnwick` hands its addresses to the running one (this test's window), which
// takes them and comes to the front; the second one ends with 0.
TEST_F(DesktopFixture, SecondProcessHandsItsAddressesOver) {
  qputenv("XDG_RUNTIME_DIR", m_runtime.path().c_str());
  ASSERT_TRUE(m_instance.Listen(SingleInstance::SocketPath()));
  ASSERT_TRUE(SingleInstance::SocketPath().startsWith(QString::fromStdString(m_runtime.path())));
  BoxPerson person;
  person.Hold(true);
  m_site.HoldMedia(true);

  auto runSecond = [](const QStringList& args) {
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(TARNWICK_GUI_PATH), args);
    EXPECT_TRUE(second.waitForStarted(10000));
    // This window answers the socket, so it must go on handling events while waiting.
    EXPECT_TRUE(WaitUntil([&] { return second.state() == QProcess::NotRunning; }, 60));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.readAllStandardError().trimmed().toStdString(), "");
    return second.exitCode();
  };

  // Plain addresses: the first goes into the field and the window comes back to the front,
  // here from the task bar.
  m_window->showMinimized();
  ASSERT_TRUE(WaitUntil([this] { return m_window->isMinimized(); }));
  UserLooksElsewhere();
  QGuiApplication::clipboard()->setText(QStringLiteral("what the clipboard held"));
  EXPECT_EQ(runSecond({"https://example.org/watch?v=first", "https://example.org/second"}), 0);
  EXPECT_EQ(Address(), "https://example.org/watch?v=first");
  EXPECT_FALSE(m_window->isMinimized());
  EXPECT_TRUE(m_window->isVisible());
  // The activation the raise brings does not paste the older clipboard over it.
  UserComesBack();
  test::Settle();
  EXPECT_EQ(Address(), "https://example.org/watch?v=first");
  EXPECT_EQ(g_nActiveJobs.load(), 0);

  // --start: one job per address.
  const QString one = QString::fromStdString(m_site.WatchUrl());
  const QString two = QString::fromStdString(m_site.Url("/watch?two"));
  EXPECT_EQ(runSecond({"--start", one, two}), 0);
  EXPECT_EQ(m_desktop->Inhibitor().RunningJobs(), 2);
  EXPECT_EQ(Address(), two);
  m_site.HoldMedia(false);
  // The two jobs' closing boxes come one after the other.
  for (size_t answered = 0; answered < 2; ++answered) {
    SCOPED_TRACE(answered);
    ASSERT_TRUE(WaitUntil([&] { return person.Seen().size() == answered + 1; }));
    ASSERT_TRUE(WaitUntil([&] { return person.OpenCount() == 1; }));
    person.AnswerOpen([](size_t, const test::SeenBox&) { return IDNO; });
  }
  ASSERT_TRUE(WaitUntil([this] { return m_desktop->Inhibitor().RunningJobs() == 0; }));
  qunsetenv("XDG_RUNTIME_DIR");
}

TEST_F(DesktopFixture, DroppedLinksBecomeTheAddressWhereverTheyLand) {
  struct Case {
    const char* name;
    QList<QUrl> urls;
    QString text;
    const char* expected;  // empty: the drop is refused
  };
  const Case cases[] = {
      {"browser link",
       {QUrl("https://example.org/watch?v=a&t=1")},
       {},
       "https://example.org/watch?v=a&t=1"},
      {"local file first, then a link",
       {QUrl::fromLocalFile("/tmp/x.mp4"), QUrl("http://example.org/b")},
       {},
       "http://example.org/b"},
      {"text with spaces and a second line",
       {},
       "  https://example.org/c \nmore",
       "https://example.org/c"},
      {"only a local file", {QUrl::fromLocalFile("/tmp/x.mp4")}, {}, ""},
      {"empty text", {}, "  \n ", ""},
  };
  QLineEdit* folder = m_window->SinglePage()->SaveFolderEdit();
  const QString folderBefore = folder->text();
  QWidget* targets[] = {m_window.get(), m_window->SinglePage()->AddressEdit(), folder};
  for (const Case& c : cases) {
    for (QWidget* target : targets) {
      // A refused drop onto a field is the field's own business (text fields take text).
      if (c.expected[0] == '\0' && target != m_window.get()) continue;
      SCOPED_TRACE(std::string(c.name) + " onto " + target->metaObject()->className());
      m_window->SinglePage()->AddressEdit()->setText(QStringLiteral("before"));
      QMimeData data;
      if (!c.urls.isEmpty()) data.setUrls(c.urls);
      if (!c.text.isNull()) data.setText(c.text);
      const QPoint at = target->rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &enter);
      EXPECT_EQ(enter.isAccepted(), c.expected[0] != '\0');
      if (!enter.isAccepted()) continue;
      QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &drop);
      EXPECT_TRUE(drop.isAccepted());
      EXPECT_EQ(Address(), c.expected);
      EXPECT_EQ(folder->text(), folderBefore);
    }
  }

  // Dropped while the user was elsewhere, the link outlives the clipboard paste of coming back.
  UserLooksElsewhere();
  QGuiApplication::clipboard()->setText(QStringLiteral("https://example.org/from-the-clipboard"));
  QMimeData link;
  link.setUrls({QUrl("https://example.org/dropped")});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &link, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(m_window.get(), &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &link, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(m_window.get(), &drop);
  EXPECT_EQ(Address(), "https://example.org/dropped");
  UserComesBack();
  test::Settle();
  EXPECT_EQ(Address(), "https://example.org/dropped");
  // The next change of activation pastes as it always did.
  UserLooksElsewhere();
  test::Settle();
  EXPECT_EQ(Address(), "https://example.org/from-the-clipboard");
}

// The inhibitor follows the count of running jobs, even when logind answers only after the
// last job has already ended.
TEST_F(DesktopFixture, SleepLockIsNotKeptWhenTheJobsEndedBeforeLogindAnswered) {
  SleepInhibitor inhibitor(s_bus->Program());
  const size_t before = s_bus->login.readEnds.size();
  inhibitor.JobStarted();
  inhibitor.JobFinished();
  ASSERT_TRUE(WaitUntil([&] { return s_bus->login.readEnds.size() == before + 1; }));
  ASSERT_TRUE(WaitUntil([] { return !s_bus->login.LastHeld(); }));
  EXPECT_FALSE(inhibitor.Held());
  // A finish without a start does not drive the count below zero.
  inhibitor.JobFinished();
  inhibitor.JobStarted();
  ASSERT_TRUE(WaitUntil([&] { return inhibitor.Held(); }));
  EXPECT_TRUE(s_bus->login.LastHeld());
  inhibitor.JobFinished();
  EXPECT_FALSE(inhibitor.Held());
  ASSERT_TRUE(WaitUntil([] { return !s_bus->login.LastHeld(); }));
}

// With "Add copied video links to the list" a web address copied anywhere becomes a job of the
// list once a run, said in a notification whose Undo takes it back out; without it the clipboard
// is not read at all. (The list is paused here, so the jobs stay queued.)
TEST_F(DesktopFixture, CopiedLinksJoinTheListOnceWithUndo) {
  ui::JobQueue& queue = m_window->MultiplePage()->Queue();
  queue.PauseAll();
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString first = QString::fromStdString(m_site.WatchUrl() + "&n=1");
  const QString second = QString::fromStdString(m_site.WatchUrl() + "&n=2");

  struct Copy {
    const char* what;
    int setting;
    QString text;
    size_t jobsAfter;
  };
  const Copy copies[] = {
      {"off: not read", 0, first, 0},
      {"on: an address joins", 1, first, 1},
      {"blanks round it are no part of it", 1, QStringLiteral("  ") + second + "\n", 2},
      {"the same address again", 1, first, 2},
      {"plain text", 1, QStringLiteral("Harbour at Dawn"), 2},
      {"more than an address", 1, first + QStringLiteral(" and more"), 2},
      {"another scheme", 1, QStringLiteral("ftp://127.0.0.1/a"), 2},
  };
  for (const Copy& copy : copies) {
    SCOPED_TRACE(copy.what);
    g_appSettings.m_nClipboardLinks.store(copy.setting);
    clipboard->setText(copy.text);
    test::Settle();
    EXPECT_EQ(queue.Ids().size(), copy.jobsAfter);
  }
  g_appSettings.m_nClipboardLinks.store(0);
  ASSERT_EQ(queue.Ids().size(), 2u);
  EXPECT_EQ(queue.Find(queue.Ids()[0])->address, first.toStdString());
  EXPECT_EQ(queue.Find(queue.Ids()[1])->address, second.toStdString());
  EXPECT_EQ(queue.Find(queue.Ids()[1])->state, StoredJobState::kQueued);
  EXPECT_EQ(queue.Find(queue.Ids()[1])->folder, m_save.path());
  m_window->MultiplePage()->FlushRowUpdates();
  EXPECT_EQ(m_window->MultiplePage()->CellText(1, 1).toStdString(), "Queued");

  ASSERT_TRUE(WaitUntil([] { return s_bus->notifications.shown.size() == 2; }));
  const FakeNotifications::Shown& added = s_bus->notifications.shown[1];
  // Host and path only: a query may carry a token, and notifications are kept in a history.
  const QUrl url(second.trimmed());
  EXPECT_EQ(added.summary.toStdString(), QStringLiteral("Added: %1:%2%3")
                                             .arg(url.host())
                                             .arg(url.port())
                                             .arg(url.path())
                                             .toStdString());
  EXPECT_EQ(added.actions, (QStringList{"undo", "Undo"}));

  // Undo of the second notification forgets the second job only, once.
  const int64_t kept = queue.Ids()[0];
  s_bus->PressAction(2, "undo");
  ASSERT_TRUE(WaitUntil([&] { return queue.Ids().size() == 1; }));
  s_bus->PressAction(2, "undo");
  s_bus->PressAction(1, "open-folder");
  test::Settle();
  EXPECT_EQ(queue.Ids(), std::vector<int64_t>{kept});
  EXPECT_TRUE(m_opened.empty());
  queue.Remove(kept);
  queue.ResumeAll();
}

// The tray's tooltip says how the list stands, its menu shows or hides the window and pauses or
// resumes the list, and with "Keep running in the tray when the window is closed" closing only
// hides the window while a tray is there to bring it back.
TEST_F(DesktopFixture, TrayMenuAndTooltipFollowTheListAndCloseHidesOnlyWhenAsked) {
  struct Tip {
    int running, waiting, percent;
    bool paused;
    const char* text;
  };
  const Tip tips[] = {
      {0, 0, 0, false, "Tarnwick: no downloads"},
      {2, 1, 45, false, "Tarnwick: 2 running (45%), 1 waiting"},
      {0, 3, 0, false, "Tarnwick: 0 running (0%), 3 waiting"},
      {0, 3, 0, true, "Tarnwick: paused, 3 waiting"},
  };
  for (const Tip& tip : tips) {
    SCOPED_TRACE(tip.text);
    EXPECT_EQ(TrayToolTip(tip.running, tip.waiting, tip.percent, tip.paused).toStdString(),
              tip.text);
  }

  TrayIcon& tray = m_desktop->Tray();
  bool available = true;
  tray.SetAvailability([&available] { return available; });
  ui::JobQueue& queue = m_window->MultiplePage()->Queue();
  // The menu reads the window's state as it opens.
  emit tray.Menu()->aboutToShow();
  QStringList labels;
  for (QAction* action : tray.Menu()->actions()) {
    if (!action->isSeparator()) labels << action->text();
  }
  EXPECT_EQ(labels, (QStringList{"Hide", "Pause all", "Resume all", "Quit"}));
  EXPECT_EQ(tray.ToolTip().toStdString(), "Tarnwick: no downloads");
  EXPECT_TRUE(tray.PauseAction()->isEnabled());
  EXPECT_FALSE(tray.ResumeAction()->isEnabled());

  tray.PauseAction()->trigger();
  EXPECT_TRUE(queue.Paused());
  m_window->SinglePage()->StartAddresses({m_site.WatchUrl()});
  tray.Refresh();
  EXPECT_EQ(tray.ToolTip().toStdString(), "Tarnwick: paused, 1 waiting");
  EXPECT_FALSE(tray.PauseAction()->isEnabled());
  EXPECT_TRUE(tray.ResumeAction()->isEnabled());
  queue.Remove(queue.Ids()[0]);
  tray.ResumeAction()->trigger();
  EXPECT_FALSE(queue.Paused());

  int finished = 0;
  QObject::connect(m_window.get(), &QDialog::finished, [&finished] { ++finished; });
  // Off (the default): closing is closing, as it always was.
  struct Close {
    const char* what;
    int keep;
    bool trayThere;
    bool hides;
  };
  const Close closes[] = {
      {"asked, with a tray", 1, true, true},
      {"asked, but no tray to come back from", 1, false, false},
      {"not asked", 0, true, false},
  };
  for (const Close& c : closes) {
    SCOPED_TRACE(c.what);
    g_appSettings.m_nKeepInTray.store(c.keep);
    available = c.trayThere;
    finished = 0;
    m_window->show();
    m_window->close();
    test::Settle();
    EXPECT_EQ(m_window->isVisible(), false);
    EXPECT_EQ(finished, c.hides ? 0 : 1);
  }
  // Show brings the hidden window back, Hide hides it again; Quit ends it even when asked to
  // keep running.
  g_appSettings.m_nKeepInTray.store(1);
  available = true;
  tray.Refresh();
  EXPECT_EQ(tray.ShowHideAction()->text().toStdString(), "Show");
  tray.ShowHideAction()->trigger();
  EXPECT_TRUE(m_window->isVisible());
  EXPECT_EQ(tray.ShowHideAction()->text().toStdString(), "Hide");
  tray.ShowHideAction()->trigger();
  EXPECT_FALSE(m_window->isVisible());
  tray.ShowHideAction()->trigger();
  finished = 0;
  tray.QuitAction()->trigger();
  EXPECT_EQ(finished, 1);
  g_appSettings.m_nKeepInTray.store(0);
}

}  // namespace
}  // namespace tw

#include "desktop_integration_gui_test.moc"
